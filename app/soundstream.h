// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sonification.h"

#include <QAudioDevice>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

// One audio output fed with the core's samples by a thread of its own,
// which also makes them, so that a long press's sound never holds up the
// window. That thread wakes a few times a second: it pushes the bytes about a
// second ahead in large writes, so that a busy machine does not starve
// the output, and it runs no event loop, so the output's own 50 Hz
// ticks, useless when pushing, never wake the process. The output is
// closed when everything has been played.
class SoundStream
{
public:
    // failed: called on the stream's thread when the output cannot play.
    SoundStream(const QAudioDevice &device, std::function<void()> failed);
    ~SoundStream();
    SoundStream(const SoundStream &) = delete;
    SoundStream &operator=(const SoundStream &) = delete;

    using Making = std::function<Sonification::Samples()>;
    // Replaces what is playing with what `make` makes.
    void play(Making make);
    void stop();

private:
    void run();

    QAudioDevice m_device;
    std::function<void()> m_failed;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    Making m_next; // guarded by m_mutex, like the two below
    bool m_stop = false;
    bool m_quit = false;
    std::unique_ptr<QThread> m_thread;
};
