// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

// The window Zrcadlo in the page. Its behaviour is the core's: these
// modules turn the page's input into the core's handlers, show the state
// they leave, draw what a press draws, step the press by timers and hand
// back what waited for its end. Here the page's state, declared once.
const $ = (id) => document.getElementById(id);
// The window's design, the desktop's own table, put in by the page's build.
const DESIGN = @DESIGN@;
const [FIELD_WIDTH, FIELD_HEIGHT] = DESIGN.field;
const [SLOWDOWN_MIN, SLOWDOWN_MAX] = DESIGN.slowdown;
const GREY = '#' + DESIGN.grey.toString(16).padStart(6, '0');
// The store in the core's order of its settings; a label's properties as
// the core gives them.
const SETTINGS = DESIGN.stores;
const LABEL_LEFT = 0, LABEL_TOP = 1, LABEL_VISIBLE = 2;

const win = $('Zrcadlo');
const busy = $('busy');
const OPTIONS = DESIGN.options.map((o) => $(o.name));
const cmdStart = $('cmdStart'), cmdKonec = $('cmdKonec');
const HScroll1 = $('HScroll1');
// A guest in a lesson's frame: it leaves the focus and the scrolling to
// the page around it, and prints at the frame's size.
const framed = window.self !== window.top;
document.documentElement.classList.toggle('framed', framed);

// What changes as the page runs.
let core = null;
let frontHandle = 0;       // the core's side of the page
let pressing = false;
let ended = false;
let replaying = false;     // what waited for a press is being taken
let away = false;          // the user has gone from the page or its frame
let shownRevision = -1;    // the core's state the controls show
const shownTexts = ['', '', '']; // the store's texts as last shown in its boxes
let following = false;     // the address follows the settings
let shownAddress = '';     // the settings' address when last shown
let heldResult = 0;        // the timer of a result held for the message before
let pictureWords = '';     // the picture's description as a whole
