// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>
#include <string>

class DrawingSurface;
class Layout;
class Note;
class QKeyEvent;
class QPrinter;
class QWidget;

// The picture given away, as the user sees it: Ctrl+C to the clipboard,
// Ctrl+S to a PNG or SVG file, Ctrl+P on paper, each with its dialog, and
// what happened shown in Czech at the window's foot, to a screen reader too.
class PictureActions
{
public:
    // svg: the picture as the core writes it.
    PictureActions(QWidget &window, DrawingSurface &surface, const Layout &layout, Note &note,
                   std::function<std::string()> svg);

    // Whether the key was one of them; if so it has been done and said.
    bool key(const QKeyEvent *event);

    // Each done, and what happened shown and said; also returned.
    QString copy();
    QString save(const QString &path);
    QString print(QPrinter &printer);

private:
    // Shown and said, and handed back.
    QString told(const QString &what);
    // The export at the size the picture is seen, never below the design's.
    qreal scale() const;

    QWidget &m_window;
    DrawingSurface &m_surface;
    const Layout &m_layout;
    Note &m_note;
    std::function<std::string()> m_svg;
};
