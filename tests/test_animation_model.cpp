// SPDX-License-Identifier: GPL-3.0-or-later
// The animations against a literal model: whenever the run processes messages, and at its end,
// the board surface holds exactly what drawing every placement or entered square at once, by the
// window's drawing rules, leaves there; so does every picture the tour's animation presents.
#include "LiteralTourSearch.h"
#include "WindowFixture.h"
#include "board/Geometry.h"
#include "board/QueensBoard.h"
#include "resources/Pictures.h"
#include "widgets/NumberField.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstring>
#include <variant>
#include <vector>

namespace {

// What a run does, in order: draws (one placement or one entered square) and message
// processings.
struct Yield {};
template <typename Draw> using Trace = std::vector<std::variant<Draw, Yield>>;

// The row search of the queens run, written out plainly: a yield at every row while the count
// is a multiple of 1000, each placement counted with its mirror image. "Superdamen" rejects a
// queen a knight's move from the queens of the two rows above as it is placed.
struct QueensPlacement {
    std::vector<int> columns; // 0-based, per row from the top
};

class LiteralQueensSearch {
public:
    LiteralQueensSearch(int n, bool superQueens) : m_n(n), m_super(superQueens), m_cols(n + 1) {}

    Trace<QueensPlacement> run() {
        placeRow(1);
        return m_trace;
    }

private:
    bool attacked(int row, int col) const {
        for (int r = 1; r < row; ++r) {
            const int d = std::abs(m_cols[r] - col);
            if (d == 0 || d == row - r) return true;
            if (m_super && ((row - r == 1 && d == 2) || (row - r == 2 && d == 1))) return true;
        }
        return false;
    }

    void placeRow(int row) {
        if (m_count % 1000 == 0) m_trace.push_back(Yield{});
        const int firstRowLimit = m_n / 2 + 1 + m_n % 2;
        for (int col = 1; col <= m_n; ++col) {
            if (row == 1 && col == firstRowLimit) return;
            if (attacked(row, col)) continue;
            m_cols[row] = col;
            if (row < m_n) {
                placeRow(row + 1);
                continue;
            }
            QueensPlacement placement;
            for (int r = 1; r <= m_n; ++r)
                placement.columns.push_back(m_cols[r] - 1);
            m_trace.push_back(placement);
            m_count += m_n % 2 == 1 && m_cols[1] == firstRowLimit - 1 ? 1 : 2;
        }
    }

    const int m_n;
    const bool m_super;
    std::vector<int> m_cols;
    int m_count = 0;
    Trace<QueensPlacement> m_trace;
};

// The queens animation drawn by its rule: every row whose column differs from the one drawn
// last gets its old square repainted and the new token.
class QueensModel {
public:
    QueensModel(const QImage& board, const BoardOrigin& origin, const GameForm& window, int n)
        : m_image(board.copy()), m_canvas(&m_image), m_window(window), m_n(n), m_origin(origin),
          m_shown(n, -1) {}

    void draw(const QueensPlacement& p) {
        for (int r = 0; r < m_n; ++r) {
            const int c = p.columns[r];
            if (c == m_shown[r]) continue;
            if (m_shown[r] >= 0)
                paintQueensSquare(m_canvas, m_origin, Square(m_shown[r] + 1, r + 1), m_n);
            drawQueenToken(m_canvas, m_origin, Square(c + 1, r + 1), m_n,
                           m_window.boardImages().tokenSilver, m_window.boardImages().tokenWhite);
            m_shown[r] = c;
        }
    }
    const QImage& image() {
        m_canvas.flush();
        return m_image;
    }

private:
    QImage m_image;
    Canvas m_canvas;
    const GameForm& m_window;
    const int m_n;
    const BoardOrigin m_origin;
    std::vector<int> m_shown;
};

// The exhaustive tour search's entries and message processings come from the literal search
// (the program's search is compared with it on its own).
using TourEntry = LiteralTourSearch::Entry;

// The knight board and start square of an exhaustive search ("Lückensuche"), animated.
void setUpGapSearch(GameForm& w, int cols, int rows, int startCol, int startRow) {
    findNumberField(w, "widthSpin")->setText(QString::number(cols));
    findNumberField(w, "heightSpin")->setText(QString::number(rows));
    findLineEdit(w, "startColumnEdit")->setText(QString::number(startCol));
    findLineEdit(w, "startRowEdit")->setText(QString::number(startRow));
    findCheckBox(w, "gapSearchCheck")->setChecked(true);
}

Trace<TourEntry> tourTrace(int cols, int rows, int startCol, int startRow) {
    Trace<TourEntry> trace;
    LiteralTourSearch search(cols, rows);
    search.onEntry = [&](const TourEntry& e) { trace.push_back(e); };
    search.onYield = [&] { trace.push_back(Yield{}); };
    search.run(startCol, startRow);
    return trace;
}

// The tour animation drawn by its rule, entry by entry: the square drawn last (at first the top
// left one) and the square entered are repainted, white or the texture tiled from the paint
// box's corner, with a black outline, each with its move number centred in Verdana bold 11 pt
// unless a move was just taken back or the square entered is the start.
class TourModel {
public:
    TourModel(const QImage& board, const BoardOrigin& origin, int cols)
        : m_image(board.copy()), m_canvas(&m_image), m_texture(texturePicture()), m_cols(cols),
          m_origin(origin) {
        m_canvas.setFontName(QStringLiteral("Verdana"));
        m_canvas.setFontSize(11);
        m_canvas.setFontBold(true);
    }

