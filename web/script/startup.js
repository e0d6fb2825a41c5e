// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

// ---- Start-up ----------------------------------------------------------

// The core sets itself up at once from the script and calls back when
// ready. Whatever goes wrong on the way, the window says so in words
// rather than stand there looking ready.
try {
    const created = createZrcadloCore({ front, onRuntimeInitialized() { coreReady(this); } });
    // This Emscripten hands back the module with a promise in `ready`.
    Promise.resolve(created.ready ?? created).catch(coreFailed);
} catch (error) {
    coreFailed(error);
}
function coreReady(module) {
    try {
        core = module;
        frontHandle = core._zrcadlo_create();
        core._zrcadlo_form_load(frontHandle);
        openLink();
        fitWindow();
        describe();
    } catch (error) {
        return coreFailed(error);
    }
    win.classList.remove('loading');
    win.removeAttribute('aria-busy');
    // At top level the focus starts on Start, nothing scrolled; in a frame
    // it stays where the user has it.
    if (!framed)
        cmdStart.focus({ preventScroll: true });
    if (!fullScreenAllowed())
        $('picture').removeAttribute('title');
    performance.mark('zrcadlo-ready');
}
function coreFailed(error) {
    core = null;
    win.classList.add('unfitted');
    win.removeAttribute('aria-busy');
    $('failed').hidden = false;
    console.error('Zrcadlo:', error);
}
// Last: the script has run to its end, which the page's guard looks for.
win.classList.remove('unscripted');
