// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

class Press;

// What the picture shows, in short Czech sentences, for a screen reader:
// the facts a sighted user reads off it. Written once, for every front end.
namespace Description {

// Before the first press (no press given): the field and what a press
// will draw where; during one: where the sweep stands; after it: the
// result, then what the picture shows (the graph's shape, where the arrows
// turn slowly and fast, the chain, which elements give most of the sum)
// and how to walk it.
std::string of(const Press *press);
// What is said when a press is over: the settings it was drawn with, the
// shortest path and the sum of the arrows.
std::string result(const Press &press);

// A number as a person says it: whole, or with up to `decimals` places
// after a comma.
std::string spoken(double value, int decimals);
// A length in whole pixels, with the Czech plural.
std::string pixels(double length);

// One of eight directions a screen reader says well, for a direction on
// the screen (y downwards).
std::string direction(double dx, double dy);

} // namespace Description
