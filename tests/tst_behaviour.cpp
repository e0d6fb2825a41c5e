// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's rules that both front ends take as they are: the window's
// behaviour, which keys wait for a press, and where a stroke is drawn.
#include "behaviour.h"
#include "description.h"
#include "drawingstate.h"
#include "explorer.h"
#include "heldinput.h"
#include "recordinghost.h"

#include <QtTest>

namespace {

// The behaviour after a run of calls, as one line: settings, chosen
// options, visible labels, Tab stops.
QString state(const Behaviour &b)
{
    // Both lists follow the order of Behaviour::AllOptions, whatever order the calls chose them
    // in, so "op250,op2" means op250 comes first in that list. An option can be in both lists, in
    // either one, or in neither.
    QStringList chosen, stops;
    for (Behaviour::Option o : Behaviour::AllOptions) {
        const QString name = QString::fromUtf8(Behaviour::design(o).name.data());
        if (b.chosen(o))
            chosen << name;
        if (b.tabStop(o))
            stops << name;
    }
    // Each visible label adds its bool as 0 or 1, so after "labels" the count equals the number of
    // entries in ResultLabels.
    int labels = 0;
    for (ResultLabel l : ResultLabels)
        labels += b.label(l).visible;
    // The four-argument arg fills %1 to %4 in one pass: the three setting texts, then the chosen
    // list. The two later single-argument calls fill %5 and %6. Just after Form_Load this gives
    // "0/1/1 op0,op1 labels 0 tab op0,op1".
    return QString("%1/%2/%3 %4 labels %5 tab %6")
        .arg(QString::fromStdString(b.text(Setting::Posun)), QString::fromStdString(b.text(Setting::Kmitocet)),
             QString::fromStdString(b.text(Setting::Spomaleni)), chosen.join(','))
        .arg(labels)
        .arg(stops.join(','));
}

// A canvas that draws nothing: the drawing state alone.
struct State : DrawingState
{
    // Empty overrides leave DrawingState's own bookkeeping of scale mode, width and rings as the
    // only thing that runs, so strokes can check geometry without a canvas.
    void line(std::int16_t, float, float, float, float, std::uint32_t) override {}
    void circle(std::int16_t, float, float, float, std::uint32_t) override {}
};

} // namespace

// Qt Test runs each name_data slot first and then runs its partner slot once per row, fetching the
// columns with QFETCH.
class TestBehaviour : public QObject
{
    Q_OBJECT

private slots:
    void handlers_data();
    void handlers();
    void heldKeys_data();
    void heldKeys();
    void strokes_data();
    void strokes();
    void pictureWords_data();
    void pictureWords();
};

void TestBehaviour::handlers_data()
{
    // Each: the calls after Form_Load ("op2" selects, "click op0" clicks,
    // "labels" shows them as a press does, "slowdown N"), and the state.
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("after");
    // The state right after Form_Load: shift 0, frequency 1, slowdown 1, with op0 and op1 both
    // chosen and both Tab stops. Every row that ends unchanged is compared against this same line.
    QTest::newRow("at start") << QStringList{} << "0/1/1 op0,op1 labels 0 tab op0,op1";
    QTest::newRow("2, then 0: the frequency back to 1") << QStringList{"op2", "click op0"}
                                                         << "0/1/1 op0,op1 labels 0 tab op0,op1";
    // Choosing op250 after op2 changes only the shift, so the frequency stays at 2 and the chosen
    // list becomes op250,op2.
    QTest::newRow("2, then 250: kept") << QStringList{"op2", "op250"} << "250/2/1 op250,op2 labels 0 tab op250,op2";
    QTest::newRow("a click on the chosen 0 runs it again") << QStringList{"op2", "labels", "click op0"}
                                                            << "0/1/1 op0,op1 labels 0 tab op0,op1";
    QTest::newRow("choosing the chosen option runs nothing") << QStringList{"labels", "op1"}
                                                             << "0/1/1 op0,op1 labels 5 tab op0,op1";
    QTest::newRow("the slowdown hides no label, kept within 1 to 20")
        << QStringList{"labels", "slowdown 25"} << "0/1/20 op0,op1 labels 5 tab op0,op1";
    // The link asks for zpomaleni=0, which lies outside 1 to 20, so the slowdown stays at 1 while
    // the shift and the frequency are taken.
    QTest::newRow("a link: the shift first") << QStringList{"link posun=0&kmitocet=2&zpomaleni=0"}
                                             << "0/2/1 op0,op2 labels 0 tab op0,op2";
}