    void draw(const TourEntry& e) {
        const bool numbered = !e.backtracked && e.depth > 1;
        square(m_prevCol, m_prevRow, numbered ? e.depth - 1 : 0);
        m_prevCol = e.col;
        m_prevRow = e.row;
        square(e.col, e.row, numbered ? e.depth : 0);
    }
    const QImage& image() {
        m_canvas.flush();
        return m_image;
    }

private:
    void square(int col, int row, int number) {
        const QPoint corner = WindowFixture::squareCorner(m_origin, Square(col, row));
        const int x = corner.x(), y = corner.y();
        if ((col + row + m_cols) % 2 != 0)
            m_canvas.setBrushColor(Qt::white);
        else
            m_canvas.setBrushPicture(m_texture);
        m_canvas.rectangle(x, y, x + SquareSize + 1, y + SquareSize + 1);
        if (number == 0) return;
        const QString text = QString::number(number);
        m_canvas.setBrushStyle(Canvas::BrushStyle::Clear);
        m_canvas.drawText(x + SquareSize / 2 - m_canvas.textWidth(text) / 2,
                          y + SquareSize / 2 - m_canvas.textHeight(text) / 2, text);
    }

    QImage m_image;
    Canvas m_canvas;
    const QImage m_texture;
    const int m_cols;
    const BoardOrigin m_origin;
    int m_prevCol = 1;
    int m_prevRow = 1;
};

// Starts the run with a click and, at every message processing, draws the model up to that
// yield and compares the area of the board surface; then the same for what is drawn after the
// last yield. Returns the yields compared.
template <typename Draw, typename Model>
int compareAtEveryYield(WindowFixture& f, QPushButton* start, const Trace<Draw>& trace,
                        Model& model, const QRect& area) {
    size_t next = 0;
    auto drawUntilYield = [&] {
        for (; next < trace.size(); ++next) {
            if (std::holds_alternative<Yield>(trace[next])) return true;
            model.draw(std::get<Draw>(trace[next]));
        }
        return false;
    };
    int yields = 0;
    int firstMismatch = -1;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++yields;
        if (!drawUntilYield()) {
            if (firstMismatch < 0) firstMismatch = yields; // more yields than the model has
            return;
        }
        ++next;
        if (firstMismatch < 0 &&
            findBoardSurface(*f.window, "board")->surface().copy(area) != model.image().copy(area))
            firstMismatch = yields;
    });
    timer.start();
    QTest::mouseClick(start, Qt::LeftButton);
    timer.stop();
    const QString where = QStringLiteral("first mismatch at yield %1").arg(firstMismatch);
    [&] { QVERIFY2(firstMismatch < 0, qPrintable(where)); }();
    return yields;
}

// The tour board's squares below the statistics line, which the highest boards reach under.
QRect tourArea(const WindowFixture& f, int cols, int rows) {
    QImage image = whiteImage(1, 1);
    Canvas canvas(&image);
    canvas.setFontName(QStringLiteral("Verdana"));
    canvas.setFontSize(11);
    canvas.setFontBold(true);
    QRect area = f.boardArea(cols, rows);
    area.setTop(std::max(area.top(), 10 + canvas.textHeight(QString())));
    return area;
}

// What every paint of the box puts on the screen within area, in order.
class Presentations : public QObject {
public:
    Presentations(BoardSurface& box, const QRect& area) : m_box(box), m_area(area) {
        box.installEventFilter(this);
    }
    QList<QImage> pictures;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) pictures << m_box.surface().copy(m_area);
        return false;
    }

private:
    BoardSurface& m_box;
    const QRect m_area;
};

bool sameIn(const QImage& full, const QRect& area, const QImage& part) {
    for (int y = 0; y < part.height(); ++y)
        if (std::memcmp(full.constScanLine(area.top() + y) + area.left() * 4, part.constScanLine(y),
                        part.width() * 4) != 0)
            return false;
    return true;
}

} // namespace

