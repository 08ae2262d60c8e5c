// SPDX-License-Identifier: GPL-3.0-or-later
// What the status line says of a queens run: after every run its count and the time it really
// took, in the user's way of writing numbers; during a run at a slower tempo the placements found
// so far. The form's labels go on showing what they always have: the time label its last
// progress point (none below 2000 placements), the count the previous run's until the run ends.
#include "WindowFixture.h"
#include "window/Tempo.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// The end of a run that found count placements: "Dauer: " and a time in the locale's decimal
// mark, in milliseconds (one decimal) or seconds (two); captured: the number and the unit.
QRegularExpression endOfRun(const QString& count, QChar decimal) {
    const QString mark = QRegularExpression::escape(QString(decimal));
    return QRegularExpression(QStringLiteral("^Simulation beendet: %1 Belegungen gefunden\\. "
                                             "Dauer: (\\d+%2\\d|\\d+%2\\d\\d) (ms|s)\\.$")
                                  .arg(count, mark));
}

// The seconds a status line's time stands for.
double secondsIn(const QRegularExpressionMatch& match) {
    const double number = QLocale(QLocale::German).toDouble(match.captured(1));
    return match.captured(2) == QLatin1String("ms") ? number / 1000 : number;
}

void runQueens(WindowFixture& f, int n) {
    typeText(findNumberField(*f.window, "sizeSpin"), QString::number(n));
    findButton(*f.window, "startButton")->click();
    QTRY_VERIFY(!f.window->running());
}

} // namespace

class RunStatusTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // The count of placements and the measured time; the time label keeps "0,00 s" below 2000
    // placements, as it always has.
    void runEndsWithCountAndTime_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QChar>("decimal");
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("German, 6") << german << 6 << "4" << QChar(u',');
        QTest::newRow("German, 9") << german << 9 << "352" << QChar(u',');
        QTest::newRow("none chosen, 6") << QLocale::c() << 6 << "4" << QChar(u',');
        QTest::newRow("English, 6") << english << 6 << "4" << QChar(u'.');
        QTest::newRow("English, 5") << english << 5 << "10" << QChar(u'.');
    }
    void runEndsWithCountAndTime() {
        QFETCH(QLocale, locale);
        QFETCH(int, n);
        QFETCH(QString, count);
        QFETCH(QChar, decimal);
        QLocale::setDefault(locale);
        WindowFixture f(ProgramMode::Queens);
        runQueens(f, n);
        const QString status = f.window->statusText();
        QVERIFY2(endOfRun(count, decimal).match(status).hasMatch(), qPrintable(status));
        QCOMPARE(findLabel(*f.window, "placementCount")->text(), count);
        QCOMPARE(findLabel(*f.window, "timeLabel")->text(), QStringLiteral("0,00 s"));
    }

    // At five steps a second the status line counts the placements as the run finds them, while
    // the form still shows the previous run's count and table; the end gives the time with
    // every pause in it.
    void slowRunShowsItsProgress() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        runQueens(f, 6);
        QCOMPARE(findLabel(w, "placementCount")->text(), QStringLiteral("4"));
        Tempo& tempo = w.tempo();
        tempo.setPauseMs(50);
        QStringList statuses;
        connect(&w, &GameForm::statusChanged, this, [&](const QString& text) { statuses << text; });
        int steps = 0;
        QStringList beside; // the count and the table's length the form shows during the run
        connect(&tempo, &Tempo::stepped, this, [&] {
            ++steps;
            beside << findLabel(w, "placementCount")->text() + QLatin1Char('/') +
                          QString::number(findList(w, "placementList")->count());
        });
        runQueens(f, 4);
        QVERIFY(steps > 10);
        QCOMPARE(beside, QStringList(steps, QStringLiteral("4/4")));
        // The previous run's result goes as the run starts; then each step says what it does
        // before the count found so far.
        QVERIFY(statuses.size() > 3);
        QCOMPARE(statuses.first(), QString());
        QStringList counts;
        for (const QString& status : statuses.mid(1, statuses.size() - 2)) {
            const qsizetype at = status.indexOf(QStringLiteral(". Belegungen bisher: "));
            QVERIFY2(at > 0, qPrintable(status));
            if (counts.isEmpty() || counts.back() != status.mid(at + 2))
                counts << status.mid(at + 2);
        }
        QCOMPARE(counts, (QStringList{"Belegungen bisher: 0.", "Belegungen bisher: 2."}));
        const QRegularExpressionMatch end = endOfRun("2", u',').match(statuses.back());
        QVERIFY2(end.hasMatch(), qPrintable(statuses.back()));
        // Each step is followed by its pause, from the end of the one before.
        QVERIFY2(secondsIn(end) >= (steps - 1) * 0.05, qPrintable(statuses[3]));
        QCOMPARE(findLabel(w, "placementCount")->text(), QStringLiteral("2"));
        QCOMPARE(findLabel(w, "timeLabel")->text(), QStringLiteral("0,00 s"));
    }

    // Switched to the fastest tempo during a run, the status line no longer shows a count that
    // stops rising: the form's labels tell the progress at that tempo.
    void fastestTempoDuringARunLeavesNoStaleCount() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        Tempo& tempo = w.tempo();
        tempo.setPauseMs(200);
        QStringList statuses;
        connect(&w, &GameForm::statusChanged, this, [&](const QString& text) { statuses << text; });
        connect(&tempo, &Tempo::stepped, this, [&] { tempo.setPauseMs(Tempo::Fastest); });
        runQueens(f, 4);
        QCOMPARE(statuses.size(), 3);
        QCOMPARE(statuses.mid(0, 2),
                 (QStringList{"Reihe 4: Dame auf A4. Belegungen bisher: 0.", ""}));
        QVERIFY2(endOfRun("2", u',').match(statuses[2]).hasMatch(), qPrintable(statuses[2]));
    }
};

QTEST_MAIN(RunStatusTest)
#include "test_run_status.moc"
