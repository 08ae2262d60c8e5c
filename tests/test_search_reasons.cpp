// SPDX-License-Identifier: GPL-3.0-or-later
// At single steps the searches say why: the queens search names each square it passes over with
// the queen that attacks it, each queen it sets and takes away and each row it leaves; the tour
// search names the squares the knight may go on to and why a branch ends. The board tints the
// squares the queens attack and frames the square tried; a screen reader hears the status line.
#include "WindowFixture.h"
#include "widgets/ElidedLabel.h"
#include "window/MainWindow.h"
#include "window/Tempo.h"

#include <QAccessible>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <tuple>

namespace {

// A square as the board labels it on a board of that many rows.
QString label(int col, int row, int rows) {
    return QString(QChar(u'A' + col - 1)) + QString::number(rows + 1 - row);
}

// Backtracking as a textbook writes it, saying what it does: row by row from the top, every
// column from the left; a square attacked by a queen above is passed over, naming the nearest
// such queen; the first row only in its left half and middle.
QStringList literalQueensReasons(int n, bool superQueens) {
    QStringList said;
    std::vector<int> col(size_t(n) + 1);
    std::function<void(int)> place = [&](int row) {
        const int last = row == 1 ? (n + 1) / 2 : n;
        const int rowLabel = n + 1 - row;
        bool anyFree = false;
        for (int c = 1; c <= last; ++c) {
            QString attack;
            for (int r = row - 1; r >= 1 && attack.isEmpty(); --r) {
                const int dc = std::abs(col[size_t(r)] - c), dr = row - r;
                const QString by = label(col[size_t(r)], r, n);
                if (dc == 0)
                    attack = QStringLiteral("von der Dame auf %1 senkrecht").arg(by);
                else if (dc == dr)
                    attack = QStringLiteral("von der Dame auf %1 schräg").arg(by);
                else if (superQueens && dc * dr == 2)
                    attack = QStringLiteral("von der Dame auf %1 im Rösselsprung").arg(by);
            }
            const QString square = label(c, row, n);
            if (!attack.isEmpty()) {
                said << QStringLiteral("Reihe %1: %2 wird %3 bedroht")
                            .arg(rowLabel)
                            .arg(square, attack);
                continue;
            }
            anyFree = true;
            col[size_t(row)] = c;
            said << QStringLiteral("Reihe %1: Dame auf %2").arg(rowLabel).arg(square);
            if (row < n) place(row + 1);
            said << QStringLiteral("Reihe %1: Dame von %2 genommen").arg(rowLabel).arg(square);
        }
        if (row > 1)
            said << QStringLiteral("Reihe %1 hat kein freies Feld%2: zurück zu Reihe %3")
                        .arg(rowLabel)
                        .arg(anyFree ? QStringLiteral(" mehr") : QString())
                        .arg(rowLabel + 1);
    };
    place(1);
    return said;
}

constexpr int KnightX[8] = {2, 1, -1, -2, -2, -1, 1, 2};
constexpr int KnightY[8] = {1, 2, 2, 1, -1, -2, -2, -1};

// The exhaustive tour search with gap pruning, written out plainly, saying why the gap test ends
// a branch: a free square has no free neighbour left (the first in reading order is named), or
// three free squares have only one (the first three). Stops after `wanted` reasons.
class LiteralCuts {
public:
    LiteralCuts(int cols, int rows, int wanted)
        : m_cols(cols), m_rows(rows), m_wanted(wanted), m_on(size_t(cols * rows + 1)) {}
    QStringList reasons;
    // The squares the first square may go on to with their onward moves, fewest first (ties:
    // the later knight step first), as the status line lists them.
    QStringList firstCandidates;

