// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in real browsers, opened from file:// as a teacher opens it,
// against the desktop as the reference (tests/desktopreference), in one
// engine a run: chromium, firefox or webkit (tests/engines.mjs), and of
// its rows all, those every engine runs (shared) or Chromium's own:
//   node tests/tst_web.mjs build-web/zrcadlo.html build/tests/desktopreference chromium [all|shared|chromium-only]
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, test as nodeTest } from 'node:test';
import { launch } from './engines.mjs';

const [PAGE, REFERENCE] = process.argv.slice(2, 4).map((path) => resolve(path));
const ENGINE = process.argv[4] ?? 'chromium';
const FILE_URL = 'file://' + PAGE;
// Rows that need DevTools or emulation run in Chromium alone.
const CHROMIUM_ONLY = { skip: ENGINE !== 'chromium' && 'Chromium only' };
// One part of the rows a run, so that Chromium's two can run side by side.
const PART = process.argv[5] ?? 'all';
function test(name, options, fn) {
    if (typeof options === 'function')
        [options, fn] = [{}, options];
    const part = options === CHROMIUM_ONLY ? 'chromium-only' : 'shared';
    return nodeTest(name, { ...options, skip: options.skip || (PART !== 'all' && PART !== part && `not in this part`) }, fn);
}
const scratch = mkdtempSync(join(tmpdir(), 'zrcadlo-web-'));
// The window's design, the table both front ends are built from.
const DESIGN = reference('design');
const [W, H] = DESIGN.field;
let engine;
before(async () => { engine = await launch(ENGINE); });
after(async () => {
    await engine?.close();
    rmSync(scratch, { recursive: true, force: true });
});

// ---- The driver: the page's state read in the page -------------------

// Put into the page once it is ready; the same in every engine.
function probe([W, labels]) {
    const $ = (id) => document.getElementById(id);
    let presses = 0; // counted by the busy shield going away
    new MutationObserver((records) => { presses += records.filter((r) => r.oldValue === null).length; })
        .observe($('busy'), { attributes: true, attributeFilter: ['hidden'], attributeOldValue: true });
    const errors = [];
    addEventListener('error', (e) => errors.push(e.message));
    addEventListener('unhandledrejection', (e) => errors.push(String(e.reason)));
    document.addEventListener('securitypolicyviolation', (e) => errors.push(`policy: ${e.violatedDirective} ${e.blockedURI}`));
    window.probe = {
        errors: () => errors,
        state: () => ({
            checked: ['op0', 'op250', 'op1', 'op2'].filter((id) => $(id).getAttribute('aria-checked') === 'true'),
            settings: [$('nPosun').value, $('nKmitocet').value, $('nSpomaleni').value].join('/'),
            labels: labels.filter((id) => !$(id).hidden).length,
            positions: Object.fromEntries(labels.map((id) => [id, { x: $(id).offsetLeft, y: $(id).offsetTop }])),
            slowdown: $('HScroll1').getAttribute('aria-valuenow'),
            focus: document.activeElement?.id ?? '',
            presses,
            pressing: !$('busy').hidden,
            ended: !$('ended').hidden,
            fullscreen: !!(document.fullscreenElement ?? document.webkitFullscreenElement),
        }),
        // A point of the window, in the viewport's pixels.
        at(x, y) {
            const r = $('Zrcadlo').getBoundingClientRect(), scale = r.width / W;
            return [r.left + x * scale, r.top + y * scale];
        },
        // Element arrows standing: the tail circles in the row under the mirror.
        arrows() {
            const canvas = $('picture'), r = canvas.width / W, c = canvas.getContext('2d');
            let n = 0;
            for (let e = 0; e < 30; e++)
                n += c.getImageData(Math.round((55 + 24 * e) * r), Math.round(304 * r), Math.ceil(3 * r),
                                    Math.ceil(3 * r)).data.some((v, i) => i % 4 === 0 && v < 128);
            return n;
        },
    };
}

async function open(options = {}, browser = engine) {
    const page = await browser.open(options.url ?? FILE_URL, options);
    await page.waitFor(() => !document.getElementById('Zrcadlo')?.classList.contains('loading'));
    // Fitted to the viewport as it is now: a driver may still be sizing it.
    await fitted(page);
    await page.evaluate(probe, [W, DESIGN.resultLabels]);
    return page;
}
// Fitted to the viewport as it is now.
const fitted = (page) => page.waitFor(([w, h]) => {
    const message = document.getElementById('linkMessage'), above = message.hidden ? 0 : message.offsetHeight;
    return Math.abs(document.getElementById('Zrcadlo').getBoundingClientRect().width
                    - w * Math.min(innerWidth / w, (innerHeight - above) / h)) < 1;
}, DESIGN.field);
const state = (page) => page.evaluate(() => window.probe.state());
const arrows = (page) => page.evaluate(() => window.probe.arrows());
const idle = (page) => page.waitFor(() => !window.probe.state().pressing);
// What went wrong in the page: the engine's word, and the page's own events.
const errors = async (page) => (page.closed() ? page.errors : [...page.errors, ...await page.evaluate(() => window.probe.errors())]);
const at = (page, x, y) => page.evaluate(([u, v]) => window.probe.at(u, v), [x, y]);
// A control's point 6 window pixels in from its left edge, halfway down.
// (A window that "Konec" has ended has no size; its controls are then at 0, 0.)
const inside = (page, id) => page.evaluate(([name, w]) => {
    const r = document.getElementById(name).getBoundingClientRect();
    const scale = document.getElementById('Zrcadlo').getBoundingClientRect().width / w || 1;
    return [r.left + 6 * scale, r.top + r.height / 2];
}, [id, W]);

// Window points of the scroll bar's parts and the thumb's drags.
const SCROLL = { 'scroll left': [264, 48], 'scroll right': [416, 48], 'trough left': [290, 48],
                 'trough right': [380, 48] };
const DRAGS = { right: [[277, 48], [350, 48], [420, 48]], left: [[404, 48], [330, 48], [250, 48]] };
async function act(page, action) {
    const [verb, what] = action.split(':');
    if (verb === 'held')
        return heldStep(page, action.slice('held:'.length));
    if (verb === 'click' && SCROLL[what])
        return page.pointer([await at(page, ...SCROLL[what])]);
    if (verb === 'click')
        return page.pointer([await inside(page, what)]);
    if (verb === 'drag') // the scroll bar's thumb to the right end
        return page.pointer(await Promise.all(DRAGS.right.map((p) => at(page, ...p))));
    if (verb === 'tap')
        return page.native.touchscreen.tap(...(SCROLL[what] ? await at(page, ...SCROLL[what]) : await inside(page, what)));
    if (verb === 'swipe')
        return touchDrag(page, await Promise.all(DRAGS[what].map((p) => at(page, ...p))));
    if (verb === 'key')
        return page.key(what);
    if (verb === 'focus')
        return page.evaluate((id) => document.getElementById(id).focus(), what);
    if (verb === 'wait')
        return idle(page);
    if (verb === 'midpress')
        return page.waitFor(() => window.probe.state().pressing);
    if (verb === 'dblclick')
        return page.native.mouse.dblclick(...await at(page, 600, 400));
    if (verb === 'viewport') { // a tablet turned, a browser window resized
        await page.resize(...what.split('x').map(Number));
        return fitted(page);
    }
    if (verb === 'fullscreen') // gone full screen while the press still runs
        return page.waitFor(() => window.probe.state().fullscreen && window.probe.state().pressing);
    throw new Error('unknown action ' + action);
}

