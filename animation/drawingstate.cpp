// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawingstate.h"

#include <cmath>

namespace {
// Turns the kept drawing state into pixels: twips scale by 1/15, strokes snap to pixel centres,
// and circles become two radii around the stroke.
constexpr double TwipsPerPixel = 15.0;
} // namespace

double DrawingState::unit() const
{
    return m_scaleMode == ScaleMode::Twips ? 1.0 / TwipsPerPixel : 1.0;
}

std::uint32_t DrawingState::outlineRgb(std::int16_t flags, std::uint32_t color) const
{
    return Colors::rgb((flags & DrawFlags::ColourGiven) ? color : m_foreColor);
}

DrawingState::Point DrawingState::strokeAt(float x, float y) const
{
    // At width 1, x = 3.7 pixels is drawn at 3.5; at width 2, at 4.0, the boundary after pixel 3.
    const double offset = (m_drawWidth % 2) ? 0.5 : 1.0;
    const double u = unit();
    return {std::floor(x * u) + offset, std::floor(y * u) + offset};
}

DrawingState::Rings DrawingState::rings(float x, float y, float radius) const
{
    const double r = std::abs(radius * unit());
    return {strokeAt(x, y), r + m_drawWidth / 2.0, r - m_drawWidth / 2.0};
}
