// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inputhold.h"

#include "inputreplay.h"
#include "layout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

InputHold::InputHold(QWidget &window, const Layout &layout, AtOnce atOnce)
    : m_window(window), m_layout(layout), m_atOnce(std::move(atOnce))
{
}

InputHold::~InputHold() = default;

bool InputHold::eventFilter(QObject *target, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel: {
        // Held where the window system hands them to the window.
        if (!target->isWindowType())
            return false;
        // What Qt makes of a touch comes again from the touch itself; a
        // double click again from the times of its presses.
        if (event->type() != QEvent::Wheel
            && static_cast<const QMouseEvent *>(event)->source() == Qt::MouseEventSynthesizedByQt)
            return true;
        if (m_atOnce(event) || event->type() == QEvent::MouseButtonDblClick)
            return true;
        if (event->type() == QEvent::Wheel) {
            const auto *wheel = static_cast<const QWheelEvent *>(event);
            const QPointF at = m_layout.toDesign(m_window.mapFromGlobal(wheel->globalPosition()));
            HeldInput::Event held = HeldInput::at(HeldInput::Kind::Wheel, at.x(), at.y(), double(wheel->timestamp()));
            held.delta = wheel->angleDelta().y() ? wheel->angleDelta().y() : wheel->angleDelta().x();
            held.modifiers = InputReplay::neutral(wheel->modifiers());
            m_held.hold(held);
            return true;
        }
        holdPointer(event->type() == QEvent::MouseButtonPress     ? HeldInput::Kind::PointerDown
                    : event->type() == QEvent::MouseButtonRelease ? HeldInput::Kind::PointerUp
                                                                  : HeldInput::Kind::PointerMove,
                    event);
        return true;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (!target->isWindowType())
            return false;
        holdTouch(event);
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // On the window, a key is on its way to a screen reader, which
        // hands it back unless it takes it. Held once it reaches the
        // control, and given to the window again when it is taken.
        auto *widget = qobject_cast<QWidget *>(target);
        if (!widget || !widget->window()->windowHandle())
            return false;
        if (m_atOnce(event))
            return true;
        const auto *key = static_cast<const QKeyEvent *>(event);
        HeldInput::Event held = HeldInput::at(event->type() == QEvent::KeyPress ? HeldInput::Kind::KeyDown
                                                                                : HeldInput::Kind::KeyUp,
                                              0, 0, double(key->timestamp()));
        held.code = key->key();
        held.text = key->text().toStdString();
        held.modifiers = InputReplay::neutral(key->modifiers());
        held.repeat = key->isAutoRepeat();
        m_held.hold(held);
        return true;
    }
    default:
        return false;
    }
}

void InputHold::holdPointer(HeldInput::Kind kind, const QEvent *event)
{
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    const QPointF at = m_layout.toDesign(m_window.mapFromGlobal(mouse->globalPosition()));
    HeldInput::Event held = HeldInput::at(kind, at.x(), at.y(), double(mouse->timestamp()));
    held.button = int(mouse->button());
    held.modifiers = InputReplay::neutral(mouse->modifiers());
    m_held.hold(held);
}

// A finger as the mouse Qt makes of it for widgets: down, along, up.
void InputHold::holdTouch(const QEvent *event)
{
    const auto *touch = static_cast<const QTouchEvent *>(event);
    if (touch->points().isEmpty() || event->type() == QEvent::TouchCancel)
        return;
    const QPointF at = m_layout.toDesign(m_window.mapFromGlobal(touch->points().first().globalPosition()));
    const HeldInput::Kind kind = event->type() == QEvent::TouchBegin ? HeldInput::Kind::PointerDown
                                 : event->type() == QEvent::TouchEnd ? HeldInput::Kind::PointerUp
                                                                     : HeldInput::Kind::PointerMove;
    HeldInput::Event held = HeldInput::at(kind, at.x(), at.y(), double(touch->timestamp()));
    held.button = int(Qt::LeftButton);
    held.touch = true;
    held.modifiers = InputReplay::neutral(touch->modifiers());
    m_held.hold(held);
}

void InputHold::enqueue(std::function<void()> handler)
{
    HeldInput::Event action;
    action.code = int(m_handlers.size());
    m_held.hold(action);
    m_handlers.push_back(std::move(handler));
}

std::vector<std::function<void()>> InputHold::release()
{
    // One replay for all, so that a pointer keeps its control from press
    // to release, also across a press that a Start among them begins.
    auto replay = std::make_shared<InputReplay>(m_window, m_layout);
    std::vector<std::function<void()>> takes;
    for (HeldInput::Event &event : m_held.take())
        takes.push_back(event.kind == HeldInput::Kind::Action
                            ? std::move(m_handlers[std::size_t(event.code)])
                            : [replay, event = std::move(event)] { replay->take(event); });
    m_handlers.clear();
    return takes;
}
