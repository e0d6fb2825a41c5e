// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"

#include "description.h"
#include "press.h"

#include <algorithm>
#include <utility>

// Paces screen-reader messages over one press. next() asks afterStep() what to say, describeNow()
// whether to set the picture's description anew, and due() when to call back. Each message said
// moves m_quietAt to the end of its speaking time, and later messages wait until then. restart()
// clears all of this state before a new press.
Announcer::Duration Announcer::speakingTime(const std::string &text)
{
    // Characters, not bytes: UTF-8 continuation bytes do not count.
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    // Rounds up to whole milliseconds: 13 characters at 15 a second give (13000 + 14) / 15 = 867
    // ms.
    return std::chrono::milliseconds((characters * 1000 + CharactersPerSecond - 1) / CharactersPerSecond);
}

void Announcer::restart()
{
    m_started = false;
    m_ended = false;
    m_held.reset();
    m_quietAt = {};
    m_describedEnd = false;
}

std::optional<std::string> Announcer::say(std::string text, Duration now)
{
    m_quietAt = now + speakingTime(text);
    return text;
}

std::optional<std::string> Announcer::afterStep(const Press &press, Duration now)
{
    if (!m_started) {
        m_started = true;
        return say(Start, now);
    }
    const bool quiet = now >= m_quietAt;
    if (press.finished()) {
        if (!m_ended) {
            m_ended = true;
            // The result is taken once, at the first step that finds the press finished, and kept
            // until the last message has had its time.
            m_held = Description::result(press);
        }
        if (!m_held || !quiet)
            return std::nullopt;
        // The exchange empties the hold, so due() stops asking for another call once the result is
        // said.
        return say(*std::exchange(m_held, std::nullopt), now);
    }
    if (!quiet)
        return std::nullopt;
    std::string progress = Description::of(&press);
    // Progress that could not be spoken before the press ends is dropped, so that it cannot delay
    // the result.
    if (speakingTime(progress) > press.timeLeft())
        return std::nullopt;
    return say(std::move(progress), now);
}

std::optional<Announcer::Duration> Announcer::due() const
{
    if (!m_held)
        return std::nullopt;
    return m_quietAt;
}

bool Announcer::describeNow(const Press &press, bool saying)
{
    // A screen reader that sits on the picture hears each change of its
    // description: it changes when a message is said, and once at the end.
    if (press.finished())
        return !std::exchange(m_describedEnd, true);
    return saying;
}

Announcer::Narration Announcer::next(const Press *press, Duration now)
{
    if (!press)
        return {Description::of(nullptr), std::nullopt, std::nullopt};
    Narration n;
    n.say = afterStep(*press, now);
    if (describeNow(*press, n.say.has_value()))
        n.description = Description::of(press);
    n.again = due();
    return n;
}
