// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sonification.h"

#include <QObject>

#include <functional>
#include <memory>

class SoundStream;

// The core's samples played on the system's audio output. Nothing opens
// an audio device until the first sound is played; a device that is
// missing or fails is told once, in Czech, and the program goes on silent.
// Playing never waits: a new sound replaces the one playing.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    // failed: why there is no sound, in Czech.
    SoundPlayer(QObject *parent, std::function<void(const QString &)> failed);
    ~SoundPlayer() override;

    // The samples are made on the sound's own thread: `make` must not touch
    // the window.
    void play(std::function<Sonification::Samples()> make);
    void stop();
    // Whether an audio output has been looked for at all.
    bool opened() const { return m_stream != nullptr; }

private:
    std::function<void(const QString &)> m_failed;
    std::unique_ptr<SoundStream> m_stream;
};
