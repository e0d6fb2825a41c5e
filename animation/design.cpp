// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design.h"

#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace Design {

namespace {

// Answers questions about the control table in design.h: lookup by name, a control's rectangle in
// the window through its frame, the name a screen reader gives it, the focus order and caption
// font sizes in pixels. json() writes the whole table for the page's build and the tests: each
// control with both its own and its window rectangle, then the field, the slowdown range, the
// stores, the result labels, the option groups, the descriptions and the focus order.
constexpr double DesignDpi = 96.0;
constexpr double PointsPerInch = 72.0;

std::string_view kindName(Kind kind)
{
    switch (kind) {
    case Kind::ScrollBar: return "scrollbar";
    case Kind::Store: return "store";
    case Kind::Frame: return "frame";
    case Kind::Option: return "option";
    case Kind::Button: return "button";
    case Kind::Label: return "label";
    case Kind::Picture: return "picture";
    }
    return "";
}

// Captions hold letters, spaces and line breaks only; quotes and
// backslashes are escaped all the same.
std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        // A line break becomes backslash and n, so each caption stays on one JSON line. Other
        // characters are copied as they are.
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + '"';
}

} // namespace

const Control &control(std::string_view name)
{
    const auto it = std::find_if(Controls.begin(), Controls.end(), [name](const Control &c) { return c.name == name; });
    // A name not in the table stops the process at once instead of yielding a reference to
    // nothing.
    if (it == Controls.end())
        std::abort();
    return *it;
}

Rect inWindow(const Control &c)
{
    Rect r = c.rect;
    // Offsets add up through each container: op250 at (40, 16) in frmPosun at (32, 56) lies at
    // (72, 72) in the window.
    if (c.parent != Window) {
        const Rect container = inWindow(control(c.parent));
        r.x += container.x;
        r.y += container.y;
    }
    return r;
}

std::string oneLine(std::string_view caption)
{
    std::string line(caption);
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

std::string accessibleName(const Control &c)
{
    // A caption's line breaks become spaces, so labSoucet is read as one line.
    return c.accessibleName.empty() ? oneLine(c.caption) : std::string(c.accessibleName);
}

std::vector<const Control *> tabOrder()
{
    std::vector<const Control *> stops;
    for (const Control &c : Controls)
        if (c.tab > 0)
            stops.push_back(&c);
    // The tab values in the table are distinct, so the order is fixed: cmdStart, op0, op250,
    // cmdKonec, op1, op2, HScroll1, picture.
    std::sort(stops.begin(), stops.end(), [](const Control *a, const Control *b) { return a->tab < b->tab; });
    return stops;
}

int pixels(double points)
{
    // Twelve points give 12 * 96 / 72 = 16 pixels, and 14.25 gives 19.
    return int(std::lround(points * DesignDpi / PointsPerInch));
}

std::string json()
{
    std::ostringstream out;
    out << "{\"window\":" << quoted(Window) << ",\"caption\":" << quoted(Caption) << ",\"grey\":" << Grey
        << ",\"margin\":" << Margin << ",\"controls\":[";
    bool first = true;
    for (const Control &c : Controls) {
        const Rect w = inWindow(c);
        out << (first ? "" : ",") << "{\"name\":" << quoted(c.name) << ",\"kind\":" << quoted(kindName(c.kind))
            << ",\"parent\":" << quoted(c.parent) << ",\"rect\":[" << c.rect.x << ',' << c.rect.y << ','
            << c.rect.width << ',' << c.rect.height << "],\"inWindow\":[" << w.x << ',' << w.y << ',' << w.width
            << ',' << w.height << "],\"caption\":" << quoted(c.caption)
            << ",\"fontPixels\":" << (c.points > 0 ? pixels(c.points) : 0)
            << ",\"align\":" << quoted(c.align == Align::Centre ? "centre" : "left") << ",\"tab\":" << c.tab
            << ",\"visible\":" << (c.visible ? "true" : "false") << ",\"accessibleName\":" << quoted(accessibleName(c))
            << '}';
        first = false;
    }
    out << "],\"field\":[" << Field::Width << ',' << Field::Height << "],\"slowdown\":[" << SlowdownMin << ','
        << SlowdownMax << ',' << SlowdownStart << "],\"stores\":[";
    for (std::size_t i = 0; i < StoreNames.size(); ++i)
        out << (i ? "," : "") << quoted(StoreNames[i]);
    out << "],\"resultLabels\":[";
    for (std::size_t i = 0; i < ResultLabelNames.size(); ++i)
        out << (i ? "," : "") << quoted(ResultLabelNames[i]);
    out << "],\"options\":[";
    for (std::size_t i = 0; i < Options.size(); ++i)
        out << (i ? "," : "") << "{\"name\":" << quoted(Options[i].name) << ",\"frame\":" << quoted(Options[i].frame)
            << ",\"text\":" << quoted(Options[i].text) << '}';
    out << "],\"descriptions\":{";
    for (std::size_t i = 0; i < Descriptions.size(); ++i)
        out << (i ? "," : "") << quoted(Descriptions[i].first) << ':' << quoted(Descriptions[i].second);
    out << "},\"focusOrder\":[";
    const auto stops = tabOrder();
    for (std::size_t i = 0; i < stops.size(); ++i)
        out << (i ? "," : "") << quoted(stops[i]->name);
    out << "]}";
    return out.str();
}

} // namespace Design
