// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "explorer.h"

#include <QPointF>

class DrawingSurface;
class Narration;
class Press;
class QKeyEvent;

// The core's explorer on the desktop: the keys on the picture and a click
// on it turned into its calls, the selected element drawn over the picture
// and its words given to the picture's narration.
class PictureExplorer
{
public:
    PictureExplorer(DrawingSurface &surface, Narration &narration) : m_surface(surface), m_narration(narration) {}

    // A finished press to walk, or none.
    void attach(const Press *press);
    // Left, Right, Home, End and Esc on the focused picture: whether taken.
    bool key(const QKeyEvent *event);
    // A click at a design point: whether it took an element.
    bool click(QPointF design);
    // A change of settings: the selection goes.
    void clear();
    // The element selected, 1 to 30, if any.
    std::optional<int> selected() const;

private:
    void shown();

    DrawingSurface &m_surface;
    Narration &m_narration;
    Explorer m_explorer;
};
