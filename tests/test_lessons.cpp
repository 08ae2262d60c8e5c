// SPDX-License-Identifier: GPL-3.0-or-later
// What the program window teaches beyond the game: "Lösen" from a position, the placements
// walked, turned and mirrored on the board, one placement per symmetry class, and whether a
// finished knight's path is closed.
#include "LessonFixture.h"

#include <QClipboard>
#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

// The queens standing, as the column of each row's queen (0: none; -1: more than one).
std::vector<int> queenColumns(const GameForm& w, int n) {
    std::vector<int> columns(static_cast<size_t>(n), 0);
    const queens::PlacingPuzzle* puzzle = WindowFixture::placingPuzzle(w);
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            if (puzzle->queens().has(Square(c, r)))
                columns[size_t(r - 1)] = columns[size_t(r - 1)] == 0 ? c : -1;
    return columns;
}

// n queens, one per row, none sharing a column or a diagonal with another.
bool peaceful(const std::vector<int>& columns) {
    for (size_t a = 0; a < columns.size(); ++a) {
        if (columns[a] <= 0) return false;
        for (size_t b = a + 1; b < columns.size(); ++b)
            if (columns[a] == columns[b] || std::abs(columns[a] - columns[b]) == int(b - a))
                return false;
    }
    return true;
}

// The path's squares by move number, from 1 while they follow on.
std::vector<Square> pathOf(const GameForm& w, int cols, int rows) {
    const knight::PathPuzzle* puzzle = WindowFixture::pathPuzzle(w);
    std::vector<Square> path;
    for (int k = 1;; ++k) {
        std::optional<Square> at;
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c)
                if (puzzle->moveAt(Square(c, r)) == k) at = Square(c, r);
        if (!at) return path;
        path.push_back(*at);
    }
}

bool knightApart(Square a, Square b) {
    const int dc = std::abs(a.col - b.col), dr = std::abs(a.row - b.row);
    return (dc == 1 && dr == 2) || (dc == 2 && dr == 1);
}

// Every square of the board once, each a knight's move from the one before.
bool fullTour(const std::vector<Square>& path, int cols, int rows) {
    if (path.size() != size_t(cols * rows)) return false;
    std::set<std::pair<int, int>> seen;
    for (size_t i = 0; i < path.size(); ++i) {
        if (!path[i].onBoard(cols, rows) || !seen.insert({path[i].col, path[i].row}).second)
            return false;
        if (i > 0 && !knightApart(path[i - 1], path[i])) return false;
    }
    return true;
}

// in row c, column n + 1 - r afterwards.
QString turned(const QString& placement) {
    const qsizetype n = placement.size();
    QString image(n, u'?');
    for (qsizetype r = 0; r < n; ++r) {
        const int c = placement[r].digitValue();
        image[c - 1] = QChar(u'0' + int(n - r));
    }
    return image;
}
} // namespace

class LessonsTest : public QObject {
    Q_OBJECT
private slots:
    void solveCompletesHalfSolvedQueens();
    void solveSaysWhenItCannot();
    void solveCompletesAKnightsPath();
    void closedTourSaysSo();
    void nextAndPreviousWalkTheList();
    void turnAndMirrorShowTheImage();
    void classesListOnePlacementEach_data();
    void classesListOnePlacementEach();
    void classesBeyondTheListSaySo();
    void copyingAClassGivesItsPlacement();
    void replayWalksThePath();
    void replayShowsTheTourFound();
    void showPathDrawsTheMoves();
};

void LessonsTest::solveCompletesHalfSolvedQueens() {
    Lesson f(ProgramMode::Queens);
    QVERIFY(!f.action("solveAction")->isEnabled()); // no puzzle yet
    f.startPuzzle();
    // The first four rows of 15863724.
    const std::vector<Square> given{{1, 1}, {5, 2}, {8, 3}, {6, 4}};
    for (const Square& sq : given)
        f.click(sq, 8, 8);
    QVERIFY(f.trigger("solveAction"));
    const std::vector<int> columns = queenColumns(f.form(), 8);
    QVERIFY(peaceful(columns));
    for (const Square& sq : given)
        QCOMPARE(columns[size_t(sq.row - 1)], sq.col);
    QVERIFY(f.window->statusText().startsWith(QStringLiteral("Gelöst!")));
    // Four moves made, each one undo step back to the position it started from.
    for (int i = 0; i < 4; ++i)
        QVERIFY(f.trigger("undoAction"));
    const std::vector<int> back = queenColumns(f.form(), 8);
    QCOMPARE(back, (std::vector<int>{1, 5, 8, 6, 0, 0, 0, 0}));
    for (int i = 0; i < 4; ++i)
        QVERIFY(f.trigger("redoAction"));
    QCOMPARE(queenColumns(f.form(), 8), columns);
}

