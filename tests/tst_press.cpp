// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"
#include "colors.h"
#include "description.h"
#include "fit.h"
#include "pacer.h"
#include "press.h"
#include "recordinghost.h"
#include "recording.h"
#include "scene.h"
#include "startsettings.h"
#include "textnumber.h"

#include <QtTest>

#include <cmath>

using namespace std::chrono_literals;

using Kind = RecordingHost::Kind;
using Op = RecordingHost::Op;

namespace {

// One letter for each Kind, used to write a press as a string. The closing '?' is reached only for
// a value outside the listed enumerators.
char letter(Kind k)
{
    switch (k) {
    case Kind::ScaleMode: return 'S';
    case Kind::DrawWidth: return 'W';
    case Kind::FillStyle: return 'F';
    case Kind::FillColor: return 'C';
    case Kind::Line: return 'L';
    case Kind::Circle: return 'O';
    case Kind::Left: return 'X';
    case Kind::Top: return 'Y';
    case Kind::Visible: return 'V';
    case Kind::Read: return 'R';
    case Kind::Pause: return 'P';
    }
    return '?';
}

// Letters in the order the operations were logged.
QString signature(const RecordingHost &h)
{
    QString s;
    for (const Op &op : h.operations())
        s += QLatin1Char(letter(op.kind));
    return s;
}

// The order of a whole press, one letter an operation.
QString expectedSignature(bool readsFrequencyAtEnd, bool placesSoucet)
{
    // Setup: scale mode and width, the 520-row background band, three settings reads, then width,
    // fill colour, fill style and circle for the source, and fill colour, fill style and circle
    // for the detector. A final width change closes it, so the setup is 2 + 520 + 3 + 4 + 3 + 1 =
    // 533 operations.
    QString s = "SW" + QString(520, 'L') + "RRR" + "WCFO" + "CFO" + "W";
    // For each of the 30 segments, the mirror segment, then its mark.
    for (int i = 0; i < 30; ++i)
        s += "LO";
    // The chain-start circle, then the width for the sweep.
    s += "OW";
    // One element is 14 operations: six lines, two circles, four width changes, a slowdown read
    // and a pause.
    for (int i = 0; i < 30; ++i)
        s += "LLWOLWLLWOWLRP";
    // The ending: the marker, a width change, three lines (to the detector, to the source, and the
    // green resultant), then fill colour, fill style, and the detector and source circles. Four
    // labels are placed Left then Top, and one settings read follows.
    s += "LWLLLCFOO" + QString("XY").repeated(4) + "R";
    // An extra read of the frequency; wholePress expects it only when the shift text is "250".
    if (readsFrequencyAtEnd)
        s += "R";
    // Placing the sum label adds one more Left/Top pair.
    if (placesSoucet)
        s += "XY";
    // Five Visible operations, one per label.
    s += "VVVVV";
    return s;
}

// A tolerance of 0 asks for an exact match in both coordinates.
void comparePoint(float x, float y, double ex, double ey, double tolerance)
{
    if (std::abs(x - ex) > tolerance || std::abs(y - ey) > tolerance)
        QFAIL(qPrintable(QString("(%1, %2) is not (%3, %4)").arg(x).arg(y).arg(ex).arg(ey)));
}

} // namespace

class TestPress : public QObject
{
    Q_OBJECT

private slots:
    void wholePress_data();
    void wholePress();
    void elementPasses();
    void labSoucetByTexts_data();
    void labSoucetByTexts();
    void slowdownReadForEveryElement();
    void finishedPressDrawsNoMore();
    void description_data();
    void description();
    void announcements_data();
    void announcements();
    void phaseFactor_data();
    void phaseFactor();
    void textToNumber_data();
    void textToNumber();
    void pauseDuration_data();
    void pauseDuration();
    void fit_data();
    void fit();
    void recordingDrawsAgain();
    void startSettings_data();
    void startSettings();
};

void TestPress::wholePress_data()
{
    QTest::addColumn<QString>("posun");
    QTest::addColumn<QString>("kmitocet");
    QTest::addColumn<double>("sourceX");
    QTest::addColumn<double>("leastX");
    QTest::addColumn<double>("leastY");
    QTest::addColumn<double>("tipX");
    QTest::addColumn<double>("tipY");
    QTest::addColumn<QPointF>("soucet");

    // sourceX is 354 minus the shift, so it is 354 for 0 and 104 for 250. The detector sits 100 to
    // its right, and the chain starts 240 to its right.
    QTest::newRow("0/1") << "0" << "1" << 354.0 << 404.0 << 470.214 << 653.6 << 74.2 << QPointF(614, 190.5);
    QTest::newRow("0/2") << "0" << "2" << 354.0 << 404.0 << 470.214 << 502.2 << 122.0 << QPointF(614, 190.5);
    QTest::newRow("250/1") << "250" << "1" << 104.0 << 152.0 << 470.492 << 452.2 << 157.1 << QPointF(444, 190.5);
    QTest::newRow("250/2") << "250" << "2" << 104.0 << 152.0 << 470.492 << 271.4 << 109.1 << QPointF(304, 100.5);
}

