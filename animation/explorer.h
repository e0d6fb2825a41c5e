// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Canvas;
class Press;

// The standing picture walked element by element, at the student's own
// pace: which element is selected, which one a point of the picture hits,
// what of it is drawn over the picture, and what is said of it. The rule
// once for every front end, in design pixels, from the press's own record
// of its elements. The selection is an overlay: the press's recording,
// its exports and its labels are not touched by it.
class Explorer
{
public:
    // A finished press to walk, or none (a new press, nothing drawn yet).
    void attach(const Press *press);
    bool ready() const { return m_press != nullptr; }
    // 1 to the number of elements, while one is selected.
    std::optional<int> selected() const { return m_selected; }

    // Right and Left step, Home and End go to the ends, Escape clears:
    // whether the key was the explorer's.
    bool key(std::string_view key);
    // A click or tap: the element whose mark, arrow, graph point or chain
    // arrow is nearest, within reach; whether one was.
    bool click(double x, double y);
    void select(int element);
    void clear() { m_selected.reset(); }

    // The selected element over the picture: its path, arrow, graph point
    // and chain arrow, wider and in a colour of their own.
    void draw(Canvas &canvas) const;
    // What is said of the selected element, in Czech.
    std::string words() const;
    // An element's facts as a table's cells: its number, its path, how
    // much longer than the shortest, its arrow's direction, its turn from
    // the arrow before, the sum of the arrows so far.
    std::vector<std::string> cells(int element) const;
    static const std::vector<std::string> &headings();
    int count() const;

    // How far from a part of an element a click still takes it.
    static constexpr double Reach = 6.0;
    // A blue that stands out of the grey and the dark lines on a projector.
    static constexpr unsigned HighlightColour = 0xC00000; // &H00BBGGRR
    static constexpr int HighlightWidth = 3;

private:
    const Press *m_press = nullptr;
    std::optional<int> m_selected;
};
