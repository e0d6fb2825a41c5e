// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour.h"

#include <QWidget>

#include <functional>

class Layout;
class QLabel;
class QLineEdit;

// The window's controls, built from the design table at their places and
// in its focus order, showing the state the core's behaviour leaves, and
// turning what the user does to them into the behaviour's calls: an
// option chosen or clicked again, the scroll bar moved, a text written
// into a hidden box. Each call goes through `run`, which takes it now or,
// during a press, after it.
class WindowControls : public QObject
{
public:
    using Run = std::function<void(std::function<void()>)>;
    WindowControls(QWidget &window, Layout &layout, Behaviour &behaviour, Run run);

    template <typename T = QWidget>
    T *control(std::string_view name) const;
    // The controls as the behaviour leaves them, handlers not run again.
    void show();

protected:
    // Up and Down move within an option group as Left and Right do, as on
    // the classic desktop.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectOption(Behaviour::Option option);
    QLineEdit *store(Setting setting) const;
    QLabel *resultLabel(ResultLabel label) const;

    QWidget &m_window;
    Layout &m_layout;
    Behaviour &m_behaviour;
    Run m_run;
    unsigned m_shown = ~0U;        // the behaviour's revision shown
    bool m_selectedAtPress = false; // the option pressed was chosen already
};

template <typename T>
T *WindowControls::control(std::string_view name) const
{
    return m_window.findChild<T *>(QString::fromUtf8(name.data(), qsizetype(name.size())));
}
