// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

// ---- A teacher's link --------------------------------------------------

// The settings of the page's address (#posun=250&kmitocet=2&zpomaleni=5,
// or the same after ?), chosen by the core as a user would choose them,
// before the window is first shown; what is wrong with it, said above the
// window.
function openLink() {
    const query = location.hash.slice(1) || location.search.slice(1);
    if (query) {
        const errors = withText(query, (text) => core._zrcadlo_link(frontHandle, text));
        if (errors) {
            $('linkMessage').textContent = core.UTF8ToString(errors);
            $('linkMessage').hidden = false;
        }
    }
    show();
    shownAddress = core.UTF8ToString(core._zrcadlo_address(frontHandle));
    following = true;
}
// The message goes with the user's next action; the window takes its room.
function dropLinkMessage() {
    if ($('linkMessage').hidden)
        return;
    $('linkMessage').hidden = true;
    fitWindow();
}
document.addEventListener('click', dropLinkMessage, true);
document.addEventListener('keydown', dropLinkMessage, true);

// The address follows the settings, so that it is a link to what is on
// the screen; in place, no new history entry.
function followAddress() {
    if (!following)
        return;
    const address = core.UTF8ToString(core._zrcadlo_address(frontHandle));
    if (address === shownAddress)
        return;
    shownAddress = address;
    try {
        history.replaceState(history.state, '', '#' + address);
    } catch {
        // A sandboxed frame may not: the settings stand all the same.
    }
}
