// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inputreplay.h"

#include "layout.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>

namespace {

// Each Qt modifier paired with its neutral bit; neutral and qt walk this same table, so a listed
// modifier survives the round trip and any other Qt flag is dropped.
constexpr std::pair<Qt::KeyboardModifier, HeldInput::Modifier> Modifiers[] = {
    {Qt::ShiftModifier, HeldInput::Shift}, {Qt::ControlModifier, HeldInput::Control},
    {Qt::AltModifier, HeldInput::Alt},     {Qt::MetaModifier, HeldInput::Meta},
    {Qt::KeypadModifier, HeldInput::Keypad}};

} // namespace

unsigned InputReplay::neutral(Qt::KeyboardModifiers modifiers)
{
    unsigned bits = 0;
    for (const auto &[q, n] : Modifiers)
        if (modifiers & q)
            bits |= n;
    return bits;
}

Qt::KeyboardModifiers InputReplay::qt(unsigned modifiers)
{
    Qt::KeyboardModifiers mods;
    for (const auto &[q, n] : Modifiers)
        if (modifiers & n)
            mods |= q;
    return mods;
}

void InputReplay::take(const HeldInput::Event &event)
{
    // The window is held by QPointer, so once it is destroyed every held event is dropped here.
    if (!m_window)
        return;
    switch (event.kind) {
    case HeldInput::Kind::PointerDown:
    case HeldInput::Kind::PointerMove:
    case HeldInput::Kind::PointerUp: pointer(event); break;
    case HeldInput::Kind::KeyDown:
    case HeldInput::Kind::KeyUp: key(event); break;
    case HeldInput::Kind::Wheel: wheel(event); break;
    case HeldInput::Kind::Action: break; // the front end's own
    }
}

// m_lastWasDouble makes the press after a double click a plain press, so three quick presses read
// as press, double click, press.
bool InputReplay::doubleClick(const HeldInput::Event &down) const
{
    // As Qt decides it live: the same button again, soon, and near.
    if (!m_lastDown || m_lastWasDouble || m_lastDown->button != down.button)
        return false;
    const QStyleHints *hints = QGuiApplication::styleHints();
    // Both points go through the current layout into window pixels before being compared with the
    // style hint's distance.
    const QPointF a = m_layout.fromDesign({m_lastDown->x, m_lastDown->y}), b = m_layout.fromDesign({down.x, down.y});
    // Times are the held timestamps in milliseconds; e.g. with a 400 ms interval and a 5 px
    // distance, two downs 300 ms and 3 px apart are a double click, 400 ms apart are not.
    return down.time - m_lastDown->time < hints->mouseDoubleClickInterval()
           && std::abs(a.x() - b.x()) <= hints->mouseDoubleClickDistance()
           && std::abs(a.y() - b.y()) <= hints->mouseDoubleClickDistance();
}

void InputReplay::pointer(const HeldInput::Event &event)
{
    const QPointF local = m_layout.fromDesign({event.x, event.y});
    const auto button = Qt::MouseButton(event.button);
    // Anything neither down nor up stays a move.
    QEvent::Type type = QEvent::MouseMove;
    if (event.kind == HeldInput::Kind::PointerDown) {
        const bool twice = doubleClick(event);
        type = twice ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress;
        m_lastWasDouble = twice;
        m_lastDown = event;
        // m_buttons keeps every button still down, so the grab lasts until the last of them is up.
        m_buttons |= button;
    } else if (event.kind == HeldInput::Kind::PointerUp) {
        type = QEvent::MouseButtonRelease;
        m_buttons &= ~button;
    }
    // The control under the point, or the one that has the pointer since
    // it went down there; a move with no button down moves nothing.
    QWidget *target = m_grab;
    if (!target) {
        // With no grabbed control, a move or release has no press to belong to, so it is dropped
        // rather than sent to whatever lies under it.
        if (type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)
            return;
        target = m_window->childAt(local.toPoint());
        if (!target)
            target = m_window;
        m_grab = target;
    }
    // A move reports no changed button, but all held buttons go in the buttons argument.
    QMouseEvent mouse(type, target->mapFrom(m_window.data(), local), local, m_window->mapToGlobal(local),
                      type == QEvent::MouseMove ? Qt::NoButton : button, m_buttons, qt(event.modifiers));
    mouse.setTimestamp(ulong(event.time));
    QCoreApplication::sendEvent(target, &mouse);
    // E.g. left down, right down, left up leaves right in m_buttons, so the control stays grabbed
    // until right is up.
    if (!m_buttons)
        m_grab = nullptr;
}

void InputReplay::key(const HeldInput::Event &event)
{
    // Through the window, so that it goes to whatever has the focus now.
    QKeyEvent key(event.kind == HeldInput::Kind::KeyDown ? QEvent::KeyPress : QEvent::KeyRelease, event.code,
                  qt(event.modifiers), QString::fromStdString(event.text), event.repeat);
    key.setTimestamp(ulong(event.time));
    // Sent to the QWindow, not a widget, so Qt delivers it to whichever widget has the focus now;
    // with no window handle the key is dropped.
    if (QWindow *window = m_window->windowHandle())
        QCoreApplication::sendEvent(window, &key);
}

void InputReplay::wheel(const HeldInput::Event &event)
{
    const QPointF local = m_layout.fromDesign({event.x, event.y});
    // A wheel has no grab: each turn goes to the control under its own point.
    QWidget *target = m_window->childAt(local.toPoint());
    if (!target)
        target = m_window;
    // The held delta goes out as vertical only; InputHold stored the horizontal delta in the same
    // field when the vertical was zero, so a sideways turn arrives vertical.
    QWheelEvent wheel(target->mapFrom(m_window.data(), local), m_window->mapToGlobal(local), {},
                      QPoint(0, int(event.delta)), Qt::NoButton, qt(event.modifiers), Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &wheel);
}
