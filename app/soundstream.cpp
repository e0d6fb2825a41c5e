// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soundstream.h"

#include "sonification.h"

#include <QAudioSink>
#include <QThread>

#include <algorithm>
#include <chrono>

namespace {
// Also sets the sink's buffer size and, through bytesOf, the shortest sound that is written.
constexpr double Ahead = 1.0; // seconds held by the audio server
constexpr auto FeedEvery = std::chrono::milliseconds(250); // well inside it
// How long after the last write the output may still be playing.
constexpr auto PlayedOut = std::chrono::milliseconds(int(Ahead * 1000) + 500);
// An output that takes nothing for this long has gone (its server died).
constexpr auto Stalled = std::chrono::seconds(3);

// Mono, so seconds times rate times sample size: at 44100 samples a second and two-byte samples,
// 1.0 gives 88200 bytes.
qsizetype bytesOf(double seconds)
{
    return qsizetype(seconds * double(Sonification::SampleRate)) * qsizetype(sizeof(Sonification::Samples::value_type));
}
} // namespace

// m_thread is declared last, so everything run() touches is built before the thread starts.
SoundStream::SoundStream(const QAudioDevice &device, std::function<void()> failed)
    : m_device(device), m_failed(std::move(failed)), m_thread(QThread::create([this] { run(); }))
{
    m_thread->setObjectName(QStringLiteral("sound"));
    m_thread->start();
}

// m_quit is set under the lock so run() sees it on waking; wait() joins the thread before any
// member it uses is destroyed.
SoundStream::~SoundStream()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_one();
    m_thread->wait();
}

void SoundStream::play(Making make)
{
    {
        const std::lock_guard lock(m_mutex);
        // A second play before the thread takes the first drops the first maker without calling
        // it.
        m_next = std::move(make);
    }
    m_wake.notify_one();
}

void SoundStream::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        // Also drops a maker queued just before, so a stop is never followed by that sound.
        m_stop = true;
        m_next = nullptr;
    }
    m_wake.notify_one();
}

void SoundStream::run()
{
    QAudioFormat format;
    format.setSampleRate(Sonification::SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    std::unique_ptr<QAudioSink> sink;
    QIODevice *output = nullptr; // the sink's, while playing
    QByteArray bytes;
    qsizetype written = 0;
    std::chrono::steady_clock::time_point lastWrite;
    for (;;) {
        Making next;
        bool stop = false;
        {
            std::unique_lock lock(m_mutex);
            // The predicate also catches a notify sent before the wait began, and ignores spurious
            // wakes.
            const auto woken = [this] { return m_quit || m_stop || bool(m_next); };
            // While playing it wakes every FeedEvery to top the output up; idle, it sleeps until
            // told.
            if (output)
                m_wake.wait_for(lock, FeedEvery, woken);
            else
                m_wake.wait(lock, woken);
            if (m_quit)
                break;
            std::swap(next, m_next);
            // A new sound counts as a stop too, so the old one is cut before the new one starts.
            stop = std::exchange(m_stop, false) || bool(next);
        }
        if (stop && output) {
            sink->stop();
            output = nullptr;
        }
        if (next) {
            // The server starts playing once it holds a whole buffer: a
            // short sound is made up to one with silence.
            const Sonification::Samples samples = next();
            bytes = QByteArray(reinterpret_cast<const char *>(samples.data()), qsizetype(samples.size() * sizeof(samples[0])));
            if (bytes.size() < bytesOf(Ahead))
                bytes.append(QByteArray(bytesOf(Ahead) - bytes.size(), '\0'));
            written = 0;
            if (!sink)
                sink = std::make_unique<QAudioSink>(m_device, format);
            sink->setBufferSize(bytesOf(Ahead)); // taken on every start
            output = sink->start();
            // The sink is dropped on failure, so the next sound builds a new one.
            if (!output || sink->error() != QAudio::NoError) {
                output = nullptr;
                sink.reset();
                m_failed();
                continue;
            }
            // The start counts as a write, so the stall timer begins from here.
            lastWrite = std::chrono::steady_clock::now();
        }
        if (!output)
            continue;
        const auto now = std::chrono::steady_clock::now();
        if (written < bytes.size()) {
            // Never more than the sink says it has free; a negative write result counts as nothing
            // written.
            const qsizetype wanted = std::min<qsizetype>(sink->bytesFree(), bytes.size() - written);
            if (wanted > 0) {
                written += qsizetype(std::max<qint64>(0, output->write(bytes.constData() + written, wanted)));
                lastWrite = now;
            } else if (now - lastWrite > Stalled) {
                output = nullptr;
                sink.reset();
                m_failed();
            }
        } else if (now - lastWrite > PlayedOut) {
            sink->stop();
            output = nullptr;
        }
    }
    // Destroyed on the thread that made it.
    sink.reset();
}
