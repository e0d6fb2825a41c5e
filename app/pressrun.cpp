// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pressrun.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

Pacer::Duration now()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

} // namespace

PressRun::PressRun(QWidget &window, const Layout &layout, InputHold::AtOnce atOnce, std::function<void()> show)
    : m_window(window), m_layout(layout), m_atOnce(std::move(atOnce)), m_show(std::move(show))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, &m_window, [this] { m_stretch(); });
}

PressRun::~PressRun()
{
    if (m_hold)
        QCoreApplication::instance()->removeEventFilter(m_hold.get());
}

void PressRun::begin(std::function<void()> stretch)
{
    m_window.setCursor(Qt::BusyCursor); // clicks now will wait
    m_hold = std::make_unique<InputHold>(m_window, m_layout, m_atOnce);
    QCoreApplication::instance()->installEventFilter(m_hold.get());
    m_schedule = Pacer::Schedule(now());
    m_stretch = std::move(stretch);
    m_stretch();
}

void PressRun::pause(Pacer::Duration length)
{
    // Showing what is drawn counts as part of the pause; a press that
    // fell behind goes on at once rather than hurry later.
    const Pacer::Duration due = m_schedule.due(length, now());
    m_show();
    m_timer.start(std::chrono::duration_cast<std::chrono::milliseconds>(std::max(due - now(), Pacer::Duration::zero())));
}

void PressRun::finish()
{
    m_timer.stop();
    QCoreApplication::instance()->removeEventFilter(m_hold.get());
    m_window.unsetCursor();
    const std::unique_ptr<InputHold> hold = std::move(m_hold);
    // Each one through the event loop, and through whenIdle: a Start
    // among them begins a press that holds what follows.
    for (std::function<void()> &take : hold->release())
        QMetaObject::invokeMethod(&m_window, [this, take = std::move(take)] { whenIdle(take); }, Qt::QueuedConnection);
}

void PressRun::whenIdle(std::function<void()> handler)
{
    if (m_hold)
        m_hold->enqueue(std::move(handler));
    else
        handler();
}
