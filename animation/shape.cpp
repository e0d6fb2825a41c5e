// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shape.h"

#include "press.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Shape {

namespace {

constexpr double Pi = 3.14159265358979323846;

// How far an arrow turned from the one before, in degrees, the shorter
// way round.
double turn(const ElementTrace &before, const ElementTrace &e)
{
    // remainder maps the difference into -Pi to Pi, which is the shorter way round. Example: 350
    // to 10 degrees gives -340 degrees, which becomes 20.
    double d = std::remainder(e.angle - before.angle, 2 * Pi) * 180 / Pi;
    return std::abs(d);
}

std::string degrees(double d)
{
    const long n = std::lround(d);
    return std::to_string(n) + (n == 1 ? " stupeň" : n >= 2 && n <= 4 ? " stupně" : " stupňů");
}

std::string elements(std::size_t from, std::size_t to)
{
    // Indices are 0-based and are said 1-based. Neighbours are joined by "a", anything wider by
    // "až". Example: from 3, to 4 gives "elementů 4 a 5".
    return from == to       ? "elementu " + std::to_string(from + 1)
           : from + 1 == to ? "elementů " + std::to_string(from + 1) + " a " + std::to_string(to + 1)
                            : "elementů " + std::to_string(from + 1) + " až " + std::to_string(to + 1);
}

std::string graph(const std::vector<ElementTrace> &t, std::size_t least)
{
    // At least two elements are certain here, because of returns early otherwise.
    const std::size_t last = t.size() - 1;
    if (least == 0)
        return "Graf času od elementu 1 stoupá, doprava stále strměji.";
    if (least == last)
        return "Graf času klesá až k poslednímu elementu.";
    return "Graf času klesá k elementu " + std::to_string(least + 1)
           + ", kde má nejnižší bod, a zase stoupá; ke krajům stále strměji.";
}

std::string turning(const std::vector<ElementTrace> &t, std::size_t least)
{
    double fastest = 0;
    for (std::size_t i = 1; i < t.size(); ++i)
        fastest = std::max(fastest, turn(t[i - 1], t[i]));
    // A turn counts as slow when it is at most a third of the fastest turn anywhere in the
    // picture.
    const double slow = fastest * SlowShare;
    std::size_t from = least, to = least;
    // The slow stretch grows outwards from the least-time element, in each direction, for as long
    // as each step's turn stays slow.
    while (from > 0 && turn(t[from - 1], t[from]) <= slow)
        --from;
    while (to + 1 < t.size() && turn(t[to], t[to + 1]) <= slow)
        ++to;
    double slowest = 0;
    // When the stretch is the least-time element alone, this loop does not run and the slowest
    // turn reads 0.
    for (std::size_t i = from + 1; i <= to; ++i)
        slowest = std::max(slowest, turn(t[i - 1], t[i]));
    return "Radiusvektory se u " + elements(from, to) + " otáčejí pomalu, nejvýš o " + degrees(slowest)
           + " na element; ke krajům rychle, až o " + degrees(fastest) + ".";
}

std::string chain(const std::vector<ElementTrace> &t)
{
    // Each end of the chain counts as curled when its end turn, the first or the last, is at least
    // CurlDegrees.
    const bool left = turn(t[0], t[1]) >= CurlDegrees, right = turn(t[t.size() - 2], t.back()) >= CurlDegrees;
    if (!left && !right)
        return "Řetěz radiusvektorů vede skoro rovně.";
    return std::string("Řetěz radiusvektorů vede uprostřed skoro rovně a ")
           + (left && right ? "na obou koncích" : left ? "na levém konci" : "na pravém konci") + " se stáčí do smyček.";
}

// The fewest elements around the least-time one whose arrows give most of
// the sum's length.
std::string share(const std::vector<ElementTrace> &t, std::size_t least)
{
    // This is the length of the whole sum, from the first arrow's start to the last arrow's end. A
    // zero or NaN length leaves the sentence out.
    const double total = std::hypot(t.back().chainEndX - t.front().chainX, t.back().chainEndY - t.front().chainY);
    if (!(total > 0))
        return {};
    std::size_t bestFrom = 0, bestTo = t.size() - 1;
    // Every stretch containing the least-time element is tried. Only a strictly narrower one
    // replaces the best, so the first found of a given width stays. The default, all elements,
    // always qualifies, because its part equals the total.
    for (std::size_t from = 0; from <= least; ++from)
        for (std::size_t to = least; to < t.size(); ++to) {
            const double part = std::hypot(t[to].chainEndX - t[from].chainX, t[to].chainEndY - t[from].chainY);
            if (part >= MostOfTheSum * total && to - from < bestTo - bestFrom) {
                bestFrom = from;
                bestTo = to;
            }
        }
    return (bestFrom == bestTo ? "Element " + std::to_string(bestFrom + 1) + " dává"
                               : "Elementy " + std::to_string(bestFrom + 1) + " až " + std::to_string(bestTo + 1)
                                     + " dávají")
           + " devět desetin délky součtu.";
}

} // namespace

std::string of(const Press &press)
{
    const std::vector<ElementTrace> &t = press.traces();
    if (t.size() < 2)
        return {};
    // min_element returns the first of equal shortest paths.
    const std::size_t least = std::size_t(
        std::min_element(t.begin(), t.end(), [](const auto &a, const auto &b) { return a.pathLength < b.pathLength; })
        - t.begin());
    std::string said = graph(t, least) + " " + turning(t, least) + " " + chain(t);
    const std::string most = share(t, least);
    return most.empty() ? said : said + " " + most;
}

} // namespace Shape
