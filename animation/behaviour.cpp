// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "behaviour.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Keeps the window state every front end shows: the three setting texts, the chosen options, the
// slowdown, the result labels' places and the sound switch, with each label starting from its
// place and visibility in the design table. Handlers named after controls write the texts.
// select() and click() decide whether an option's handler runs, check() keeps at most one option
// of a pair chosen, and choose() applies parsed start settings through the same paths. Changes a
// front end shows raise m_revision so that it can redraw only when that number moves. Changes the
// user did not choose are left in m_said for takeSaid().
Behaviour::Behaviour()
{
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        const Design::Control &c = Design::control(Design::ResultLabelNames[i]);
        m_labels[i] = {c.rect.x, c.rect.y, c.visible};
    }
}

void Behaviour::Form_Load()
{
    // With no option chosen yet, selecting Op0 runs op0_Click, which in turn selects Op1. A repeat
    // call with Op0 already chosen runs neither handler.
    select(Option::Op0);
    m_said.clear();
    setText(Setting::Posun, std::string("0"));
    setText(Setting::Kmitocet, std::string("1"));
    setText(Setting::Spomaleni, std::to_string(Design::SlowdownStart));
    hideResultLabels();
    ++m_revision;
}

void Behaviour::op0_Click()
{
    setText(Setting::Posun, "0");
    // Read before Op1 is selected: only a switch from 2 back to 1 is announced. With 1 already
    // chosen, select() changes nothing.
    const bool frequencyBack = !chosen(Option::Op1) && chosen(Option::Op2);
    select(Option::Op1);
    hideResultLabels();
    if (frequencyBack)
        m_said = "Kmitočet se vrátil na 1.";
}

void Behaviour::op250_Click()
{
    setText(Setting::Posun, "250");
    hideResultLabels();
}

void Behaviour::op1_Click()
{
    setText(Setting::Kmitocet, "1");
    hideResultLabels();
}

void Behaviour::op2_Click()
{
    setText(Setting::Kmitocet, "2");
    hideResultLabels();
}

void Behaviour::HScroll1_Change()
{
    setText(Setting::Spomaleni, std::to_string(m_slowdown));
}

void Behaviour::select(Option option)
{
    if (chosen(option))
        return;
    check(option);
    runHandler(option);
}

void Behaviour::click(Option option)
{
    if (chosen(option))
        runHandler(option);
    else
        select(option);
}

void Behaviour::setSlowdown(int value)
{
    // A value of 25 becomes 20, and 0 becomes 1. An unchanged value leaves the revision and the
    // store as they are.
    value = std::clamp(value, Design::SlowdownMin, Design::SlowdownMax);
    if (value == m_slowdown)
        return;
    m_slowdown = value;
    ++m_revision;
    HScroll1_Change();
}

void Behaviour::choose(const StartSettings::Parsed &settings)
{
    // Any shift other than "250" selects Op0. The shift goes first, so that a link with frequency
    // 2 ends with Op2 even after Op0 has brought the frequency back to 1.
    if (settings.posun)
        select(*settings.posun == "250" ? Option::Op250 : Option::Op0);
    if (settings.kmitocet)
        select(*settings.kmitocet == "2" ? Option::Op2 : Option::Op1);
    if (settings.zpomaleni)
        setSlowdown(*settings.zpomaleni);
    if (settings.zvuk)
        setSound(*settings.zvuk);
}

void Behaviour::setText(Setting setting, std::string text)
{
    std::string &stored = m_store[std::size_t(setting)];
    if (stored == text)
        return;
    stored = std::move(text);
    ++m_revision;
}

bool Behaviour::tabStop(Option option) const
{
    return chosen(option) || !chosen(partner(option));
}

// Flipping the lowest bit of the index pairs Op0 with Op250 and Op1 with Op2: index 2 ^ 1 gives 3.
Behaviour::Option Behaviour::partner(Option option)
{
    // Options stand in pairs, a group each.
    return Option(index(option) ^ 1U);
}

const Behaviour::Option *Behaviour::named(std::string_view name)
{
    const auto it = std::find_if(AllOptions.begin(), AllOptions.end(),
                                 [name](Option o) { return design(o).name == name; });
    return it == AllOptions.end() ? nullptr : &*it;
}

std::string Behaviour::address() const
{
    // atoi gives 0 for a text that does not start with a number.
    const auto number = [this](Setting s) { return std::atoi(text(s).c_str()); };
    return StartSettings::toQuery(number(Setting::Posun), number(Setting::Kmitocet), number(Setting::Spomaleni))
           + (m_sound ? "&zvuk=1" : "");
}

void Behaviour::setSound(bool on)
{
    if (on == m_sound)
        return;
    m_sound = on;
    m_said = on ? "Zvuk zapnut." : "Zvuk vypnut.";
    ++m_revision;
}

void Behaviour::setLabelLeft(ResultLabel label, float left)
{
    // Flooring sends 12.5 to 12 and -0.5 to -1, so a half pixel always goes to the pixel on its
    // left or above.
    m_labels[std::size_t(label)].left = int(std::floor(left));
    ++m_revision;
}

void Behaviour::setLabelTop(ResultLabel label, float top)
{
    m_labels[std::size_t(label)].top = int(std::floor(top));
    ++m_revision;
}

void Behaviour::setLabelVisible(ResultLabel label, bool visible)
{
    m_labels[std::size_t(label)].visible = visible;
    ++m_revision;
}

void Behaviour::hideResultLabels()
{
    for (ResultLabel label : ResultLabels)
        setLabelVisible(label, false);
}

void Behaviour::check(Option option)
{
    m_chosen[index(option)] = true;
    m_chosen[index(partner(option))] = false;
    ++m_revision;
}

void Behaviour::runHandler(Option option)
{
    switch (option) {
    case Option::Op0: op0_Click(); break;
    case Option::Op250: op250_Click(); break;
    case Option::Op1: op1_Click(); break;
    case Option::Op2: op2_Click(); break;
    }
}
