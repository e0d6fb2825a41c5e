// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's script calls of the window's behaviour and of the input
// held during a press. Options and labels go by their place in the
// design's lists, settings by the core's order; texts stay valid until
// the next call that returns one.
#include "webfront.h"

#include "design.h"
#include "sonification.h"

#include <emscripten.h>

namespace {

// What the script asks of a result label.
enum LabelProperty { Left, Top, Visible };

Behaviour::Option option(int index)
{
    return Behaviour::AllOptions.at(std::size_t(index));
}

const HeldInput::Event &taken(WebFront *front, int i)
{
    return front->taken.at(std::size_t(i));
}

} // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void zrcadlo_form_load(WebFront *front)
{
    front->behaviour.Form_Load();
}
// An option chosen as a user does: by a click (1), or by an arrow key or
// the focus (0).
EMSCRIPTEN_KEEPALIVE void zrcadlo_option(WebFront *front, int index, int clicked)
{
    if (clicked)
        front->behaviour.click(option(index));
    else
        front->behaviour.select(option(index));
}
EMSCRIPTEN_KEEPALIVE void zrcadlo_set_slowdown(WebFront *front, int value)
{
    front->behaviour.setSlowdown(value);
}
// The sound switched, and whether it is on.
EMSCRIPTEN_KEEPALIVE void zrcadlo_set_sound(WebFront *front, int on)
{
    front->behaviour.setSound(on != 0);
}
EMSCRIPTEN_KEEPALIVE int zrcadlo_sound(WebFront *front)
{
    return front->behaviour.sound() ? 1 : 0;
}
// The samples of the press the settings will draw, or of the selected
// element: their count, the samples themselves in the core's memory until
// the next call.
EMSCRIPTEN_KEEPALIVE int zrcadlo_sound_samples(WebFront *front, int element)
{
    front->samples = element > 0 ? front->elementSound(element) : Sonification::ahead(front->behaviour);
    return int(front->samples.size());
}
EMSCRIPTEN_KEEPALIVE const std::int16_t *zrcadlo_sound_data(WebFront *front)
{
    return front->samples.data();
}
EMSCRIPTEN_KEEPALIVE int zrcadlo_sample_rate()
{
    return Sonification::SampleRate;
}
// What a handler changed beside the user's choice, to be said; empty if nothing.
EMSCRIPTEN_KEEPALIVE const char *zrcadlo_take_said(WebFront *front)
{
    front->text = front->behaviour.takeSaid();
    return front->text.c_str();
}
// A text written straight into the store's hidden box.
EMSCRIPTEN_KEEPALIVE void zrcadlo_set_text(WebFront *front, int setting, const char *text)
{
    front->behaviour.setText(Setting(setting), text);
}
EMSCRIPTEN_KEEPALIVE unsigned zrcadlo_revision(WebFront *front)
{
    return front->behaviour.revision();
}
EMSCRIPTEN_KEEPALIVE int zrcadlo_chosen(WebFront *front, int index)
{
    return front->behaviour.chosen(option(index));
}
EMSCRIPTEN_KEEPALIVE int zrcadlo_tab_stop(WebFront *front, int index)
{
    return front->behaviour.tabStop(option(index));
}
EMSCRIPTEN_KEEPALIVE int zrcadlo_slowdown(WebFront *front)
{
    return front->behaviour.slowdown();
}
EMSCRIPTEN_KEEPALIVE const char *zrcadlo_text(WebFront *front, int setting)
{
    return front->behaviour.text(Setting(setting)).c_str();
}
EMSCRIPTEN_KEEPALIVE int zrcadlo_label(WebFront *front, int index, int what)
{
    const Behaviour::Label &label = front->behaviour.label(ResultLabels[index]);
    return what == Left ? label.left : what == Top ? label.top : label.visible;
}
// A teacher's link applied as a user would choose its settings: the page's
// query and fragment; a new link (a pasted one, Back, Forward) from the
// settings a window opens with, as when the page opened with it. What is
// wrong with it, in Czech, or null.
EMSCRIPTEN_KEEPALIVE const char *zrcadlo_link(WebFront *front, const char *search, const char *fragment, int fresh)
{
    if (fresh) {
        front->behaviour.choose(StartSettings::fromQuery(
            StartSettings::toQuery(Design::ShiftStart, Design::FrequencyStart, Design::SlowdownStart) + "&zvuk=0"));
        // The way there is no news; the link's own settings are.
        front->behaviour.takeSaid();
    }
    const StartSettings::Parsed link = StartSettings::fromAddress(search, fragment);
    front->behaviour.choose(link);
    front->linkErrors = StartSettings::message(link);
    return link.errors.empty() ? nullptr : front->linkErrors.c_str();
}
// The fragment of a link to the settings as they stand.
EMSCRIPTEN_KEEPALIVE const char *zrcadlo_address(WebFront *front)
{
    front->address = front->behaviour.address();
    return front->address.c_str();
}

