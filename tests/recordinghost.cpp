// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordinghost.h"

// Keeps only the operations of one kind, in the order they were recorded.
QList<RecordingHost::Op> RecordingHost::of(Kind kind) const
{
    QList<Op> out;
    for (const Op &op : operations())
        if (op.kind == kind)
            out << op;
    return out;
}

std::string RecordingHost::settingText(Setting setting) const
{
    // Reads are part of the record too, also from a const call.
    const_cast<RecordingHost *>(this)->note({Kind::Read, 0, 0, 0, 0, 0, 0, ResultLabel::Radius, setting});
    return texts.value(setting).toStdString();
}

void RecordingHost::pause(std::chrono::nanoseconds length)
{
    Op op{Kind::Pause};
    op.pause = length;
    note(op);
}

// Runs a whole press with this host on both sides: each pause is only recorded, not waited out, so
// the press ends at once.
void RecordingHost::press()
{
    Press press(*this, *this);
    while (const auto length = press.step())
        pause(*length);
}

// Copies the newest recorded drawing into the log, with its kind converted by number, so both
// kinds must keep the same order.
void RecordingHost::drawn()
{
    const Recording::Operation &o = Recording::operations().back();
    m_log.push_back({Kind(int(o.kind)), o.flags, o.a, o.b, o.c, o.d, o.color, ResultLabel::Radius, Setting::Posun, {},
                     o.drawWidth, o.fillStyle, o.fillColor});
}

// Stamps the current pen width and fill onto the operation before logging it.
void RecordingHost::note(Op op)
{
    op.drawWidth = drawWidth();
    op.fillStyle = fillStyle();
    op.fillColor = fillColor();
    m_log.push_back(op);
}
