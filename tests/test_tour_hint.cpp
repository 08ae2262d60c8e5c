// SPDX-License-Identifier: GPL-3.0-or-later
// The knight's hint (H) in the program's window, in German and in English: where the tours that
// complete the path can be counted quickly, the hint also says how many there are; where they
// cannot, it says what it said before. The status line and a screen reader get the same text.
#include "LessonFixture.h"

#include <QAccessible>
#include <QTranslator>

namespace {

// The program's window in the language a translation built into it speaks, as the program
// installs it: English, or the German forms of the texts with a number.
struct HintFixture {
    QTranslator translation;
    std::unique_ptr<Lesson> lesson;

    explicit HintFixture(bool english) {
        QVERIFY(translation.load(english ? QStringLiteral(":/i18n/acht-damen_en.qm")
                                         : QStringLiteral(":/i18n/acht-damen_de.qm")));
        QCoreApplication::installTranslator(&translation);
        lesson = std::make_unique<Lesson>(ProgramMode::KnightsTour);
    }
    ~HintFixture() {
        lesson.reset();
        QCoreApplication::removeTranslator(&translation);
    }

    // The side x side board with its puzzle on and the squares the labels name ("A5 B3") taken.
    void play(int side, const QString& moves) const {
        const GameForm& form = lesson->form();
        findNumberField(form, "widthSpin")->setText(QString::number(side));
        findNumberField(form, "heightSpin")->setText(QString::number(side));
        lesson->startPuzzle();
        for (const QString& name : moves.split(u' ', Qt::SkipEmptyParts))
            lesson->click(Square(name.at(0).unicode() - 'A' + 1, side + 1 - name.mid(1).toInt()),
                          side, side);
    }
};

} // namespace

class TourHintTest : public QObject {
    Q_OBJECT

private slots:
    // status: the status line after H, with %1 for the square the hint rings.
    void hintSaysHowManyToursCompleteThePath_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("status");
        const QString oneLeft =
            "A5 B3 A1 C2 E1 D3 E5 C4 A3 B5 D4 E2 C1 A2 B4 D5 E3 D1 B2 A4 C5 E4 C3 B1";
        // The 864 open tours of 5 x 5, each in both directions.
        QTest::newRow("5 x 5, empty")
            << false << 5 << ""
            << "Hinweis: Von %1 aus lässt sich ein vollständiger Springerzug legen. Auf diesem "
               "Brett gibt es 1728 vollständige Springerzüge (jedes Anfangsfeld und jede "
               "Richtung für sich gezählt).";
        QTest::newRow("5 x 5, from a corner")
            << false << 5 << "A5"
            << "Hinweis: Über %1 lässt sich der Springerzug vollenden. 304 vollständige "
               "Springerzüge beginnen mit diesem Weg.";
        QTest::newRow("5 x 5, one square left")
            << false << 5 << oneLeft
            << "Hinweis: Über %1 lässt sich der Springerzug vollenden. Genau 1 vollständiger "
               "Springerzug beginnt mit diesem Weg.";
        // Far too many to count in half a second: the hint as it always was.
        QTest::newRow("8 x 8, four moves in")
            << false << 8 << "A8 B6 C8 D6"
            << "Hinweis: Über %1 lässt sich der Springerzug vollenden.";
        QTest::newRow("8 x 8, empty")
            << false << 8 << ""
            << "Hinweis: Von %1 aus lässt sich ein vollständiger Springerzug legen.";
        QTest::newRow("English, 5 x 5, empty")
            << true << 5 << ""
            << "Hint: a complete knight's tour can be laid from %1. This board has 1728 "
               "complete knight's tours (each start square and each direction counted on its "
               "own).";
        QTest::newRow("English, 5 x 5, from the centre")
            << true << 5 << "C3"
            << "Hint: the knight's tour can be completed by way of %1. 64 complete knight's "
               "tours begin with this path.";
        QTest::newRow("English, 5 x 5, one square left")
            << true << 5 << oneLeft
            << "Hint: the knight's tour can be completed by way of %1. Exactly 1 complete "
               "knight's tour begins with this path.";
        QTest::newRow("English, 8 x 8, four moves in")
            << true << 8 << "A8 B6 C8 D6"
            << "Hint: the knight's tour can be completed by way of %1.";
    }
    void hintSaysHowManyToursCompleteThePath() {
        QFETCH(bool, english);
        QFETCH(int, side);
        QFETCH(QString, moves);
        QFETCH(QString, status);
        HintFixture f(english);
        f.play(side, moves);
        QTest::keyClick(f.lesson->window.get(), Qt::Key_H);
        const std::optional<Square> hint = f.lesson->form().hintSquare();
        QVERIFY(hint);
        const QString expected = status.arg(QString::fromStdString(hint->text(side)));
        QCOMPARE(f.lesson->window->statusText(), expected);
        auto* line = f.lesson->window->findChild<QLabel*>(QStringLiteral("statusLine"));
        QVERIFY(line);
        QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), expected);
    }
};

QTEST_MAIN(TourHintTest)
#include "test_tour_hint.moc"
