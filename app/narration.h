// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "announcer.h"

#include <QTimer>

class Notice;
class Press;
class QWidget;

// What a screen reader is told of the picture, as the core decides it:
// the picture's accessible description is what it shows now (Qt tells a
// screen reader of the change), and the notice says what is worth saying.
// A result held for the message before is said when the core asks; a new
// press drops it.
class Narration
{
public:
    Narration(QWidget &picture, Notice &notice);

    // A new press: its narration from its start.
    void restart() { m_announcer.restart(); }
    // After a step of the press (null before any), and once it is over.
    void describe(const Press *press, bool pressing);
    // An element explored: its words are the picture's description and
    // are said; none, and the picture is described as a whole again.
    void explore(const std::string &words);

private:
    QWidget &m_picture;
    Notice &m_notice;
    Announcer m_announcer;
    QTimer m_again;
    const Press *m_held = nullptr; // the press whose result waits
    QString m_description;         // the picture's, as a whole
};
