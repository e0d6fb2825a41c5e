// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sonification.h"

#include "pacer.h"
#include "press.h"
#include "recording.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace Sonification {

namespace {

constexpr double Pi = 3.14159265358979323846;
// The largest positive 16-bit sample.
constexpr double FullScale = 32767;
// Every this many samples, the carrier is recomputed from the sample number instead of being
// turned by multiplication.
constexpr std::size_t ExactEvery = 4096;

std::size_t samplesOf(double seconds)
{
    // Seconds are rounded to the nearest whole sample.
    return std::size_t(std::lround(seconds * SampleRate));
}

// A raised cosine over the first and the last EdgeSeconds: no click.
double edge(std::size_t n, std::size_t length)
{
    const double ramp = double(samplesOf(EdgeSeconds));
    // from is the sample's distance to the nearer end of the tone: n from the start, length - 1 -
    // n from the end.
    const double from = std::min(double(n), double(length - 1 - std::min(n, length - 1)));
    // Inside the ramp the gain rises as a half cosine from 0 at the very end sample to 1 at ramp
    // samples in.
    return from >= ramp ? 1.0 : 0.5 - 0.5 * std::cos(Pi * from / ramp);
}

// The arrows' sum as a phasor, its loudest value, for a gain that keeps
// the longest chain at SumLevel.
double loudest(const std::vector<ElementTrace> &traces)
{
    std::complex<double> sum;
    double most = 0;
    for (const ElementTrace &e : traces)
        most = std::max(most, std::abs(sum += std::polar(1.0, e.angle)));
    return most > 0 ? most : 1;
}

struct Mix
{
    std::vector<double> out;
    void tone(std::size_t at, std::size_t length, double hz, double level)
    {
        // The buffer grows to fit the tone, which is added to whatever is already there.
        out.resize(std::max(out.size(), at + length));
        for (std::size_t n = 0; n < length; ++n)
            out[at + n] += level * edge(n, length) * std::sin(2 * Pi * hz * double(n) / SampleRate);
    }
    // The arrows' common tone: sum(j) sin(wt + phase j), each arrow faded
    // in over EdgeSeconds where it joins, the whole faded out at the end.
    void sum(const std::vector<ElementTrace> &traces, const std::vector<std::size_t> &joins, std::size_t end, double gain)
    {
        out.resize(std::max(out.size(), end));
        // Nothing sounds before the first arrow joins. No joins at all gives start = end, so the
        // loop does not run.
        const std::size_t ramp = samplesOf(EdgeSeconds), start = joins.empty() ? end : joins.front();
        std::complex<double> settled;
        std::size_t next = 0;
        // The common tone turned a sample at a time, set exactly again now
        // and then so that no error adds up.
        const std::complex<double> turn = std::polar(1.0, 2 * Pi * SumHz / SampleRate);
        std::complex<double> carrier;
        for (std::size_t n = start; n < end; ++n) {
            // The carrier is exact at start and at every ExactEvery samples after it; in between
            // it is turned one sample at a time.
            carrier = (n - start) % ExactEvery == 0 ? std::polar(1.0, 2 * Pi * SumHz * double(n) / SampleRate) : carrier * turn;
            std::complex<double> now = settled;
            // Arrows from next on whose join has passed are still fading in and are added with
            // their partial weight. settled holds the arrows already fully in.
            for (std::size_t j = next; j < joins.size() && joins[j] <= n; ++j) {
                const double in = std::min(1.0, double(n - joins[j]) / double(ramp));
                now += (0.5 - 0.5 * std::cos(Pi * in)) * std::polar(1.0, traces[j].angle);
                // next moves only over a contiguous run of finished arrows, which keeps settled
                // equal to the sum of traces before next. This relies on joins not decreasing.
                if (in >= 1.0 && j == next) {
                    settled += std::polar(1.0, traces[j].angle);
                    ++next;
                }
            }
            // imag(carrier * now) equals the sum of sin(wt + phase) over the arrows, each weighted
            // by its fade-in.
            out[n] += gain * edge(n - start, end - start) * std::imag(carrier * now);
        }
    }
    Samples pcm() const
    {
        Samples samples(out.size());
        // Values are clipped to -1..1 before scaling, so an overloaded mix saturates rather than
        // wrapping.
        std::transform(out.begin(), out.end(), samples.begin(),
                       [](double v) { return std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * FullScale)); });
        return samples;
    }
};

