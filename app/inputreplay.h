// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "heldinput.h"

#include <QPointer>
#include <optional>
#include <QWidget>

class Layout;

// Held input given to the window's controls after a press, one event at a
// time, as the window system would have given it: a pointer to the
// control under its design point, which keeps it until its last button is
// up; a press close to the one before in time and place as a double
// click; a key to the window, so that it goes to the focus as it is then.
class InputReplay
{
public:
    InputReplay(QWidget &window, const Layout &layout) : m_window(&window), m_layout(layout) {}

    void take(const HeldInput::Event &event);

    static unsigned neutral(Qt::KeyboardModifiers modifiers);
    static Qt::KeyboardModifiers qt(unsigned modifiers);

private:
    void pointer(const HeldInput::Event &event);
    void key(const HeldInput::Event &event);
    void wheel(const HeldInput::Event &event);
    bool doubleClick(const HeldInput::Event &event) const;

    QPointer<QWidget> m_window;
    const Layout &m_layout;
    QPointer<QWidget> m_grab; // the control a pointer went down on
    Qt::MouseButtons m_buttons;
    std::optional<HeldInput::Event> m_lastDown;
    bool m_lastWasDouble = false;
};
