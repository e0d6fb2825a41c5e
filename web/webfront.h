// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "announcer.h"
#include "behaviour.h"
#include "drawingstate.h"
#include "explorer.h"
#include "fit.h"
#include "pacer.h"
#include "press.h"
#include "heldinput.h"
#include "recording.h"
#include "sonification.h"
#include "startsettings.h"

#include <memory>

// The page's side of the core: the window's behaviour, the press drawn on
// the page's canvas (the object the script passes to the module as
// `front`, with colours resolved as 0xRRGGBB and coordinates in pixels),
// and the input held during a press.
class WebFront : public DrawingState
{
public:
    void line(std::int16_t flags, float x1, float y1, float x2, float y2, std::uint32_t color) override;
    void circle(std::int16_t flags, float x, float y, float radius, std::uint32_t color) override;

    Behaviour behaviour;
    HeldInput held;
    Explorer explorer;
    std::vector<HeldInput::Event> taken; // what the script is taking now

    // A new press replaces the last one, whose values and picture go with it.
    void start(double nowMs);
    // The picture so far, drawn again (on a canvas the script has emptied),
    // with the explored element over it.
    void redraw();
    // The window's place in a viewport, kept for the script to read.
    void fit(double width, double height, double devicePixelRatio) { placement = Fit::place(width, height, devicePixelRatio); }
    Fit::Placement placement;
    // The next stretch of the press: the pause after it in milliseconds,
    // or -1 once the press is over.
    double step();
    // When a pause of this length, begun now, ends (milliseconds on the
    // page's clock).
    double pauseDue(double pauseMs, double nowMs);
    // What a screen reader is to be told now (the clock in milliseconds,
    // the page's own), kept for the script to read.
    void narrate(double nowMs);
    Announcer::Narration narration;
    // What is wrong with the page's address (a teacher's link), and the
    // address for the settings as they stand.
    std::string linkErrors;
    std::string address;
    std::string text; // another text handed to the script
    // The picture as an SVG file, the desktop's bytes for the same press.
    std::string svg() const;
    // The selected element heard (1 to 30), the last samples handed out.
    Sonification::Samples elementSound(int element) const;
    Sonification::Samples samples;

private:
    Recording m_recording{*this};
    std::unique_ptr<Press> m_press;
    Announcer m_announcer;
    Pacer::Schedule m_schedule;
};
