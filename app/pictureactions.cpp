// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictureactions.h"

#include "drawingsurface.h"
#include "layout.h"
#include "notice.h"
#include "pictureexport.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

PictureActions::PictureActions(QWidget &window, DrawingSurface &surface, const Layout &layout, Notice &notice)
    : m_window(window), m_surface(surface), m_layout(layout), m_notice(notice)
{
}

bool PictureActions::key(const QKeyEvent *event)
{
    QString said;
    if (event->matches(QKeySequence::Copy)) {
        said = copy();
    } else if (event->matches(QKeySequence::Save)) {
        const QString path = QFileDialog::getSaveFileName(
            &m_window, QStringLiteral("Uložit obrázek"), QStringLiteral("zrcadlo.png"),
            QStringLiteral("Obrázek PNG (*.png);;Vektorový obrázek SVG (*.svg)"));
        said = path.isEmpty() ? QStringLiteral("Obrázek neuložen.") : save(path);
    } else if (event->matches(QKeySequence::Print)) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageOrientation(QPageLayout::Landscape);
        QPrintDialog dialog(&printer, &m_window);
        said = dialog.exec() == QDialog::Accepted ? print(printer) : QStringLiteral("Tisk zrušen.");
    } else {
        return false;
    }
    m_notice.say(said);
    return true;
}

qreal PictureActions::scale() const
{
    return std::max(1.0, m_layout.placement().scale * m_window.devicePixelRatioF());
}

QString PictureActions::copy()
{
    QGuiApplication::clipboard()->setImage(PictureExport(m_window, m_surface, m_surface.recording()).image(scale()));
    return QStringLiteral("Obrázek zkopírován.");
}

QString PictureActions::save(const QString &path)
{
    const QString error = PictureExport(m_window, m_surface, m_surface.recording()).save(path, scale());
    return error.isEmpty() ? QStringLiteral("Uloženo do %1.").arg(QFileInfo(path).fileName())
                           : QStringLiteral("Obrázek neuložen: %1.").arg(error);
}

QString PictureActions::print(QPrinter &printer)
{
    PictureExport(m_window, m_surface, m_surface.recording()).print(printer);
    return printer.printerState() == QPrinter::Error ? QStringLiteral("Tisk se nepodařil.")
                                                      : QStringLiteral("Vytištěno.");
}