// A finger down, along the path and up, through Chromium's input pipeline,
// so that the browser's own gestures may take it as they would.
async function touchDrag(page, path) {
    const cdp = await page.native.context().newCDPSession(page.native);
    const touch = (type, [x, y]) => cdp.send('Input.dispatchTouchEvent',
                                             { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
    await touch('touchStart', path[0]);
    for (const [[x0, y0], [x1, y1]] of path.slice(1).map((p, i) => [path[i], p]))
        for (let step = 1; step <= 5; step++)
            await touch('touchMove', [x0 + (x1 - x0) * step / 5, y0 + (y1 - y0) * step / 5]);
    await touch('touchEnd', path.at(-1));
}

// ---- The desktop's window and picture ----------------------------------

function reference(...args) {
    return JSON.parse(execFileSync(REFERENCE, args, { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } }));
}
const desktopPresses = new Map();
function desktopPress(posun, kmitocet, ratio) {
    const key = [posun, kmitocet, ratio].join('/'), ppm = join(scratch, key.replaceAll('/', '-') + '.ppm');
    if (!desktopPresses.has(key)) {
        const { labels, chain } = reference('press', posun, kmitocet, String(ratio), ppm);
        desktopPresses.set(key, { labels, chain, ...readPpm(ppm) });
    }
    return desktopPresses.get(key);
}

// A binary PPM's pixels.
function readPpm(path) {
    const bytes = readFileSync(path);
    const [width, height] = bytes.subarray(0, 20).toString('latin1').split(/\s+/).slice(1, 3).map(Number);
    const start = bytes.length - width * height * 3;
    const rgb = (i) => bytes.subarray(start + 3 * i, start + 3 * i + 3);
    return { width, height, rgb, at: (x, y) => [...rgb(Math.round(y) * width + Math.round(x))] };
}

async function canvasPixels(page) {
    const { width, height, data } = await page.evaluate(() => {
        const canvas = document.getElementById('picture');
        const d = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let s = '';
        for (let i = 0; i < d.length; i += 0x8000)
            s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
        return { width: canvas.width, height: canvas.height, data: btoa(s) };
    });
    const bytes = Buffer.from(data, 'base64');
    return { width, height, rgb: (i) => bytes.subarray(4 * i, 4 * i + 3) };
}

// Colour classes: 0 background, 1 dark, 2 white, 3 green.
function classes(image) {
    const out = new Uint8Array(image.width * image.height);
    for (let i = 0; i < out.length; i++) {
        const [r, g, b] = image.rgb(i);
        out[i] = g > 160 && r < 96 && b < 96 ? 3 : Math.min(r, g, b) > 224 ? 2 : Math.max(r, g, b) < 128 ? 1 : 0;
    }
    return out;
}

// Drawn pixels of one picture with no pixel of their class within reach in the other.
function unmatched(a, b, width, height, reach) {
    const misses = [];
    for (let y = 0; y < height; y++)
        for (let x = 0; x < width; x++) {
            const k = a[y * width + x];
            let found = !k;
            for (let v = Math.max(0, y - reach); v <= Math.min(height - 1, y + reach) && !found; v++)
                for (let u = Math.max(0, x - reach); u <= Math.min(width - 1, x + reach) && !found; u++)
                    found = b[v * width + u] === k;
            if (!found)
                misses.push(`${x},${y}`);
        }
    return misses;
}

// ---- The tests ---------------------------------------------------------

test('the window and every control at its place, as on the desktop, every line of text whole', async () => {
    const page = await open();
    const desktop = reference('layout');
    const got = await page.evaluate((names) => {
        const $ = (id) => document.getElementById(id), main = $('Zrcadlo');
        const box = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
        const [x0, y0, ...size] = box(main);
        // A line is cut where a box that clips it, its own or one around it, is narrower.
        const cut = (line) => {
            const range = document.createRange();
            range.selectNodeContents(line);
            const text = range.getBoundingClientRect(), cuts = [];
            for (let e = line; e && e !== main.parentElement; e = e.parentElement) {
                const r = e.getBoundingClientRect(), clips = getComputedStyle(e).overflow !== 'visible';
                // A caption wider than its button or frame's legend is cut where it stands out.
                if ((clips || e.matches('button, legend')) && (text.left < r.left - 0.5 || text.right > r.right + 0.5)
                    || (clips && (text.top < r.top - 0.5 || text.bottom > r.bottom + 0.5)))
                    cuts.push(`${line.textContent} in ${e.id || e.localName}`);
            }
            return cuts;
        };
        return { size, background: getComputedStyle(main).backgroundColor, focus: document.activeElement.id,
                 title: document.title, lang: document.documentElement.lang,
                 store: ['nPosun', 'nKmitocet', 'nSpomaleni'].map((id) => $(id).type),
                 picture: [$('picture').getAttribute('role'), $('picture').getAttribute('aria-label'),
                           $('pictureDescription').textContent],
                 controls: names.map((name) => {
                     const e = $(name), [x, y, w, h] = box(e), hidden = e.hidden;
                     e.hidden = false; // the lines also of the labels a press shows
                     const lines = e.matches('button, .label:not(:has(span))') ? [e] : [...e.querySelectorAll('span, legend')];
                     const cuts = lines.flatMap(cut);
                     e.hidden = hidden;
                     const caption = (e.querySelector('legend') ?? e).textContent.replace(/\s+/g, ' ').trim();
                     return [name, e.hidden ? null : [x - x0, y - y0, w, h], caption, !e.hidden, cuts];
                 }) };
    }, Object.keys(desktop));
    assert.deepEqual(got.controls, Object.entries(desktop).map(([name, d]) =>
        [name, d.visible ? [d.x, d.y, d.width, d.height] : null, d.caption, d.visible, []]));
    assert.deepEqual([got.size, got.background, got.focus, got.title, got.lang, got.store, got.picture],
                     [DESIGN.field, 'rgb(192, 192, 192)', 'cmdStart', 'Zrcadlo – ' + DESIGN.caption, 'cs',
                      ['hidden', 'hidden', 'hidden'], ['img', 'Obraz odrazu světla', 'Obraz je prázdný. Tlačítko Start ho nakreslí: '
                      + 'nahoře zdroj světla a detektor, pod nimi vodorovné zrcadlo ze 30 elementů. Pod zrcadlem řada '
                      + 'radiusvektorů a graf času, vpravo nahoře řetěz radiusvektorů a jejich zelený součet. Klávesa Z '
                      + 'zapne zvuk: každý element zazní tónem podle délky své dráhy a pod ním zní součet radiusvektorů.']]);
    // The desktop's accessible names; the store is not in the tree.
    if (ENGINE === 'chromium') {
        const tree = await page.native.locator('#Zrcadlo').ariaSnapshot();
        for (const line of ['button "Start"', 'button "Konec"', 'radio "0" [checked]', 'radio "250"', 'radio "1" [checked]',
                            'radio "2"', 'slider "Zpomalení animace"', 'group "Posun"', 'group "Kmitočet světla"'])
            assert.ok(tree.includes(line), `${line} in\n${tree}`);
    }
    assert.deepEqual(await errors(page), []);
    await page.close();
});
const SLOWDOWN_5 = ['focus:HScroll1', 'key:ArrowRight', 'key:ArrowRight', 'key:ArrowRight', 'key:ArrowRight'];
// Each row: what the user does, then what the window holds afterwards.
// "midpress" waits until a press runs; what comes then waits for its end.
const INPUT = [
    ['at start', [], { checked: ['op0', 'op1'], settings: '0/1/1', labels: 0, focus: 'cmdStart' }],
    ['2, then 0 sets the frequency back', ['click:op2', 'click:op0'], { checked: ['op0', 'op1'], settings: '0/1/1' }],
    ['2, then 250 keeps it', ['click:op2', 'click:op250'], { checked: ['op250', 'op2'], settings: '250/2/1' }],
    ['scroll bar: arrows and trough, one step each',
     ['click:scroll right', 'click:scroll right', 'click:trough right', 'click:scroll left'],
     { settings: '0/1/3', slowdown: '3', focus: 'HScroll1' }],
    ['scroll bar: the thumb dragged to the end', ['drag'], { settings: '0/1/20', focus: 'HScroll1' }],
    ['keys: Tab order and arrows in the groups',
     ['key:Tab', 'key:ArrowRight', 'key:Tab', 'key:Tab', 'key:ArrowRight', 'key:Tab', 'key:ArrowRight', 'key:End'],
     { checked: ['op250', 'op2'], settings: '250/2/20', focus: 'HScroll1' }],
    ['Shift+Tab goes back', ['key:Tab', 'key:Tab', 'key:Shift+Tab'], { focus: 'op0' }],
    ['a press shows the labels; the slowdown hides none', ['click:cmdStart', 'wait', 'click:scroll right'],
     { labels: 5, settings: '0/1/2', presses: 1 }],
    ['a frequency change hides them', ['click:cmdStart', 'wait', 'click:op2'], { labels: 0, presses: 1 }],
    ['250 during a press: after it', ['click:cmdStart', 'midpress', 'click:op250', 'wait'],
     { checked: ['op250', 'op1'], settings: '250/1/1', labels: 0, presses: 1 }],
    ['keys during a press: after it, in order', ['click:cmdStart', 'midpress', 'key:Tab', 'key:ArrowRight', 'wait'],
     { checked: ['op250', 'op1'], settings: '250/1/1', focus: 'op250', labels: 0 }],
    ['Start during a press: a second press after it', ['click:cmdStart', 'midpress', 'click:cmdStart', 'wait'],
     { labels: 5, presses: 2 }],
    ['Konec during a press: the end after it', ['click:cmdStart', 'midpress', 'click:cmdKonec', 'wait'],
     { ended: true, presses: 1 }],
    // Full screen is taken at once: by the press's end the key would no longer count as the user's.
    ['F during a press: full screen at once', ['focus:HScroll1', 'key:End', 'click:cmdStart', 'midpress', 'key:f',
                                               'fullscreen'], { fullscreen: true, labels: 0 }],
    // Every one of several held, in order, aimed where it was aimed whatever the viewport is then.
    ['several held: both groups, Konec last', ['click:cmdStart', 'midpress', 'click:op250', 'click:op2', 'click:cmdKonec',
                                               'wait'], { ended: true, presses: 1 }],
    ['three quick clicks on the arrow held', ['click:cmdStart', 'midpress', 'click:scroll right', 'click:scroll right',
                                              'click:scroll right', 'wait'], { settings: '0/1/4', presses: 1 }],
    ['held across a turn of the tablet', ['viewport:1366x768', ...SLOWDOWN_5, 'click:cmdStart', 'midpress', 'click:op250',
                                          'click:op2', 'viewport:768x1024', 'wait'],
     { checked: ['op250', 'op2'], settings: '250/2/5', presses: 1 }],
    ['held across full screen', [...SLOWDOWN_5, 'click:cmdStart', 'midpress', 'click:op250', 'key:f', 'fullscreen', 'wait'],
     { checked: ['op250', 'op1'], settings: '250/1/5', fullscreen: true }],
    ['a double-click on the picture during a press too', ['focus:HScroll1', 'key:End', 'click:cmdStart', 'midpress',
                                                         'dblclick', 'fullscreen'], { fullscreen: true }, 'chromium'],
];

// Runs rows of actions, each in a fresh page, and checks what the window
// holds afterwards; while a press runs, nothing of what waits is taken.
async function inputRows(t, rows, options) {
    for (const [name, actions, want, only] of rows) {
        await t.test(name, { skip: only && only !== ENGINE && `${only} only` }, async () => {
            const page = await open(options);
            const held = (s) => [s.checked, s.settings, s.labels, s.focus, s.presses];
            let during = null;
            for (const action of actions) {
                await act(page, action).catch((e) => { if (!page.closed()) throw e; });
                if (page.closed())
                    break;
                const now = await state(page);
                if (action === 'midpress')
                    during = now;
                else if (during && now.pressing && now.presses === during.presses) // nothing taken yet
                    assert.deepEqual(held(now), held(during), `${name}: during the press`);
            }
            // "Konec" may close the tab; where it may not, the page says it has ended.
            const got = page.closed() ? { ended: true, presses: want.presses } : await state(page);
            for (const key of Object.keys(want))
                assert.deepEqual(got[key], want[key], `${name}: ${key}`);
            assert.deepEqual(await errors(page), []);
            await page.close();
        });
    }
}

test('clicks and keys, also during a press', (t) => inputRows(t, INPUT));

// Input during a press as people give it, from the table the desktop's
// X11 test reads too: after the press it acts as it would have live.
const HELD = JSON.parse(readFileSync(new URL('heldinput.json', import.meta.url)));
async function heldStep(page, step) {
    const [verb, from, ...to] = step.split(' ');
    const point = (name) => at(page, ...HELD.points[name]);
    if (verb === 'pause')
        return new Promise((done) => setTimeout(done, Number(from)));
    const what = [from, ...to].join(' ');
    if (verb === 'click' || verb === 'double-click')
        for (let n = verb === 'click' ? 1 : 2; n > 0; n--)
            await page.pointer([await point(what)]);
    else if (verb === 'drag')
        await page.pointer([await point(from), await point(to.join(' '))]);
    else if (verb === 'swipe')
        await touchDrag(page, [await point(from), await point(to.join(' '))]);
}
const heldRows = (touch) => HELD.rows.filter((row) => (row.only === 'touch') === touch).map((row) => [
    row.name, ['focus:HScroll1', ...Array(row.slowdown - 1).fill('key:ArrowRight'), 'click:cmdStart', 'midpress',
               ...row.during.map((step) => 'held:' + step), 'wait'],
    row.ended ? { ended: true } : { settings: row.settings }]);
test('held during a press: pointers as given', (t) => inputRows(t, heldRows(false)));
test('held during a press: a finger', CHROMIUM_ONLY, (t) => inputRows(t, heldRows(true), { touch: true }));

// The picture walked element by element: by the keys on the picture and by
// a click on an element's chain arrow (where the desktop has it), said in
// its description, drawn over the picture, and every element in a table.
const EXPLORED = [
    ['Right three times', '0/1', ['focus:picture', 'key:ArrowRight', 'key:ArrowRight', 'key:ArrowRight'],
     /^Element 3 z 30: dráha 436 pixelů/, true],
    ['a click on a chain arrow', '0/2', ['chain:7'], /^Element 7 z 30/, true],
    ['Esc leaves it', '250/1', ['focus:picture', 'key:End', 'key:Escape'], /^Nakresleno s nastavením posun 250/, false],
];
test('the picture explored: the keys, a click on a chain arrow, the table of its elements', async (t) => {
    for (const [name, settings, actions, described, shown] of EXPLORED) {
        await t.test(name, async () => {
            const [posun, kmitocet] = settings.split('/');
            const page = await open();
            await page.evaluate(() => { document.getElementById('nSpomaleni').value = '0'; });
            for (const action of [`click:op${posun}`, `click:op${kmitocet}`, 'click:cmdStart', 'wait'])
                await act(page, action);
            for (const action of actions) {
                const [verb, what] = action.split(':');
                if (verb === 'chain')
                    await page.pointer([await at(page, ...desktopPress(posun, kmitocet, 1).chain[Number(what) - 1])]);
                else
                    await act(page, action);
            }
            const got = await page.evaluate(() => {
                const table = document.getElementById('elementTable');
                return { described: document.getElementById('pictureDescription').textContent,
                         rows: table.rows.length, heading: table.rows[0].cells[0].textContent };
            });
            assert.match(got.described, described);
            assert.deepEqual([got.rows, got.heading], [31, 'Element']);
            const { width, height, rgb } = await canvasPixels(page);
            let blue = 0;
            for (let i = 0; i < width * height; i++) {
                const [r, g, b] = rgb(i);
                blue += r < 0x30 && g < 0x30 && b > 0xA0;
            }
            assert.equal(blue > 20, shown, `${blue} highlighted pixels`);
            assert.deepEqual(await errors(page), []);
            await page.close();
        });
    }
});

// The browser's own keys during a press are the browser's at once (zoom,
// find, history): none is cancelled, none waits for the press.
test('the browser\'s keys during a press are not taken', async () => {
    const page = await open();
    for (const action of [...SLOWDOWN_5, 'click:cmdStart', 'midpress'])
        await act(page, action);
    await page.evaluate(() => {
        window.seenKeys = [];
        addEventListener('keydown', (e) => window.seenKeys.push(`${e.key} ${e.defaultPrevented}`));
    });
    const keys = ['Control+=', 'Control+-', 'Control+0', 'Control+f', 'Alt+ArrowLeft'];
    for (const name of keys)
        await page.key(name);
    const during = await state(page);
    await idle(page);
    assert.ok(during.pressing, 'the keys came during the press');
    assert.deepEqual(await page.evaluate(() => window.seenKeys.filter((k) => !/^(Control|Alt)\b/.test(k))),
                     ['= false', '- false', '0 false', 'f false', 'ArrowLeft false']);
    assert.deepEqual([(await state(page)).settings, (await state(page)).presses], ['0/1/5', 1]);
    await page.close();
});

// Each row: a teacher's link, what the window holds from its first paint
// and the message above it; then the address after one step of the
// slowdown, the message gone with it.
const LINKS = [
    ['#posun=250&kmitocet=2&zpomaleni=5', { checked: ['op250', 'op2'], settings: '250/2/5' }, null, '250/2/6'],
    ['?posun=250', { checked: ['op250', 'op1'], settings: '250/1/1' }, null, '250/1/2'],
    ['#posun=300&kmitocet=2', { checked: ['op0', 'op2'], settings: '0/2/1' }, /posun může být 0 nebo 250, ne „300“/, '0/2/2'],
    ['?posun=250#kmitocet=2', { checked: ['op250', 'op2'], settings: '250/2/1' }, null, '250/2/2'],
    ['?posun=250#posun=0', { checked: ['op0', 'op1'], settings: '0/1/1' }, /posun je za \? „250“ a za # „0“; platí to za #/,
     '0/1/2'],
    // Merged, bounded and shown as it is, however the link came.
    ['#' + 'barva=1&'.repeat(30) + 'a=1&b=1&c=1', { checked: ['op0', 'op1'], settings: '0/1/1' },
     /„barva“ \(30×\).*„a“.* A ještě 2 další chyby\. Za chybná nastavení platí výchozí hodnoty\.$/, '0/1/2'],
    ['#posun=%E2%80%AE052%E2%80%AC%00x', { checked: ['op0', 'op1'], settings: '0/1/1' }, /ne „<U\+202E>052<U\+202C>␀x“/,
     '0/1/2'],
    ['#' + 'posun=0&'.repeat(12000), { checked: ['op0', 'op1'], settings: '0/1/1' }, /příliš dlouhý \(96000 znaků\)/, '0/1/2'],
];
test('opened by a teacher\'s link: its settings, a bad one said above the window, the address following', async (t) => {
    for (const [link, want, message, after] of LINKS) {
        await t.test(link, async () => {
            const page = await open({ url: FILE_URL + link });
            const got = await state(page);
            assert.deepEqual([got.checked, got.settings], [want.checked, want.settings]);
            const said = () => page.evaluate(() => {
                const m = document.getElementById('linkMessage');
                return m.hidden ? null : [m.textContent, m.getBoundingClientRect().bottom
                                          <= document.getElementById('Zrcadlo').getBoundingClientRect().top + 0.5];
            });
            const shown = await said();
            assert.ok(message ? message.test(shown?.[0]) && shown[1] : shown === null, JSON.stringify(shown));
            if (message) {
                // The address says what applies; the message leaves the window most of the screen.
                const [posun, kmitocet, zpomaleni] = want.settings.split('/');
                assert.deepEqual(await page.evaluate(() => [location.search, location.hash, document.getElementById('linkMessage')
                    .getBoundingClientRect().height <= innerHeight / 4 + 1]),
                                 ['', `#posun=${posun}&kmitocet=${kmitocet}&zpomaleni=${zpomaleni}`, true]);
            }
            await act(page, 'click:scroll right');
            const [posun, kmitocet, zpomaleni] = after.split('/');
            assert.deepEqual([await page.evaluate(() => location.hash), await said()],
                             [`#posun=${posun}&kmitocet=${kmitocet}&zpomaleni=${zpomaleni}`, null]);
            assert.deepEqual(await errors(page), []);
            await page.close();
        });
    }
});

// The picture out of the page: Ctrl+S downloads the desktop's SVG for the
// same press, byte for byte; Ctrl+C puts it on the clipboard as a PNG of
// the size it is seen; each said in the page's note.
test('the picture saved and copied, the desktop\'s SVG', CHROMIUM_ONLY, async () => {
    const scratch = mkdtempSync(join(tmpdir(), 'zrcadlo-give-'));
    const desktop = join(scratch, 'desktop.svg');
    const bare = Object.fromEntries(Object.entries(process.env).filter(([k]) => !/^(DISPLAY|WAYLAND_DISPLAY|QT_QPA_PLATFORM)$/.test(k)));
    execFileSync(join(REFERENCE, '..', '..', 'zrcadlo'), ['--export', desktop, '--posun', '250', '--kmitocet', '2'], { env: bare });
    const page = await open({ url: FILE_URL + '#posun=250&kmitocet=2', width: 1600, height: 1162 });
    await act(page, 'click:cmdStart');
    await idle(page);
    const download = page.native.waitForEvent('download');
    await page.key('Control+s');
    const saved = join(scratch, 'page.svg');
    await (await download).saveAs(saved);
    assert.equal((await download).suggestedFilename(), 'zrcadlo.svg');
    assert.equal(readFileSync(saved, 'utf8'), readFileSync(desktop, 'utf8'));
    assert.equal(await page.evaluate(() => document.getElementById('note').textContent),
                 'Uloženo do stažených souborů jako zrcadlo.svg.');
    await page.native.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await page.key('Control+c');
    await page.waitFor(() => document.getElementById('note').textContent === 'Obrázek zkopírován.');
    const copied = await page.evaluate(async () => {
        const [item] = await navigator.clipboard.read();
        const image = await createImageBitmap(await item.getType('image/png'));
        return [image.width, image.height];
    });
    assert.deepEqual(copied, [1600, 1162]);
    assert.deepEqual(await errors(page), []);
    await page.close();
    rmSync(scratch, { recursive: true });
});

// The sound: off, no audio context is made; Z switches it and says so, the
// address following; a press then starts the core's samples for its pace.
test('the sound switched by Z, a press heard at its pace', async () => {
    const page = await open({ url: FILE_URL + '#zpomaleni=2' });
    await page.evaluate(() => {
        window.heard = { made: 0, started: [] };
        const Context = window.AudioContext;
        window.AudioContext = class extends Context {
            constructor(...options) { super(...options); window.heard.made++; }
        };
        const start = AudioBufferSourceNode.prototype.start;
        AudioBufferSourceNode.prototype.start = function (...when) {
            window.heard.started.push(Math.round(this.buffer.duration * 100) / 100);
            return start.apply(this, when);
        };
    });
    await act(page, 'click:cmdStart');
    await idle(page);
    assert.deepEqual(await page.evaluate(() => window.heard), { made: 0, started: [] });
    await page.key('z');
    assert.deepEqual(await page.evaluate(() => [document.getElementById('announcer').textContent, location.hash]),
                     ['Zvuk zapnut.', '#posun=0&kmitocet=1&zpomaleni=2&zvuk=1']);
    await act(page, 'click:cmdStart');
    await idle(page);
    // 30 pauses of 100 ms, and the resultant held for a second.
    assert.deepEqual(await page.evaluate(() => window.heard), { made: 1, started: [4] });
    await page.key('z');
    assert.equal(await page.evaluate(() => document.getElementById('announcer').textContent), 'Zvuk vypnut.');
    assert.deepEqual(await errors(page), []);
    await page.close();
});

// A new link in the same tab, and Back, are applied as a link is at opening.
test('a new fragment and Back applied as at opening', async () => {
    const page = await open({ url: FILE_URL + '#posun=250' });
    for (const [go, settings] of [['#kmitocet=2', '0/2/1'], ['back', '250/1/1'], ['#zpomaleni=30', '0/1/1']]) {
        await page.evaluate((go) => (go === 'back' ? history.back() : (location.hash = go)), go);
        await page.waitFor((settings) => document.getElementById('nPosun').value + '/'
            + document.getElementById('nKmitocet').value + '/' + document.getElementById('nSpomaleni').value === settings,
                           settings);
    }
    assert.match(await page.evaluate(() => document.getElementById('linkMessage').textContent), /ne „30“/);
    assert.deepEqual(await errors(page), []);
    await page.close();
});

// By finger, in a touch screen's browser: what the browser would take as
// its own gesture (a drag along the bar) stays the page's.
const TOUCH = [
    ['taps select and step', ['tap:op250', 'tap:op2', 'tap:scroll right', 'tap:trough right'],
     { checked: ['op250', 'op2'], settings: '250/2/3' }],
    ['the thumb dragged to 20', ['swipe:right'], { settings: '0/1/20', focus: 'HScroll1' }],
    ['and back to 1', ['swipe:right', 'swipe:left'], { settings: '0/1/1' }],
    ['a tap during a press waits for its end', ['tap:cmdStart', 'midpress', 'tap:op250', 'wait'],
     { checked: ['op250', 'op1'], settings: '250/1/1', labels: 0, presses: 1 }],
];
test('touch: taps and drags', CHROMIUM_ONLY, (t) => inputRows(t, TOUCH, { touch: true }));

// Each row: the settings, then for Chromium alone the screen's device pixel
// ratio, a zoom to another ratio or a resize of the viewport in the middle
// of the press. The desktop's picture is at the ratio the canvas ends at.
const PRESSES = [['0', '1'], ['0', '2'], ['250', '1'], ['250', '2'],
                 ['0', '2', { ratio: 1.25 }], ['250', '1', { ratio: 1.5 }], ['250', '2', { ratio: 2 }],
                 ['250', '2', { zoomTo: 2 }], ['250', '1', { resize: [1600, 1162] }]];

test('presses: the picture grows, and ends as the desktop draws it', async (t) => {
    for (const [posun, kmitocet, how = {}] of PRESSES) {
        const name = `${posun}/${kmitocet} ${JSON.stringify(how)}`;
        await t.test(name, { skip: Object.keys(how).length > 0 && CHROMIUM_ONLY.skip }, async () => {
            const page = await open({ ratio: how.ratio });
            for (const action of [`click:op${posun}`, `click:op${kmitocet}`, 'click:cmdStart', 'midpress'])
                await act(page, action);
            // Part-way: some but not all element arrows stand.
            let partWay = await arrows(page);
            while ((partWay === 0 || partWay === 30) && (await state(page)).pressing)
                partWay = await arrows(page);
            assert.ok(partWay > 0 && partWay < 30, `${partWay} arrows part-way`);
            if (how.zoomTo) {
                const cdp = await page.native.context().newCDPSession(page.native);
                await cdp.send('Emulation.setDeviceMetricsOverride',
                               { width: W, height: H, deviceScaleFactor: how.zoomTo, mobile: false });
            }
            if (how.resize)
                await page.native.setViewportSize({ width: how.resize[0], height: how.resize[1] });
            await idle(page);
            const got = await canvasPixels(page), final = got.width / W;
            const want = desktopPress(posun, kmitocet, final);
            assert.deepEqual([got.width, got.height], [want.width, want.height]);
            // Within one CSS pixel, both ways, by colour class.
            const a = classes(got), b = classes(want), reach = Math.ceil(final);
            const extra = unmatched(a, b, got.width, got.height, reach);
            const missing = unmatched(b, a, got.width, got.height, reach);
            assert.deepEqual([extra.slice(0, 10), missing.slice(0, 10)], [[], []],
                             `${extra.length} pixels only in the page, ${missing.length} only on the desktop`);
            const s = await state(page);
            assert.deepEqual([await arrows(page), s.labels], [30, 5]);
            for (const [label, point] of Object.entries(want.labels))
                assert.deepEqual([label, s.positions[label]], [label, point]);
            assert.deepEqual(await errors(page), []);
            await page.close();
        });
    }
});

// Each row: a viewport (its scale not whole, and 1 : 1). A press after
// another one with other settings leaves exactly what it leaves alone.
const SECOND_PRESS = [[1111, 807], [W, H]];
test('a press leaves its own picture, whatever was drawn before', async (t) => {
    const press = async (page, settings) => {
        await page.evaluate(() => { document.getElementById('nSpomaleni').value = '0'; });
        for (const option of settings)
            await act(page, `click:op${option}`);
        await act(page, 'click:cmdStart');
        await idle(page);
    };
    for (const [width, height] of SECOND_PRESS) {
        await t.test(`${width} x ${height}`, async () => {
            const [again, alone] = [await open({ width, height }), await open({ width, height })];
            await press(again, ['0', '1']);
            await press(again, ['250', '2']);
            await press(alone, ['250', '2']);
            const [a, b] = [await canvasPixels(again), await canvasPixels(alone)];
            let differ = 0;
            for (let i = 0; i < a.width * a.height; i++)
                differ += !a.rgb(i).equals(b.rgb(i));
            assert.deepEqual([a.width, a.height, differ], [b.width, b.height, 0]);
            await again.close();
            await alone.close();
        });
    }
});

test('from a static web server too; nothing stored, and never a request elsewhere', async () => {
    const html = readFileSync(PAGE, 'utf8');
    // The page's own policy once more as a header, so that the server hears
    // of any violation, even one before the page's script runs.
    const policy = html.match(/http-equiv="Content-Security-Policy" content="([^"]*)"/)[1];
    const asked = [];
    const server = createServer((request, response) => {
        asked.push(request.url);
        response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8',
                                  'Content-Security-Policy': `${policy}; report-uri /policy`});
        response.end(request.url === '/zrcadlo.html' ? html : '');
    });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    try {
        const url = `http://127.0.0.1:${server.address().port}/zrcadlo.html`;
        const page = await open({ url });
        // No pauses: the store takes what the controls never write.
        await page.evaluate(() => { document.getElementById('nSpomaleni').value = '0'; });
        await act(page, 'click:cmdStart');
        await idle(page);
        assert.deepEqual(await page.evaluate(() => [document.cookie, localStorage.length, sessionStorage.length,
                                                    performance.getEntriesByType('resource').length]), ['', 0, 0, 0]);
        assert.deepEqual([await arrows(page), await errors(page)], [30, []]);
        await page.close();
        const local = await engine.open(FILE_URL);
        await local.waitFor(() => document.getElementById('Zrcadlo') && !document.getElementById('Zrcadlo').classList.contains('loading'));
        assert.deepEqual(await local.evaluate(() => performance.getEntriesByType('resource').length), 0);
        assert.deepEqual([...page.requests, ...local.requests].filter((r) => ![url, FILE_URL].includes(r)
                                                                         && !r.startsWith('data:')), []);
        await local.close();
    } finally {
        server.close();
    }
    assert.deepEqual(asked, ['/zrcadlo.html']);
});

