// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class DrawingSurface;
class Layout;
class Notice;
class QKeyEvent;
class QPrinter;
class QWidget;

// The picture given away, as the user sees it: Ctrl+C to the clipboard,
// Ctrl+S to a PNG or SVG file, Ctrl+P on paper, each with its dialog, and
// what happened said in Czech, to a screen reader too.
class PictureActions
{
public:
    PictureActions(QWidget &window, DrawingSurface &surface, const Layout &layout, Notice &notice);

    // Whether the key was one of them; if so it has been done and said.
    bool key(const QKeyEvent *event);

    QString copy();
    QString save(const QString &path);
    QString print(QPrinter &printer);

private:
    // The export at the size the picture is seen, never below the design's.
    qreal scale() const;

    QWidget &m_window;
    DrawingSurface &m_surface;
    const Layout &m_layout;
    Notice &m_notice;
};
