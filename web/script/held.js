// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

// ---- Input during a press ------------------------------------------------

// Held in the core's one queue, in the window's design, and taken after
// the press as it would have acted live. Never held: full screen, and the
// browser's own keys (zoom, print, find, reload, history, the address
// bar), which act at once; Tab that leaves the page or its frame.
const POINTER_DOWN = 0, POINTER_MOVE = 1, POINTER_UP = 2, KEY_DOWN = 3, KEY_UP = 4, ACTION = 6;
const MODIFIER_BITS = [['shiftKey', 1], ['ctrlKey', 2], ['altKey', 4], ['metaKey', 8]];
const modifierBits = (event) => MODIFIER_BITS.reduce((bits, [name, bit]) => bits | (event[name] ? bit : 0), 0);

// A text handed to the core for the length of one call.
function withText(text, call) {
    const size = core.lengthBytesUTF8(text) + 1, copy = core._malloc(size);
    core.stringToUTF8(text, copy, size);
    try {
        return call(copy);
    } finally {
        core._free(copy);
    }
}
const holdsKey = (event) => withText(event.key, (name) => core._zrcadlo_holds_key(name, modifierBits(event))) !== 0;
const designX = (x) => core._zrcadlo_design_x(frontHandle, x), designY = (y) => core._zrcadlo_design_y(frontHandle, y);

function holdPointer(kind, x, y, time, touch) {
    core._zrcadlo_hold_pointer(frontHandle, kind, x, y, time, touch ? 1 : 0);
}
function holdKey(down, name, modifiers, time) {
    withText(name, (text) => core._zrcadlo_hold_key(frontHandle, down ? 1 : 0, text, modifiers, time));
}
// A click by another road (a screen reader's), on the control it names.
function holdAction(control) {
    core._zrcadlo_hold_action(frontHandle, DESIGN.controls.findIndex((c) => c.name === control.id));
}

// The cover a press lays over the window takes the pointers: a button or
// a finger down, its moves, its release, also beyond the window.
busy.addEventListener('pointerdown', (event) => {
    busy.setPointerCapture(event.pointerId);
    holdPointer(POINTER_DOWN, designX(event.clientX), designY(event.clientY), event.timeStamp,
                event.pointerType === 'touch');
});
busy.addEventListener('pointermove', (event) => {
    if (event.buttons)
        holdPointer(POINTER_MOVE, designX(event.clientX), designY(event.clientY), event.timeStamp,
                    event.pointerType === 'touch');
});
for (const type of ['pointerup', 'pointercancel'])
    busy.addEventListener(type, (event) => holdPointer(POINTER_UP, designX(event.clientX), designY(event.clientY),
                                                       event.timeStamp, event.pointerType === 'touch'));

// After a press, what waited, in order; a Start among it presses again,
// and what follows is held anew behind that press.
const replay = { down: null, drag: null };
function takeHeldInput() {
    const count = core._zrcadlo_take_held(frontHandle), events = [];
    for (let i = 0; i < count; i++)
        events.push({ kind: core._zrcadlo_held_kind(frontHandle, i), x: core._zrcadlo_held_x(frontHandle, i),
                      y: core._zrcadlo_held_y(frontHandle, i), touch: core._zrcadlo_held_touch(frontHandle, i),
                      key: core.UTF8ToString(core._zrcadlo_held_key(frontHandle, i)),
                      modifiers: core._zrcadlo_held_modifiers(frontHandle, i),
                      code: core._zrcadlo_held_code(frontHandle, i) });
    replaying = true;
    try {
        for (const event of events) {
            if (pressing)
                holdAgain(event);
            else
                take(event);
        }
    } finally {
        replaying = false;
    }
}

function holdAgain(event) {
    if (event.kind === ACTION)
        core._zrcadlo_hold_action(frontHandle, event.code);
    else if (event.kind === KEY_DOWN || event.kind === KEY_UP)
        holdKey(event.kind === KEY_DOWN, event.key, event.modifiers, 0);
    else
        holdPointer(event.kind, event.x, event.y, 0, event.touch);
}

// One held event, where the control it was aimed at stands now: the
// viewport may have turned or gone full screen meanwhile. A pointer that
// went down on the thumb drags it; one that comes up on the control it
// went down on clicks it.
function take(event) {
    if (ended)
        return;
    if (event.kind === ACTION)
        return click($(DESIGN.controls[event.code].name));
    if (event.kind === KEY_DOWN) {
        const [shiftKey, ctrlKey, altKey, metaKey] = MODIFIER_BITS.map(([, bit]) => (event.modifiers & bit) !== 0);
        return key({ key: event.key, shiftKey, ctrlKey, altKey, metaKey }, true);
    }
    if (event.kind === KEY_UP)
        return;
    const x = core._zrcadlo_window_x(frontHandle, event.x), y = core._zrcadlo_window_y(frontHandle, event.y);
    const under = document.elementFromPoint(x, y);
    if (event.kind === POINTER_DOWN) {
        replay.down = under;
        replay.drag = under?.closest('.thumb') ? thumbDrag(x) : null;
    } else if (event.kind === POINTER_MOVE) {
        replay.drag?.(x);
    } else {
        const control = (e) => e?.closest('.option, #HScroll1, button, canvas');
        if (!replay.drag && under && control(under) && control(under) === control(replay.down))
            click(under, x, y);
        replay.down = replay.drag = null;
    }
}

// Keys: what the program takes waits; the browser's own act at once.
const MODIFIERS = ['Shift', 'Control', 'Alt', 'Meta'];
// Tab on the last focus stop and Shift+Tab on the first are the browser's,
// also during a press: the focus may leave the page or its frame.
function leavesPage(event) {
    const order = focusOrder(), at = order.indexOf(document.activeElement);
    return event.key === 'Tab' && !event.ctrlKey && !event.altKey && !event.metaKey
        && (event.shiftKey ? at === 0 : at === order.length - 1);
}
document.addEventListener('keydown', (event) => {
    note('');
    // A modifier alone does nothing, and stopping it would lose it for the
    // key it goes with (WebKit's Shift for a Tab that leaves).
    if (leavesPage(event) || MODIFIERS.includes(event.key) || !core)
        return;
    if (pressing) {
        // Full screen is taken at once: later the browser would no longer
        // count it as the user's gesture.
        if (isFullScreenKey(event) && !ended)
            toggleFullScreen();
        else if (!holdsKey(event))
            return;
        else
            holdKey(true, event.key, modifierBits(event), event.timeStamp);
        event.preventDefault();
        event.stopImmediatePropagation();
        return;
    }
    if (key(event, false))
        event.preventDefault();
}, true);
document.addEventListener('keyup', (event) => {
    if (pressing && core && holdsKey(event)) {
        event.preventDefault();
        event.stopImmediatePropagation();
    }
}, true);