void TestPress::wholePress()
{
    QFETCH(QString, posun);
    QFETCH(QString, kmitocet);
    QFETCH(double, sourceX);
    QFETCH(double, leastX);
    QFETCH(double, leastY);
    QFETCH(double, tipX);
    QFETCH(double, tipY);
    QFETCH(QPointF, soucet);
    const double shift = posun.toDouble();

    RecordingHost h;
    h.texts[Setting::Posun] = posun;
    h.texts[Setting::Kmitocet] = kmitocet;
    h.press();

    // Only the shift text "250" adds the end read of the frequency, and every row here places the
    // sum label.
    QCOMPARE(signature(h), expectedSignature(posun == "250", true));
    // The first operation is the scale mode, with its value carried in a.
    QCOMPARE(h.operations()[0].a, 3.0f);

    // Background band: 520 rows, bottom first, in the window's grey.
    for (int r = 1; r <= 520; ++r) {
        // Operations 0 and 1 are the scale mode and the width, so row r is operation 1 + r.
        const Op &op = h.operations()[1 + r];
        QCOMPARE(op.flags, 6);
        QCOMPARE(op.color, Colors::LightGrey);
        QCOMPARE(op.drawWidth, 1);
        // Row r lies at y = 581 − r, so r = 1 is at 580 and r = 520 is at 61. Each row runs from x
        // 5 to 795.
        QCOMPARE(QList<float>({op.a, op.b, op.c, op.d}), QList<float>({5, float(581 - r), 795, float(581 - r)}));
    }

    const QList<Op> circles = h.of(Kind::Circle);
    // 2 end-point circles, 30 mirror marks, 1 chain start, 2 circles for each of the 30 elements,
    // and 2 end circles: 95 in all.
    QCOMPARE(circles.size(), 2 + 30 + 1 + 60 + 2);
    // Source, then detector, with their fills.
    comparePoint(circles[0].a, circles[0].b, sourceX, 240.5, 0);
    // The fill state logged with each circle is the one in force when it was drawn, as Op records.
    QCOMPARE(circles[0].fillColor, Colors::CaptionText);
    QCOMPARE(circles[0].drawWidth, 2);
    comparePoint(circles[1].a, circles[1].b, sourceX + 100, 240.5, 0);
    QCOMPARE(circles[1].fillColor, Colors::ButtonFace);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(circles[i].c, 5.0f);
        QCOMPARE(circles[i].fillStyle, 0);
        QCOMPARE(circles[i].color, Colors::DarkGrey);
    }

    // Mirror: 30 segments from 44 to 764, each followed by its mark.
    const QList<Op> lines = h.of(Kind::Line);
    // The 520 band lines come first. Segment i then runs from 20 + 24i to 20 + 24(i + 1): i = 1
    // spans 44 to 68, and i = 30 spans 740 to 764.
    for (int i = 1; i <= 30; ++i) {
        const Op &seg = lines[520 + i - 1];
        QCOMPARE(QList<float>({seg.a, seg.b, seg.c, seg.d}),
                 QList<float>({float(20 + 24 * i), 290.5f, float(20 + 24 * (i + 1)), 290.5f}));
        QCOMPARE(seg.drawWidth, 3);
        // The marks follow the two first circles, so mark i is circles[1 + i], placed at its
        // segment's start.
        const Op &mark = circles[1 + i];
        comparePoint(mark.a, mark.b, 20 + 24 * i, 290.5, 0);
        QCOMPARE(mark.c, 1.0f);
        QCOMPARE(mark.drawWidth, 3);
        QCOMPARE(mark.fillColor, Colors::ButtonFace);
    }
    // Chain start, still three pixels wide.
    comparePoint(circles[32].a, circles[32].b, sourceX + 240, 190.5, 0);
    // Index 32 is the first circle after 2 + 30.
    QCOMPARE(circles[32].c, 2.0f);
    QCOMPARE(circles[32].drawWidth, 3);

    // The chain: head to tail from the chain start to the tip.
    QList<Op> chain;
    for (int e = 0; e < 30; ++e)
        chain << lines[550 + e * 6 + 5];
    comparePoint(chain[0].a, chain[0].b, sourceX + 240, 190.5, 0);
    for (int e = 1; e < 30; ++e)
        comparePoint(chain[e].a, chain[e].b, chain[e - 1].c, chain[e - 1].d, 0);
    // The expected tips are given to one decimal, so the tip is allowed 0.06.
    comparePoint(chain[29].c, chain[29].d, tipX, tipY, 0.06);

    // The end: marker, shortest path (detector first), green resultant.
    const Op &marker = lines[730];
    comparePoint(marker.a, marker.b, leastX, leastY, 0.001);
    comparePoint(marker.c, marker.d, leastX, 100, 0);
    QCOMPARE(marker.drawWidth, 1);
    const Op &toDetector = lines[731];
    const Op &toSource = lines[732];
    comparePoint(toDetector.a, toDetector.b, leastX, 290.5, 0);
    comparePoint(toDetector.c, toDetector.d, sourceX + 100, 240.5, 0);
    comparePoint(toSource.c, toSource.d, sourceX, 240.5, 0);
    QCOMPARE(toSource.drawWidth, 2);
    const Op &green = lines[733];
    QCOMPARE(green.color, Colors::Green);
    QCOMPARE(green.drawWidth, 2);
    comparePoint(green.a, green.b, sourceX + 240, 190.5, 0);
    comparePoint(green.c, green.d, chain[29].c, chain[29].d, 0);

    // End circles: detector outlined dark grey, source in the foreground colour.
    const Op &detector = circles[93];
    const Op &source = circles[94];
    comparePoint(detector.a, detector.b, sourceX + 100, 240.5, 0);
    QCOMPARE(detector.flags, 2);
    QCOMPARE(detector.color, Colors::DarkGrey);
    QCOMPARE(detector.fillColor, Colors::CaptionText);
    comparePoint(source.a, source.b, sourceX, 240.5, 0);
    QCOMPARE(source.flags, 0);
    QCOMPARE(source.fillColor, Colors::CaptionText);
    QCOMPARE(source.drawWidth, 2);

    // Labels, Left before Top, in order.
    const QList<Op> lefts = h.of(Kind::Left);
    // Tops are taken separately, so Left and Top of the same label are paired by their index.
    const QList<Op> tops = h.of(Kind::Top);
    QCOMPARE(lefts.size(), 5);
    const QList<ResultLabel> order{ResultLabel::Radius, ResultLabel::Cas, ResultLabel::Zdroj,
                                   ResultLabel::Detektor, ResultLabel::Soucet};
    // The source and detector labels move with the shift: they sit at sourceX − 60 and sourceX +
    // 80. The sum label's place comes from the row.
    const QList<QPointF> positions{{420, 320.5}, {54, 340.5}, {294 - shift, 200.5}, {434 - shift, 210.5}, soucet};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(lefts[i].label, order[i]);
        QCOMPARE(tops[i].label, order[i]);
        comparePoint(lefts[i].a, tops[i].a, positions[i].x(), positions[i].y(), 0);
    }
    const QList<Op> shown = h.of(Kind::Visible);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(shown[i].label, order[i]);
        QCOMPARE(shown[i].a, 1.0f);
    }

    // What stands on the window afterwards.
    QCOMPARE(h.drawWidth(), 2);
    // What the end circles left as the drawing state, as the last setters called set it.
    QCOMPARE(h.fillStyle(), 0);
    QCOMPARE(h.fillColor(), Colors::CaptionText);
}

