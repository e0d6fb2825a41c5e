// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

// ---- A teacher's link --------------------------------------------------

// The settings of the page's address (#posun=250&kmitocet=2&zpomaleni=5,
// or the same after ?), chosen by the core as a user would choose them:
// before the window is first shown, and again from the settings a window
// opens with whenever the address gets a new fragment (a pasted link, Back,
// Forward; after a press, if one runs). What is wrong with it is said above
// the window, and the address then shows the settings that apply.
function openLink(fresh = false) {
    const search = location.search.slice(1), fragment = location.hash.slice(1);
    $('linkMessage').hidden = true;
    let errors = 0;
    if (search || fragment) {
        errors = withText(search, (s) => withText(fragment, (f) => core._zrcadlo_link(frontHandle, s, f, fresh ? 1 : 0)));
        if (errors) {
            $('linkMessage').textContent = core.UTF8ToString(errors);
            $('linkMessage').hidden = false;
        }
    }
    show();
    following = true;
    shownAddress = core.UTF8ToString(core._zrcadlo_address(frontHandle));
    if (errors || search)
        followAddress(true);
    fitWindow();
}
let linkWaiting = false;
addEventListener('hashchange', () => {
    // The page's own following of the settings writes no history entry and
    // fires no event; this is a new link.
    if (!core || ended || location.hash.slice(1) === shownAddress)
        return;
    if (pressing)
        linkWaiting = true;
    else
        openLink(true);
});
// After a press: the link that came during it.
function takeWaitingLink() {
    if (linkWaiting) {
        linkWaiting = false;
        openLink(true);
    }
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
// the screen; in place, no new history entry. Written anew also when the
// link had something wrong or a query: then it shows what applies.
function followAddress(anew = false) {
    if (!following)
        return;
    const address = core.UTF8ToString(core._zrcadlo_address(frontHandle));
    if (address === shownAddress && !anew)
        return;
    shownAddress = address;
    try {
        history.replaceState(history.state, '', location.pathname + '#' + address);
    } catch {
        // A sandboxed frame may not: the settings stand all the same.
    }
}