// The settings of a window, read; its labels left alone.
class Reader : public PressHost
{
public:
    // Only settingText reaches the window. The label setters do nothing, so a silent run leaves
    // the window's labels where they are.
    explicit Reader(const PressHost &settings) : m_settings(settings) {}
    void setLabelLeft(ResultLabel, float) override {}
    void setLabelTop(ResultLabel, float) override {}
    void setLabelVisible(ResultLabel, bool) override {}
    std::string settingText(Setting setting) const override { return m_settings.settingText(setting); }

private:
    const PressHost &m_settings;
};

} // namespace

Plan plan(const PressHost &settings)
{
    Reader reader(settings);
    // A recording without a target, so the run draws nothing anywhere.
    Recording nowhere;
    Press press(nowhere, reader);
    // Steps run back to back until the press reports the labels shown, without waiting out any
    // pause.
    while (press.step()) {
    }
    // The pause is read from the Spomaleni setting's text at the time of the call.
    return {press.traces(), Pacer::pauseFor(settings.settingText(Setting::Spomaleni))};
}

Samples ahead(const PressHost &settings)
{
    const Plan heard = plan(settings);
    return press(heard.traces, heard.pause);
}

double pitch(const std::vector<ElementTrace> &traces, std::size_t index)
{
    const auto [shortest, longest] = std::minmax_element(traces.begin(), traces.end(), [](const auto &a, const auto &b) {
        return a.pathLength < b.pathLength;
    });
    const double span = longest->pathLength - shortest->pathLength;
    // share runs from 0 for the shortest path to 1 for the longest. Equal paths give 0, so every
    // element sounds at LowestHz.
    const double share = span > 0 ? (traces[index].pathLength - shortest->pathLength) / span : 0;
    // Pitch rises geometrically with the path: share 0.5 gives the geometric mean of LowestHz and
    // HighestHz.
    return LowestHz * std::pow(HighestHz / LowestHz, share);
}

Samples press(const std::vector<ElementTrace> &traces, std::chrono::nanoseconds pause)
{
    if (traces.empty())
        return {};
    const double step = std::chrono::duration<double>(pause).count();
    // Each element's tone lasts 0.8 of a step, but at least four edge ramps and at most
    // ElementSeconds.
    const std::size_t length = samplesOf(std::min(ElementSeconds, std::max(EdgeSeconds * 4, step * 0.8)));
    Mix mix;
    std::vector<std::size_t> joins;
    for (std::size_t k = 0; k < traces.size(); ++k) {
        // Element k joins k pauses after the first, so tones and arrows keep the press's pace.
        joins.push_back(samplesOf(double(k) * step));
        mix.tone(joins.back(), length, pitch(traces, k), ElementLevel);
    }
    // The sum sounds until the last element's tone or step is over, whichever is longer, then
    // HeldSeconds more.
    const std::size_t end = joins.back() + std::max(length, samplesOf(step)) + samplesOf(HeldSeconds);
    // Dividing by the loudest partial sum keeps the sum at most SumLevel at any point of the
    // press.
    mix.sum(traces, joins, end, SumLevel / loudest(traces));
    return mix.pcm();
}

Samples element(const std::vector<ElementTrace> &traces, std::size_t index)
{
    // The prefix up to and including index; index must be less than traces.size().
    const std::vector<ElementTrace> upTo(traces.begin(), traces.begin() + std::ptrdiff_t(index + 1));
    Mix mix;
    const std::size_t length = samplesOf(ElementSeconds * 3);
    mix.tone(0, length, pitch(traces, index), ElementLevel);
    // The chain so far at once, as loud against the whole press's loudest.
    std::vector<std::size_t> joins(upTo.size(), 0);
    mix.sum(upTo, joins, length, SumLevel / loudest(traces));
    return mix.pcm();
}

std::string wav(const Samples &samples)
{
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += char((value >> (8 * i)) & 0xFF);
    };
    const std::uint32_t data = std::uint32_t(samples.size() * 2);
    bytes += "RIFF";
    // The RIFF size counts what follows it: "WAVE", the 24-byte fmt chunk and the 8-byte data
    // header make 36, plus the data.
    put(36 + data, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(SampleRate, 4);
    // Byte rate and block align for mono 16-bit samples: two bytes per sample.
    put(SampleRate * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(data, 4);
    for (std::int16_t s : samples)
        put(std::uint16_t(s), 2);
    return bytes;
}

} // namespace Sonification
