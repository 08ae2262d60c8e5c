// The animations against a literal model: whenever the run processes messages, and at its end,
// the paint box holds exactly what drawing every placement or entered square at once, by the
// window's drawing rules, leaves there.
#include "WindowFixture.h"
#include "board/BoardText.h"
#include "board/Geometry.h"
#include "board/KnightBoard.h"
#include "board/QueensBoard.h"
#include "board/TourDisplay.h"
#include "knight/TourSearch.h"
#include "toolkit/ImageHolder.h"
#include "toolkit/SpinEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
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
    QueensModel(const QImage& board, const TForm10& form, int n)
        : m_image(board.copy()), m_canvas(&m_image), m_form(form), m_n(n),
          m_origin(BoardOriginFor(board.width(), board.height(), n, n)), m_shown(n, -1) {}

    void draw(const QueensPlacement& p) {
        for (int r = 0; r < m_n; ++r) {
            const int c = p.columns[r];
            if (c == m_shown[r]) continue;
            if (m_shown[r] >= 0)
                PaintQueensSquare(m_canvas, m_origin, Square(m_shown[r] + 1, r + 1), m_n);
            DrawQueenToken(m_canvas, m_origin, Square(c + 1, r + 1), m_n, m_form.tokenSilver,
                           m_form.tokenWhite);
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
    const TForm10& m_form;
    const int m_n;
    const BoardOrigin m_origin;
    std::vector<int> m_shown;
};

// The exhaustive tour search's entries and message processings, from the search itself (its
// order is tested on its own); what is drawn for them is the model's business.
struct TourEntry {
    knight::TourPos pos;
    int depth;
    bool backtracked;
};

class RecordingHooks final : public knight::TourHooks {
public:
    Trace<TourEntry> trace;
    uint32_t ticks() override { return 0; }
    bool animationOn() override { return true; }
    void animateEntry(const knight::TourRun& run, knight::TourPos pos) override {
        trace.push_back(TourEntry{pos, run.depth, run.backtracked});
    }
    void processMessages() override { trace.push_back(Yield{}); }
};

// The tour animation drawn by its rule, entry by entry: the square drawn last and the square
// entered are repainted, each with its number unless a move was just taken back or the square
// entered is the start.
class TourModel {
public:
    TourModel(const QImage& board, const TForm10& form, int cols, int rows)
        : m_image(board.copy()), m_canvas(&m_image), m_texture(form.I7->picture()), m_cols(cols),
          m_origin(BoardOriginFor(board.width(), board.height(), cols, rows)) {
        PrepareTourCanvas(m_canvas);
    }

    void draw(const TourEntry& e) {
        const bool numbered = !e.backtracked && e.depth > 1;
        square(m_prev, numbered ? e.depth - 1 : 0);
        m_prev = e.pos;
        square(e.pos, numbered ? e.depth : 0);
    }
    const QImage& image() {
        m_canvas.flush();
        return m_image;
    }

private:
    void square(knight::TourPos p, int number) {
        const int x = SquareLeft(m_origin, p), y = SquareTop(m_origin, p);
        PaintKnightSquare(m_canvas, m_origin, p, m_cols, m_texture);
        m_canvas.setBrushStyle(Canvas::BrushStyle::Clear);
        if (number > 0) DrawCentredText(m_canvas, x, y, WholeNumberText(number));
        m_canvas.setBrushStyle(Canvas::BrushStyle::Solid);
    }

    QImage m_image;
    Canvas m_canvas;
    const QImage& m_texture;
    const int m_cols;
    const BoardOrigin m_origin;
    knight::TourPos m_prev{1, 1};
};

// Starts the run with a click and, at every message processing, draws the model up to that
// yield and compares the area of the paint box; then the same for what is drawn after the
// last yield. Returns the yields compared.
template <typename Draw, typename Model>
int CompareAtEveryYield(WindowFixture& f, QPushButton* start, const Trace<Draw>& trace,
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
        if (firstMismatch < 0 && f.form->PB1->surface().copy(area) != model.image().copy(area))
            firstMismatch = yields;
    });
    timer.start();
    QTest::mouseClick(start, Qt::LeftButton);
    timer.stop();
    const QString where = QStringLiteral("first mismatch at yield %1").arg(firstMismatch);
    [&] { QVERIFY2(firstMismatch < 0, qPrintable(where)); }();
    return yields;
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
        WindowFixture f(0);
        TForm10& w = *f.form;
        w.T1->setText(QString::number(n));
        w.CheckBox1->setChecked(superQueens);
        const QImage board = w.PB1->surface().copy();
        const Trace<QueensPlacement> trace = LiteralQueensSearch(n, superQueens).run();
        QueensModel model(board, w, n);
        const int yields = CompareAtEveryYield(f, w.D1, trace, model, board.rect());
        if (QTest::currentTestFailed()) return;
        QCOMPARE(yields, int(std::count_if(trace.begin(), trace.end(), [](const auto& step) {
                     return std::holds_alternative<Yield>(step);
                 })));
        for (const auto& step : trace)
            if (const auto* p = std::get_if<QueensPlacement>(&step)) model.draw(*p);
        // The whole run drawn: the end shows the last placement.
        QCOMPARE(w.PB1->surface(), model.image());
    }

    void tourBoardIsTheLiteralDrawing_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("startCol");
        QTest::addColumn<int>("startRow");
        QTest::newRow("5 x 5 from (1, 1): a tour") << 5 << 5 << 1 << 1;
        QTest::newRow("5 x 5 from (2, 1): none") << 5 << 5 << 2 << 1;
        QTest::newRow("6 x 5 from (4, 3)") << 6 << 5 << 4 << 3;
    }
    void tourBoardIsTheLiteralDrawing() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(int, startCol);
        QFETCH(int, startRow);
        WindowFixture f(1);
        TForm10& w = *f.form;
        w.T2->setText(QString::number(cols));
        w.T3->setText(QString::number(rows));
        w.E1->setText(QString::number(startCol));
        w.E2->setText(QString::number(startRow));
        w.C6->setChecked(true);
        const QImage board = w.PB1->surface().copy();

        RecordingHooks hooks;
        {
            auto run = std::make_unique<knight::TourRun>();
            knight::PrepareRun(*run, cols, rows, knight::TourPos(startCol, startRow), 0);
            knight::SearchTour(*run, true, hooks);
        }

        // The board without the statistics line above it.
        const BoardOrigin o = BoardOriginFor(board.width(), board.height(), cols, rows);
        const QRect area(o.boardLeft, o.boardTop, cols * SquareSize + 1, rows * SquareSize + 1);
        TourModel model(board, w, cols, rows);
        const int yields = CompareAtEveryYield(f, w.D2, hooks.trace, model, area);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(yields,
                 int(std::count_if(hooks.trace.begin(), hooks.trace.end(), [](const auto& step) {
                     return std::holds_alternative<Yield>(step);
                 })));

        // The end: the result over the repainted board, as a run without animation leaves it,
        // no square of the animation drawn after it.
        const QImage animatedEnd = w.PB1->surface().copy(area);
        w.C7->setChecked(true); // "ohne Animation"
        QTest::mouseClick(w.D2, Qt::LeftButton);
        QCOMPARE(animatedEnd, w.PB1->surface().copy(area));
    }
};

QTEST_MAIN(AnimationModelTest)
#include "test_animation_model.moc"
