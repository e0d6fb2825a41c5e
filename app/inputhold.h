// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "heldinput.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class Layout;
class QEvent;
class QWidget;

// The desktop's side of the held input: while installed on the
// application it turns the user's mouse, touch, wheel and keys into the
// core's neutral events, in design coordinates, in one queue with what
// comes by other roads (an accessibility action, a close request) as
// handlers. release() hands all of it back in order, to be replayed as it
// would have acted live: a pointer goes to the control under it, which
// keeps it until its release; two presses close in time and place are a
// double click, as Qt makes one; keys go to whatever has the focus then.
// The window system's own events go on as usual. Keys reach a screen
// reader first (it sees them on their way to the window); a key it takes
// is never held. What `atOnce` takes (full screen) is not held.
class InputHold : public QObject
{
public:
    using AtOnce = std::function<bool(const QEvent *)>;
    InputHold(QWidget &window, const Layout &layout, AtOnce atOnce);
    ~InputHold() override;

    // A handler, in its place among the input.
    void enqueue(std::function<void()> handler);
    // What was held, in order, each ready to be taken.
    std::vector<std::function<void()>> release();

protected:
    bool eventFilter(QObject *target, QEvent *event) override;

private:
    void holdPointer(HeldInput::Kind kind, const QEvent *event);
    void holdTouch(const QEvent *event);

    QWidget &m_window;
    const Layout &m_layout;
    AtOnce m_atOnce;
    HeldInput m_held;
    std::vector<std::function<void()>> m_handlers;
};
