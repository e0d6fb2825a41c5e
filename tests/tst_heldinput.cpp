// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

// Input given during a press as people give it, through the real X
// server (xdotool), from the table the page's engines read too: after the
// press it acts as it would have acted live.
#include "windowdriver.h"

#include <QtTest>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>

// WindowDriver supplies w, child() and text(). w must point at the live window during a test and
// be reset afterwards.
class TestHeldInput : public QObject, public WindowDriver
{
    Q_OBJECT

    QJsonObject table;

    // The three setting fields joined as "posun/kmitocet/spomaleni", the same form the table's
    // "settings" entries use.
    QString settings() const
    {
        return QStringList({text("nPosun"), text("nKmitocet"), text("nSpomaleni")}).join('/');
    }

private slots:
    // Qt Test runs initTestCase before any _data slot, so the table is loaded by the time
    // heldInput_data builds its rows.
    void initTestCase()
    {
        QFile file(QFINDTESTDATA("heldinput.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        table = QJsonDocument::fromJson(file.readAll()).object();
    }
    void heldInput_data();
    void heldInput();
};

void TestHeldInput::heldInput_data()
{
    QTest::addColumn<QJsonObject>("row");
    // Each table row becomes one test row named after it. Rows marked as touch-only are skipped.
    for (const QJsonValue row : table["rows"].toArray())
        if (row["only"].toString() != "touch") // xdotool has no finger
            QTest::newRow(qPrintable(row["name"].toString())) << row.toObject();
}

void TestHeldInput::heldInput()
{
    QFETCH(QJsonObject, row);
    Zrcadlo window;
    w = &window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    child<QScrollBar>("HScroll1")->setValue(row["slowdown"].toInt());
    const QString id = QString::number(window.winId());
    const QJsonObject points = table["points"].toObject();
    // Turns a named design point from the table into window-local pixels, as an xdotool mousemove
    // aimed at this window.
    const auto at = [&](const QString &name) {
        const QJsonArray p = points[name].toArray();
        const QPoint local = window.fromDesign(QPointF(p[0].toDouble(), p[1].toDouble())).toPoint();
        return QStringList{"mousemove", "--window", id, QString::number(local.x()), QString::number(local.y())};
    };
    // All steps go into one xdotool command line, so they run back to back within a single
    // process. Unknown verbs add nothing. A pause is given in milliseconds and goes to xdotool's
    // sleep in seconds.
    QStringList args;
    for (const QJsonValue step : row["during"].toArray()) {
        const QString verb = step.toString().section(' ', 0, 0), what = step.toString().section(' ', 1);
        if (verb == "click")
            args << at(what) << "click" << "--delay" << "0" << "1";
        else if (verb == "double-click")
            args << at(what) << "click" << "--repeat" << "2" << "--delay" << "80" << "1";
        else if (verb == "pause")
            args << "sleep" << QString::number(what.toDouble() / 1000);
        else if (verb == "drag")
            args << at(what.section(' ', 0, 0)) << "mousedown" << "1" << at(what.section(' ', 1)) << "mouseup" << "1";
    }
    bool pressing = false, tookDuring = false;
    const QString before = settings();
    connect(child<QPushButton>("cmdStart"), &QPushButton::clicked, this, [&] { pressing = true; });
    // Sent once the press shows its busy pointer; checked as it ends.
    QTimer poll;
    // Polls every 5 ms and fires once the busy pointer shows. It then stops polling, so the input
    // is sent exactly once, while the press is running.
    connect(&poll, &QTimer::timeout, this, [&] {
        if (window.cursor().shape() != Qt::BusyCursor)
            return;
        poll.stop();
        QVERIFY(QProcess::execute("xdotool", QStringList{"windowfocus", id} + args) == 0);
        QGuiApplication::sync();
        // Compares the settings right after the input is sent. Any change means the input was
        // taken during the press rather than after it.
        tookDuring = settings() != before;
    });
    poll.start(5);
    QProcess::execute("xdotool", QStringList{"windowfocus", id} + at("cmdStart") + QStringList{"click", "1"});
    QTRY_VERIFY(pressing);
    // Waits up to 30 s for the input to have been sent and for the press to end.
    QTRY_VERIFY_WITH_TIMEOUT(!poll.isActive() && window.cursor().shape() != Qt::BusyCursor, 30000);
    QVERIFY2(!tookDuring, "taken during the press");
    const bool ended = row["ended"].toBool();
    QTRY_COMPARE(settings(), row["settings"].toString());
    // A row with "ended" expects the window to have closed.
    QTRY_COMPARE(!window.isVisible(), ended);
    // And nothing more comes: no arrow left held down.
    QTest::qWait(1000);
    QCOMPARE(settings(), row["settings"].toString());
    w = nullptr;
}

QTEST_MAIN(TestHeldInput)
#include "tst_heldinput.moc"