test('random clicks and keys during presses keep the rules', CHROMIUM_ONLY, async () => {
    // Seeded, so that a failing run can be replayed: ZRCADLO_SEED=N.
    let seed = Number(process.env.ZRCADLO_SEED ?? Date.now() % 100000);
    const where = `seed ${seed}`;
    const random = () => { // mulberry32
        seed = (seed + 0x6d2b79f5) | 0;
        let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
        t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    const actions = ['click:op0', 'click:op250', 'click:op1', 'click:op2', 'click:scroll left', 'click:scroll right',
                     'click:trough left', 'click:cmdStart', 'key:Tab', 'key:Shift+Tab', 'key:Space', 'key:ArrowLeft',
                     'key:ArrowRight', 'key:Enter'];
    const page = await open();
    for (let batch = 0; batch < 6; batch++) {
        // Each batch from the fastest slowdown, so that its presses stay short.
        for (const action of ['focus:HScroll1', 'key:Home', 'click:cmdStart'])
            await act(page, action);
        for (let i = 0; i < 10; i++)
            await act(page, actions[Math.floor(random() * actions.length)]);
        await idle(page);
        const s = await state(page), [posun, kmitocet, spomaleni] = s.settings.split('/');
        const at = `${where}, batch ${batch}: ${JSON.stringify(s)}`;
        // Tab to "Konec" and a space or Enter on it end the program, as they should.
        if (s.ended)
            break;
        assert.deepEqual([s.checked, spomaleni], [[`op${posun}`, `op${kmitocet}`], s.slowdown], at);
        assert.ok(['0', '250'].includes(posun) && ['1', '2'].includes(kmitocet) && spomaleni >= 1 && spomaleni <= 20, at);
        assert.ok(s.labels === 0 || s.labels === 5, at);
        if (s.labels === 5)
            assert.deepEqual(s.positions, { ...s.positions, ...desktopPress(posun, kmitocet, 1).labels }, at);
    }
    assert.deepEqual(await errors(page), []);
    await page.close();
});

test('a screen reader hears the picture: its description, and the live region over a press', CHROMIUM_ONLY, async () => {
    const page = await open();
    await page.evaluate(() => {
        const region = document.getElementById('announcer');
        window.heard = [];
        new MutationObserver(() => window.heard.push(region.textContent))
            .observe(region, { childList: true, characterData: true, subtree: true });
    });
    const cdp = await page.native.context().newCDPSession(page.native);
    const picture = async () => {
        const node = (await cdp.send('Accessibility.getFullAXTree')).nodes
            .find((n) => n.name?.value === 'Obraz odrazu světla');
        return `${node?.role?.value}: ${node?.description?.value}`;
    };
    // Its words, which follow it in reading order, describe it while it has
    // the focus; without it, a reading cursor on it hears no change.
    const words = () => page.evaluate(() => document.getElementById('pictureDescription').textContent);
    assert.match(await words(), /prázdný/);
    assert.match(await picture(), /^image: Celá obrazovka/);
    await act(page, 'click:cmdStart');
    await page.waitFor(() => window.heard.length > 0);
    assert.match(await words(), / z 30|Součet/);
    assert.match(await picture(), /^image: Celá obrazovka/);
    await idle(page);
    await page.evaluate(() => document.getElementById('picture').focus());
    assert.match(await picture(), /^image: .*elementy 15 a 16.*3,7/);
    // The end follows once the message before it has had its time.
    await page.waitFor(() => window.heard.at(-1).includes('Součet'));
    const heard = await page.evaluate(() => window.heard);
    assert.equal(heard[0], 'Animace běží.');
    assert.match(heard.at(-1), /Součet radiusvektorů/);
    assert.equal(await page.evaluate(() => document.getElementById('announcer').getAttribute('aria-live')), 'polite');
    await page.close();
});

// ---- The page in the classroom ----------------------------------------

// Each row: a screen, its viewport and device pixel ratio. The window is
// whole, needs no scrolling, fills the limiting side, and its picture's
// backing store is its displayed size in device pixels.
const VIEWPORTS = [['phone 320', 320, 568, 2], ['phone', 390, 844, 3], ['tablet portrait', 768, 1024, 2],
                   ['tablet landscape', 1024, 768, 2], ['laptop', 1366, 768, 1], ['projector', 1920, 1080, 1],
                   ['projector 1440p', 2560, 1440, 1], ['1 : 1', W, H, 1]];

test('any screen: the window at the largest size that fits', CHROMIUM_ONLY, async (t) => {
    for (const [name, width, height, ratio] of VIEWPORTS) {
        await t.test(name, async () => {
            const page = await open({ width, height, ratio });
            const got = await page.evaluate(() => {
                const root = document.documentElement, r = document.getElementById('Zrcadlo').getBoundingClientRect();
                const canvas = document.getElementById('picture'), start = document.getElementById('cmdStart');
                const s = start.getBoundingClientRect();
                return { box: [r.left, r.top, r.right, r.bottom], scrolls: root.scrollWidth > root.clientWidth
                         || root.scrollHeight > root.clientHeight, backing: [canvas.width, canvas.height],
                         hit: document.elementFromPoint(s.left + s.width / 2, s.top + s.height / 2)?.id };
            });
            const [left, top, right, bottom] = got.box, scale = Math.min(width / W, height / H);
            const near = (a, b) => Math.abs(a - b) < 1;
            assert.ok(left >= -0.01 && top >= -0.01 && right <= width + 0.01 && bottom <= height + 0.01, `${got.box}`);
            assert.ok((near(left, 0) && near(right, width)) || (near(top, 0) && near(bottom, height)), `${got.box}`);
            // Centred to a whole device pixel: an odd margin leaves one over.
            const centred = (a, b) => Math.abs(a - b) <= 1 / ratio + 0.01;
            assert.ok(near(right - left, W * scale) && centred(left, width - right) && centred(top, height - bottom),
                      `${got.box}`);
            assert.deepEqual([got.scrolls, got.backing, got.hit],
                             [false, [Math.round((right - left) * ratio), Math.round((bottom - top) * ratio)], 'cmdStart']);
            if (width === W && height === H)
                assert.deepEqual(got.box, [0, 0, W, H]);
            await page.close();
        });
    }
});

// Each row: a control, its drawn centre in the window, and the offsets
// around it that a finger's 24 px target reaches (the thumb's left side
// lies on the arrow at slowdown 1, which keeps its own place).
const ABOVE_BELOW = [[0, -11.5], [0, 0], [0, 11.5]];
const TARGETS = [['#op0', 46, 78, ABOVE_BELOW], ['#op250', 78, 78, ABOVE_BELOW], ['#op1', 182, 78, ABOVE_BELOW],
                 ['#op2', 230, 78, ABOVE_BELOW], ['#HScroll1', 264, 48, ABOVE_BELOW], ['#HScroll1', 416, 48, ABOVE_BELOW],
                 ['.thumb', 277, 48, [...ABOVE_BELOW, [11.5, 0]]]];
test('touch targets of 24 px around the small controls, the look unchanged', CHROMIUM_ONLY, async () => {
    const page = await open();
    const missed = [];
    for (const [what, x, y, around] of TARGETS)
        for (const [dx, dy] of around)
            if (!await page.evaluate(([u, v, w]) => !!document.elementFromPoint(u, v)?.closest(w), [x + dx, y + dy, what]))
                missed.push(`${what} at ${x + dx},${y + dy}`);
    assert.deepEqual(missed, []);
    await page.close();
});

test('without WebAssembly (a browser without the JIT) the same core draws the press', CHROMIUM_ONLY, async () => {
    const jitless = await launch('chromium', { args: ['--js-flags=--jitless'] });
    try {
        const page = await open({}, jitless);
        await page.evaluate(() => { document.getElementById('nSpomaleni').value = '0'; });
        await act(page, 'click:cmdStart');
        await idle(page);
        assert.deepEqual([await page.evaluate(() => typeof WebAssembly), await arrows(page),
                          (await state(page)).labels, await errors(page)], ['undefined', 30, 5, []]);
    } finally {
        await jitless.close();
    }
});

// Each row: how the page is opened, and the message in the window's place.
const MESSAGES = [['JavaScript off', { javaScript: false }, /potřebuje zapnutý JavaScript/],
                  ['the core fails to load', { broken: true }, /nepodařilo spustit/],
                  ['a browser too old for the script', { old: true }, /příliš starý.*Chrome nebo Edge 80, Firefox 78, Safari 14/],
                  ['an edited file, its script blocked by the page\'s own policy', { edited: true }, /soubor byl změněn/]];

// The page as a browser below its floor meets it: a script it cannot parse
// (the policy's hash follows, as the browser checks it before parsing);
// or edited by hand, its hash left as it was.
function changedPage(followHash) {
    const html = readFileSync(PAGE, 'utf8'), script = html.match(/<script>([\s\S]*?)<\/script>/)[1];
    const hash = (text) => createHash('sha256').update(text, 'utf8').digest('base64');
    const old = script.replace("'use strict';", "'use strict'; let unknown = a ?.. b;");
    const path = join(scratch, followHash ? 'old.html' : 'edited.html');
    writeFileSync(path, html.replace(script, () => old).replace(hash(script), followHash ? hash(old) : hash(script)));
    return 'file://' + path;
}
test('a page that cannot run says so, and nothing looks ready', CHROMIUM_ONLY, async (t) => {
    for (const [name, options, text] of MESSAGES) {
        await t.test(name, async () => {
            const page = await engine.open('about:blank', { ...options, width: 390, height: 844 });
            if (options.broken) // a browser whose typed arrays are not what the core needs
                await page.native.addInitScript(() => { window.Int32Array = undefined; });
            if (options.old) // and one without what every browser of the floor has
                await page.native.addInitScript(() => { delete window.BigInt; });
            await page.native.goto(options.old || options.edited ? changedPage(options.old) : FILE_URL);
            const got = await page.native.evaluate(() => {
                const message = [...document.querySelectorAll('.message')].find((m) => m.checkVisibility());
                const r = message?.getBoundingClientRect();
                return { text: message?.textContent, size: message && parseFloat(getComputedStyle(message).fontSize),
                         inside: r && r.left >= 0 && r.right <= innerWidth && r.top >= 0 && r.bottom <= innerHeight,
                         ready: ['cmdStart', 'HScroll1', 'op0'].filter((id) => document.getElementById(id).checkVisibility({ visibilityProperty: true })) };
            });
            assert.match(got.text ?? '', text);
            assert.ok(got.size >= 16 && got.inside, JSON.stringify(got));
            assert.deepEqual(got.ready, []);
            await page.close();
        });
    }
});

// Pixels of a PNG, read by the browser itself.
async function pngPixels(png) {
    const page = await engine.open('about:blank');
    const got = await page.native.evaluate(async (data) => {
        const image = new Image();
        image.src = 'data:image/png;base64,' + data;
        await image.decode();
        const canvas = Object.assign(document.createElement('canvas'), { width: image.width, height: image.height });
        const c = canvas.getContext('2d');
        c.drawImage(image, 0, 0);
        return { width: image.width, height: image.height, data: [...c.getImageData(0, 0, image.width, image.height).data] };
    }, png.toString('base64'));
    await page.close();
    return { ...got, at: (x, y) => got.data.slice(4 * (Math.round(y) * got.width + Math.round(x)), 4 * (Math.round(y) * got.width + Math.round(x)) + 3) };
}
const dark = (rgb) => Math.max(...rgb) < 96;

test('contrast themes: the chosen option and the scroll bar show in system colours', CHROMIUM_ONLY, async () => {
    const page = await open();
    await page.native.emulateMedia({ forcedColors: 'active' });
    const shot = await pngPixels(await page.native.screenshot());
    // The dot of the chosen "0" differs from the empty "250"; the thumb
    // differs from the trough; the arrows' triangles differ from their face.
    const differ = (a, b) => a.some((v, i) => Math.abs(v - b[i]) > 64);
    assert.deepEqual([differ(shot.at(46, 78), shot.at(78, 78)), differ(shot.at(277, 48), shot.at(350, 48)),
                      differ(shot.at(264, 48), shot.at(259, 42))], [true, true, true]);
    await page.close();
});

test('print after a press: the window and its picture as on the screen, with the default settings',
     { skip: ENGINE === 'webkit' && 'WebKit\'s driver cannot print' }, async () => {
    const page = await open();
    await act(page, 'click:cmdStart');
    await idle(page);
    const pdf = join(scratch, 'print.pdf');
    await page.print(pdf);
    execFileSync('pdftoppm', ['-r', '96', '-singlefile', pdf, join(scratch, 'print')]);
    const paper = readPpm(join(scratch, 'print.ppm'));
    // Where the window stands on the paper, and at what size: engines
    // choose the paper and fit the page to it each their own way.
    const grey = (rgb) => rgb.every((v) => Math.abs(v - 192) <= 2);
    const box = [Infinity, Infinity, 0, 0];
    for (let y = 0; y < paper.height; y++)
        for (let x = 0; x < paper.width; x++)
            if (grey(paper.at(x, y)))
                box.splice(0, 4, Math.min(box[0], x), Math.min(box[1], y), Math.max(box[2], x), Math.max(box[3], y));
    const scale = (box[2] + 1 - box[0]) / W;
    const p = (x, y) => paper.at(box[0] + x * scale, box[1] + y * scale);
    const count = (xs, ys) => xs.flatMap((x) => ys.map((y) => dark(p(x, y)))).filter(Boolean).length;
    const range = (from, to) => Array.from({ length: to - from }, (_, i) => from + i);
    // The chosen option's dot (within a pixel), the other's empty circle,
    // the window's grey and a label's, the caption "Start", and the
    // picture: the mirror line with its element marks.
    assert.deepEqual([count([45, 46, 47], [77, 78, 79]) > 0, dark(p(78, 78)), grey(p(700, 20)), grey(p(420, 30)),
                      count(range(460, 525), range(22, 40)) > 50, range(44, 764).filter((x) => count([x], range(288, 293))).length > 600],
                     [true, false, true, true, true, true], `window at ${box}`);
    await page.close();
});

// ---- The page as a guest: a lesson's frame, a school's server ----------

// A lesson page around the program's frame, and the program itself with
// the headers a school's server may send; served on the loopback address,
// the frame from the same origin or another one (localhost).
async function school(t, run) {
    const page = readFileSync(PAGE);
    const server = createServer((request, response) => {
        const url = new URL(request.url, 'http://x');
        if (url.pathname === '/lesson.html') {
            const p = (name) => url.searchParams.get(name) ?? '';
            response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
            return response.end(`<!DOCTYPE html><html lang="cs"><meta charset="utf-8"><title>Lekce</title><body style="margin:0">
                <h1>Odraz světla</h1><a id="intro" href="#intro">Úvod</a><div style="height:${p('above')}px"></div>
                <iframe id="frame" src="${p('src')}" width="${p('w')}" height="${p('h')}" allow="${p('allow')}" onload="this.dataset.loaded = 1"></iframe>
                <div style="height:1500px"></div></body></html>`);
        }
        response.writeHead(200, { 'Content-Type': `text/html; charset=${url.searchParams.get('charset') ?? 'utf-8'}`,
                                  ...(url.searchParams.has('policy') ? { 'Content-Security-Policy': "default-src 'self'" } : {}) });
        response.end(page);
    });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    const port = server.address().port;
    try {
        await run((host, path) => `http://${host}:${port}${path}`);
    } finally {
        server.close();
    }
}
// The framed program, read from the lesson page (same origin only): `fn`
// runs in the lesson with the frame's document as its `document`.
const inFrame = (page, fn, arg) => page.evaluate(([body, a]) => new Function('document', 'arg', `return (${body})(arg)`)(
    document.getElementById('frame').contentDocument, a), [fn.toString(), arg]);

// Each row: where the frame comes from, the frame's size and how far down
// the lesson, what is done, and what must hold afterwards. Full screen is
// refused as a cross-origin frame without allowfullscreen refuses it.
const LESSON = [
    ['a frame from the same origin takes neither the focus nor the scroll', '127.0.0.1', [640, 480, 1200], []],
    ['nor one from another origin', 'localhost', [640, 480, 1200], []],
    // By keys, as a keyboard user comes into the frame from the lesson's link.
    ['full screen refused with a note', '127.0.0.1', [640, 480, 0, "fullscreen 'none'"], ['focus:intro', 'key:Tab', 'key:f'],
     'note'],
    ['Shift+Tab leaves the frame during a press', '127.0.0.1', [640, 480, 0],
     ['slowdown:5', 'focus:intro', 'key:Tab', 'key:Enter', 'key:Shift+Tab'], 'left', 'WebKit\'s driver sends no Tab into a busy frame'],
];
test('in a lesson\'s frame: no focus taken, no scroll, full screen refused in words, Tab leaves', (t) => school(t, async (at) => {
    for (const [name, host, [w, h, above, allow = ''], actions, check, notInWebKit] of LESSON) {
        await t.test(name, { skip: ENGINE === 'webkit' && notInWebKit }, async () => {
            const src = encodeURIComponent(at(host, '/zrcadlo.html'));
            const query = `src=${src}&w=${w}&h=${h}&above=${above}&allow=${encodeURIComponent(allow)}`;
            const page = await engine.open(at('127.0.0.1', `/lesson.html?${query}`),
                                           { width: 1024, height: 768 });
            // Loaded: its script has run, and with it anything it does at start.
            await page.waitFor(() => document.getElementById('frame')?.dataset.loaded
                && !document.getElementById('frame').contentDocument?.getElementById('Zrcadlo')?.classList.contains('loading'));
            for (const action of actions) {
                const [verb, what] = action.split(':');
                if (verb === 'slowdown')
                    await inFrame(page, (v) => { document.getElementById('nSpomaleni').value = v; }, what);
                else if (verb === 'focus')
                    await page.evaluate((id) => document.getElementById(id).focus(), what);
                else
                    await page.key(what);
            }
            const got = await page.evaluate(() => ({ scroll: scrollY, focus: document.activeElement.id || document.activeElement.localName }));
            if (!check) // the lesson's top shown, its focus where it was
                assert.deepEqual(got, { scroll: 0, focus: 'body' });
            if (check === 'note')
                assert.deepEqual(await inFrame(page, () => [document.getElementById('note').textContent.includes('nedovoluje'),
                                                          document.getElementById('picture').hasAttribute('title'),
                                                          !!document.fullscreenElement]), [true, false, false]);
            if (check === 'left') { // to the lesson's link before the frame, the press still running
                await page.waitFor(() => document.activeElement.id === 'intro', undefined, 5).catch(() => {});
                assert.deepEqual([await page.evaluate(() => document.activeElement.id),
                                  await inFrame(page, () => !document.getElementById('busy').hidden)], ['intro', true]);
            }
            assert.deepEqual(page.errors, []);
            await page.close();
        });
    }
}));

// A student who clicked in the frame during a press, then went on in the
// lesson: what was held still acts, but the lesson stays where the
// student took it, and so does its focus.
test('in a lesson\'s frame, what waited for a press acts without pulling the lesson back',
     { skip: ENGINE === 'webkit' && 'WebKit\'s driver sends no Tab into a busy frame' }, (t) => school(t, async (at) => {
    const src = encodeURIComponent(at('127.0.0.1', '/zrcadlo.html'));
    const page = await engine.open(at('127.0.0.1', `/lesson.html?src=${src}&w=640&h=480&above=1200`), { width: 1024, height: 768 });
    const frameReady = () => document.getElementById('frame')?.dataset.loaded
        && !document.getElementById('frame').contentDocument?.getElementById('Zrcadlo')?.classList.contains('loading');
    await page.waitFor(frameReady);
    await inFrame(page, () => { document.getElementById('nSpomaleni').value = '5'; });
    await page.evaluate(() => document.getElementById('frame').scrollIntoView());
    // A control's point in the lesson's viewport: 6 pixels in, halfway down.
    const point = (id) => page.evaluate((name) => {
        const frame = document.getElementById('frame'), f = frame.getBoundingClientRect();
        const r = frame.contentDocument.getElementById(name).getBoundingClientRect();
        return [f.left + frame.clientLeft + r.left + 6, f.top + frame.clientTop + r.top + r.height / 2];
    }, id);
    const busy = () => page.evaluate(() => !document.getElementById('frame').contentDocument.getElementById('busy').hidden);
    await page.pointer([await point('cmdStart')]);
    await page.waitFor(() => !document.getElementById('frame').contentDocument.getElementById('busy').hidden);
    await page.pointer([await point('op250')]);
    await page.key('Tab');
    await page.evaluate(() => { scrollTo(0, 0); document.getElementById('intro').focus(); });
    assert.ok(await busy(), 'the press still ran');
    await page.waitFor(() => document.getElementById('frame').contentDocument.getElementById('busy').hidden);
    const got = await page.evaluate(() => ({ scroll: scrollY, focus: document.activeElement.id,
                                             chosen: document.getElementById('frame').contentDocument
                                                 .getElementById('op250').getAttribute('aria-checked') }));
    assert.deepEqual(got, { scroll: 0, focus: 'intro', chosen: 'true' });
    assert.deepEqual(page.errors, []);
    await page.close();
}));

// Each row: what the server adds, and what the page shows.
const SERVERS = [['a charset header of the 1990s', '?charset=windows-1250', 'Kmitočet světla'],
                 ['a policy that blocks inline script and style', '?policy', /Zrcadlo se nemůže spustit.*správce serveru/]];
test('on a school\'s server: its charset header read past, its blocking policy said in words', (t) => school(t, async (at) => {
    for (const [name, query, want] of SERVERS) {
        await t.test(name, async () => {
            const page = await engine.open(at('127.0.0.1', '/zrcadlo.html' + query));
            const shown = await page.waitFor(() => {
                const blocked = document.getElementById('blocked');
                return blocked && getComputedStyle(blocked).display !== 'none' ? blocked.textContent
                    : !document.getElementById('Zrcadlo')?.classList.contains('loading')
                      && document.querySelector('#frmKmitocet legend').textContent;
            });
            assert.match(shown, want instanceof RegExp ? want : new RegExp(`^${want}$`));
            await page.close();
        });
    }
}));

test('printed from a small lesson frame, the whole window is on the paper', { skip: ENGINE === 'webkit' && 'WebKit\'s driver cannot print' },
     (t) => school(t, async (at) => {
    const src = encodeURIComponent(at('127.0.0.1', '/zrcadlo.html'));
    const page = await engine.open(at('127.0.0.1', `/lesson.html?src=${src}&w=480&h=360&above=0`), { width: 1024, height: 768 });
    await page.waitFor(() => document.getElementById('frame')?.dataset.loaded
        && !document.getElementById('frame').contentDocument.getElementById('Zrcadlo').classList.contains('loading'));
    await inFrame(page, () => {
        document.getElementById('nSpomaleni').value = '0';
        document.getElementById('cmdStart').click();
    });
    await page.waitFor(() => document.getElementById('frame').contentDocument.getElementById('busy').hidden);
    const pdf = join(scratch, 'lesson.pdf');
    await page.print(pdf);
    execFileSync('pdftoppm', ['-r', '96', '-singlefile', pdf, join(scratch, 'lesson')]);
    const paper = readPpm(join(scratch, 'lesson.ppm'));
    let green = 0;
    for (let i = 0; i < paper.width * paper.height; i++) {
        const [r, g, b] = paper.rgb(i);
        green += g > 160 && r < 96 && b < 96;
    }
    // The green resultant stands in the right part of the window, cut off before.
    assert.ok(green > 20, `${green} green pixels`);
    await page.close();
}));
