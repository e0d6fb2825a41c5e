// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowcontrols.h"

#include "controlfactory.h"
#include "layout.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace {

constexpr Setting Settings[] = {Setting::Posun, Setting::Kmitocet, Setting::Spomaleni};

} // namespace

WindowControls::WindowControls(QWidget &window, Layout &layout, Behaviour &behaviour, Run run)
    : QObject(&window), m_window(window), m_layout(layout), m_behaviour(behaviour), m_run(std::move(run))
{
    for (const Design::Control &c : Design::Controls) {
        QWidget *parent = c.parent == Design::Window ? &m_window : control(c.parent);
        m_layout.add(ControlFactory::make(c, parent), ControlFactory::toQt(c.rect));
    }
    // op0's box reaches under op250's circle; op250 lies on top so that
    // its circle takes its own clicks.
    control("op250")->raise();
    const auto stops = Design::tabOrder();
    for (std::size_t i = 0; i < stops.size(); ++i)
        QWidget::setTabOrder(control(stops[i]->name), control(stops[(i + 1) % stops.size()]->name));

    // A group's explanation is also each of its options': a screen reader
    // speaks the description of what has the focus, not of its group.
    for (const auto &[described, by] : Design::Descriptions) {
        const QString text = QString::fromStdString(Design::oneLine(Design::control(by).caption));
        control(described)->setAccessibleDescription(text);
        for (const Design::Control &c : Design::Controls)
            if (c.parent == described)
                control(c.name)->setAccessibleDescription(text);
    }

    for (Behaviour::Option option : Behaviour::AllOptions)
        connectOption(option);
    connect(control<QScrollBar>("HScroll1"), &QScrollBar::valueChanged, this, [this](int value) {
        m_run([this, value] { m_behaviour.setSlowdown(value); });
    });
    // A text written into a hidden box is the store's, as it always was.
    for (const Setting setting : Settings)
        connect(store(setting), &QLineEdit::textChanged, this,
                [this, setting](const QString &text) { m_behaviour.setText(setting, text.toStdString()); });
}

void WindowControls::connectOption(Behaviour::Option option)
{
    auto *button = control<QRadioButton>(Behaviour::design(option).name);
    button->installEventFilter(this);
    // Chosen from code or by the user.
    connect(button, &QRadioButton::toggled, this, [this, option](bool on) {
        if (on)
            m_run([this, option] { m_behaviour.select(option); });
    });
    // A click on the option that is already chosen runs its handler again.
    connect(button, &QRadioButton::pressed, this, [this, button] { m_selectedAtPress = button->isChecked(); });
    connect(button, &QRadioButton::clicked, this, [this, option] {
        if (std::exchange(m_selectedAtPress, false))
            m_run([this, option] { m_behaviour.click(option); });
    });
}

bool WindowControls::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        const Behaviour::Option *option = Behaviour::named(watched->objectName().toStdString());
        if (option && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            auto *other = control<QRadioButton>(Behaviour::design(Behaviour::partner(*option)).name);
            other->setFocus(Qt::TabFocusReason);
            other->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowControls::show()
{
    if (m_shown == m_behaviour.revision())
        return;
    m_shown = m_behaviour.revision();
    for (Behaviour::Option option : Behaviour::AllOptions) {
        auto *button = control<QRadioButton>(Behaviour::design(option).name);
        if (m_behaviour.chosen(option) != button->isChecked()) {
            const QSignalBlocker quiet(button);
            button->setChecked(m_behaviour.chosen(option));
        }
        // Arrow keys move within the group, as on the classic desktop.
        button->setFocusPolicy(m_behaviour.tabStop(option) ? Qt::StrongFocus : Qt::ClickFocus);
    }
    auto *bar = control<QScrollBar>("HScroll1");
    {
        const QSignalBlocker quiet(bar);
        bar->setValue(m_behaviour.slowdown());
    }
    for (const Setting setting : Settings) {
        const QSignalBlocker quiet(store(setting));
        store(setting)->setText(QString::fromStdString(m_behaviour.text(setting)));
    }
    for (ResultLabel label : ResultLabels) {
        const Behaviour::Label &state = m_behaviour.label(label);
        m_layout.moveTo(resultLabel(label), {state.left, state.top});
        resultLabel(label)->setVisible(state.visible);
    }
}

QLineEdit *WindowControls::store(Setting setting) const
{
    return control<QLineEdit>(Design::StoreNames[std::size_t(setting)]);
}

QLabel *WindowControls::resultLabel(ResultLabel label) const
{
    return control<QLabel>(Design::ResultLabelNames[std::size_t(label)]);
}
