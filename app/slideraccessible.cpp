// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "slideraccessible.h"

#include <QScrollBar>

// Reported as a Slider rather than a scroll bar's own role.
SliderAccessible::SliderAccessible(QScrollBar *bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

QScrollBar *SliderAccessible::bar() const
{
    // The cast holds because the constructor takes only a QScrollBar.
    return static_cast<QScrollBar *>(widget());
}

void *SliderAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the value interface is added; every other kind goes to the widget's lookup.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString SliderAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return QString::number(bar()->value());
    return QAccessibleWidget::text(t);
}

QVariant SliderAccessible::currentValue() const
{
    return bar()->value();
}

void SliderAccessible::setCurrentValue(const QVariant &value)
{
    // QScrollBar keeps the value within its minimum and maximum, and valueChanged then reaches the
    // same handler a drag would.
    bar()->setValue(value.toInt());
}

QVariant SliderAccessible::maximumValue() const
{
    return bar()->maximum();
}

QVariant SliderAccessible::minimumValue() const
{
    return bar()->minimum();
}

QVariant SliderAccessible::minimumStepSize() const
{
    return bar()->singleStep();
}