void TestPress::elementPasses()
{
    RecordingHost h;
    h.press();
    const QList<Op> lines = h.of(Kind::Line);
    const QList<Op> circles = h.of(Kind::Circle);

    // Widths within a pass, and the settings the first element shows.
    int pass = 0;
    // Counts the width changes since the last pause. Each pass must have four before its pause.
    int widthsInPass = 0;
    // 2 + 520 + 3 + 4 + 3 + 1 + 60 + 2 = 595, the first operation of the sweep, which follows the
    // "OW" before it.
    const int sweepStart = 2 + 520 + 3 + 4 + 3 + 1 + 60 + 2;
    QCOMPARE(h.operations()[sweepStart - 1].kind, Kind::DrawWidth);
    // The loop stops after 30 pauses, so the ending's width change is not counted.
    for (const Op &op : h.ops().mid(sweepStart)) {
        if (pass == 30)
            break;
        if (op.kind == Kind::DrawWidth)
            ++widthsInPass;
        if (op.kind == Kind::Pause) {
            QCOMPARE(widthsInPass, 4);
            // The default slowdown "1" gives 50 ms a pause.
            QCOMPARE(op.pause, 50ms);
            widthsInPass = 0;
            ++pass;
        }
    }
    QCOMPARE(pass, 30);

    // L is the first element's path, reported elsewhere as 502 pixels. theta is its phase, the
    // phase factor for frequency 1 (as in phaseFactor) times L, about 23.660 radians.
    const double L = std::sqrt(252208.0);
    const double theta = 3 * (1.57041 / 100) * L;
    QVERIFY(std::abs(L - 502.203) < 0.001);
    QVERIFY(std::abs(theta - 23.660) < 0.001);
    const Op &toMirror = lines[550];
    const Op &toDetector = lines[551];
    comparePoint(toMirror.a, toMirror.b, 354, 240.5, 0);
    comparePoint(toMirror.c, toMirror.d, 56, 290.5, 0);
    comparePoint(toDetector.c, toDetector.d, 454, 240.5, 0);
    QCOMPARE(toMirror.drawWidth, 1);
    const Op &tail = circles[33];
    comparePoint(tail.a, tail.b, 56, 305.5, 0);
    QCOMPARE(tail.drawWidth, 2);
    const Op &arrow = lines[552];
    // The first element's phase arrow starts at its tail (56, 305.5) and is 10 pixels long,
    // pointing at angle theta.
    comparePoint(arrow.c, arrow.d, 56 + 10 * std::cos(theta), 305.5 + 10 * std::sin(theta), 1e-4);
    QCOMPARE(arrow.drawWidth, 2);
    const Op &baseline = lines[553];
    const Op &axis = lines[554];
    QCOMPARE(QList<float>({baseline.a, baseline.b, baseline.c, baseline.d}), QList<float>({44, 490.5, 764, 490.5}));
    QCOMPARE(QList<float>({axis.a, axis.b, axis.c, axis.d}), QList<float>({44, 340.5, 44, 490.5}));
    QCOMPARE(baseline.drawWidth, 1);
    const Op &point = circles[34];
    // The first element's point on the plot.
    comparePoint(point.a, point.b, 56, 390.059, 0.001);
    QCOMPARE(point.drawWidth, 2);
    QCOMPARE(lines[555].drawWidth, 1);

    // Elements left to right, centres 56 to 752.
    for (int e = 0; e < 30; ++e)
        QCOMPARE(lines[550 + e * 6].c, float(56 + 24 * e));

    // The pause after the last element comes before the marker.
    int lastPause = -1;
    // The last pause is followed straight away by the marker line, which ends at y 100.
    const QList<Op> ops = h.ops();
    for (int i = 0; i < ops.size(); ++i)
        if (ops[i].kind == Kind::Pause)
            lastPause = i;
    QCOMPARE(ops[lastPause + 1].kind, Kind::Line);
    QCOMPARE(ops[lastPause + 1].d, 100.0f);
}

