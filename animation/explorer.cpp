// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explorer.h"

#include "canvas.h"
#include "description.h"
#include "press.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double FullTurn = 360.0;
// One arrow of the chain spans arrowUnit times this many design pixels; cells divides the chain's
// straight length by that product to give it in arrows.
constexpr double ChainArrowUnits = 3.5;
// The mark of an element on the mirror: how far above and below it reaches.
constexpr double MarkReach = 5.0;

// Distance from a point to a segment.
double toSegment(double px, double py, double ax, double ay, double bx, double by)
{
    // The point is projected onto the line through a and b; t is where the projection falls, 0 at
    // a and 1 at b.
    const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
    // Clamping t keeps the nearest point on the segment itself. A segment of zero length gives t =
    // 0, so the distance is to a. Example: p (5, 3), a (0, 0), b (10, 0) gives t = 0.5 and a
    // distance of 3.
    const double t = length2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// An angle on the screen (y downwards) as a person reads it: degrees
// anticlockwise from the right, 0 to 359.
long degrees(double angle)
{
    // The angle is negated because screen y grows downwards, then turned from radians into
    // degrees. fmod keeps the sign, so a negative result is moved up by a full turn. Example:
    // -Pi/2, which points up the screen, gives 90.
    double d = std::fmod(-angle * FullTurn / (2 * Pi), FullTurn);
    if (d < 0)
        d += FullTurn;
    // Rounding can reach 360, for example from 359.6; the modulo turns that into 0 so the result
    // stays within 0 to 359.
    return std::lround(d) % long(FullTurn);
}

// A length in arrows of the chain, with the Czech plural.
std::string chainArrows(double arrows)
{
    // The plural is chosen from the spoken text, not from the number. "1" takes šipka. "2", "3",
    // "4" or any text with a decimal comma, such as "2,5", takes šipky. Everything else, such as
    // "5", takes šipek.
    const std::string n = Description::spoken(arrows, 1);
    return n + (n == "1" ? " šipka" : n == "2" || n == "3" || n == "4" || n.find(',') != std::string::npos ? " šipky"
                                                                                                         : " šipek")
           + " řetězu";
}

// Czech plural of degrees: 1 takes stupeň, 2 to 4 take stupně, and 0 or 5 and more take stupňů (22
// gives "22 stupňů").
std::string degreesWord(long n)
{
    return std::to_string(n) + (n == 1 ? " stupeň" : n >= 2 && n <= 4 ? " stupně" : " stupňů");
}

} // namespace

void Explorer::attach(const Press *press)
{
    // Only a finished press is kept; a null or unfinished one leaves the explorer not ready. The
    // selection is dropped either way, because its number belonged to the press before.
    m_press = press && press->finished() ? press : nullptr;
    m_selected.reset();
}

bool Explorer::key(std::string_view key)
{
    // Without a press no key is taken, so the front end can give it to its other controls.
    if (!m_press)
        return false;
    const int count = int(m_press->traces().size());
    // Escape counts as handled only when it cleared a selection. With nothing selected it falls
    // through to whatever else listens.
    if (key == "Escape") {
        const bool had = m_selected.has_value();
        m_selected.reset();
        return had;
    }
    // With nothing selected, Right starts at element 1 and Left at the last. select clamps, so
    // stepping past either end stays there.
    if (key == "Home")
        select(1);
    else if (key == "End")
        select(count);
    else if (key == "ArrowRight")
        select(m_selected ? *m_selected + 1 : 1);
    else if (key == "ArrowLeft")
        select(m_selected ? *m_selected - 1 : count);
    else
        return false;
    // The key counts as the explorer's even when select changed nothing because the press has no
    // elements.
    return true;
}

void Explorer::select(int element)
{
    // Out-of-range numbers are clamped: 0 selects 1, and count + 1 selects the last. With no
    // elements the selection stays as it was.
    if (m_press && !m_press->traces().empty())
        m_selected = std::clamp(element, 1, int(m_press->traces().size()));
}

bool Explorer::click(double x, double y)
{
    if (!m_press)
        return false;
    // An element's mark on the mirror is the vertical segment MarkReach pixels above and below the
    // mirror line at the element's x.
    const double mirrorY = m_press->scene().mirrorY;
    // Starting from Reach means only parts within 6 design pixels of the point can be hit.
    double nearest = Reach;
    std::optional<int> hit;
    const auto &traces = m_press->traces();
    for (std::size_t i = 0; i < traces.size(); ++i) {
        const ElementTrace &e = traces[i];
        // The distance to an element is to the nearest of its four parts: the mark, the arrow, the
        // graph point (a single point at the mark's x and the graph's y) and its chain arrow.
        const double d = std::min({toSegment(x, y, e.mirrorX, mirrorY - MarkReach, e.mirrorX, mirrorY + MarkReach),
                                    toSegment(x, y, e.arrowX, e.arrowY, e.arrowEndX, e.arrowEndY),
                                    std::hypot(x - e.mirrorX, y - e.graphY),
                                    toSegment(x, y, e.chainX, e.chainY, e.chainEndX, e.chainEndY)});
        // Using <= means a tie goes to the later element.
        if (d <= nearest) {
            nearest = d;
            hit = int(i) + 1;
        }
    }
    // A miss keeps the previous selection unchanged and returns false.
    if (hit)
        m_selected = hit;
    return hit.has_value();
}

