// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "note.h"

#include "notice.h"
#include "picture.h"

#include <QApplication>
#include <QEvent>

namespace {
// The line's text against the window's height at the design size.
constexpr qreal DesignPointSize = 11;
constexpr int Margin = 6;
} // namespace

Note::Note(QWidget &window, Notice &notice) : QLabel(&window), m_window(window), m_notice(notice)
{
    setObjectName(QStringLiteral("note"));
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(true);
    // The theme's colours for a passing word, readable in a contrast theme.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    hide();
}

void Note::tell(const QString &text)
{
    setText(text);
    place();
    raise();
    show();
    m_notice.say(text);
    qApp->installEventFilter(this);
}

void Note::place()
{
    // As large as the window's content is scaled, across its foot.
    QFont font = m_window.font();
    font.setPointSizeF(DesignPointSize * std::max(1.0, qreal(m_window.height()) / Picture::FieldSize.height()));
    setFont(font);
    setContentsMargins(Margin, Margin / 2, Margin, Margin / 2);
    const int height = heightForWidth(m_window.width());
    setGeometry(0, m_window.height() - height, m_window.width(), height);
}

bool Note::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
        // The window's own: a press's labels resize as they appear.
        if (watched != &m_window)
            break;
        [[fallthrough]];
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::Wheel:
        hide();
        qApp->removeEventFilter(this);
        break;
    default:
        break;
    }
    return false;
}