void TestPress::labSoucetByTexts_data()
{
    QTest::addColumn<QString>("posun");
    QTest::addColumn<QString>("kmitocet");
    QTest::addColumn<bool>("readsFrequency");
    // Kmitocet texts other than 1 and 2 still trigger the end read of the frequency when the shift
    // text is exactly "250".
    QTest::newRow("250 with 3") << "250" << "3" << true;
    QTest::newRow("250 with empty") << "250" << "" << true;
    QTest::newRow("250 with 1.0") << "250" << "1.0" << true;
    // Only the exact text "250" counts here: a decimal point, a leading blank, letters or an empty
    // text all skip the read.
    QTest::newRow("decimal point") << "250.0" << "1" << false;
    QTest::newRow("leading blank") << " 250" << "1" << false;
    QTest::newRow("not a number") << "abc" << "1" << false;
    QTest::newRow("empty") << "" << "2" << false;
}

void TestPress::labSoucetByTexts()
{
    QFETCH(QString, posun);
    QFETCH(QString, kmitocet);
    QFETCH(bool, readsFrequency);
    RecordingHost h;
    h.texts[Setting::Posun] = posun;
    h.texts[Setting::Kmitocet] = kmitocet;
    h.press();
    QCOMPARE(signature(h), expectedSignature(readsFrequency, false));
    for (const Op &op : h.of(Kind::Left))
        QVERIFY(op.label != ResultLabel::Soucet);
    // Even when the sum label is never placed, it is still the last label made visible.
    QCOMPARE(h.of(Kind::Visible).last().label, ResultLabel::Soucet);
}

