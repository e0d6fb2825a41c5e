// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soundplayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace {
constexpr double LeadIn = 0.2; // seconds
} // namespace

SoundPlayer::SoundPlayer(QObject *parent, std::function<void(const QString &)> failed)
    : QObject(parent), m_failed(std::move(failed))
{
}

SoundPlayer::~SoundPlayer()
{
    stop();
}

void SoundPlayer::play(const Sonification::Samples &samples)
{
    stop();
    if (!m_sink) {
        QAudioFormat format;
        format.setSampleRate(Sonification::SampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(format)) {
            m_failed(QStringLiteral("Zvuk nelze přehrát: počítač nemá zvukový výstup, který by ho vzal. Zrcadlo pokračuje bez zvuku."));
            return;
        }
        m_sink = std::make_unique<QAudioSink>(device, format);
    }
    // A stream's first moments may be lost while the output starts up
    // (PulseAudio drops them): silence goes first, so that the first
    // element is heard too.
    m_bytes = QByteArray(qsizetype(LeadIn * Sonification::SampleRate) * qsizetype(sizeof(samples[0])), '\0');
    m_bytes.append(reinterpret_cast<const char *>(samples.data()), qsizetype(samples.size() * sizeof(samples[0])));
    m_buffer.setBuffer(&m_bytes);
    m_buffer.open(QIODevice::ReadOnly);
    m_sink->start(&m_buffer);
    if (m_sink->error() != QAudio::NoError) {
        m_sink.reset();
        m_failed(QStringLiteral("Zvuk se nepodařilo přehrát. Zrcadlo pokračuje bez zvuku."));
    }
}

void SoundPlayer::stop()
{
    if (m_sink)
        m_sink->stop();
    m_buffer.close();
}
