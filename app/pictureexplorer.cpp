// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictureexplorer.h"

#include "drawingsurface.h"
#include "narration.h"

#include <QHash>
#include <QKeyEvent>

// The explorer and what is shown follow the new press, or its absence, at once.
void PictureExplorer::attach(const Press *press)
{
    m_explorer.attach(press);
    shown();
}

bool PictureExplorer::key(const QKeyEvent *event)
{
    // Qt keys mapped to the names the core's explorer takes.
    static const QHash<int, std::string_view> Keys{{Qt::Key_Left, "ArrowLeft"}, {Qt::Key_Right, "ArrowRight"},
                                                   {Qt::Key_Home, "Home"},      {Qt::Key_End, "End"},
                                                   {Qt::Key_Escape, "Escape"}};
    // A key with any modifier, one not mapped, or one the explorer refuses is left to others, and
    // nothing is redrawn or said.
    if (event->modifiers() != Qt::NoModifier || !Keys.contains(event->key())
        || !m_explorer.key(Keys.value(event->key())))
        return false;
    shown();
    return true;
}

bool PictureExplorer::click(QPointF design)
{
    if (!m_explorer.click(design.x(), design.y()))
        return false;
    // A click that takes an element gives the picture focus, so the arrow keys then walk on from
    // it.
    m_surface.setFocus(Qt::MouseFocusReason);
    shown();
    return true;
}

void PictureExplorer::clear()
{
    // With nothing selected there is nothing to undo, and the narration is left as it is.
    if (!m_explorer.selected())
        return;
    m_explorer.clear();
    shown();
}

void PictureExplorer::shown()
{
    // The overlay draws the selection only while there is one; null removes it. The narration gets
    // the element's words, and empty words bring back the whole picture's description.
    m_surface.setOverlay(m_explorer.selected() ? std::function<void(Canvas &)>([this](Canvas &c) { m_explorer.draw(c); })
                                               : nullptr);
    m_narration.explore(m_explorer.words());
}

std::optional<int> PictureExplorer::selected() const
{
    return m_explorer.selected();
}