namespace {
// Changes the slowdown after every pause, as if the store were rewritten.
class ChangingSlowdown : public RecordingHost
{
public:
    // Counts the pauses so far. After pause k the slowdown text becomes k % 21, so the next
    // element reads it.
    int n = 0;
    void pause(std::chrono::nanoseconds length) override
    {
        RecordingHost::pause(length);
        // The ++n happens before the modulo, so the first text written is "1" and the 21st wraps
        // to "0".
        texts[Setting::Spomaleni] = QString::number(++n % 21);
    }
};
} // namespace

// The first pause uses the default "1" and lasts 50 ms. Pause e follows the text written after
// pause e − 1, which is (e % 21) × 50 ms: e = 20 gives 1 s, and e = 21 gives 0.
void TestPress::slowdownReadForEveryElement()
{
    ChangingSlowdown h;
    h.press();
    const QList<Op> pauses = h.of(Kind::Pause);
    QCOMPARE(pauses.size(), 30);
    QCOMPARE(pauses[0].pause, 50ms);
    for (int e = 1; e < 30; ++e)
        QCOMPARE(pauses[e].pause, (e % 21) * 50ms);
}

void TestPress::finishedPressDrawsNoMore()
{
    RecordingHost h;
    Press press(h, h);
    int pauses = 0;
    // step returns something for each of the 30 elements' pauses, then nothing once the press has
    // ended.
    while (press.step())
        ++pauses;
    QCOMPARE(pauses, 30);
    const std::size_t ops = h.size();
    QVERIFY(press.finished());
    QVERIFY(!press.step());
    QVERIFY(!press.step());
    // Steps after the end log no operations.
    QCOMPARE(h.size(), ops);
}

void TestPress::description_data()
{
    QTest::addColumn<QString>("posun");
    QTest::addColumn<QString>("kmitocet");
    QTest::addColumn<QStringList>("first");  // facts after the first element
    QTest::addColumn<QStringList>("last");   // facts of the finished press
    QTest::newRow("0/1") << "0" << "1" << QStringList{"element 1 z 30", "dráha 502 pixelů", "míří nahoru"}
                         << QStringList{"posun 0, kmitočet 1", "elementy 15 a 16", "mezi nimi", "délku 3,7 ",
                                        "míří vpravo nahoru"};
    QTest::newRow("0/2") << "0" << "2" << QStringList{"element 1 z 30", "dráha 502 pixelů", "míří vlevo."}
                         << QStringList{"posun 0, kmitočet 2", "elementy 15 a 16", "délku 3,3 ", "míří vlevo nahoru"};
    QTest::newRow("250/1") << "250" << "1" << QStringList{"element 1 z 30", "dráha 171 pixelů", "míří dolů"}
                           << QStringList{"posun 250, kmitočet 1", "má element 5", "jeho středem", "délku 3,2 ",
                                          "míří vpravo."};
    QTest::newRow("250/2") << "250" << "2" << QStringList{"element 1 z 30", "dráha 171 pixelů", "míří vlevo nahoru"}
                           << QStringList{"posun 250, kmitočet 2", "má element 5", "délku 3,1 ", "míří vlevo nahoru"};
    // Texts the controls never write: said as far as they go, never a crash.
    QTest::newRow("odd texts") << "1e300" << "abc" << QStringList{"element 1 z 30", "kmitočet 0"}
                               << QStringList{"posun 1000000000000, kmitočet 0", "Součet"};
}

void TestPress::description()
{
    QFETCH(QString, posun);
    QFETCH(QString, kmitocet);
    QFETCH(QStringList, first);
    QFETCH(QStringList, last);
    RecordingHost h;
    h.texts[Setting::Posun] = posun;
    h.texts[Setting::Kmitocet] = kmitocet;
    Press press(h, h);
    auto says = [&press](const QStringList &facts) {
        const QString text = QString::fromStdString(Description::of(&press));
        for (const QString &fact : facts)
            QVERIFY2(text.contains(fact), qPrintable(text + " lacks " + fact));
    };
    // Before any step the description is of an empty field, pointing to Start.
    says({"prázdný", "Start"});
    // A null press is described the same as one not yet stepped.
    QCOMPARE(Description::of(nullptr), Description::of(&press));
    press.step();
    says(first);
    // Every further step still names an element out of 30.
    while (press.step())
        says({"z 30"});
    says(last);
    // A settings change afterwards leaves the picture, and its settings, standing.
    h.texts[Setting::Posun] = "250";
    says(last);
}