void Explorer::draw(Canvas &canvas) const
{
    if (!m_press || !m_selected)
        return;
    const Scene &s = m_press->scene();
    // The selection is 1-based, so element n is trace n - 1.
    const ElementTrace &e = m_press->traces()[std::size_t(*m_selected - 1)];
    const auto line = [&canvas](double x1, double y1, double x2, double y2) {
        canvas.line(DrawFlags::Line, float(x1), float(y1), float(x2), float(y2), HighlightColour);
    };
    // The state is set before drawing and is not restored, so the canvas stays in pixel scale,
    // solid fill and the highlight width afterwards.
    canvas.setScaleMode(ScaleMode::Pixels);
    canvas.setFillStyle(FillStyle::Solid);
    canvas.setFillColor(HighlightColour);
    canvas.setDrawWidth(HighlightWidth);
    // The path is drawn as two lines: from the source to the element's point on the mirror, then
    // on to the detector.
    line(s.sourceX, s.sourceY, e.mirrorX, s.mirrorY);
    line(e.mirrorX, s.mirrorY, s.detectorX, s.detectorY);
    line(e.arrowX, e.arrowY, e.arrowEndX, e.arrowEndY);
    line(e.chainX, e.chainY, e.chainEndX, e.chainEndY);
    // The graph point is drawn as a circle whose radius equals the highlight's line width.
    canvas.circle(DrawFlags::Circle, float(e.mirrorX), float(e.graphY), float(HighlightWidth), HighlightColour);
}

int Explorer::count() const
{
    return m_press ? int(m_press->traces().size()) : 0;
}

const std::vector<std::string> &Explorer::headings()
{
    // Six headings, in the order cells fills its columns.
    static const std::vector<std::string> h{"Element", "Dráha", "Delší než nejkratší o", "Radiusvektor míří pod úhlem",
                                            "Otočení od předchozího", "Součet radiusvektorů až sem"};
    return h;
}

std::vector<std::string> Explorer::cells(int n) const
{
    // An out-of-range element gives no cells; words relies on that empty result.
    if (!m_press || n < 1 || n > count())
        return {};
    const auto &traces = m_press->traces();
    const ElementTrace &e = traces[std::size_t(n - 1)];
    // The shortest path is taken over all elements, so the third column reads zero for the
    // least-time element.
    double shortest = e.pathLength;
    for (const ElementTrace &t : traces)
        shortest = std::min(shortest, t.pathLength);
    std::string turned = "první";
    if (n > 1) {
        // The shorter way round, anticlockwise on the screen to the left.
        const long turn = (degrees(e.angle) - degrees(traces[std::size_t(n - 2)].angle) + 540) % 360 - 180;
        turned = turn == 0 ? "žádné" : degreesWord(std::abs(turn)) + (turn > 0 ? " doleva" : " doprava");
    }
    const Scene &s = m_press->scene();
    // The chain's length so far is the straight distance from the scene's chain start to this
    // element's chain end, in arrows. Example: 70 pixels with arrowUnit 10 gives 70 / 35 = 2.0.
    const double chain = std::hypot(e.chainEndX - s.chainStartX, e.chainEndY - s.chainStartY)
                         / (s.arrowUnit * ChainArrowUnits);
    return {std::to_string(n), Description::pixels(e.pathLength), Description::pixels(e.pathLength - shortest),
            degreesWord(degrees(e.angle)), turned, chainArrows(chain)};
}

std::string Explorer::words() const
{
    if (!m_selected)
        return {};
    const std::vector<std::string> c = cells(*m_selected);
    if (c.empty())
        return {};
    // The shortest element is recognised by the text of its extra length. Any element whose
    // difference formats the same as zero is also called the shortest.
    const bool shortest = c[2] == Description::pixels(0);
    // Column 5 reads "první" for element 1, which omits the turn, and "žádné" when the arrow did
    // not turn, which is said as being the same as the one before.
    return "Element " + c[0] + " z " + std::to_string(count()) + ": dráha " + c[1]
           + (shortest ? ", nejkratší" : ", o " + c[2] + " delší než nejkratší") + ". Radiusvektor míří pod úhlem "
           + c[3] + (c[4] == "první" ? "" : c[4] == "žádné" ? ", stejně jako předchozí" : ", otočen o " + c[4])
           + ". Součet radiusvektorů 1 až " + c[0] + " měří " + c[5] + ".";
}
