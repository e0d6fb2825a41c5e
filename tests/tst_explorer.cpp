// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

// The standing picture walked element by element in the window: by the
// keys on the picture and by a click on an element's part, drawn over the
// picture and said, gone with Esc or a change of settings, and never in
// what is exported.
#include "drawingsurface.h"
#include "look.h"
#include "notice.h"
#include "recordinghost.h"
#include "soundplayer.h"
#include "windowdriver.h"

#include <QtTest>
#include <QAccessible>
#include <QTemporaryDir>

namespace {

// The highlight's own blue, wherever the picture shows it.
int highlighted(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += qRed(p) < 0x30 && qGreen(p) < 0x30 && qBlue(p) > 0xA0;
        }
    return n;
}

// The middle of an element's chain arrow, in design pixels, from the core's
// own press with the same settings.
QPointF chainArrow(const QString &posun, const QString &kmitocet, int element)
{
    RecordingHost h;
    h.texts[Setting::Posun] = posun;
    h.texts[Setting::Kmitocet] = kmitocet;
    h.texts[Setting::Spomaleni] = "0";
    Press press(h, h);
    while (press.step()) {
    }
    const ElementTrace &e = press.traces()[std::size_t(element - 1)];
    return {(e.chainX + e.chainEndX) / 2, (e.chainY + e.chainEndY) / 2};
}

} // namespace

class TestExplorer : public QObject, public WindowDriver
{
    Q_OBJECT

private slots:
    void initTestCase() { Look::apply(*qApp); }
    void explored_data();
    void explored();
    void soundSwitched();
};

void TestExplorer::explored_data()
{
    // Each: the settings, what is done after a press, the start of the
    // picture's description then, and whether the highlight shows.
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QString>("described");
    QTest::addColumn<bool>("shown");
    QTest::newRow("Right three times") << "0/1" << QStringList{"Right", "Right", "Right"} << "Element 3 z 30: dráha 436"
                                       << true;
    QTest::newRow("End, then Left") << "250/2" << QStringList{"End", "Left"} << "Element 29 z 30" << true;
    QTest::newRow("a click on a chain arrow") << "0/2" << QStringList{"chain 7"} << "Element 7 z 30" << true;
    QTest::newRow("Esc leaves it") << "0/1" << QStringList{"Home", "Escape"} << "Nakresleno s nastavením" << false;
    QTest::newRow("a change of settings leaves it") << "0/1" << QStringList{"Home", "op250"} << "Nakresleno" << false;
    QTest::newRow("a click beside every element takes none") << "0/1" << QStringList{"at 700 500"} << "Nakresleno"
                                                             << false;
}

void TestExplorer::explored()
{
    QFETCH(QString, settings);
    QFETCH(QStringList, input);
    QFETCH(QString, described);
    QFETCH(bool, shown);
    Zrcadlo window;
    w = &window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString posun = settings.section('/', 0, 0), kmitocet = settings.section('/', 1);
    click("op" + posun);
    click("op" + kmitocet);
    child<QLineEdit>("nSpomaleni")->setText("0");
    press();
    QTemporaryDir dir;
    QVERIFY(window.pictureActions().save(dir.filePath("before.png")).startsWith("Uloženo"));

    DrawingSurface &picture = window.surface();
    picture.setFocus();
    for (const QString &step : input) {
        if (step.startsWith("chain") || step.startsWith("at")) {
            const QPointF at = step.startsWith("chain")
                                   ? chainArrow(posun, kmitocet, step.section(' ', 1).toInt())
                                   : QPointF(step.section(' ', 1, 1).toDouble(), step.section(' ', 2).toDouble());
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, window.fromDesign(at).toPoint());
        } else if (step.startsWith("op")) {
            click(step);
        } else {
            QTest::keyClick(&picture, QKeySequence::fromString(step)[0].key());
        }
    }
    const QString description = QAccessible::queryAccessibleInterface(&picture)->text(QAccessible::Description);
    QVERIFY2(description.startsWith(described), qPrintable(description));
    QCOMPARE(highlighted(picture.grab().toImage()) > 20, shown);
    // An overlay only: what is exported is the press as it was drawn (its
    // labels stand until a change of settings).
    if (input.filter("op").isEmpty()) {
        QVERIFY(window.pictureActions().save(dir.filePath("after.png")).startsWith("Uloženo"));
        QFile before(dir.filePath("before.png")), after(dir.filePath("after.png"));
        QVERIFY(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
        QVERIFY(before.readAll() == after.readAll());
    }
    w = nullptr;
}

// The sound: off, nothing opens an audio device; Z switches it, and says
// so; where there is no audio output (this test's world has none), a press
// tells so at the window's foot, where it stays while the press goes on
// silent and its labels appear.
void TestExplorer::soundSwitched()
{
    Zrcadlo window;
    w = &window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *notice = window.findChild<Notice *>();
    QTest::keyClick(&window, Qt::Key_Z);
    QCOMPARE(notice->accessibleName(), QString("Zvuk zapnut."));
    // The first press, whose labels are laid out as they first appear.
    child<QLineEdit>("nSpomaleni")->setText("1");
    press();
    auto *note = child<QLabel>("note");
    QVERIFY(note->isVisible());
    QVERIFY2(note->text().startsWith("Zvuk nelze přehrát") || note->text().startsWith("Zvuk se nepodařilo"),
             qPrintable(note->text()));
    QVERIFY(visibleResultLabels() == 5);
    QTest::keyClick(&window, Qt::Key_Z);
    QCOMPARE(notice->accessibleName(), QString("Zvuk zapnut."));
    QTest::keyClick(&window, Qt::Key_Z);
    QCOMPARE(notice->accessibleName(), QString("Zvuk vypnut."));
    child<QLineEdit>("nSpomaleni")->setText("0");
    press();
    QVERIFY(!window.findChild<SoundPlayer *>()->opened());
    w = nullptr;
}

QTEST_MAIN(TestExplorer)
#include "tst_explorer.moc"
