// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

// The press and the explorer heard, as data: what the samples say, measured as a listener's
// ear would (the strongest pitch in each element's tone, the loudness of
// the arrows' common tone), against the picture's own numbers.

#include "pacer.h"
#include "press.h"
#include "recordinghost.h"
#include "sonification.h"

#include <QtTest>

#include <cmath>
#include <complex>
#include <numeric>

namespace {

// The strength of one frequency over a stretch of samples.
double strength(const Sonification::Samples &s, std::size_t from, std::size_t length, double hz)
{
    std::complex<double> sum;
    for (std::size_t n = from; n < from + length && n < s.size(); ++n)
        sum += double(s[n]) * std::polar(1.0, -2 * M_PI * hz * double(n) / Sonification::SampleRate);
    return std::abs(sum) / double(length);
}

double correlation(const std::vector<double> &a, const std::vector<double> &b)
{
    const auto mean = [](const std::vector<double> &v) { return std::accumulate(v.begin(), v.end(), 0.0) / double(v.size()); };
    const double ma = mean(a), mb = mean(b);
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return ab / std::sqrt(aa * bb);
}

std::vector<ElementTrace> traces(const QString &posun, const QString &kmitocet)
{
    RecordingHost host;
    host.texts[Setting::Posun] = posun;
    host.texts[Setting::Kmitocet] = kmitocet;
    Press press(host, host);
    while (press.step()) {
    }
    return press.traces();
}

} // namespace

class TestSound : public QObject
{
    Q_OBJECT

private slots:
    void press_data();
    void press();
};

void TestSound::press_data()
{
    QTest::addColumn<QString>("posun");
    QTest::addColumn<QString>("kmitocet");
    QTest::addColumn<QString>("slowdown");
    QTest::newRow("0/1 at 5") << "0" << "1" << "5";
    QTest::newRow("0/2 at 5") << "0" << "2" << "5";
    QTest::newRow("250/1 at 5") << "250" << "1" << "5";
    QTest::newRow("250/2 at 5") << "250" << "2" << "5";
    QTest::newRow("0/1 at 1, a quick sweep") << "0" << "1" << "1";
}

void TestSound::press()
{
    QFETCH(QString, posun);
    QFETCH(QString, kmitocet);
    QFETCH(QString, slowdown);
    const std::vector<ElementTrace> drawn = traces(posun, kmitocet);
    const auto pause = Pacer::pauseFor(slowdown.toStdString());
    const Sonification::Samples s = Sonification::press(drawn, pause);
    const std::size_t step = std::size_t(std::chrono::duration<double>(pause).count() * Sonification::SampleRate);
    const std::size_t tone = std::min(std::size_t(Sonification::ElementSeconds * Sonification::SampleRate), step * 4 / 5);

    // Never clipping, no click at any tone's edge: no jump between two
    // samples beyond what the highest tone and the sum make together.
    int loudest = 0, jump = 0;
    for (std::size_t n = 1; n < s.size(); ++n) {
        loudest = std::max(loudest, std::abs(int(s[n])));
        jump = std::max(jump, std::abs(int(s[n]) - int(s[n - 1])));
    }
    QVERIFY2(loudest < 0.85 * 32767, qPrintable(QString::number(loudest)));
    QVERIFY2(jump < 2500, qPrintable(QString::number(jump)));
    // The resultant held after the last element.
    QVERIFY(s.size() >= drawn.size() * step + std::size_t(Sonification::HeldSeconds * Sonification::SampleRate));
    if (slowdown == "1")
        return;

    // Each element's tone: its strongest pitch on a fine scale, against
    // its path length; the track falls to the least-time element and rises.
    std::vector<double> heard, lengths, sum, chain, explored;
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        // Coarsely over the whole range, then finely around the best.
        double best = 0, at = 0;
        const auto search = [&](double from, double to, double by) {
            for (double hz = from; hz <= to; hz += by)
                if (const double v = strength(s, k * step, tone, hz); v > best)
                    best = v, at = hz;
        };
        search(200, 900, 5);
        search(at - 5, at + 5, 1);
        heard.push_back(at);
        lengths.push_back(drawn[k].pathLength);
        // The arrows' tone just before the next element: the chain so far.
        const std::size_t periods = std::size_t(Sonification::SampleRate / Sonification::SumHz) * 10;
        sum.push_back(strength(s, (k + 1) * step - periods, periods, Sonification::SumHz));
        chain.push_back(std::hypot(drawn[k].chainEndX - drawn[0].chainX, drawn[k].chainEndY - drawn[0].chainY));
        // The explorer's element: its tone over the chain up to it.
        const Sonification::Samples e = Sonification::element(drawn, k);
        QVERIFY(strength(e, e.size() / 4, periods, Sonification::pitch(drawn, k)) > 1000);
        explored.push_back(strength(e, e.size() / 4, periods, Sonification::SumHz));
    }
    // Never lower where longer.
    for (std::size_t i = 0; i < heard.size(); ++i)
        for (std::size_t j = 0; j < heard.size(); ++j)
            QVERIFY(lengths[i] + 0.5 > lengths[j] || heard[i] <= heard[j]);
    QVERIFY(*std::max_element(heard.begin(), heard.end()) > 2 * *std::min_element(heard.begin(), heard.end()));
    const auto lowest = std::min_element(heard.begin(), heard.end()) - heard.begin();
    QCOMPARE(drawn[std::size_t(lowest)].pathLength, *std::min_element(lengths.begin(), lengths.end()));
    QVERIFY2(correlation(sum, chain) > 0.99, qPrintable(QString::number(correlation(sum, chain))));
    QVERIFY2(correlation(explored, chain) > 0.99, qPrintable(QString::number(correlation(explored, chain))));

    // The same bytes every time, as a WAV file of 48 kHz, 16 bits, mono.
    const std::string wav = Sonification::wav(s);
    QCOMPARE(wav, Sonification::wav(Sonification::press(traces(posun, kmitocet), pause)));
    QCOMPARE(QByteArray::fromStdString(wav.substr(0, 4)), QByteArray("RIFF"));
    QCOMPARE(wav.size(), 44 + 2 * s.size());
}

QTEST_APPLESS_MAIN(TestSound)
#include "tst_sound.moc"
