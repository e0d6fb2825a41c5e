// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "narration.h"

#include "notice.h"

#include <QWidget>

namespace {

// The announcer's clock.
Pacer::Duration now()
{
    // A steady clock, so a change of the wall clock can neither shorten nor stretch the wait
    // before a held result is said.
    return std::chrono::steady_clock::now().time_since_epoch();
}

} // namespace

Narration::Narration(QWidget &picture, Notice &notice) : m_picture(picture), m_notice(notice)
{
    m_again.setSingleShot(true);
    m_again.setTimerType(Qt::PreciseTimer);
    // When the wait ends, the held press is described again as over. Tying the connection to the
    // notice ends it if the notice is destroyed first.
    QObject::connect(&m_again, &QTimer::timeout, &m_notice, [this] { describe(m_held, false); });
}

void Narration::describe(const Press *press, bool pressing)
{
    // Any result still waiting is dropped first, so a newer step or press never has an older
    // result said after it.
    m_again.stop();
    const Announcer::Narration n = m_announcer.next(press, now());
    // Without a new description the picture keeps its old one, and m_description keeps the whole
    // picture's text for explore() to restore.
    if (n.description) {
        m_description = QString::fromStdString(*n.description);
        m_picture.setAccessibleDescription(m_description);
    }
    if (n.say)
        m_notice.say(QString::fromStdString(*n.say));
    // The wait is armed only once the press is over. It lasts from now to the time the announcer
    // asked for, never below zero: due 300 ms ahead waits 300 ms, already past fires on the next
    // pass of the event loop.
    if (n.again && !pressing) {
        m_held = press;
        m_again.start(std::chrono::duration_cast<std::chrono::milliseconds>(
            std::max(*n.again - now(), Pacer::Duration::zero())));
    }
}

void Narration::explore(const std::string &words)
{
    // No words: the picture's description returns to the whole picture, and nothing is said.
    if (words.empty()) {
        m_picture.setAccessibleDescription(m_description);
        return;
    }
    m_picture.setAccessibleDescription(QString::fromStdString(words));
    m_notice.say(QString::fromStdString(words));
}
