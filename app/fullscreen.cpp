// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fullscreen.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

// Returns true when the event toggled full screen, so the caller knows the event is handled.
bool FullScreen::take(const QEvent *event)
{
    bool toggle = false;
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        // Keypad is masked out, so only Shift, Control, Alt or Meta stop F from counting, while
        // F11 toggles with any modifiers.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // Esc counts only while full screen, so it leaves full screen but never enters it.
        toggle = key->key() == Qt::Key_F11 || (plain && key->key() == Qt::Key_F)
                 || (key->key() == Qt::Key_Escape && m_window.isFullScreen());
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        // On the picture itself, not on a control or label over it.
        const QPoint at = m_window.mapFromGlobal(static_cast<const QMouseEvent *>(event)->globalPosition().toPoint());
        toggle = m_window.childAt(at) == &m_picture;
    }
    if (toggle)
        m_window.setWindowState(m_window.windowState() ^ Qt::WindowFullScreen);
    return toggle;
}