    void run(int col, int row) { enter(col, row); }

private:
    bool isFree(int c, int r) const {
        return c >= 1 && c <= m_cols && r >= 1 && r <= m_rows && !m_on[size_t(index(c, r))];
    }
    int index(int c, int r) const { return (r - 1) * m_cols + c; }
    int onward(int c, int r) const {
        const std::array<int, 8> steps{0, 1, 2, 3, 4, 5, 6, 7};
        return int(std::count_if(steps.begin(), steps.end(),
                                 [&](int i) { return isFree(c + KnightX[i], r + KnightY[i]); }));
    }
    // Why no move is tried from here, empty when the gap test lets the moves through.
    QString gapReason() const {
        QStringList none, one;
        for (int r = 1; r <= m_rows; ++r)
            for (int c = 1; c <= m_cols; ++c) {
                if (!isFree(c, r)) continue;
                if (const int k = onward(c, r); k == 0)
                    none << label(c, r, m_rows);
                else if (k == 1)
                    one << label(c, r, m_rows);
            }
        if (!none.isEmpty() && m_depth != m_cols * m_rows - 1)
            return QStringLiteral("%1 wäre nicht mehr zu erreichen").arg(none.first());
        if (one.size() >= 3)
            return QStringLiteral("Sackgassen auf %1, %2 und %3: Jedes hat nur noch ein freies "
                                  "Nachbarfeld")
                .arg(one[0], one[1], one[2]);
        return {};
    }
    void candidatesOf(int col, int row) {
        std::vector<std::pair<int, int>> order; // onward moves, knight step
        for (int i = 0; i < 8; ++i)
            if (isFree(col + KnightX[i], row + KnightY[i]))
                order.emplace_back(onward(col + KnightX[i], row + KnightY[i]), -i);
        std::sort(order.begin(), order.end());
        for (const auto& [count, step] : order)
            firstCandidates << QStringLiteral("%1 (Weiterzüge: %2)")
                                   .arg(label(col + KnightX[-step], row + KnightY[-step], m_rows))
                                   .arg(count);
    }
    bool enter(int col, int row) {
        m_on[size_t(index(col, row))] = true;
        ++m_depth;
        if (m_depth == 1) candidatesOf(col, row);
        if (m_depth == m_cols * m_rows) return true;
        if (const QString why = gapReason(); !why.isEmpty()) {
            reasons << why;
        } else {
            for (int i = 0; i < 8; ++i) {
                const int c = col + KnightX[i], r = row + KnightY[i];
                if (!isFree(c, r)) continue;
                if (enter(c, r) || reasons.size() >= m_wanted) return true;
            }
        }
        m_on[size_t(index(col, row))] = false;
        --m_depth;
        return reasons.size() >= m_wanted;
    }

    const int m_cols, m_rows, m_wanted;
    std::vector<bool> m_on;
    int m_depth = 0;
};

const QString SingleStep = QStringLiteral("Einzelschritt: F8 zeigt den nächsten Schritt. ");

// The reason in a single step's status line: after how to go on, before the count.
QString reasonIn(QString status) {
    if (!status.startsWith(SingleStep)) return QStringLiteral("?") + status;
    status.remove(0, SingleStep.size());
    const qsizetype count = status.indexOf(QStringLiteral(". Belegungen bisher: "));
    return count < 0 ? status : status.left(count);
}

// The pixel in the middle of the square (col, row, from the top) of an n x n board.
QRgb squareMiddle(const QImage& board, int col, int row, int cols, int rows) {
    const int left = (838 - 40 * cols) / 2, top = (729 - 40 * rows) / 2;
    return board.pixel(left + 40 * (col - 1) + 20, top + 40 * (row - 1) + 20);
}

} // namespace