void TestPress::announcements_data()
{
    QTest::addColumn<QString>("slowdown");
    QTest::addColumn<int>("said"); // announcements over the press, its result included
    // The number of announcements over a whole press rises with the slowdown: 2 for 0 and 1, 3 for
    // 5, and 6 for 20.
    QTest::newRow("0") << "0" << 2;
    QTest::newRow("1") << "1" << 2;
    QTest::newRow("5") << "5" << 3;
    QTest::newRow("20") << "20" << 6;
}

// Each message may be spoken to its end before the next one comes; a short
// start first, the result last and within a second of the complete picture.
void TestPress::announcements()
{
    QFETCH(QString, slowdown);
    QFETCH(int, said);
    RecordingHost h;
    h.texts[Setting::Spomaleni] = slowdown;
    Press press(h, h);
    Announcer announcer;
    QList<std::pair<Pacer::Duration, std::string>> texts;
    // A simulated clock, not real time: it starts at 5 s and advances by each step's pause.
    Pacer::Duration now = 5000ms;
    // The announcer is asked once per element, at the time that element was drawn.
    while (const auto pause = press.step()) {
        if (auto text = announcer.next(&press, now).say)
            texts.append({now, *text});
        now += *pause;
    }
    const auto complete = now;
    // After the press, the clock moves on 1 ms at a time until the result mentioning Součet is
    // said. The test fails if that takes over 1 s from the complete picture.
    for (auto at = now; !texts.size() || texts.last().second.find("Součet") == std::string::npos; at += 1ms) {
        QVERIFY2(at - complete <= 1s, qPrintable(slowdown));
        if (auto text = announcer.next(&press, at).say)
            texts.append({at, *text});
    }
    // A minute later the announcer has nothing more to say, repeat or describe.
    const Announcer::Narration late = announcer.next(&press, now + 60s);
    QVERIFY(!late.say && !late.again && !late.description);
    QCOMPARE(texts.size(), said);
    // No message starts before the previous one has had its speaking time. speakingTime counts
    // characters, not bytes: "Čas Čas Čas Čas" is 15 characters but 19 UTF-8 bytes, and takes 1000
    // ms.
    for (qsizetype i = 1; i < texts.size(); ++i)
        QVERIFY(texts[i].first - texts[i - 1].first >= Announcer::speakingTime(texts[i - 1].second));
    QCOMPARE(texts.first().second, std::string(Announcer::Start));
    // Characters, not bytes.
    QCOMPARE(Announcer::speakingTime("Čas Čas Čas Čas"), 1000ms);
}

void TestPress::phaseFactor_data()
{
    QTest::addColumn<QString>("kmitocet");
    QTest::addColumn<double>("expected");
    // The factor is 3 × (1.57041 / 100) × frequency: 0.0471123 for 1, and twice that for 2.
    QTest::newRow("1") << "1" << 0.0471123;
    QTest::newRow("2") << "2" << 0.0942246;
}

void TestPress::phaseFactor()
{
    QFETCH(QString, kmitocet);
    QFETCH(double, expected);
    RecordingHost h;
    h.texts[Setting::Kmitocet] = kmitocet;
    // SetUp::draw draws only the static scene and returns its figures, without stepping any
    // element.
    const Scene s = SetUp::draw(h, h);
    QVERIFY(std::abs(s.phaseFactor - expected) < 1e-12);
    QCOMPARE(s.phaseFactor, 3 * (1.57041 / 100) * kmitocet.toDouble());
    QCOMPARE(s.mirrorY, 290.5);
    // With the default shift of 0, the chain starts at 354 + 240.
    QCOMPARE(s.chainStartX, 594.0);
}

void TestPress::textToNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    // toNumber trims blanks and accepts a decimal comma as well as a point. Digit grouping,
    // trailing junk, infinity and NaN give 0.
    QTest::newRow("whole") << "20" << 20.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("negative") << "-1" << -1.0;
    QTest::newRow("decimal point") << "2.5" << 2.5;
    QTest::newRow("decimal comma") << "2,5" << 2.5;
    QTest::newRow("digit grouping") << "1 000" << 0.0;
    QTest::newRow("blanks") << " 250 " << 250.0;
    QTest::newRow("infinite") << "1e999" << 0.0;
    QTest::newRow("nan") << "nan" << 0.0;
    QTest::newRow("trailing junk") << "12x" << 0.0;
}

