// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presshost.h"
#include "sweep.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// The sum heard. Each element sounds a short tone whose pitch follows its
// path length (low for the shortest, two octaves higher for the longest),
// so the time graph is heard as a line that falls and rises again. Under
// them the running sum: the arrows drawn so far added as tones of one
// pitch with their own phases, literally, so that its loudness is the
// chain's length; at the end the resultant's tone is held. Mono 16-bit
// samples, deterministic, every tone's edges smoothed, never clipping.
namespace Sonification {

inline constexpr int SampleRate = 48000;
inline constexpr double LowestHz = 220;  // the shortest path
inline constexpr double HighestHz = 880; // the longest path
inline constexpr double SumHz = 110;     // the arrows' common tone
inline constexpr double ElementSeconds = 0.12;
inline constexpr double EdgeSeconds = 0.005;
inline constexpr double HeldSeconds = 1.0;
// Together at most this share of full scale.
inline constexpr double ElementLevel = 0.35;
inline constexpr double SumLevel = 0.45;

using Samples = std::vector<std::int16_t>;

// The tone's pitch for element `index` (0-based) of a press.
double pitch(const std::vector<ElementTrace> &traces, std::size_t index);
// A whole press, element `k` sounding `k` pauses after the first.
Samples press(const std::vector<ElementTrace> &traces, std::chrono::nanoseconds pause);
// The press that these settings will draw, and its pace: read where the
// settings live, so that the samples can be made elsewhere.
struct Plan
{
    std::vector<ElementTrace> traces;
    std::chrono::nanoseconds pause;
};
Plan plan(const PressHost &settings);
// That press heard ahead of it, at the pace of its slowdown: a front end
// starts it with the press.
Samples ahead(const PressHost &settings);
// One element, as the explorer selects it: its tone over the sum of the
// arrows up to it.
Samples element(const std::vector<ElementTrace> &traces, std::size_t index);
// The samples as a WAV file's bytes.
std::string wav(const Samples &samples);

} // namespace Sonification