// Whether a key (its name, HeldInput's modifier bits) waits for the end
// of a press, or is the browser's to act on at once.
EMSCRIPTEN_KEEPALIVE int zrcadlo_holds_key(const char *key, unsigned modifiers)
{
    // The picture copied and saved is the page's own: it waits like any key.
    static const std::vector<std::string_view> own{"Control+c", "Control+s", "Meta+c", "Meta+s"};
    return HeldInput::holds(key, modifiers, own);
}
// The picture as an SVG file.
EMSCRIPTEN_KEEPALIVE const char *zrcadlo_svg(WebFront *front)
{
    front->text = front->svg();
    return front->text.c_str();
}
// Held: a pointer (kind 0 down, 1 move, 2 up) at a design point, a key
// (down or up), or an action of the page's own (its code).
EMSCRIPTEN_KEEPALIVE void zrcadlo_hold_pointer(WebFront *front, int kind, double x, double y, double time, int touch)
{
    HeldInput::Event event = HeldInput::at(HeldInput::Kind(kind), x, y, time);
    event.touch = touch != 0;
    front->held.hold(std::move(event));
}
EMSCRIPTEN_KEEPALIVE void zrcadlo_hold_key(WebFront *front, int down, const char *key, unsigned modifiers, double time)
{
    HeldInput::Event event = HeldInput::at(down ? HeldInput::Kind::KeyDown : HeldInput::Kind::KeyUp, 0, 0, time);
    event.key = key;
    event.modifiers = modifiers;
    front->held.hold(std::move(event));
}
EMSCRIPTEN_KEEPALIVE void zrcadlo_hold_action(WebFront *front, int code)
{
    HeldInput::Event event;
    event.code = code;
    front->held.hold(std::move(event));
}
// Everything held, for the script to take one by one: how many.
EMSCRIPTEN_KEEPALIVE int zrcadlo_take_held(WebFront *front)
{
    front->taken = front->held.take();
    return int(front->taken.size());
}
EMSCRIPTEN_KEEPALIVE int zrcadlo_held_kind(WebFront *front, int i)
{
    return int(taken(front, i).kind);
}
EMSCRIPTEN_KEEPALIVE double zrcadlo_held_x(WebFront *front, int i)
{
    return taken(front, i).x;
}
EMSCRIPTEN_KEEPALIVE double zrcadlo_held_y(WebFront *front, int i)
{
    return taken(front, i).y;
}
EMSCRIPTEN_KEEPALIVE int zrcadlo_held_touch(WebFront *front, int i)
{
    return taken(front, i).touch;
}
EMSCRIPTEN_KEEPALIVE const char *zrcadlo_held_key(WebFront *front, int i)
{
    return taken(front, i).key.c_str();
}
EMSCRIPTEN_KEEPALIVE unsigned zrcadlo_held_modifiers(WebFront *front, int i)
{
    return taken(front, i).modifiers;
}
EMSCRIPTEN_KEEPALIVE int zrcadlo_held_code(WebFront *front, int i)
{
    return taken(front, i).code;
}

// The explorer: a key's name or a click at a design point, whether taken;
// then the words of the element selected (empty for none) and the cells
// of an element's row, joined by tabs.
EMSCRIPTEN_KEEPALIVE int zrcadlo_explore_key(WebFront *front, const char *key)
{
    return front->explorer.key(key);
}
EMSCRIPTEN_KEEPALIVE int zrcadlo_explore_click(WebFront *front, double x, double y)
{
    return front->explorer.click(x, y);
}
EMSCRIPTEN_KEEPALIVE void zrcadlo_explore_clear(WebFront *front)
{
    front->explorer.clear();
}
// The element selected, 1 to 30, or 0.
EMSCRIPTEN_KEEPALIVE int zrcadlo_explore_selected(WebFront *front)
{
    return front->explorer.selected().value_or(0);
}
EMSCRIPTEN_KEEPALIVE int zrcadlo_explore_count(WebFront *front)
{
    return front->explorer.count();
}
EMSCRIPTEN_KEEPALIVE const char *zrcadlo_explore_words(WebFront *front)
{
    front->text = front->explorer.words();
    return front->text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char *zrcadlo_explore_row(WebFront *front, int element)
{
    const std::vector<std::string> cells = element > 0 ? front->explorer.cells(element) : Explorer::headings();
    front->text.clear();
    for (const std::string &cell : cells)
        front->text += (front->text.empty() ? "" : "\t") + cell;
    return front->text.c_str();
}
}
