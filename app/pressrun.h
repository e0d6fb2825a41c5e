// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "inputhold.h"
#include "pacer.h"

#include <QTimer>

#include <functional>
#include <memory>

class Layout;
class QWidget;

// A press as the window runs it, stretch by stretch from a timer at the
// core's due time, the event loop free between them: the window system,
// the screen reader and full screen are answered at once, while the
// user's input is held (one queue, in design coordinates) and what comes
// by other roads (an accessibility action, a close request) waits with it.
// Afterwards what waited is taken, in order, as it would have acted live;
// a Start among it presses again, and what follows waits for that press.
// Never a press inside a press.
class PressRun
{
public:
    PressRun(QWidget &window, const Layout &layout, InputHold::AtOnce atOnce, std::function<void()> show);
    ~PressRun();

    bool running() const { return bool(m_hold); }
    // Holds input from now on and runs `stretch`, now and after each pause
    // it asks for, until it calls finish().
    void begin(std::function<void()> stretch);
    // The pause after an element: what is drawn is shown, and the next
    // stretch runs when the press's schedule says.
    void pause(Pacer::Duration length);
    // The press is over: what waited follows through the event loop.
    void finish();
    // Runs a handler now, or, while a press runs, after it, in order.
    void whenIdle(std::function<void()> handler);

private:
    QWidget &m_window;
    const Layout &m_layout;
    InputHold::AtOnce m_atOnce;
    std::function<void()> m_show;
    std::function<void()> m_stretch;
    Pacer::Schedule m_schedule;
    QTimer m_timer;
    std::unique_ptr<InputHold> m_hold; // while a press runs
};