void LessonsTest::solveSaysWhenItCannot() {
    Lesson f(ProgramMode::Queens);
    f.startPuzzle();
    // Two queens on one diagonal.
    f.click(Square(1, 1), 8, 8);
    f.click(Square(2, 2), 8, 8);
    QVERIFY(f.trigger("solveAction"));
    QCOMPARE(f.window->statusText(),
             QStringLiteral("Diese Stellung lässt sich nicht vervollständigen."));
    QCOMPARE(queenColumns(f.form(), 8), (std::vector<int>{1, 2, 0, 0, 0, 0, 0, 0}));
}

void LessonsTest::solveCompletesAKnightsPath() {
    Lesson f(ProgramMode::KnightsTour);
    findNumberField(f.form(), "widthSpin")->setText(QStringLiteral("5"));
    findNumberField(f.form(), "heightSpin")->setText(QStringLiteral("5"));
    f.startPuzzle();
    // From the top left corner, three moves along the rim.
    const std::vector<Square> given{{1, 1}, {3, 2}, {5, 1}, {4, 3}};
    for (const Square& sq : given)
        f.click(sq, 5, 5);
    QCOMPARE(pathOf(f.form(), 5, 5), given);
    QVERIFY(f.trigger("solveAction"));
    const std::vector<Square> path = pathOf(f.form(), 5, 5);
    QVERIFY(fullTour(path, 5, 5));
    QVERIFY(std::equal(given.begin(), given.end(), path.begin()));
    // On 25 squares the knight ends on the colour it did not start on: no way round.
    QVERIFY(!knightApart(path.back(), path.front()));
    QVERIFY(f.window->statusText().endsWith(
        QStringLiteral("Es ist ein offener Springerweg: Vom letzten Feld führt kein Springerzug "
                       "zurück zum ersten.")));
    for (int i = 0; i < 21; ++i)
        QVERIFY(f.trigger("undoAction"));
    QCOMPARE(pathOf(f.form(), 5, 5), given);
}

void LessonsTest::closedTourSaysSo() {
    // A closed tour of the 6 x 6 board, found once by a search of its own.
    const std::vector<Square> tour{{3, 3}, {2, 1}, {1, 3}, {2, 5}, {4, 6}, {6, 5}, {5, 3}, {6, 1},
                                   {4, 2}, {5, 4}, {6, 6}, {4, 5}, {2, 6}, {1, 4}, {2, 2}, {4, 1},
                                   {6, 2}, {4, 3}, {6, 4}, {5, 6}, {3, 5}, {1, 6}, {2, 4}, {1, 2},
                                   {3, 1}, {2, 3}, {1, 1}, {3, 2}, {5, 1}, {6, 3}, {5, 5}, {3, 4},
                                   {1, 5}, {3, 6}, {4, 4}, {5, 2}};
    QVERIFY(fullTour(tour, 6, 6));
    QVERIFY(knightApart(tour.back(), tour.front()));
    Lesson f(ProgramMode::KnightsTour);
    findNumberField(f.form(), "widthSpin")->setText(QStringLiteral("6"));
    findNumberField(f.form(), "heightSpin")->setText(QStringLiteral("6"));
    f.startPuzzle();
    for (const Square& sq : tour)
        f.click(sq, 6, 6);
    QCOMPARE(pathOf(f.form(), 6, 6), tour);
    const QString closed = QStringLiteral(
        "Gelöst! Ihr Springerzug ist vollständig: Er betritt alle 36 Felder genau einmal. Es ist "
        "ein geschlossener Springerweg: Vom letzten Feld führt ein Springerzug zurück zum ersten.");
    QCOMPARE(f.window->statusText(), closed);
    QCOMPARE(f.messages.last(), closed);
}