void TestPress::textToNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(Settings::toNumber(text.toStdString()), expected);
}

void TestPress::pauseDuration_data()
{
    using namespace std::chrono;
    QTest::addColumn<double>("steps");
    QTest::addColumn<qint64>("ns");
    // 300000 steps make 50 ms, so 6000 steps make a millisecond. 750000 steps give 125 ms.
    QTest::newRow("slowdown 1") << 300000.0 << qint64(nanoseconds(50ms).count());
    QTest::newRow("slowdown 20") << 6000000.0 << qint64(nanoseconds(1s).count());
    QTest::newRow("slowdown 2.5") << 750000.0 << qint64(nanoseconds(125ms).count());
    QTest::newRow("slowdown 0") << 0.0 << qint64(0);
    // Negative and NaN step counts give no pause. Anything beyond 6000000 steps stops at 1 s.
    QTest::newRow("negative") << -300000.0 << qint64(0);
    QTest::newRow("not a number") << std::nan("") << qint64(0);
    QTest::newRow("beyond the controls") << 3e11 << qint64(nanoseconds(1s).count());
}

void TestPress::pauseDuration()
{
    QFETCH(double, steps);
    QFETCH(qint64, ns);
    QCOMPARE(qint64(Pacer::durationFor(steps).count()), ns);
}


void TestPress::fit_data()
{
    QTest::addColumn<QSizeF>("client");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("origin");
    // 800 × 581 is the field's own size, so it fits at scale 1 with no margin.
    QTest::newRow("1 : 1") << QSizeF(800, 581) << 1.0 << 1.0 << QPointF(0, 0);
    QTest::newRow("twice") << QSizeF(1600, 1162) << 1.0 << 2.0 << QPointF(0, 0);
    QTest::newRow("1 : 1 at ratio 2") << QSizeF(800, 581) << 2.0 << 1.0 << QPointF(0, 0);
    // Down to whole device pixels of width (1487), the margin centred on one.
    QTest::newRow("projector") << QSizeF(1920, 1080) << 1.0 << 1487 / 800.0 << QPointF(217, 0);
    QTest::newRow("netbook") << QSizeF(1024, 600) << 1.0 << 826 / 800.0 << QPointF(99, 0);
    // 290 / 581 gives a width of 399.3, cut to 399. The half-pixel margin of 0.5 rounds to 1.
    QTest::newRow("half") << QSizeF(400, 290) << 1.0 << 399 / 800.0 << QPointF(1, 0);
    // At ratio 3 the width limits: 1170 device pixels over 2400. The content is 849.7 device
    // pixels tall, and (2532 − 849.7) / 2 rounds to 841 device pixels, which is 841 / 3 logical
    // pixels.
    QTest::newRow("phone at ratio 3") << QSizeF(390, 844) << 3.0 << 1170 / 2400.0 << QPointF(0, 280.33333333333333);
    // With no room the scale falls to one device pixel of width, 1/800.
    QTest::newRow("no room") << QSizeF(0, 0) << 1.0 << 1 / 800.0 << QPointF(0, 0);
}

// The content fits, whole device pixels wide, centred on device pixels.
void TestPress::fit()
{
    QFETCH(QSizeF, client);
    QFETCH(double, ratio);
    QFETCH(double, scale);
    QFETCH(QPointF, origin);
    const Fit::Placement p = Fit::place(client.width(), client.height(), ratio);
    QCOMPARE(p.scale, scale);
    QCOMPARE(QPointF(p.left, p.top), origin);
    // The content must fit the height, which an empty client cannot satisfy.
    QVERIFY(Field::Height * p.scale <= client.height() + 1e-9 || client.isEmpty());
}

// What a press drew, drawn again on an empty field: the same operations in
// the same order, but for the background band, which changes nothing there.
void TestPress::recordingDrawsAgain()
{
    RecordingHost drawn, again;
    drawn.press();
    drawn.replay(again);
    // Keeps only canvas operations, the kinds up to Circle in the enum's order. Light grey ones
    // are dropped, since the background band is not drawn again.
    const auto canvasOps = [](const QList<Op> &ops) {
        QStringList list;
        for (const Op &o : ops)
            if (o.kind <= Kind::Circle && o.color != Colors::LightGrey)
                list << QString("%1 %2 %3 %4 %5 %6 %7").arg(letter(o.kind)).arg(o.flags).arg(o.a).arg(o.b).arg(o.c)
                            .arg(o.d).arg(o.color);
        return list;
    };
    // A full press logs over a thousand operations, so this rules out comparing two empty lists.
    QVERIFY(drawn.size() > 800);
    QCOMPARE(canvasOps(again.ops()), canvasOps(drawn.ops()));
}

