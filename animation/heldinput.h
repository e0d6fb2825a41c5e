// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the user gives while a press runs, in one queue, in the window's
// design coordinates: pointers going down, moving and up with their times,
// keys with their modifiers, the wheel, and a front end's own deferred
// actions in their place among them. After the press the front end takes
// it all, in order, and replays it to its controls as it would have acted
// live: a drag stays a drag, two quick clicks stay two clicks. Where the
// window has been resized or rescaled meanwhile, a design point still
// finds the control it was aimed at.
class HeldInput
{
public:
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Wheel, Action };
    enum Modifier : unsigned { Shift = 1U, Control = 2U, Alt = 4U, Meta = 8U, Keypad = 16U };

    struct Event
    {
        Kind kind = Kind::Action;
        double x = 0, y = 0;   // design pixels (a pointer, the wheel)
        double time = 0;       // milliseconds on the front end's clock
        int button = 0;        // a pointer's button, the front end's code
        bool touch = false;    // a finger rather than a mouse
        std::string key;       // a key's name, as the page's keys name it
        int code = 0;          // the front end's own key code, or action
        std::string text;      // what the key types
        unsigned modifiers = 0;
        bool repeat = false;   // a key held down, repeating
        double delta = 0;      // the wheel's turn
    };

    // An event at a design point, at a time.
    static Event at(Kind kind, double x, double y, double time)
    {
        Event event;
        event.kind = kind;
        event.x = x;
        event.y = y;
        event.time = time;
        return event;
    }

    void hold(Event event) { m_events.push_back(std::move(event)); }
    bool empty() const { return m_events.empty(); }
    // Everything held, in the order it came; the queue is empty after.
    std::vector<Event> take();

    // Whether a key is the program's, to wait for the end of a press. The
    // browser's and the desktop's own keys act at once: with Ctrl, Alt or
    // Meta (zoom, print, find, the address bar, history), the function
    // keys (reload, full screen, help). A front end names the shortcuts
    // with Ctrl that are its own ("Control+c"), which wait like any key.
    static bool holds(std::string_view key, unsigned modifiers, const std::vector<std::string_view> &own = {});
    // The name of a key with its modifiers, as own() lists them: "Control+c".
    static std::string chord(std::string_view key, unsigned modifiers);

private:
    std::vector<Event> m_events;
};
