// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "design.h"
#include "presshost.h"
#include "startsettings.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

// The window's behaviour, written once for every front end: the settings
// store (three texts), the handlers named after their controls and events,
// the option rules, and the result labels' places and visibility. A front
// end turns its native input into these calls and shows the state they
// leave; a press reads and writes the same state as its host.
class Behaviour : public PressHost
{
public:
    // The options in the order of Design::Options.
    enum class Option { Op0, Op250, Op1, Op2 };
    static constexpr std::array<Option, 4> AllOptions{Option::Op0, Option::Op250, Option::Op1, Option::Op2};
    // A result label's place in design pixels, and whether it shows.
    struct Label
    {
        int left = 0;
        int top = 0;
        bool visible = false;
    };

    Behaviour();

    // Handlers, named after their control and event.
    void Form_Load();
    void op0_Click();
    void op250_Click();
    void op1_Click();
    void op2_Click();
    void HScroll1_Change();

    // An option chosen from code, by an arrow key or by the focus coming
    // to it: its handler runs, unless it is chosen already.
    void select(Option option);
    // A click or the space bar: on the chosen option its handler runs
    // again, so that a click on "0" always brings the frequency back to 1.
    void click(Option option);
    // The scroll bar moved to a value (kept within its range): its handler
    // runs when the value changes.
    void setSlowdown(int value);
    // The settings of a teacher's link or options, chosen as a user would:
    // the shift first, since "0" brings the frequency back to 1.
    void choose(const StartSettings::Parsed &settings);
    // A text written straight into the store, as into a hidden text box.
    void setText(Setting setting, std::string text);

    bool chosen(Option option) const { return m_chosen[index(option)]; }
    // Only the chosen option of a group takes Tab; with none chosen, both.
    bool tabStop(Option option) const;
    // The other option of the same group.
    static Option partner(Option option);
    static const Design::Option &design(Option option) { return Design::Options[index(option)]; }
    // The option of that control name, if it is one.
    static const Option *named(std::string_view name);
    int slowdown() const { return m_slowdown; }
    const std::string &text(Setting setting) const { return m_store[std::size_t(setting)]; }
    const Label &label(ResultLabel label) const { return m_labels[std::size_t(label)]; }
    // A teacher's link to the settings as they stand.
    std::string address() const;
    // Goes up with every change of what a front end shows.
    unsigned revision() const { return m_revision; }
    // What a handler changed that the user did not choose, to be said
    // once ("Kmitočet se vrátil na 1."); empty when nothing.
    std::string takeSaid() { return std::exchange(m_said, {}); }
    // The sound of a press and of the explorer: off until switched on (the
    // key Z, a link's zvuk=1, --zvuk); a switch is said.
    bool sound() const { return m_sound; }
    void setSound(bool on);

    // PressHost: half pixels go to the pixel that contains them.
    void setLabelLeft(ResultLabel label, float left) override;
    void setLabelTop(ResultLabel label, float top) override;
    void setLabelVisible(ResultLabel label, bool visible) override;
    std::string settingText(Setting setting) const override { return text(setting); }

private:
    static std::size_t index(Option option) { return std::size_t(option); }
    void hideResultLabels();
    void runHandler(Option option);
    void check(Option option);

    std::array<std::string, 3> m_store;
    std::array<bool, 4> m_chosen{};
    int m_slowdown = Design::SlowdownStart;
    std::array<Label, 5> m_labels;
    unsigned m_revision = 0;
    std::string m_said;
    bool m_sound = false;
};
