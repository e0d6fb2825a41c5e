// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QEvent;
class QWidget;

// Full screen by F11 or F, or a double-click on the picture, and left by
// Esc: taken at once, also during a press, since it changes how the window
// is shown, not the program.
class FullScreen
{
public:
    FullScreen(QWidget &window, const QWidget &picture) : m_window(window), m_picture(picture) {}

    // Whether the event was one of them; if so, done.
    bool take(const QEvent *event);

private:
    QWidget &m_window;
    const QWidget &m_picture;
};