void LessonsTest::nextAndPreviousWalkTheList() {
    Lesson f(ProgramMode::Queens);
    QVERIFY(!f.action("nextPlacementAction")->isEnabled()); // nothing listed yet
    runQueens(f, 8);
    PlacementList* list = findList(f.form(), "placementList");
    QCOMPARE(list->count(), 92);
    // The board as a click on the second entry shows it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->itemRect(1).center());
    QCOMPARE(list->itemIndex(), 1);
    const QImage clicked = findBoardSurface(f.form(), "board")->surface().copy();
    QVERIFY(f.trigger("nextPlacementAction"));
    QCOMPARE(list->itemIndex(), 2);
    QVERIFY(findBoardSurface(f.form(), "board")->surface() != clicked);
    QVERIFY(f.trigger("previousPlacementAction"));
    QCOMPARE(list->itemIndex(), 1);
    QCOMPARE(findBoardSurface(f.form(), "board")->surface(), clicked);
    // At the ends the walk stays there.
    QVERIFY(f.trigger("previousPlacementAction"));
    QVERIFY(f.trigger("previousPlacementAction"));
    QCOMPARE(list->itemIndex(), 0);
    QCOMPARE(list->item(0), QStringLiteral("15863724"));
}

void LessonsTest::turnAndMirrorShowTheImage() {
    Lesson f(ProgramMode::Queens);
    runQueens(f, 8);
    PlacementList* list = findList(f.form(), "placementList");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->itemRect(5).center());
    const QString start = list->item(5);
    const QImage shown = findBoardSurface(f.form(), "board")->surface().copy();
    QString expected = start;
    for (int turn = 1; turn <= 4; ++turn) {
        QVERIFY(f.trigger("turnPlacementAction"));
        expected = turned(expected);
        QCOMPARE(list->item(list->itemIndex()), expected);
    }
    QCOMPARE(list->itemIndex(), 5);
    QCOMPARE(findBoardSurface(f.form(), "board")->surface(), shown);
    QVERIFY(f.trigger("mirrorPlacementAction"));
    QString mirrored;
    for (const QChar ch : start)
        mirrored += QChar(u'0' + 9 - ch.digitValue());
    QCOMPARE(list->item(list->itemIndex()), mirrored);
}

void LessonsTest::classesListOnePlacementEach_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("classes");
    QTest::addColumn<int>("placements");
    // The published numbers of placements and of their classes under the board's symmetries.
    QTest::newRow("6") << 6 << 1 << 4;
    QTest::newRow("8") << 8 << 12 << 92;
    QTest::newRow("10") << 10 << 92 << 724;
    // The table stops at 100 000 placements; the classes are all listed still.
    QTest::newRow("14") << 14 << 45752 << 365596;
}

void LessonsTest::classesListOnePlacementEach() {
    QFETCH(int, n);
    QFETCH(int, classes);
    QFETCH(int, placements);
    Lesson f(ProgramMode::Queens);
    runQueens(f, n);
    PlacementList* list = findList(f.form(), "placementList");
    const int listed = std::min(placements, 100000);
    QCOMPARE(list->count(), listed);
    QVERIFY(f.trigger("classesAction"));
    QCOMPARE(list->count(), classes);
    QVERIFY(f.window->statusText().contains(QStringLiteral("%1 Klassen").arg(classes)));
    const QRegularExpression entry(QStringLiteral("^[1-9A-G]{%1} \\(([248])\\)$").arg(n));
    int sum = 0;
    for (int i = 0; i < list->count(); ++i) {
        const QRegularExpressionMatch m = entry.match(list->item(i));
        QVERIFY2(m.hasMatch(), qPrintable(list->item(i)));
        sum += m.captured(1).toInt();
    }
    QCOMPARE(sum, placements);
    // A listed class shows on the board as its placement does.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->itemRect(0).center());
    const QImage classShown = findBoardSurface(f.form(), "board")->surface().copy();
    f.action("classesAction")->trigger();
    QCOMPARE(list->count(), listed);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->itemRect(0).center());
    QCOMPARE(findBoardSurface(f.form(), "board")->surface(), classShown);
}

void LessonsTest::classesBeyondTheListSaySo() {
    Lesson f(ProgramMode::Queens);
    runQueens(f, 15); // 285 053 classes, more than the list's 100 000 entries
    QVERIFY(f.trigger("classesAction"));
    PlacementList* list = findList(f.form(), "placementList");
    QCOMPARE(list->count(), 100000);
    QVERIFY2(f.window->statusText().contains(QStringLiteral("ersten 100000")),
             qPrintable(f.window->statusText()));
}

