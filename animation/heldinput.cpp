// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heldinput.h"

#include <algorithm>
#include <cctype>

std::vector<HeldInput::Event> HeldInput::take()
{
    // Swapping hands over the events in order without copying them and leaves the queue empty for
    // the next press.
    std::vector<Event> events;
    events.swap(m_events);
    return events;
}

std::string HeldInput::chord(std::string_view key, unsigned modifiers)
{
    std::string name;
    // Modifiers are named in a fixed order: Control, Alt, Meta. Shift and Keypad never appear in a
    // chord.
    if (modifiers & Control)
        name += "Control+";
    if (modifiers & Alt)
        name += "Alt+";
    if (modifiers & Meta)
        name += "Meta+";
    // A letter names itself in lower case, with Shift or without.
    if (key.size() == 1)
        name += char(std::tolower(static_cast<unsigned char>(key[0])));
    else
        name += key;
    return name;
}

bool HeldInput::holds(std::string_view key, unsigned modifiers, const std::vector<std::string_view> &own)
{
    // A function key is "F" followed by digits only, such as "F5" or "F12". "F" alone is a letter,
    // not a function key.
    const bool functionKey = key.size() >= 2 && key[0] == 'F' && std::all_of(key.begin() + 1, key.end(), [](char c) {
                                 return c >= '0' && c <= '9';
                             });
    if (functionKey)
        return false;
    // With none of Control, Alt or Meta the key is held; Shift alone does not stop that.
    if ((modifiers & (Control | Alt | Meta)) == 0)
        return true;
    return std::find(own.begin(), own.end(), chord(key, modifiers)) != own.end();
}
