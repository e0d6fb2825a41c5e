// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soundplayer.h"

#include "soundstream.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QMediaDevices>
#include <QPointer>

SoundPlayer::SoundPlayer(QObject *parent, std::function<void(const QString &)> failed)
    : QObject(parent), m_failed(std::move(failed))
{
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(std::function<Sonification::Samples()> make)
{
    // The output is looked for only on the first play; once a stream exists, later plays reuse it.
    if (!m_stream) {
        QAudioFormat format;
        format.setSampleRate(Sonification::SampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        // m_stream stays empty here, so opened() still reports false and a later play looks for a
        // device again.
        if (device.isNull() || !device.isFormatSupported(format)) {
            m_failed(QStringLiteral("Zvuk nelze přehrát: počítač nemá zvukový výstup, který by ho vzal. Zrcadlo pokračuje bez zvuku."));
            return;
        }
        // Told on the window's thread, if the window is still there.
        m_stream = std::make_unique<SoundStream>(device, [self = QPointer<SoundPlayer>(this)] {
            // Posted to the player's thread; the check inside covers a player destroyed before the
            // posted call runs.
            QMetaObject::invokeMethod(self, [self] {
                if (self)
                    self->m_failed(QStringLiteral("Zvuk se nepodařilo přehrát. Zrcadlo pokračuje bez zvuku."));
            });
        });
    }
    m_stream->play(std::move(make));
}

void SoundPlayer::stop()
{
    // Before the first play there is no stream and nothing to stop.
    if (m_stream)
        m_stream->stop();
}
