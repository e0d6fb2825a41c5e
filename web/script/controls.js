// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

// ---- The controls: the core's state shown, input turned into handlers ----

// The hidden boxes are the store: a text written into one counts, as on
// the desktop.
function takeStoreWrites() {
    SETTINGS.forEach((id, i) => {
        if ($(id).value !== shownTexts[i])
            withText($(id).value, (text) => core._zrcadlo_set_text(frontHandle, i, text));
    });
}

// The controls as the core's behaviour leaves them; the address follows.
function show() {
    takeStoreWrites();
    const revision = core._zrcadlo_revision(frontHandle);
    if (revision === shownRevision)
        return;
    shownRevision = revision;
    OPTIONS.forEach((option, i) => {
        option.setAttribute('aria-checked', String(core._zrcadlo_chosen(frontHandle, i) !== 0));
        // Only the chosen option of a group is a Tab stop.
        option.tabIndex = core._zrcadlo_tab_stop(frontHandle, i) ? 0 : -1;
    });
    showSlowdown(core._zrcadlo_slowdown(frontHandle));
    SETTINGS.forEach((id, i) => { $(id).value = shownTexts[i] = core.UTF8ToString(core._zrcadlo_text(frontHandle, i)); });
    DESIGN.resultLabels.forEach((id, i) => {
        const label = $(id);
        label.style.left = core._zrcadlo_label(frontHandle, i, LABEL_LEFT) + 'px';
        label.style.top = core._zrcadlo_label(frontHandle, i, LABEL_TOP) + 'px';
        label.hidden = !core._zrcadlo_label(frontHandle, i, LABEL_VISIBLE);
    });
    followAddress();
}

function showSlowdown(value) {
    if (String(value) === HScroll1.getAttribute('aria-valuenow'))
        return;
    HScroll1.setAttribute('aria-valuenow', String(value));
    // Said as the number it is, not as a percentage of the bar.
    HScroll1.setAttribute('aria-valuetext', String(value));
    const trough = HScroll1.querySelector('.trough'), thumb = HScroll1.querySelector('.thumb');
    const room = trough.clientWidth - thumb.offsetWidth;
    thumb.style.left = Math.round(room * (value - SLOWDOWN_MIN) / (SLOWDOWN_MAX - SLOWDOWN_MIN)) + 'px';
}

// The focus moves with the user's input, never scrolling the page around
// the window; a replay moves it only while the user is still in the
// window, so that a student who has gone on in the lesson keeps the focus
// where they put it.
function focus(element) {
    if (!replaying || !away)
        element.focus({ preventScroll: true });
}
addEventListener('blur', () => { away = true; });
addEventListener('focus', () => { away = false; });

// An option by a click or the space bar (on the chosen one its handler runs
// again), or by an arrow key or the focus.
function chooseOption(option, clicked) {
    leaveElement();
    core._zrcadlo_option(frontHandle, OPTIONS.indexOf(option), clicked ? 1 : 0);
    show();
    // What a handler changed beside the choice, said.
    const said = core.UTF8ToString(core._zrcadlo_take_said(frontHandle));
    if (said)
        $('announcer').textContent = said;
}
function clickOption(option) {
    const chosen = option.getAttribute('aria-checked') === 'true';
    focus(option);
    chooseOption(option, chosen);
}
// The option that gets the focus is chosen, as the arrow keys choose: a
// screen reader's reading mode moves the focus with its own arrows.
for (const option of OPTIONS)
    option.addEventListener('focus', () => {
        if (core && !pressing && !ended)
            chooseOption(option, false);
    });

const slowdown = () => core._zrcadlo_slowdown(frontHandle);
function setSlowdown(value) {
    leaveElement();
    core._zrcadlo_set_slowdown(frontHandle, value);
    show();
}

// One step for an arrow click and a trough click, as for an arrow key. A
// tap on the bar's margin counts for the part above or below it.
function scrollClick(target, clientX) {
    focus(HScroll1);
    if (target === HScroll1)
        target = [...HScroll1.children].find((part) => clientX < part.getBoundingClientRect().right)
                 ?? HScroll1.lastElementChild;
    if (target.classList.contains('left'))
        setSlowdown(slowdown() - 1);
    else if (target.classList.contains('right'))
        setSlowdown(slowdown() + 1);
    else if (target.classList.contains('trough'))
        setSlowdown(slowdown() + (clientX < HScroll1.querySelector('.thumb').getBoundingClientRect().left ? -1 : 1));
}