void TestBehaviour::handlers()
{
    QFETCH(QStringList, calls);
    QFETCH(QString, after);
    Behaviour b;
    b.Form_Load();
    for (const QString &call : calls) {
        // The text after the last space: for "slowdown 25" it is "25", for a link it is the query,
        // and for "op2", which has no space, it is the whole call.
        const std::string what = call.section(' ', -1).toStdString();
        // "labels" is matched exactly before the prefix checks. Any call that matches none of the
        // checks is taken as an option name to select.
        if (call == "labels")
            for (ResultLabel l : ResultLabels)
                b.setLabelVisible(l, true);
        else if (call.startsWith("slowdown"))
            b.setSlowdown(std::stoi(what));
        else if (call.startsWith("link"))
            b.choose(StartSettings::fromQuery(what));
        else if (call.startsWith("click"))
            b.click(*Behaviour::named(what));
        else
            b.select(*Behaviour::named(what));
    }
    // The whole state is compared as one string, so a mismatch shows every field at once.
    QCOMPARE(state(b), after);
}

void TestBehaviour::heldKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<unsigned>("modifiers");
    QTest::addColumn<bool>("held");
    QTest::newRow("Tab") << "Tab" << 0U << true;
    QTest::newRow("Shift+Tab") << "Tab" << unsigned(HeldInput::Shift) << true;
    QTest::newRow("an arrow") << "ArrowRight" << 0U << true;
    QTest::newRow("space") << " " << 0U << true;
    QTest::newRow("zoom in") << "=" << unsigned(HeldInput::Control) << false;
    QTest::newRow("find") << "f" << unsigned(HeldInput::Control) << false;
    QTest::newRow("back") << "ArrowLeft" << unsigned(HeldInput::Alt) << false;
    QTest::newRow("reload") << "F5" << 0U << false;
    // Ctrl+C counts as held here only because the list passed at 219 holds "Control+c". Ctrl+S is
    // not in that list, so it is not held.
    QTest::newRow("the program's own Ctrl+C") << "c" << unsigned(HeldInput::Control) << true;
    QTest::newRow("not its Ctrl+S") << "s" << unsigned(HeldInput::Control) << false;
}

void TestBehaviour::heldKeys()
{
    QFETCH(QString, key);
    QFETCH(unsigned, modifiers);
    QFETCH(bool, held);
    // The third argument is the program's own shortcuts, written as modifier+key.
    QCOMPARE(HeldInput::holds(key.toStdString(), modifiers, {"Control+c"}), held);
}