class TestSearchReasons : public QObject {
    Q_OBJECT
private slots:
    void queensSayWhy_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("superQueens");
        for (const auto& [name, n, superQueens] :
             {std::tuple{"4", 4, false}, {"5", 5, false}, {"super queens 5", 5, true}})
            QTest::newRow(name) << n << superQueens;
    }
    // The first steps' reasons, in order, as the status line shows them and a screen reader
    // hears them.
    void queensSayWhy() {
        QFETCH(int, n);
        QFETCH(bool, superQueens);
        const QStringList expected = literalQueensReasons(n, superQueens).mid(0, 40);
        QApplication::setQuitOnLastWindowClosed(false);
        setEventInterval(0);
        MainWindow window(ProgramMode::Queens);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        GameForm& w = window.form();
        typeText(findNumberField(w, "sizeSpin"), QString::number(n));
        findCheckBox(w, "superQueensCheck")->setChecked(superQueens);
        w.tempo().setPauseMs(Tempo::SingleStep);
        const auto* statusLine = window.findChild<ElidedLabel*>(QStringLiteral("statusLine"));
        QStringList said, heard;
        QTimer presser;
        presser.setInterval(0);
        QObject::connect(&presser, &QTimer::timeout, &w, [&] {
            if (!w.tempo().waiting()) return;
            said << reasonIn(window.statusText());
            heard << reasonIn(statusLine->accessibleName());
            if (said.size() == expected.size())
                findButton(w, "startButton")->click(); // stop
            else
                w.tempo().nextStep();
        });
        presser.start();
        findButton(w, "startButton")->click();
        QCOMPARE(said, expected);
        QCOMPARE(heard, expected);
    }

    // At single steps the squares the queens attack in the rows still to fill are tinted and
    // the square tried is framed; when the run ends the board is as the fastest run leaves it.
    void queensBoardShowsTheAttackedSquares() {
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        typeText(findNumberField(w, "sizeSpin"), QStringLiteral("4"));
        w.tempo().setPauseMs(Tempo::SingleStep);
        const QRgb tintLight = qRgb(255, 214, 204), tintSilver = qRgb(214, 170, 160);
        const QRgb frame = qRgb(0, 90, 220);
        QImage atFirstQueen, atSecondTry;
        int waits = 0;
        QTimer presser;
        presser.setInterval(0);
        QObject::connect(&presser, &QTimer::timeout, &w, [&] {
            if (!w.tempo().waiting()) return;
            ++waits;
            if (waits == 1) atFirstQueen = findBoardSurface(w, "board")->surface().copy();
            if (waits == 2) atSecondTry = findBoardSurface(w, "board")->surface().copy();
            w.tempo().nextStep();
        });
        presser.start();
        findButton(w, "startButton")->click();
        QVERIFY(!atSecondTry.isNull());
        // The queen on A4 (top left): A3, B3, A2, C2, A1, D1 attacked below it; B2, C3, B1 free.
        // The light squares are those whose column and row from the top add up to an odd sum
        // with the board's size.
        const struct {
            int col, row;
            QRgb colour;
        } firstQueen[] = {{1, 2, tintLight},  {2, 2, tintSilver}, {1, 3, tintSilver},
                          {3, 3, tintSilver}, {1, 4, tintLight},  {4, 4, tintSilver},
                          {2, 3, White},      {3, 2, White},      {2, 4, SilverRgb}};
        for (const auto& sq : firstQueen)
            QCOMPARE(QColor(squareMiddle(atFirstQueen, sq.col, sq.row, 4, 4)), QColor(sq.colour));
        // The second step tries A3: framed, inside its outline.
        const int left = (838 - 160) / 2, top = (729 - 160) / 2;
        QCOMPARE(QColor(atSecondTry.pixel(left + 4, top + 40 + 20)), QColor(frame));
        QCOMPARE(QColor(atFirstQueen.pixel(left + 4, top + 40 + 20)), QColor(tintLight));

        WindowFixture fastest(ProgramMode::Queens);
        typeText(findNumberField(*fastest.window, "sizeSpin"), QStringLiteral("4"));
        findButton(*fastest.window, "startButton")->click();
        const QImage fastBoard = findBoardSurface(*fastest.window, "board")->surface();
        const QImage board = findBoardSurface(w, "board")->surface();
        QCOMPARE(firstDifference(board, fastBoard, board.rect()), QString());
    }

    // The exhaustive tour search at single steps: the first square's candidates with their
    // onward moves, and why its first branches end.
    void tourSaysWhyABranchEnds_data() {
        QTest::addColumn<QSize>("board");  // columns x rows
        QTest::addColumn<QPoint>("start"); // column, row from the top
        QTest::newRow("5 x 5 from A5") << QSize(5, 5) << QPoint(1, 1);
        QTest::newRow("5 x 5 from B5") << QSize(5, 5) << QPoint(2, 1);
        QTest::newRow("4 x 4 from A4") << QSize(4, 4) << QPoint(1, 1);
    }
    void tourSaysWhyABranchEnds() {
        QFETCH(QSize, board);
        QFETCH(QPoint, start);
        const int cols = board.width(), rows = board.height();
        const int startCol = start.x(), startRow = start.y();
        LiteralCuts literal(cols, rows, 16);
        literal.run(startCol, startRow);
        QCOMPARE(literal.reasons.size(), 16);

        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        typeText(findNumberField(w, "widthSpin"), QString::number(cols));
        typeText(findNumberField(w, "heightSpin"), QString::number(rows));
        typeText(findLineEdit(w, "startColumnEdit"), QString::number(startCol));
        typeText(findLineEdit(w, "startRowEdit"), QString::number(startRow));
        findCheckBox(w, "gapSearchCheck")->setChecked(true);
        w.tempo().setPauseMs(Tempo::SingleStep);
        QStringList cuts;
        QString first;
        bool explaining = false;
        QObject::connect(&w.tempo(), &Tempo::explained, &w, [&] { explaining = true; });
        QTimer presser;
        presser.setInterval(0);
        QObject::connect(&presser, &QTimer::timeout, &w, [&] {
            if (!w.tempo().waiting()) return;
            if (first.isEmpty()) first = reasonIn(w.statusText());
            if (explaining) cuts << reasonIn(w.statusText());
            explaining = false;
            if (cuts.size() == literal.reasons.size())
                findButton(w, "startButton")->click();
            else
                w.tempo().nextStep();
        });
        presser.start();
        findButton(w, "startButton")->click();
        QCOMPARE(cuts, literal.reasons);
        QCOMPARE(first, QStringLiteral("Zug 1 auf %1, weiter nach %2")
                            .arg(label(startCol, startRow, rows),
                                 literal.firstCandidates.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestSearchReasons)
#include "test_search_reasons.moc"
