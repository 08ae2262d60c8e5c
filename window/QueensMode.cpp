// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/QueensMode.h"

#include "board/BoardPicture.h"
#include "board/BoardView.h"
#include "board/Geometry.h"
#include "board/QueensBoard.h"
#include "queens/QueensSearch.h"
#include "toolkit/ListBox.h"
#include "toolkit/MessageBox.h"
#include "toolkit/Throttle.h"
#include "toolkit/PaintBox.h"
#include "toolkit/SpinEdit.h"
#include "util/NumberText.h"
#include "util/Ticks.h"
#include "window/Layout.h"
#include "window/TForm10.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <array>

namespace {

// Connects a run to the window: its yield points, its animation and its progress labels.
//
// The animation redraws a million squares a second on the larger boards, far more than a
// screen shows. So the host notes, per square, what would be drawn on it last (the plain square
// or the token) and puts only that on the paint box about once per screen frame (and shows it),
// before every message processing (where other handlers may draw or look, and where the
// platform shows what is drawn) and at the end of the run. Whenever anything can see the paint
// box it shows exactly what drawing every square at once would show.
class WindowQueensHost final : public queens::QueensHost {
public:
    WindowQueensHost(TForm10& form, const BoardOrigin& origin, int n)
        : m_form(form), m_canvas(form.PB1->canvas()), m_origin(origin), m_n(n) {}

    uint32_t ticks() override { return monotonicMs(); }

    bool yieldStopped() override {
        if (eventsDue()) {
            drawPending();
            QCoreApplication::processEvents();
        }
        return m_form.stopped;
    }

    bool animationOn() override { return m_form.C2->isChecked(); }
    bool tableOn() override { return m_form.C3->isChecked(); }

    // The old square of every changed row repainted plain, then its new token drawn, as bits.
    void drawPlacement(const uint32_t* placed, const uint32_t* shown, int from, int n) override {
        for (int r = from; r < n; ++r) {
            const uint32_t changed = placed[r] != shown[r] ? ~0u : 0u;
            const uint32_t erased = shown[r] & changed, drawn = placed[r] & changed;
            m_plain[r] = (m_plain[r] | erased) & ~drawn;
            m_token[r] = (m_token[r] & ~erased) | drawn;
        }
        m_pendingFrom = std::min(m_pendingFrom, from);
        if (m_frameClock.due()) flush();
    }

    // Puts what is pending on the paint box and shows it.
    void flush() {
        if (!drawPending()) return;
        m_form.PB1->present();
    }

    void progress(int32_t solutionCount, uint32_t elapsedMs) override {
        const uint32_t hundredths = elapsedMs / 10;
        m_form.L2->setText(
            TForm10::tr("%1 s").arg(QString::fromStdString(NumberText(hundredths / 100.0, 1, 1))));
        m_form.L2->adjustSize();
        m_form.L4->setText(QString::number(solutionCount));
        m_form.L4->adjustSize();
    }

private:
    static constexpr int NothingPending = queens::MaxBoardSize;

    // Puts what is pending on the paint box; false when nothing was.
    bool drawPending() {
        m_frameClock.mark();
        if (m_pendingFrom == NothingPending) return false;
        const PaintBox::PresentationHold hold(*m_form.PB1);
        for (int r = m_pendingFrom; r < m_n; ++r) {
            for (uint32_t bits = m_plain[r]; bits; bits &= bits - 1)
                PaintQueensSquare(m_canvas, m_origin, queens::SquareOfRowBit(bits, r), m_n);
            for (uint32_t bits = m_token[r]; bits; bits &= bits - 1)
                DrawQueenToken(m_canvas, m_origin, queens::SquareOfRowBit(bits, r), m_n,
                               m_form.tokenSilver, m_form.tokenWhite);
            m_plain[r] = m_token[r] = 0;
        }
        m_pendingFrom = NothingPending;
        return true;
    }

