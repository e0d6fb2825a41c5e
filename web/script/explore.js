// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

// ---- The picture explored, element by element --------------------------

// The core selects, hit-tests and words; the page draws the selection over
// the picture, says it, and lists every element in a table that a screen
// reader's browse mode reaches.
function explored() {
    picture.repaint();
    const element = core._zrcadlo_explore_selected(frontHandle);
    if (element)
        playSound(element);
    const words = core.UTF8ToString(core._zrcadlo_explore_words(frontHandle));
    $('pictureDescription').textContent = words || pictureWords;
    if (words && document.activeElement !== $('picture'))
        $('announcer').textContent = words;
}

// The picture's words are its description only while it has the focus,
// where the live region is quiet. A reading cursor on it without the focus,
// which the page cannot see, would otherwise hear every change of them and
// the live region too; there the words follow it in reading order.
$('picture').addEventListener('focus', () => $('picture').setAttribute('aria-describedby', 'pictureDescription'));
$('picture').addEventListener('blur', () => $('picture').removeAttribute('aria-describedby'));

// A key on the picture: whether the explorer took it.
function explore(event) {
    if (event.ctrlKey || event.altKey || event.metaKey || event.shiftKey)
        return false;
    if (!withText(event.key, (name) => core._zrcadlo_explore_key(frontHandle, name)))
        return false;
    explored();
    return true;
}

// A click or tap on an element's mark, arrow, graph point or chain arrow.
function exploreAt(clientX, clientY) {
    if (!core._zrcadlo_explore_click(frontHandle, designX(clientX), designY(clientY)))
        return;
    focus($('picture'));
    explored();
}

// A change of settings or a new press: the selection goes.
function leaveElement() {
    if (!core.UTF8ToString(core._zrcadlo_explore_words(frontHandle)))
        return;
    core._zrcadlo_explore_clear(frontHandle);
    explored();
}

// The table of the elements after a press, and none during one.
function listElements() {
    const table = $('elementTable');
    table.replaceChildren();
    const count = core._zrcadlo_explore_count(frontHandle);
    $('elements').hidden = count === 0;
    for (let element = 0; element <= count; element++) {
        const row = table.insertRow();
        core.UTF8ToString(core._zrcadlo_explore_row(frontHandle, element)).split('\t').forEach((text, i) => {
            const cell = document.createElement(element === 0 || i === 0 ? 'th' : 'td');
            if (element === 0)
                cell.scope = 'col';
            else if (i === 0)
                cell.scope = 'row';
            cell.textContent = text;
            row.append(cell);
        });
    }
}
