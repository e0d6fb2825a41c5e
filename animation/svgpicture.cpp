// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "svgpicture.h"

#include "behaviour.h"
#include "colors.h"
#include "design.h"
#include "description.h"
#include "press.h"
#include "recording.h"

#include <cmath>
#include <cstdio>

namespace {

// A serif bold caption at its points, as the window draws its labels: the
// font's ascent and line height as fractions of its size, and CSS pixels
// per point.
constexpr double PixelsPerPoint = 96.0 / 72.0;
// A line's baseline is top + size*(Ascent + line*LineHeight). For example, at 12 pt the size is 16
// px, so the first baseline is 14.26 below the top and the second 32.66 below it.
constexpr double Ascent = 0.891;
constexpr double LineHeight = 1.15;
constexpr const char *LabelFont = "'Liberation Serif', 'Times New Roman', Times, serif";

// At most two decimals, whatever the locale: the same bytes everywhere.
std::string number(double value)
{
    // Rounds to hundredths and writes the digits by hand, so no locale can put a decimal comma in.
    // Trailing zeros are dropped: 2.5 gives "2.5", 3.004 gives "3", and -0.456 gives -46
    // hundredths, written "-0.46".
    const long long hundredths = std::llround(value * 100);
    const long long whole = std::llabs(hundredths) / 100, part = std::llabs(hundredths) % 100;
    std::string out;
    if (hundredths < 0)
        out += '-';
    out += std::to_string(whole);
    if (part != 0) {
        out += '.';
        out += char('0' + part / 10);
        if (part % 10 != 0)
            out += char('0' + part % 10);
    }
    return out;
}

std::string colour(std::uint32_t rgb)
{
    char text[8];
    // Masks to 24 bits and writes six lower-case hex digits. The buffer of 8 holds '#', the six
    // digits and the terminator.
    std::snprintf(text, sizeof text, "#%06x", unsigned(rgb & 0xFFFFFF));
    return text;
}

std::string escaped(std::string_view text)
{
    std::string out;
    // Replaces the four characters that would break element text or a double-quoted attribute.
    for (char c : text)
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;" : std::string(1, c);
    return out;
}

std::string labels(const Behaviour &behaviour)
{
    std::string out;
    // Writes one <text> element for each label that behaviour marks visible. Its position comes
    // from behaviour; its size, alignment and caption come from the design's control of the same
    // index.
    for (std::size_t i = 0; i < Design::ResultLabelNames.size(); ++i) {
        const Behaviour::Label &at = behaviour.label(ResultLabel(i));
        if (!at.visible)
            continue;
        const Design::Control &c = Design::control(Design::ResultLabelNames[i]);
        const double size = c.points * PixelsPerPoint;
        const bool centred = c.align == Design::Align::Centre;
        // A centred label is anchored at the middle of its control's width, not at its left edge.
        const double x = at.left + (centred ? c.rect.width / 2.0 : 0.0);
        out += "<text x=\"" + number(x) + "\" font-size=\"" + number(size) + "\"" + (centred ? " text-anchor=\"middle\"" : "")
               + ">";
        std::string_view caption = c.caption;
        // The line == 0 test makes an empty caption still produce one empty tspan. Each '\n'
        // starts a new tspan at the same x, one LineHeight lower.
        for (int line = 0; !caption.empty() || line == 0; ++line) {
            const std::size_t end = std::min(caption.find('\n'), caption.size());
            out += "<tspan x=\"" + number(x) + "\" y=\"" + number(at.top + size * (Ascent + line * LineHeight)) + "\">"
                   + escaped(caption.substr(0, end)) + "</tspan>";
            caption.remove_prefix(std::min(end + 1, caption.size()));
        }
        out += "</text>\n";
    }
    return out;
}

} // namespace

std::string SvgPicture::of(const Recording &recording, const Behaviour &behaviour, const Press *press)
{
    SvgPicture svg;
    // Replaying into a fresh picture routes every recorded line and circle into m_body before the
    // file is assembled.
    recording.replay(svg);
    const std::string width = std::to_string(Field::Width), height = std::to_string(Field::Height);
    // With no press, or a press that has no results, results is empty. The title then names only
    // the program, and the description says the field is empty.
    const auto results = press ? press->results() : std::nullopt;
    const std::string settings = results ? "posun " + Description::spoken(press->scene().shift, 0) + ", kmitočet "
                                               + Description::spoken(press->scene().frequency, 2)
                                         : std::string();
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width
           + " " + height + "\">\n<title>Zrcadlo" + (results ? " – " + settings : std::string()) + "</title>\n<desc>"
           + "Zrcadlo: odraz světla od zrcadla jako součet přes dráhy. "
           + (results ? escaped(Description::result(*press)) : std::string("Pole je prázdné, animace ještě neběžela."))
           + "</desc>\n<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"" + colour(Colors::LightGrey)
           + "\"/>\n<g stroke-linecap=\"round\">\n" + svg.m_body + "</g>\n<g font-family=\"" + LabelFont
           + "\" font-weight=\"bold\" fill=\"#000000\">\n" + labels(behaviour) + "</g>\n</svg>\n";
}

void SvgPicture::line(std::int16_t flags, float x1, float y1, float x2, float y2, std::uint32_t color)
{
    // strokeAt maps the coordinates as the drawing state does for the screen, so the file puts
    // each stroke where the window draws it.
    const Point from = strokeAt(x1, y1), to = strokeAt(x2, y2);
    m_body += "<line x1=\"" + number(from.x) + "\" y1=\"" + number(from.y) + "\" x2=\"" + number(to.x) + "\" y2=\""
              + number(to.y) + "\" stroke=\"" + colour(outlineRgb(flags, color)) + "\" stroke-width=\""
              + std::to_string(drawWidth()) + "\"/>\n";
}

void SvgPicture::circle(std::int16_t flags, float x, float y, float radius, std::uint32_t color)
{
    // As the screen draws it: the outline a ring between two discs, the
    // interior over it when filled, a solid dot where the ring has no hole.
    const Rings ring = rings(x, y, radius);
    const std::string at = "cx=\"" + number(ring.centre.x) + "\" cy=\"" + number(ring.centre.y) + "\" ";
    const std::string outline = colour(outlineRgb(flags, color));
    // A ring with no hole is drawn as a disc of the outer radius in the outline colour.
    if (ring.inner <= 0)
        m_body += "<circle " + at + "r=\"" + number(ring.outer) + "\" fill=\"" + outline + "\"/>\n";
    else
        m_body += "<circle " + at + "r=\"" + number((ring.outer + ring.inner) / 2) + "\" fill=\""
                  + (filled() ? colour(fillRgb()) : std::string("none")) + "\" stroke=\"" + outline + "\" stroke-width=\""
                  + number(ring.outer - ring.inner) + "\"/>\n";
}
