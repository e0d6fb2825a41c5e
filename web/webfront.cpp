// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webfront.h"

#include "svgpicture.h"

#include <emscripten.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

namespace {
constexpr double NoPause = -1;
} // namespace

// The page's script, reached through the module's `front`.
// clang-format off
EM_JS(void, frontLine, (double x1, double y1, double x2, double y2, int rgb, int width), {
    Module.front.line(x1, y1, x2, y2, rgb, width);
});
EM_JS(void, frontCircle, (double x, double y, double outer, double inner, int rgb, int filled, int fillRgb), {
    Module.front.circle(x, y, outer, inner, rgb, filled !== 0, fillRgb);
});
// clang-format on

void WebFront::line(std::int16_t flags, float x1, float y1, float x2, float y2, std::uint32_t color)
{
    const Point a = strokeAt(x1, y1), b = strokeAt(x2, y2);
    frontLine(a.x, a.y, b.x, b.y, int(outlineRgb(flags, color)), drawWidth());
}

void WebFront::circle(std::int16_t flags, float x, float y, float radius, std::uint32_t color)
{
    const Rings r = rings(x, y, radius);
    frontCircle(r.centre.x, r.centre.y, r.outer, r.inner, int(outlineRgb(flags, color)), filled(), int(fillRgb()));
}

void WebFront::start(double nowMs)
{
    m_recording.clear();
    explorer.attach(nullptr);
    m_press = std::make_unique<Press>(m_recording, behaviour);
    m_announcer.restart();
    m_schedule = Pacer::Schedule(std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double, std::milli>(nowMs)));
}

void WebFront::redraw()
{
    // The press set every state it relies on through the recording, so the
    // state ends where it stood.
    m_recording.replay(*this);
    // Over the picture, never into its drawing state, which persists.
    const int mode = scaleMode(), width = drawWidth(), style = fillStyle();
    const std::uint32_t colour = fillColor();
    explorer.draw(*this);
    setScaleMode(mode);
    setDrawWidth(width);
    setFillStyle(style);
    setFillColor(colour);
}

double WebFront::pauseDue(double pauseMs, double nowMs)
{
    using Ms = std::chrono::duration<double, std::milli>;
    const auto ns = [](double ms) { return std::chrono::duration_cast<std::chrono::nanoseconds>(Ms(ms)); };
    return Ms(m_schedule.due(ns(pauseMs), ns(nowMs))).count();
}

void WebFront::narrate(double nowMs)
{
    const auto now = std::chrono::duration_cast<Pacer::Duration>(std::chrono::duration<double, std::milli>(nowMs));
    narration = m_announcer.next(m_press.get(), now);
}

double WebFront::step()
{
    if (!m_press)
        return NoPause;
    const auto pause = m_press->step();
    if (!pause) {
        if (!explorer.ready())
            explorer.attach(m_press.get());
        return NoPause;
    }
    return std::chrono::duration<double, std::milli>(*pause).count();
}

// What the page's script calls. The front is the script's to keep and to
// give back; it lives as long as the page.
extern "C" {
EMSCRIPTEN_KEEPALIVE WebFront *zrcadlo_create()
{
    return std::make_unique<WebFront>().release();
}
EMSCRIPTEN_KEEPALIVE void zrcadlo_start(WebFront *front, double nowMs)
{
    front->start(nowMs);
}
EMSCRIPTEN_KEEPALIVE double zrcadlo_step(WebFront *front)
{
    return front->step();
}
EMSCRIPTEN_KEEPALIVE void zrcadlo_redraw(WebFront *front)
{
    front->redraw();
}
EMSCRIPTEN_KEEPALIVE void zrcadlo_fit(WebFront *front, double width, double height, double devicePixelRatio)
{
    front->fit(width, height, devicePixelRatio);
}
EMSCRIPTEN_KEEPALIVE double zrcadlo_scale(WebFront *front)
{
    return front->placement.scale;
}
EMSCRIPTEN_KEEPALIVE double zrcadlo_left(WebFront *front)
{
    return front->placement.left;
}
EMSCRIPTEN_KEEPALIVE double zrcadlo_top(WebFront *front)
{
    return front->placement.top;
}
EMSCRIPTEN_KEEPALIVE double zrcadlo_pause_due(WebFront *front, double pauseMs, double nowMs)
{
    return front->pauseDue(pauseMs, nowMs);
}
// Input held during a press keeps its place in the window's design.
EMSCRIPTEN_KEEPALIVE double zrcadlo_design_x(WebFront *front, double x)
{
    return front->placement.toDesign({x, 0}).x;
}
EMSCRIPTEN_KEEPALIVE double zrcadlo_design_y(WebFront *front, double y)
{
    return front->placement.toDesign({0, y}).y;
}
EMSCRIPTEN_KEEPALIVE double zrcadlo_window_x(WebFront *front, double x)
{
    return front->placement.fromDesign({x, 0}).x;
}
EMSCRIPTEN_KEEPALIVE double zrcadlo_window_y(WebFront *front, double y)
{
    return front->placement.fromDesign({0, y}).y;
}
EMSCRIPTEN_KEEPALIVE void zrcadlo_narrate(WebFront *front, double nowMs)
{
    front->narrate(nowMs);
}
// The narration's texts stay valid until the next narration; null where
// there is nothing to set or say.
EMSCRIPTEN_KEEPALIVE const char *zrcadlo_narration_description(WebFront *front)
{
    return front->narration.description ? front->narration.description->c_str() : nullptr;
}
EMSCRIPTEN_KEEPALIVE const char *zrcadlo_narration_say(WebFront *front)
{
    return front->narration.say ? front->narration.say->c_str() : nullptr;
}
// When to narrate again (the page's clock), or -1.
EMSCRIPTEN_KEEPALIVE double zrcadlo_narration_again(WebFront *front)
{
    const auto again = front->narration.again;
    return again ? std::chrono::duration<double, std::milli>(*again).count() : NoPause;
}
}

std::string WebFront::svg() const
{
    return SvgPicture::of(m_recording, behaviour, m_press.get());
}

Sonification::Samples WebFront::elementSound(int element) const
{
    return m_press ? Sonification::element(m_press->traces(), std::size_t(element - 1)) : Sonification::Samples();
}