void TestPress::startSettings_data()
{
    // Each: a link's fragment; the settings it gives ("-" for the default),
    // and what its message says, sentence by sentence.
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("errors");
    QTest::newRow("all three") << "posun=250&kmitocet=2&zpomaleni=5" << "250/2/5" << QStringList{};
    QTest::newRow("in another order, one left out") << "zpomaleni=20&posun=0" << "0/-/20" << QStringList{};
    QTest::newRow("empty") << "" << "-/-/-" << QStringList{};
    // Empty parts are skipped, and %32%35 decodes to "25", giving posun 250.
    QTest::newRow("empty parts and escapes") << "&posun=%32%350&&" << "250/-/-" << QStringList{};
    QTest::newRow("a value outside its set") << "posun=300&kmitocet=2" << "-/2/-" << QStringList{"posun.*0 nebo 250, ne „300“"};
    QTest::newRow("slowdown beyond the bar, or written otherwise")
        << "zpomaleni=21" << "-/-/-" << QStringList{"zpomaleni.*od 1 do 20, ne „21“"};
    // The slowdown must be written exactly, so "05" is refused even though its value lies within
    // range.
    QTest::newRow("a leading zero") << "zpomaleni=05" << "-/-/-" << QStringList{"ne „05“"};
    QTest::newRow("no value") << "kmitocet" << "-/-/-" << QStringList{"kmitocet.*1 nebo 2, ne „“"};
    QTest::newRow("diacritics") << "kmitočet=2" << "-/-/-" << QStringList{"Neznámé nastavení „kmitočet“"};
    QTest::newRow("unknown, the rest applies") << "barva=zelena&posun=250" << "250/-/-" << QStringList{"„barva“"};
    // A name given more than once is dropped entirely, whatever its values.
    QTest::newRow("given twice: neither counts") << "posun=250&posun=0&posun=250" << "-/-/-"
                                                << QStringList{"posun je zadáno víckrát"};
    // What a message echoes: shortened, and nothing a page or a terminal acts on.
    QTest::newRow("a long value, shortened") << "posun=" + QString(100, 'y') << "-/-/-"
                                             << QStringList{"ne „y{40}…“\\.$"};
    // Control characters are echoed as their visible Unicode symbols, so they cannot act on a page
    // or a terminal.
    QTest::newRow("control characters shown") << "posun=%1B]0;X%07%0Azrcadlo:%00" << "-/-/-"
                                              << QStringList{"ne „␛]0;X␇␊zrcadlo:␀“\\.$"};
    // Direction marks are echoed as <U+XXXX>, so they cannot reorder the message.
    QTest::newRow("direction marks shown") << "posun=%E2%80%AE052%E2%80%AC" << "-/-/-"
                                           << QStringList{"ne „<U\\+202E>052<U\\+202C>“"};
    // Each byte that is not valid UTF-8 becomes U+FFFD.
    QTest::newRow("bytes that are no UTF-8") << "posun=%FF%FE" << "-/-/-" << QStringList{"ne „\uFFFD\uFFFD“"};
}

// A teacher's link or options: parsed once, for both front ends.
void TestPress::startSettings()
{
    QFETCH(QString, query);
    QFETCH(QString, settings);
    QFETCH(QStringList, errors);
    const StartSettings::Parsed p = StartSettings::fromQuery(query.toStdString());
    // Unset values are shown as "-", so the result reads like the row's settings column.
    const QString got = QString::fromStdString(p.posun.value_or("-")) + '/' + QString::fromStdString(p.kmitocet.value_or("-"))
                        + '/' + (p.zpomaleni ? QString::number(*p.zpomaleni) : "-");
    QCOMPARE(got, settings);
    QCOMPARE(qsizetype(p.errors.size()), errors.size());
    // The messages are matched in order, each against its own regular expression.
    for (qsizetype i = 0; i < errors.size(); ++i)
        QVERIFY2(QString::fromStdString(p.errors[std::size_t(i)]).contains(QRegularExpression(errors[i])),
                 p.errors[std::size_t(i)].c_str());
    // The address a link to the settings gives reads back as those settings.
    QCOMPARE(StartSettings::fromQuery(StartSettings::toQuery(250, 2, 5)).zpomaleni, 5);
}

// None of these tests needs a QApplication.
QTEST_APPLESS_MAIN(TestPress)
#include "tst_press.moc"
