// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictureactions.h"

#include "drawingsurface.h"
#include "layout.h"
#include "note.h"
#include "pictureexport.h"
#include "savedialog.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

PictureActions::PictureActions(QWidget &window, DrawingSurface &surface, const Layout &layout, Note &note,
                               std::function<std::string()> svg)
    : m_window(window), m_surface(surface), m_layout(layout), m_note(note), m_svg(std::move(svg))
{
}

// QKeySequence matching follows the platform's standard bindings. A false return leaves the key
// for the caller to handle.
bool PictureActions::key(const QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Save)) {
        // An empty path means the dialog was cancelled, so nothing is written and only the refusal
        // is told.
        const QString path = SaveDialog::ask(m_window);
        if (path.isEmpty())
            m_note.tell(QStringLiteral("Obrázek neuložen."));
        else
            save(path);
    } else if (event->matches(QKeySequence::Print)) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageOrientation(QPageLayout::Landscape);
        QPrintDialog dialog(&printer, &m_window);
        // Only an accepted dialog prints; a rejected one is told as cancelled.
        if (dialog.exec() == QDialog::Accepted)
            print(printer);
        else
            m_note.tell(QStringLiteral("Tisk zrušen."));
    } else {
        return false;
    }
    return true;
}

qreal PictureActions::scale() const
{
    // Device pixels per design pixel: the layout's scale times the screen's ratio, at least 1. For
    // example, scale 1.5 at ratio 2 gives 3, while a window shrunk to 0.8 at ratio 1 gives 1, so
    // an export is never smaller than the design.
    return std::max(1.0, m_layout.placement().scale * m_window.devicePixelRatioF());
}

QString PictureActions::copy()
{
    // Each action builds a fresh export from the surface's current recording, so it shows what the
    // last press drew.
    QGuiApplication::clipboard()->setImage(PictureExport(m_window, m_surface, m_surface.recording()).image(scale()));
    return told(QStringLiteral("Obrázek zkopírován."));
}

QString PictureActions::save(const QString &path)
{
    // The core's SVG text is asked for at every save, and the export picks PNG or SVG by the
    // name's ending. An empty error means the file was written.
    const QString error = PictureExport(m_window, m_surface, m_surface.recording()).save(path, scale(), m_svg());
    return told(error.isEmpty() ? QStringLiteral("Uloženo do %1.").arg(QFileInfo(path).fileName())
                                : QStringLiteral("Obrázek neuložen: %1.").arg(error));
}

QString PictureActions::print(QPrinter &printer)
{
    PictureExport(m_window, m_surface, m_surface.recording()).print(printer);
    // The printer's state after painting is the only sign of failure checked here.
    return told(printer.printerState() == QPrinter::Error ? QStringLiteral("Tisk se nepodařil.")
                                                           : QStringLiteral("Vytištěno."));
}

QString PictureActions::told(const QString &what)
{
    m_note.tell(what);
    return what;
}
