// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawingstate.h"

#include <string>

class Behaviour;
class Press;
class Recording;

// The picture as an SVG file, the same bytes from every front end: the
// press's recording drawn as lines and circles where the screen draws them,
// the result labels a press shows as text in the window's fonts (with a
// generic family where those are missing), and a title and description
// that name the program and the settings it was drawn with.
class SvgPicture : public DrawingState
{
public:
    // The press may be none (an empty field) or still running.
    static std::string of(const Recording &recording, const Behaviour &behaviour, const Press *press);

    void line(std::int16_t flags, float x1, float y1, float x2, float y2, std::uint32_t color) override;
    void circle(std::int16_t flags, float x, float y, float radius, std::uint32_t color) override;

private:
    std::string m_body;
};
