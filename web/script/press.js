// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

// ---- The press, stepped by timers at the core's due times -------------

function cmdStart_Click() {
    // Never a press inside a press: a Start during one comes after it.
    if (pressing)
        return holdAction(cmdStart);
    if (!core)
        return;
    takeStoreWrites();
    // Heard from its start, at its pace.
    playSound();
    pressing = true;
    win.classList.add('busy');
    busy.hidden = false;
    core._zrcadlo_start(frontHandle, performance.now());
    listElements();
    picture.begin();
    pressOn();
}

// Draws up to the next pause and waits for it on a timer until the core's
// deadline; pauses of no length follow at once. The marks time the pauses
// for the benchmark.
function pressOn() {
    performance.mark('zrcadlo-step');
    // Not every way of changing the ratio tells the page: a press looks.
    picture.fit();
    for (;;) {
        const pause = core._zrcadlo_step(frontHandle);
        show();
        describe();
        if (pause < 0)
            break;
        if (pause > 0) {
            performance.mark('zrcadlo-wait');
            const due = core._zrcadlo_pause_due(frontHandle, pause, performance.now());
            setTimeout(pressOn, due - performance.now());
            return;
        }
    }
    pressing = false;
    busy.hidden = true;
    win.classList.remove('busy');
    listElements();
    describe();
    takeHeldInput();
    takeWaitingLink();
}

// The picture's description is always what it shows; the live region
// says what the core decides is worth saying, on the page's clock. A
// result held for the message before it is said when the core asks; a new
// press drops it.
function describe() {
    core._zrcadlo_narrate(frontHandle, performance.now());
    const description = core._zrcadlo_narration_description(frontHandle);
    if (description)
        $('pictureDescription').textContent = pictureWords = core.UTF8ToString(description);
    // A screen reader on the picture hears its description change; the
    // live region would say the same a second time.
    const said = core._zrcadlo_narration_say(frontHandle);
    if (said && document.activeElement !== $('picture'))
        $('announcer').textContent = core.UTF8ToString(said);
    clearTimeout(heldResult);
    const again = core._zrcadlo_narration_again(frontHandle);
    if (again >= 0 && !pressing)
        heldResult = setTimeout(describe, again - performance.now());
}

function cmdKonec_Click() {
    ended = true;
    window.close();
    // A tab the user opened stays open: the program ends in the page, and
    // says so where the focus was.
    win.hidden = true;
    $('ended').hidden = false;
    $('ended').focus({ preventScroll: true });
}
