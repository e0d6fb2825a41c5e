// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

// ---- The picture -------------------------------------------------------

// What the press draws, drawn again by the core sharp when the window's
// scale or the device pixel ratio changes (a resize, a zoom, paper), also
// mid-press.
class Picture {
    constructor(canvas) {
        this.canvas = canvas;
        this.context = canvas.getContext('2d', { alpha: false });
        this.ratio = 0;
        this.scale = 1;
    }

    // The backing store is the displayed size in device pixels.
    fit(scale = this.scale) {
        this.scale = scale;
        const ratio = (window.devicePixelRatio || 1) * scale;
        if (ratio === this.ratio)
            return;
        this.ratio = ratio;
        this.canvas.width = Math.round(FIELD_WIDTH * ratio);
        this.canvas.height = Math.round(FIELD_HEIGHT * ratio);
        const c = this.context;
        c.setTransform(this.canvas.width / FIELD_WIDTH, 0, 0, this.canvas.height / FIELD_HEIGHT, 0, 0);
        c.lineCap = 'round';
        c.lineJoin = 'round';
        this.repaint();
    }

    repaint() {
        this.context.fillStyle = GREY;
        this.context.fillRect(0, 0, FIELD_WIDTH, FIELD_HEIGHT);
        if (core)
            core._zrcadlo_redraw(frontHandle);
    }

    // A press leaves its own picture alone. Its band covers whole pixels
    // only at 1 : 1, so the last press's anti-aliased edges would show
    // through it at any other scale: the field starts empty instead, which
    // is what the band leaves where it is exact. (The core has started a
    // new recording.)
    begin() { this.repaint(); }

    static colour(rgb) { return '#' + (rgb >>> 0).toString(16).padStart(6, '0'); }

    // What the core hands over is ready to draw: ends at pixel centres, a
    // circle as the ring between two discs (a solid dot where it has no hole).
    paint(op) {
        const c = this.context;
        if (op.kind === 'line') {
            c.strokeStyle = Picture.colour(op.rgb);
            c.lineWidth = op.width;
            c.beginPath();
            c.moveTo(op.x1, op.y1);
            c.lineTo(op.x2, op.y2);
            c.stroke();
            return;
        }
        c.beginPath();
        c.arc(op.x, op.y, op.outer, 0, 2 * Math.PI);
        if (!op.filled && op.inner > 0)
            c.arc(op.x, op.y, op.inner, 0, 2 * Math.PI, true);
        c.fillStyle = Picture.colour(op.rgb);
        c.fill();
        if (op.filled && op.inner > 0) {
            c.beginPath();
            c.arc(op.x, op.y, op.inner, 0, 2 * Math.PI);
            c.fillStyle = Picture.colour(op.fillRgb);
            c.fill();
        }
    }
}

const picture = new Picture($('picture'));

// The window at the largest size that the viewport holds, centred, by the
// core's rule, from a phone to a projector; its controls and text scale as
// vectors, the picture is drawn again at the new size.
function fitWindow() {
    if (!core)
        return;
    const root = document.documentElement, message = $('linkMessage');
    // Below a link's message, while it stands.
    const above = message.hidden ? 0 : message.offsetHeight;
    core._zrcadlo_fit(frontHandle, root.clientWidth, root.clientHeight - above, window.devicePixelRatio || 1);
    const scale = core._zrcadlo_scale(frontHandle);
    win.style.setProperty('--scale', String(scale));
    win.style.setProperty('--left', core._zrcadlo_left(frontHandle) + 'px');
    win.style.setProperty('--top', core._zrcadlo_top(frontHandle) + above + 'px');
    picture.fit(scale);
}
// Viewport pixels per window CSS pixel, for input that comes in the former.
const windowScale = () => picture.scale;

// A zoom or a move to another screen changes the ratio; a rotation, full
// screen or a zoom the viewport.
(function watchRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
        fitWindow();
        watchRatio();
    }, { once: true });
})();
window.addEventListener('resize', fitWindow);
// Paper gets the picture at print resolution, the screen its own back.
const PRINT_SCALE = 2;
window.addEventListener('beforeprint', () => picture.fit(PRINT_SCALE));
window.addEventListener('afterprint', fitWindow);

// What the core asks of the page.
const front = {
    line(x1, y1, x2, y2, rgb, width) { picture.paint({ kind: 'line', x1, y1, x2, y2, rgb, width }); },
    circle(x, y, outer, inner, rgb, filled, fillRgb) {
        picture.paint({ kind: 'circle', x, y, outer, inner, rgb, filled, fillRgb });
    },
};