void LessonsTest::copyingAClassGivesItsPlacement() {
    Lesson f(ProgramMode::Queens);
    runQueens(f, 8);
    QVERIFY(f.trigger("classesAction"));
    PlacementList* list = findList(f.form(), "placementList");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->itemRect(0).center());
    QCOMPARE(list->item(0), QStringLiteral("15863724 (8)"));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("15863724"));
}

void LessonsTest::replayWalksThePath() {
    Lesson f(ProgramMode::KnightsTour);
    findNumberField(f.form(), "widthSpin")->setText(QStringLiteral("5"));
    findNumberField(f.form(), "heightSpin")->setText(QStringLiteral("5"));
    f.startPuzzle();
    BoardSurface* board = findBoardSurface(f.form(), "board");
    const std::vector<Square> given{{1, 1}, {3, 2}, {5, 1}, {4, 3}};
    std::vector<QImage> after; // the board after each move, as the puzzle shows it
    for (const Square& sq : given) {
        f.click(sq, 5, 5);
        after.push_back(board->surface().copy());
    }
    QVERIFY(f.trigger("replayFirstAction"));
    QCOMPARE(f.window->statusText(), QStringLiteral("Zum Anfang: Der Weg hat 4 Züge."));
    QVERIFY(f.trigger("replayForwardAction"));
    QVERIFY(f.trigger("replayForwardAction"));
    QCOMPARE(f.window->statusText(), QStringLiteral("Zug 2 von 4: C4."));
    QCOMPARE(board->surface(), after[1]);
    QVERIFY(f.trigger("replayBackAction"));
    QCOMPARE(board->surface(), after[0]);
    QVERIFY(f.trigger("replayLastAction"));
    QCOMPARE(board->surface(), after[3]);
    // Played from the end, the replay starts again and ends on the whole path.
    QVERIFY(f.trigger("replayPlayAction"));
    QCOMPARE(f.window->statusText(), QStringLiteral("Zug 4 von 4: D3."));
    QCOMPARE(board->surface(), after[3]);
    // The puzzle itself is as it was.
    QCOMPARE(pathOf(f.form(), 5, 5), given);
}

void LessonsTest::replayShowsTheTourFound() {
    Lesson f(ProgramMode::KnightsTour);
    QVERIFY(f.trigger("replayFirstAction"));
    QVERIFY(f.window->statusText().startsWith(QStringLiteral("Kein Weg zum Abspielen")));
    findNumberField(f.form(), "widthSpin")->setText(QStringLiteral("6"));
    findNumberField(f.form(), "heightSpin")->setText(QStringLiteral("6"));
    findCheckBox(f.form(), "noAnimationCheck")->setChecked(true);
    findButton(f.form(), "startButton")->click();
    QTRY_VERIFY(!f.form().running());
    QVERIFY(f.window->statusText().contains(QStringLiteral("gefunden")));
    QVERIFY(f.trigger("replayFirstAction"));
    QCOMPARE(f.window->statusText(), QStringLiteral("Zum Anfang: Der Weg hat 36 Züge."));
    QVERIFY(f.trigger("replayForwardAction"));
    // The run starts on A6, its first square at the top left.
    QCOMPARE(f.window->statusText(), QStringLiteral("Zug 1 von 36: A6."));
}

void LessonsTest::showPathDrawsTheMoves() {
    Lesson f(ProgramMode::KnightsTour);
    f.startPuzzle();
    f.click(Square(1, 1), 8, 8);
    f.click(Square(3, 2), 8, 8);
    // Halfway between the two squares' centres: the line of the move, drawn in blue.
    const QSize area = findBoardSurface(f.form(), "board")->areaSize();
    const BoardOrigin o = boardOriginFor(area.width(), area.height(), 8, 8);
    const QPoint middle = (WindowFixture::squareCentre(o, Square(1, 1)) +
                           WindowFixture::squareCentre(o, Square(3, 2))) /
                          2;
    const auto blue = [&] {
        const QRgb p = findBoardSurface(f.form(), "board")->surface().pixel(middle);
        return qBlue(p) > 150 && qRed(p) < 100;
    };
    QVERIFY(!blue());
    QVERIFY(!f.action("showPathAction")->isChecked());
    QVERIFY(f.trigger("showPathAction"));
    QVERIFY(blue());
    QVERIFY(f.trigger("showPathAction"));
    QVERIFY(!blue());
}

QTEST_MAIN(LessonsTest)
#include "test_lessons.moc"