class AnimationModelTest : public QObject {
    Q_OBJECT
private slots:
    void queensBoardIsTheLiteralDrawing_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("superQueens");
        QTest::newRow("8") << 8 << false;
        QTest::newRow("11: yields at 1000 and 2000") << 11 << false;
        QTest::newRow("12 super") << 12 << true;
    }
    void queensBoardIsTheLiteralDrawing() {
        QFETCH(int, n);
        QFETCH(bool, superQueens);
        WindowFixture f(ProgramMode::Queens);
        GameForm& w = *f.window;
        findNumberField(w, "sizeSpin")->setText(QString::number(n));
        findCheckBox(w, "superQueensCheck")->setChecked(superQueens);
        const QImage board = findBoardSurface(w, "board")->surface().copy();
        const Trace<QueensPlacement> trace = LiteralQueensSearch(n, superQueens).run();
        QueensModel model(board, f.origin(n, n), w, n);
        const int yields =
            compareAtEveryYield(f, findButton(w, "startButton"), trace, model, board.rect());
        if (QTest::currentTestFailed()) return;
        QCOMPARE(yields, int(std::count_if(trace.begin(), trace.end(), [](const auto& step) {
                     return std::holds_alternative<Yield>(step);
                 })));
        for (const auto& step : trace)
            if (const auto* p = std::get_if<QueensPlacement>(&step)) model.draw(*p);
        // The whole run drawn: the end shows the last placement.
        QCOMPARE(findBoardSurface(w, "board")->surface(), model.image());
    }

    void tourBoardIsTheLiteralDrawing_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("startCol");
        QTest::addColumn<int>("startRow");
        QTest::newRow("5 x 5 from (1, 1): a tour") << 5 << 5 << 1 << 1;
        QTest::newRow("5 x 5 from (2, 1): none") << 5 << 5 << 2 << 1;
        QTest::newRow("6 x 5 from (4, 3)") << 6 << 5 << 4 << 3;
        QTest::newRow("6 x 18: numbers beyond 100") << 6 << 18 << 1 << 1;
    }
    void tourBoardIsTheLiteralDrawing() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(int, startCol);
        QFETCH(int, startRow);
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        setUpGapSearch(w, cols, rows, startCol, startRow);
        const QImage board = findBoardSurface(w, "board")->surface().copy();
        const Trace<TourEntry> trace = tourTrace(cols, rows, startCol, startRow);

        const QRect area = tourArea(f, cols, rows);
        TourModel model(board, f.origin(cols, rows), cols);
        const int yields = compareAtEveryYield(f, findButton(w, "startButton"), trace, model, area);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(yields, int(std::count_if(trace.begin(), trace.end(), [](const auto& step) {
                     return std::holds_alternative<Yield>(step);
                 })));

        // The end: the result over the repainted board, as a run without animation leaves it,
        // no square of the animation drawn after it.
        const QImage animatedEnd = findBoardSurface(w, "board")->surface().copy(area);
        findCheckBox(w, "noAnimationCheck")->setChecked(true); // "ohne Animation"
        QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        QCOMPARE(animatedEnd, findBoardSurface(w, "board")->surface().copy(area));
    }

    // Between two message processings the animation gathers what many entries draw, also on
    // squares whose moves are taken back again, and puts it on the board once a frame and when
    // the search ends. Every picture presented is the literal drawing after some entry, in the
    // search's order, and the drawing after the last entry is presented before the result.
    void tourFramesAreLiteralDrawings_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("startCol");
        QTest::addColumn<int>("startRow");
        QTest::newRow("5 x 5 from (2, 1): none") << 5 << 5 << 2 << 1;
        QTest::newRow("5 x 6 from (3, 2)") << 5 << 6 << 3 << 2;
    }
    void tourFramesAreLiteralDrawings() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(int, startCol);
        QFETCH(int, startRow);
        WindowFixture f(ProgramMode::KnightsTour);
        GameForm& w = *f.window;
        setUpGapSearch(w, cols, rows, startCol, startRow);
        const QImage board = findBoardSurface(w, "board")->surface().copy();
        const QRect area = tourArea(f, cols, rows);
        std::vector<TourEntry> entries;
        for (const auto& step : tourTrace(cols, rows, startCol, startRow))
            if (const auto* e = std::get_if<TourEntry>(&step)) entries.push_back(*e);

        Presentations presented(*findBoardSurface(w, "board"), area);
        setEventInterval(60 * 1000); // at most once during the run
        QTest::mouseClick(findButton(w, "startButton"), Qt::LeftButton);
        setEventInterval(0);

        TourModel model(board, f.origin(cols, rows), cols);
        size_t next = 0;
        int lastDrawing = -1; // the last picture that is a drawing of the animation
        for (int k = 0; k < presented.pictures.size(); ++k) {
            const QImage& picture = presented.pictures[k];
            while (next < entries.size() && !sameIn(model.image(), area, picture))
                model.draw(entries[next++]);
            if (!sameIn(model.image(), area, picture)) break; // the result
            lastDrawing = k;
        }
        // The last drawing presented must be the drawing after the last entry.
        while (next < entries.size())
            model.draw(entries[next++]);
        QVERIFY(lastDrawing >= 0);
        QVERIFY2(sameIn(model.image(), area, presented.pictures[lastDrawing]),
                 qPrintable(QStringLiteral("the drawing after the last entry is not presented: "
                                           "only the first %1 of %2 pictures are drawings")
                                .arg(lastDrawing + 1)
                                .arg(presented.pictures.size())));
    }
};

QTEST_MAIN(AnimationModelTest)
#include "test_animation_model.moc"
