// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

// ---- Full screen, and the note under the window -------------------------

// Full screen for a projector, where the browser allows it; Esc is the
// browser's way out. A frame that does not allow it (a lesson's frame
// without allowfullscreen) gets a word instead of a silent refusal.
const fullScreenAllowed = () => document.fullscreenEnabled ?? document.webkitFullscreenEnabled ?? false;
const NO_FULL_SCREEN = 'Celou obrazovku tento rám nedovoluje. Otevřete Zrcadlo samostatně, v nové kartě, '
    + 'a tam ji zapnete klávesou F nebo dvojklikem na obraz.';
function note(text) {
    $('note').textContent = text;
}
function toggleFullScreen() {
    if (!fullScreenAllowed())
        return note(NO_FULL_SCREEN);
    const root = document.documentElement;
    const exit = document.exitFullscreen ?? document.webkitExitFullscreen;
    const enter = root.requestFullscreen ?? root.webkitRequestFullscreen;
    const current = document.fullscreenElement ?? document.webkitFullscreenElement;
    const call = current ? exit?.call(document) : enter?.call(root);
    call?.catch?.(() => {}); // refused: the page stays as it is
}
const isFullScreenKey = (event) => event.key.toLowerCase() === 'f' && !event.ctrlKey && !event.altKey && !event.metaKey;
