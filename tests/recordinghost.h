// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture.h"
#include "pacer.h"
#include "press.h"
#include "presshost.h"
#include "recording.h"

#include <vector>

#include <QList>
#include <QMap>
#include <QString>

// A whole press recorded in order, drawing and the rest: the core's own
// recording of what it draws, with the drawing state in force at each
// operation, and among it what the press asks of its host: the labels,
// the settings read and the pauses asked for.
class RecordingHost : public Recording, public PressHost
{
public:
    enum class Kind { ScaleMode, DrawWidth, FillStyle, FillColor, Line, Circle, Left, Top, Visible, Read, Pause };
    struct Op
    {
        Kind kind;
        std::int16_t flags = 0;
        float a = 0, b = 0, c = 0, d = 0; // coordinates, radius or value
        std::uint32_t color = 0;          // a colour, or the state's new value
        ResultLabel label = ResultLabel::Radius;
        Setting setting = Setting::Posun;
        Pacer::Duration pause{};
        // The drawing state in force when it was made.
        int drawWidth = 1;
        int fillStyle = FillStyle::Transparent;
        std::uint32_t fillColor = 0;
    };

    RecordingHost() = default;
    explicit RecordingHost(Canvas &target) : Recording(target) {}

    QMap<Setting, QString> texts{{Setting::Posun, "0"}, {Setting::Kmitocet, "1"}, {Setting::Spomaleni, "1"}};

    const std::vector<Op> &operations() const { return m_log; }
    QList<Op> ops() const { return {m_log.begin(), m_log.end()}; }
    QList<Op> of(Kind kind) const;
    // A whole press, stepped to its end, its pauses recorded (it waits for none).
    void press();

    void setScaleMode(int mode) override { Recording::setScaleMode(mode), drawn(); }
    void setDrawWidth(int width) override { Recording::setDrawWidth(width), drawn(); }
    void setFillStyle(int style) override { Recording::setFillStyle(style), drawn(); }
    void setFillColor(std::uint32_t color) override { Recording::setFillColor(color), drawn(); }
    void line(std::int16_t flags, float x1, float y1, float x2, float y2, std::uint32_t color) override
    {
        Recording::line(flags, x1, y1, x2, y2, color), drawn();
    }
    void circle(std::int16_t flags, float x, float y, float radius, std::uint32_t color) override
    {
        Recording::circle(flags, x, y, radius, color), drawn();
    }

    void setLabelLeft(ResultLabel label, float left) override { note({Kind::Left, 0, left, 0, 0, 0, 0, label}); }
    void setLabelTop(ResultLabel label, float top) override { note({Kind::Top, 0, top, 0, 0, 0, 0, label}); }
    void setLabelVisible(ResultLabel label, bool visible) override
    {
        note({Kind::Visible, 0, visible ? 1.0f : 0.0f, 0, 0, 0, 0, label});
    }
    std::string settingText(Setting setting) const override;
    virtual void pause(std::chrono::nanoseconds length);

private:
    // The operation the recording has just made, into the log.
    void drawn();
    // An operation of the host's, stamped with the drawing state.
    void note(Op op);

    std::vector<Op> m_log;
};

// A press painted into a picture, its labels and settings recorded.
class PictureHost : public RecordingHost
{
public:
    explicit PictureHost(qreal dpr = 1.0) : RecordingHost(picture), picture(Picture::FieldSize, dpr) {}
    Picture picture;
};