// The thumb taken at a viewport x: the value follows the pointer by whole
// steps, the window's scale turning viewport pixels into its own.
function thumbDrag(clientX) {
    const thumb = HScroll1.querySelector('.thumb'), trough = HScroll1.querySelector('.trough');
    const grip = (clientX - thumb.getBoundingClientRect().left) / windowScale();
    focus(HScroll1);
    return (x) => {
        const at = (x - trough.getBoundingClientRect().left) / windowScale() - grip;
        const room = trough.clientWidth - thumb.offsetWidth;
        setSlowdown(Math.round(SLOWDOWN_MIN + (SLOWDOWN_MAX - SLOWDOWN_MIN) * at / room));
    };
}
HScroll1.querySelector('.thumb').addEventListener('pointerdown', (event) => {
    const thumb = event.currentTarget, drag = thumbDrag(event.clientX);
    thumb.setPointerCapture(event.pointerId);
    const move = (e) => drag(e.clientX);
    const stop = () => {
        thumb.removeEventListener('pointermove', move);
        thumb.removeEventListener('pointerup', stop);
        thumb.removeEventListener('pointercancel', stop);
    };
    thumb.addEventListener('pointermove', move);
    thumb.addEventListener('pointerup', stop);
    thumb.addEventListener('pointercancel', stop);
});

// A click on a control or the picture, live or taken after a press.
function click(target, clientX, clientY) {
    if (ended || !target)
        return;
    if (target.id === 'picture')
        return exploreAt(clientX, clientY);
    const option = target.closest('.option');
    if (option)
        return clickOption(option);
    if (target.closest('#HScroll1'))
        return scrollClick(target, clientX);
    const button = target.closest('button');
    if (button) {
        focus(button);
        if (button === cmdStart)
            cmdStart_Click();
        else if (button === cmdKonec)
            cmdKonec_Click();
    }
}

// The design's focus stops; of an option group, the one that takes Tab.
const focusOrder = () => DESIGN.focusOrder.map($).filter((e) => !e.classList.contains('option') || e.tabIndex === 0);

// What a key does to the control with the focus. Tab is the browser's,
// except for keys that waited for a press: the page moves the focus then,
// and past the last control gives it up rather than trap it.
function key(event, replayed) {
    if (ended)
        return false;
    const target = document.activeElement;
    if (isFullScreenKey(event)) {
        toggleFullScreen();
        return true;
    }
    if (giveKey(event) || soundKey(event))
        return true;
    if (target?.id === 'picture' && explore(event))
        return true;
    if (event.key === 'Tab') {
        if (!replayed)
            return false;
        const order = focusOrder();
        const next = order.indexOf(target) + (event.shiftKey ? -1 : 1);
        if (next >= 0 && next < order.length)
            focus(order[next]);
        else if (target && win.contains(target))
            target.blur();
        return true;
    }
    if (target && target.classList.contains('option')) {
        const group = OPTIONS.filter((o) => o.parentElement === target.parentElement);
        if (event.key === ' ') {
            clickOption(target);
            return true;
        }
        const move = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[event.key];
        if (move) {
            const other = group[(group.indexOf(target) + move + group.length) % group.length];
            focus(other);
            chooseOption(other, false);
            return true;
        }
        return false;
    }
    if (target === HScroll1) {
        const to = { ArrowRight: 1, ArrowDown: 1, PageDown: 1, ArrowLeft: -1, ArrowUp: -1, PageUp: -1 }[event.key];
        if (to) {
            setSlowdown(slowdown() + to);
            return true;
        }
        if (event.key === 'Home' || event.key === 'End') {
            setSlowdown(event.key === 'Home' ? SLOWDOWN_MIN : SLOWDOWN_MAX);
            return true;
        }
        return false;
    }
    if (target instanceof HTMLButtonElement && (event.key === ' ' || event.key === 'Enter')) {
        if (replayed)
            click(target);
        return replayed;
    }
    return false;
}

// Clicks: live ones act at once; a click by another road during a press
// (a screen reader's, on the control itself) waits as an action. Those on
// the press's cover are held as the pointers they came from.
win.addEventListener('click', (event) => {
    if (event.target === busy || !core)
        return;
    if (pressing)
        return event.target.closest('[id]') && holdAction(event.target.closest('[id]'));
    click(event.target, event.clientX, event.clientY);
});
// Full screen changes how the page is shown, not the program's state, so
// it is taken at once, also during a press.
win.addEventListener('dblclick', (event) => {
    const under = event.target === busy
        ? document.elementsFromPoint(event.clientX, event.clientY).find((e) => e !== busy) : event.target;
    if (!ended && under?.id === 'picture')
        toggleFullScreen();
});
// Clicks that the browser turns into focus or selection do nothing else.
win.addEventListener('mousedown', (event) => event.preventDefault());
// The note goes with the user's next action.
document.addEventListener('pointerdown', () => note(''), true);
