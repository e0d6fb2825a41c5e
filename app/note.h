// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

class Notice;

// What a teacher's action did (a copy, a save, a print, or why not), shown
// in a line at the window's foot and said to a screen reader; gone with the
// next click, tap or key. It stands over the window, outside what is
// copied, saved or printed.
class Note : public QLabel
{
    Q_OBJECT

public:
    Note(QWidget &window, Notice &notice);

    void tell(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QWidget &m_window;
    Notice &m_notice;
};
