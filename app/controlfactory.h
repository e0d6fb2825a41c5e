// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "design.h"

#include <QRect>

class QWidget;

// The desktop's widget for each kind of control in the design table: its
// caption, font, alignment, range and focus as the table gives them.
namespace ControlFactory {

QRect toQt(Design::Rect r);
// One control in its container, owned by it, at its design place.
QWidget *make(const Design::Control &control, QWidget *parent);

} // namespace ControlFactory
