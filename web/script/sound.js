// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

// ---- The sum heard -------------------------------------------------------

// Off until the key Z or a link's zvuk=1. The core computes the samples;
// the page plays them through Web Audio. The audio context is made and
// woken within the user's own key or click, as browsers' autoplay rules
// ask; with the sound off none is made.
const NO_SOUND = 'Zvuk nelze přehrát: prohlížeč to stránce nedovolil. Zrcadlo pokračuje bez zvuku.';
let audio = null;   // the page's audio context, from the first sound on
let playing = null; // the sound playing now

// Whether the key was Z; if so the sound has been switched and it is said.
function soundKey(event) {
    if ((event.key !== 'z' && event.key !== 'Z') || event.ctrlKey || event.altKey || event.metaKey)
        return false;
    core._zrcadlo_set_sound(frontHandle, core._zrcadlo_sound(frontHandle) ? 0 : 1);
    if (core._zrcadlo_sound(frontHandle))
        wakeAudio();
    else
        stopSound();
    const said = core.UTF8ToString(core._zrcadlo_take_said(frontHandle));
    if (said && document.activeElement !== $('picture'))
        $('announcer').textContent = said;
    followAddress();
    return true;
}

function wakeAudio() {
    try {
        if (!audio)
            audio = new AudioContext();
        audio.resume();
    } catch {
        audio = null;
        core._zrcadlo_set_sound(frontHandle, 0);
        core._zrcadlo_take_said(frontHandle);
        note(NO_SOUND);
    }
}

// The press the settings will draw (element 0), or the selected element.
function playSound(element = 0) {
    if (!core._zrcadlo_sound(frontHandle))
        return;
    wakeAudio();
    if (!audio)
        return;
    const count = core._zrcadlo_sound_samples(frontHandle, element);
    const samples = new Int16Array(core.HEAP16.buffer, core._zrcadlo_sound_data(frontHandle), count);
    const buffer = audio.createBuffer(1, Math.max(count, 1), core._zrcadlo_sample_rate());
    const channel = buffer.getChannelData(0);
    for (let i = 0; i < count; i++)
        channel[i] = samples[i] / 32768;
    stopSound();
    playing = audio.createBufferSource();
    playing.buffer = buffer;
    playing.connect(audio.destination);
    playing.start();
}

function stopSound() {
    try {
        playing?.stop();
    } catch {
        // Already over.
    }
    playing = null;
}
