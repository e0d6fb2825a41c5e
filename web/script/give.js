// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

// ---- The picture given away --------------------------------------------

// As on the desktop: Ctrl+C copies the picture as PNG, Ctrl+S saves it as
// SVG (with Shift, as PNG), both from the core's SVG, the desktop's bytes
// for the same press. What happened is said in the page's note; where the
// browser does not allow it (an old one, a frame without the permission),
// the note says so.
const SAVED_AS = (name) => `Uloženo do stažených souborů jako ${name}.`;

// Whether the key was one of them; if so it has been done.
function giveKey(event) {
    if (!(event.ctrlKey || event.metaKey) || event.altKey)
        return false;
    const letter = event.key.toLowerCase();
    if (letter === 'c')
        copyPicture();
    else if (letter === 's')
        savePicture(event.shiftKey ? 'png' : 'svg');
    else
        return false;
    return true;
}

const pictureSvg = () => core.UTF8ToString(core._zrcadlo_svg(frontHandle));

// The SVG drawn at the size the picture is seen (never below the design's),
// as a PNG.
async function picturePng() {
    const image = new Image();
    image.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(pictureSvg());
    await image.decode();
    const scale = Math.max(1, $('picture').width / FIELD_WIDTH);
    const canvas = document.createElement('canvas');
    canvas.width = Math.round(FIELD_WIDTH * scale);
    canvas.height = Math.round(FIELD_HEIGHT * scale);
    canvas.getContext('2d').drawImage(image, 0, 0, canvas.width, canvas.height);
    return new Promise((resolve, reject) => canvas.toBlob((blob) => (blob ? resolve(blob) : reject()), 'image/png'));
}

function copyPicture() {
    if (!navigator.clipboard?.write || typeof ClipboardItem === 'undefined')
        return note('Obrázek nelze zkopírovat: tento prohlížeč to stránce nedovolí.');
    // The item at once, its picture to come: the browser still counts the
    // key as the user's.
    navigator.clipboard.write([new ClipboardItem({ 'image/png': picturePng() })]).then(
        () => note('Obrázek zkopírován.'),
        () => note('Obrázek se nepodařilo zkopírovat: prohlížeč to tu nedovolil.'));
}

function savePicture(type) {
    const name = 'zrcadlo.' + type;
    const download = (blob) => {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = name;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
        note(SAVED_AS(name));
    };
    if (type === 'svg')
        download(new Blob([pictureSvg()], { type: 'image/svg+xml' }));
    else
        picturePng().then(download, () => note('Obrázek PNG se nepodařilo vytvořit.'));
}