void TestBehaviour::strokes_data()
{
    // Each: the unit, the width, a coordinate and a radius; where it is drawn.
    QTest::addColumn<int>("scaleMode");
    QTest::addColumn<int>("width");
    QTest::addColumn<float>("at");
    QTest::addColumn<float>("radius");
    QTest::addColumn<double>("centre");
    QTest::addColumn<double>("outer");
    QTest::addColumn<double>("inner");
    // Width 1 at 10.7 puts the centre in the middle of pixel 10, at 10.5. The stroke reaches half
    // a width either side of radius 4, giving 4.5 and 3.5.
    QTest::newRow("odd width: on the pixel") << ScaleMode::Pixels << 1 << 10.7f << 4.0f << 10.5 << 4.5 << 3.5;
    // An even width of 2 moves the centre to the boundary 11.0, and the radius spreads by 1 either
    // way, giving 5 and 3.
    QTest::newRow("even width: on the boundary after it") << ScaleMode::Pixels << 2 << 10.7f << 4.0f << 11.0 << 5.0
                                                          << 3.0;
    // An inner edge below zero, here 1 − 1.5 = −0.5, means the ring covers its whole middle.
    QTest::newRow("wider than the circle: a solid dot") << ScaleMode::Pixels << 3 << 10.0f << 1.0f << 10.5 << 2.5
                                                        << -0.5;
    // These numbers imply 15 twips a pixel: 150 twips is 10 pixels, so the centre and radius
    // behave like the pixel case at width 1.
    QTest::newRow("twips") << ScaleMode::Twips << 1 << 150.0f << 150.0f << 10.5 << 10.5 << 9.5;
}

void TestBehaviour::strokes()
{
    QFETCH(int, scaleMode);
    QFETCH(int, width);
    QFETCH(float, at);
    QFETCH(float, radius);
    QFETCH(double, centre);
    QFETCH(double, outer);
    QFETCH(double, inner);
    State s;
    s.setScaleMode(scaleMode);
    s.setDrawWidth(width);
    // The same value goes in for x and y, so both centre coordinates are checked against the one
    // expected centre.
    const DrawingState::Rings rings = s.rings(at, at, radius);
    QCOMPARE(rings.centre.x, centre);
    QCOMPARE(rings.centre.y, centre);
    QCOMPARE(rings.outer, outer);
    QCOMPARE(rings.inner, inner);
}

void TestBehaviour::pictureWords_data()
{
    // Each: the settings, an element to select, and what the picture's
    // words and the element's words say.
    QTest::addColumn<QString>("settings");
    // Elements are numbered from 1 to 30.
    QTest::addColumn<int>("element");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QString>("said");
    QTest::newRow("0/1, the middle") << "0/1" << 15
                                     << QStringList{"klesá k elementu 15", "u elementů 14 až 17 otáčejí pomalu",
                                                    "na obou koncích se stáčí", "Elementy 13 až 16 dávají devět desetin"}
                                     << "Element 15 z 30: dráha 101 pixelů, nejkratší.";
    QTest::newRow("0/2, the first") << "0/2" << 1 << QStringList{"až o 179 stupňů", "Elementy 14 až 17"}
                                    << "Element 1 z 30: dráha 502 pixelů, o 401 pixelů delší";
    QTest::newRow("250/1, the last") << "250/1" << 30 << QStringList{"klesá k elementu 5", "u elementů 4 až 6"}
                                     << "Součet radiusvektorů 1 až 30 měří 3,2 šipky řetězu.";
}

void TestBehaviour::pictureWords()
{
    QFETCH(QString, settings);
    QFETCH(int, element);
    QFETCH(QStringList, picture);
    QFETCH(QString, said);
    RecordingHost h;
    // Section 0 is the text before the slash, and section 1 onward is the rest. The slowdown keeps
    // its default of "1".
    h.texts[Setting::Posun] = settings.section('/', 0, 0);
    h.texts[Setting::Kmitocet] = settings.section('/', 1);
    // The recording host serves both as the canvas and as the press's host.
    Press press(h, h);
    // Stepping to the end without waiting; each step returns what would have been a pause.
    while (press.step()) {
    }
    const QString words = QString::fromStdString(Description::of(&press));
    for (const QString &fact : picture)
        QVERIFY2(words.contains(fact), qPrintable(words + " lacks " + fact));
    // The explorer is attached only after the press has finished, so it walks the finished
    // picture.
    Explorer explorer;
    explorer.attach(&press);
    explorer.select(element);
    QVERIFY2(QString::fromStdString(explorer.words()).contains(said), explorer.words().c_str());
}

// No QApplication is made, since nothing here opens a window.
QTEST_APPLESS_MAIN(TestBehaviour)
#include "tst_behaviour.moc"
