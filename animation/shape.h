// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

class Press;

// What a finished picture shows beyond its result, in short Czech
// sentences, read off the press's own record of its elements: the time
// graph's shape, where the arrows turn slowly and where fast, the chain
// straight in the middle and curled at its ends, and which elements give
// most of the sum.
namespace Shape {

std::string of(const Press &press);

// An arrow turns slowly when it turns at most this share of the fastest
// turn per element; faster than the curl, the chain curls.
inline constexpr double SlowShare = 1.0 / 3;
inline constexpr double CurlDegrees = 45;
// The share of the sum's length that "most of the sum" means.
inline constexpr double MostOfTheSum = 0.9;

} // namespace Shape