    TForm10& m_form;
    Canvas& m_canvas;
    BoardOrigin m_origin;
    int m_n;
    // Per row (0-based), the columns whose last drawing would be the plain square or the token.
    std::array<uint32_t, queens::MaxBoardSize> m_plain{};
    std::array<uint32_t, queens::MaxBoardSize> m_token{};
    // The first row with something pending (NothingPending: none); the rows above it have
    // nothing pending.
    int m_pendingFrom = NothingPending;
    Throttle m_frameClock{16, FrameMs}; // the clock read every 16 placements
};

} // namespace

void QueensMode::arrange() {
    TForm10& f = m_form;
    f.boardCols = 8;
    f.boardRows = 8;
    f.acht->setGeometry(0, HeaderHeight, ColumnWidth, ClientHeight - HeaderHeight);
    f.P13->setGeometry(0, 211, 8, f.acht->height() - 211);
    f.LB1->setGeometry(8, 211, ColumnWidth - 8, f.acht->height() - 211);
    f.acht->show();
    f.C2->setChecked(true);
    f.C3->setChecked(true);
    f.springer->hide();
}

BoardSize QueensMode::boardSize() const {
    return {m_form.boardCols, m_form.boardCols};
}

void QueensMode::paintBoard(Canvas& canvas, int width, int height) const {
    PaintQueensArea(canvas, width, height, m_form.boardView());
}

void QueensMode::runComputation() {
    TForm10& f = m_form;
    f.C1->setChecked(false);
    f.zeichnen(&f);
    const bool superQueens = f.CheckBox1->isChecked();
    // The run keeps its own size: a change of T1 during the run stops it but must not
    // change the board it searches or draws on.
    const int n = f.boardCols;
    const BoardOrigin origin = BoardOriginFor(f.PB1->width(), f.PB1->height(), n, n);
    f.stopped = false;
    f.D1->setText(TForm10::tr("Abbruch"));
    {
        const TForm10::RunningScope running(f);
        WindowQueensHost host(f, origin, n);
        queens::QueensOutcome outcome = queens::RunQueens(n, superQueens, host);
        host.flush();
        f.LB1->setItems(std::move(outcome.table));
        f.L4->setText(QString::number(outcome.solutionCount));
        f.L4->adjustSize();
    }
    f.simula();
    f.PB1->present();
}

void QueensMode::showSelected() {
    TForm10& f = m_form;
    f.C1->setChecked(false);
    const int n = f.boardCols;
    const BoardOrigin origin = BoardOriginFor(f.PB1->width(), f.PB1->height(), n, n);
    f.zeichnen(&f);
    const int selected = f.LB1->itemIndex();
    if (selected < 0) return;
    DrawPlacement(f.PB1->canvas(), origin, n, f.LB1->item(selected), f.tokenSilver, f.tokenWhite);
}

void QueensMode::startPuzzle(QObject* sender) {
    TForm10& f = m_form;
    for (int c = 1; c <= f.boardCols; ++c)
        for (int r = 1; r <= f.boardCols; ++r)
            f.cells[c][r] = 0;
    f.LB1->clear();
    // The emptied board stands behind the message box.
    f.zeichnen(sender);
    showMessage(
        f.CheckBox1->isChecked()
            ? TForm10::tr("Positionieren Sie %1 Superdamen auf dem Spiefeld!").arg(f.boardCols)
            : TForm10::tr("Positionieren Sie %1 Damen auf dem Spiefeld!").arg(f.boardCols));
    f.zeichnen(sender);
}

void QueensMode::clickSquare(Square square) {
    int& cell = CellAt(m_form.cells, square);
    cell = cell == 1 ? 0 : 1;
}

void QueensMode::sizeChanged(QObject* sender) {
    TForm10& f = m_form;
    f.C1->setChecked(false);
    f.simula();
    f.boardCols = roundAndClamp(f.T1->value(), queens::MinBoardSize, queens::MaxBoardSize);
    f.zeichnen(sender);
}
