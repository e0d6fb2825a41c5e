// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAudioDevice>
#include <QByteArray>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QThread;

// One audio output fed with 16-bit mono samples by a thread of its own.
// That thread wakes a few times a second: it pushes the bytes about a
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

    // Replaces what is playing.
    void play(QByteArray bytes);
    void stop();

private:
    void run();

    QAudioDevice m_device;
    std::function<void()> m_failed;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<QByteArray> m_next; // guarded by m_mutex, like the two below
    bool m_stop = false;
    bool m_quit = false;
    std::unique_ptr<QThread> m_thread;
};
