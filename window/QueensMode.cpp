// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/QueensMode.h"

#include "board/BoardPicture.h"
#include "board/BoardView.h"
#include "board/Geometry.h"
#include "board/QueensBoard.h"
#include "queens/Completion.h"
#include "queens/Conflicts.h"
#include "queens/PlacementText.h"
#include "queens/QueensSearch.h"
#include "util/NumberText.h"
#include "util/Throttle.h"
#include "util/Ticks.h"
#include "widgets/BoardSurface.h"
#include "widgets/Dialogs.h"
#include "widgets/NumberField.h"
#include "widgets/PlacementList.h"
#include "window/BoardAccessible.h"
#include "window/ControlNames.h"
#include "window/DurationText.h"
#include "window/KeyActions.h"
#include "window/ModeHost.h"
#include "window/Tempo.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QSettings>
#include <QPushButton>
#include <algorithm>
#include <array>

namespace {

// Connects a run to the window: its yield points, its animation and its progress labels.
//
// The animation redraws a million squares a second on the larger boards, far more than a
// screen shows. So the host notes, per square, what would be drawn on it last (the plain square
// or the token) and puts only that on the board surface about once per screen frame (and shows
// it), before every event processing (where other handlers may draw or look, and where the
// platform shows what is drawn) and at the end of the run. Whenever anything can see the board
// surface it shows exactly what drawing every square at once would show.
class WindowQueensHost final : public queens::QueensHost {
public:
    // tokens: per row, where the tokens stand on the surface, kept up to date.
    WindowQueensHost(ModeHost& host, const QueensControls& ui, const BoardOrigin& origin, int n,
                     std::array<uint32_t, queens::MaxBoardSize>& tokens)
        : m_host(host), m_ui(ui), m_board(host.board()), m_canvas(m_board.canvas()),
          m_images(host.boardImages()), m_tempo(host.tempo()), m_origin(origin), m_n(n),
          m_tokens(tokens) {}

    uint32_t ticks() override { return monotonicMs(); }

    bool yieldStopped() override {
        if (eventsDue()) {
            drawPending();
            if (m_traceDirty) showTrace();
            QCoreApplication::processEvents();
        }
        return m_host.state().stopAsked();
    }

    bool animationOn() override { return m_ui.animationCheck->isChecked(); }
    bool tableOn() override { return m_ui.tableCheck->isChecked(); }

    // The old square of every changed row repainted plain, then its new token drawn, as bits.
    void drawPlacement(const uint32_t* placed, const uint32_t* shown, int from, int n) override {
        if (m_tempo.paced() && !m_host.state().stopAsked()) [[unlikely]] {
            drawSteps(placed, shown, from, n);
            return;
        }
        for (int r = from; r < n; ++r) {
            const uint32_t changed = placed[r] != shown[r] ? ~0u : 0u;
            const uint32_t erased = shown[r] & changed, drawn = placed[r] & changed;
            m_plain[r] = (m_plain[r] | erased) & ~drawn;
            m_token[r] = (m_token[r] & ~erased) | drawn;
        }
        m_pendingFrom = std::min(m_pendingFrom, from);
        if (m_frameClock.due()) flush();
    }

    // At a slower tempo with "Animation" on, every queen the search tries is a step.
    bool traced() override {
        m_traced = m_tempo.paced() && animationOn();
        return m_traced;
    }
    bool queenPlaced(Square sq) override { return traceStep(sq, true); }
    bool queenRemoved(Square sq) override { return traceStep(sq, false); }

    // The run's end: what is pending shown. A traced run that was not stopped has taken every
    // queen away again; it leaves the last placement found on the board, as the fastest does.
    void finish() {
        if (!m_traced) {
            flush();
            return;
        }
        if (!animationOn()) return;
        if (!m_host.state().stopAsked()) m_trace = m_lastFound;
        showTrace();
    }

    // Puts what is pending on the board surface and shows it.
    void flush() {
        if (!drawPending()) return;
        m_board.present();
    }

    // The count as it rises, for the status line of a run at a slower tempo: shown with every
    // step the run shows, and about once per frame where it shows none (without "Animation").
    bool countsEachPlacement() override { return true; }
    void counted(int32_t solutionCount) override {
        m_count = solutionCount;
        if (m_tempo.paced() && m_countClock.due()) showCount();
    }

    void progress(int32_t solutionCount, uint32_t elapsedMs) override {
        const uint32_t hundredths = elapsedMs / 10;
        m_ui.timeLabel->setText(QueensMode::tr("%1 s").arg(
            QString::fromStdString(numberText(hundredths / 100.0, 1, 1))));
        m_ui.timeLabel->adjustSize();
        m_ui.placementCount->setText(QString::number(solutionCount));
        m_ui.placementCount->adjustSize();
    }

private:
    static constexpr int NothingPending = queens::MaxBoardSize;

    // The placements found so far into the status line, where they have changed.
    void showCount() {
        m_countClock.mark();
        if (m_count == m_shownCount) return;
        m_shownCount = m_count;
        m_host.showRunProgress(QueensMode::tr("Belegungen bisher: %1.").arg(m_count));
    }

    // At a slower tempo: every queen taken away and every queen placed a step of its own, in
    // the order drawing every square at once would take, each shown and followed by its pause.
    // Kept out of drawPlacement(), which runs millions of times a second at the fastest tempo.
    [[gnu::cold, gnu::noinline]] void drawSteps(const uint32_t* placed, const uint32_t* shown,
                                                int from, int n) {
        flush();
        const RunState& run = m_host.state().run;
        const auto show = [&](Square sq, bool queen) {
            m_board.present();
            announcePosition(&m_board);
            showCount();
            m_tempo.afterStep(sq, queen, run);
        };
        for (int r = from; r < n; ++r) {
            if (placed[r] == shown[r]) continue;
            if (shown[r] != 0) {
                const Square taken = queens::squareOfRowBit(shown[r], r);
                paintQueensSquare(m_canvas, m_origin, taken, m_n);
                m_tokens[r] &= ~shown[r];
                show(taken, false);
            }
            const Square put = queens::squareOfRowBit(placed[r], r);
            drawQueenToken(m_canvas, m_origin, put, m_n, m_images.tokenSilver, m_images.tokenWhite);
            m_tokens[r] |= placed[r];
            show(put, true);
        }
    }

    // One queen placed or taken away by a traced run. Paced: drawn, shown, announced and
    // followed by its pause; at the fastest tempo (chosen during the run) drawn about once per
    // screen frame; without "Animation" only noted, and drawn when it is switched on again.
    bool traceStep(Square sq, bool placed) {
        const RunState& run = m_host.state().run;
        if (m_host.state().stopAsked()) return true;
        const int r = sq.row - 1;
        const uint32_t bit = 1u << (sq.col - 1);
        m_trace[r] = placed ? m_trace[r] | bit : m_trace[r] & ~bit;
        if (placed && sq.row == m_n) m_lastFound = m_trace;
        if (!animationOn()) return false;
        m_traceDirty = true;
        if (!m_tempo.paced()) {
            if (m_frameClock.due()) showTrace();
            return false;
        }
        showTrace();
        announcePosition(&m_board);
        showCount();
        m_tempo.afterStep(sq, placed, run);
        return m_host.state().stopAsked();
    }

    // Brings the board surface to the traced run's queens and shows it.
    void showTrace() {
        m_frameClock.mark();
        m_traceDirty = false;
        {
            const BoardSurface::PresentationHold hold(m_board);
            for (int r = 0; r < m_n; ++r) {
                for (uint32_t bits = m_tokens[r] & ~m_trace[r]; bits; bits &= bits - 1)
                    paintQueensSquare(m_canvas, m_origin, queens::squareOfRowBit(bits, r), m_n);
                for (uint32_t bits = m_trace[r] & ~m_tokens[r]; bits; bits &= bits - 1)
                    drawQueenToken(m_canvas, m_origin, queens::squareOfRowBit(bits, r), m_n,
                                   m_images.tokenSilver, m_images.tokenWhite);
                m_tokens[r] = m_trace[r];
            }
        }
        m_board.present();
    }

    // Puts what is pending on the board surface; false when nothing was.
    bool drawPending() {
        m_frameClock.mark();
        if (m_pendingFrom == NothingPending) return false;
        const BoardSurface::PresentationHold hold(m_board);
        for (int r = m_pendingFrom; r < m_n; ++r) {
            for (uint32_t bits = m_plain[r]; bits; bits &= bits - 1)
                paintQueensSquare(m_canvas, m_origin, queens::squareOfRowBit(bits, r), m_n);
            for (uint32_t bits = m_token[r]; bits; bits &= bits - 1)
                drawQueenToken(m_canvas, m_origin, queens::squareOfRowBit(bits, r), m_n,
                               m_images.tokenSilver, m_images.tokenWhite);
            m_tokens[r] = (m_tokens[r] & ~m_plain[r]) | m_token[r];
            m_plain[r] = m_token[r] = 0;
        }
        m_pendingFrom = NothingPending;
        return true;
    }

    ModeHost& m_host;
    const QueensControls& m_ui;
    BoardSurface& m_board;
    Canvas& m_canvas;
    const BoardImages& m_images;
    Tempo& m_tempo;
    BoardOrigin m_origin;
    int m_n;
    std::array<uint32_t, queens::MaxBoardSize>& m_tokens;
    // Per row (0-based), the columns whose last drawing would be the plain square or the token.
    std::array<uint32_t, queens::MaxBoardSize> m_plain{};
    std::array<uint32_t, queens::MaxBoardSize> m_token{};
    // The first row with something pending (NothingPending: none); the rows above it have
    // nothing pending.
    int m_pendingFrom = NothingPending;
    Throttle m_frameClock{16, FrameMs}; // the clock read every 16 placements
    // A traced run: the queens the search has placed now, per row, and those of the last
    // placement found; whether the board surface lags behind m_trace.
    bool m_traced = false;
    bool m_traceDirty = false;
    std::array<uint32_t, queens::MaxBoardSize> m_trace{};
    std::array<uint32_t, queens::MaxBoardSize> m_lastFound{};
    // The placements counted so far, and those the status line shows (-1: none yet).
    int32_t m_count = 0;
    int32_t m_shownCount = -1;
    Throttle m_countClock{1, FrameMs};
};

} // namespace

QueensMode::QueensMode(ModeHost& host, QWidget& window)
    : m_host(host), m_ui(buildQueensPanel(&window)) {
    const QueensControls& ui = m_ui;
    nameQueensControls(ui);
    showListStop();

    QWidget* context = ui.panel;
    QObject::connect(ui.startButton, &QPushButton::clicked, context,
                     [this] { m_host.startOrStop(); });
    QObject::connect(ui.puzzleCheck, &QCheckBox::toggled, context,
                     [this] { m_host.puzzleToggled(); });
    QObject::connect(ui.placementList, &PlacementList::itemChosen, context,
                     [this] { showChosenPlacement(); });
    QObject::connect(ui.sizeSpin, &NumberField::editTextChanged, context,
                     [this] { onSizeTyped(); });
    onReturnKey(ui.startButton, [button = ui.startButton] { button->click(); });
}

void QueensMode::arrange() {
    m_size = 8;
    fitPanel(ClientHeight);
    m_ui.panel->show();
    m_ui.animationCheck->setChecked(true);
    m_ui.tableCheck->setChecked(true);
}

void QueensMode::fitPanel(int height) {
    // The settings stay as they are; the table of placements takes the rest of the column.
    m_ui.panel->setGeometry(0, HeaderHeight, ColumnWidth, height - HeaderHeight);
    m_ui.listMargin->setGeometry(0, 211, 8, m_ui.panel->height() - 211);
    m_ui.placementList->setGeometry(8, 211, ColumnWidth - 8, m_ui.panel->height() - 211);
}

BoardSize QueensMode::boardSize() const {
    return {m_size, m_size};
}

void QueensMode::paintBoard(Canvas& canvas, int width, int height) const {
    BoardView view =
        makeBoardView(m_size, m_size, m_cells, m_host.state().playing, m_host.boardImages());
    view.superQueens = m_ui.superQueensCheck->isChecked();
    paintQueensArea(canvas, width, height, view);
}

void QueensMode::runComputation() {
    const PuzzleState& state = m_host.state();
    BoardSurface& board = m_host.board();
    m_ui.puzzleCheck->setChecked(false);
    m_host.repaintBoard();
    const bool superQueens = m_ui.superQueensCheck->isChecked();
    // The run keeps its own size: a change of the size field during the run stops it but must
    // not change the board it searches or draws on.
    const int n = m_size;
    const BoardOrigin origin =
        boardOriginFor(board.areaSize().width(), board.areaSize().height(), n, n);
    m_ui.startButton->setText(tr("Abbruch"));
    // The run's tokens stay on the board after it until the next repaint; a surface made anew
    // meanwhile gets them again.
    m_runTokens.fill(0);
    m_chosenShown = false;
    m_host.setBoardOverlay([this, origin, n](Canvas& canvas) {
        const BoardImages& images = m_host.boardImages();
        for (int r = 0; r < n; ++r)
            for (uint32_t bits = m_runTokens[r]; bits; bits &= bits - 1)
                drawQueenToken(canvas, origin, queens::squareOfRowBit(bits, r), n,
                               images.tokenSilver, images.tokenWhite);
    });
    {
        const RunningScope running(m_host);
        m_host.tempo().startRun();
        WindowQueensHost host(m_host, m_ui, origin, n, m_runTokens);
        // The run's own time, pauses of a slower tempo included: the time label shows only
        // what the run had taken at its last progress point.
        QElapsedTimer clock;
        clock.start();
        queens::QueensOutcome outcome = queens::runQueens(n, superQueens, host);
        host.finish();
        const QString took = tr("Dauer: %1.").arg(durationText(clock.nsecsElapsed()));
        m_ui.placementList->setItems(std::move(outcome.table));
        showListStop();
        m_ui.placementCount->setText(QString::number(outcome.solutionCount));
        m_ui.placementCount->adjustSize();
        // A stop (the button, a size change, closing) leaves the count of the placements found
        // until then: it is no result.
        m_host.showStatus(
            (state.stopAsked()
                 ? tr("Simulation abgebrochen: Bis dahin %1 Belegungen gefunden, die Zahl ist "
                      "nicht vollständig.")
                       .arg(outcome.solutionCount)
                 : tr("Simulation beendet: %1 Belegungen gefunden.").arg(outcome.solutionCount)) +
            QLatin1Char(' ') + took);
    }
    m_host.endRun();
    board.present();
}

void QueensMode::runStateChanged(bool running) {
    // The puzzle cannot be switched on under a run.
    m_ui.puzzleCheck->setEnabled(!running);
}

void QueensMode::showIdleCaption() {
    m_ui.startButton->setText(tr("Simulation"));
}

bool QueensMode::puzzleChecked() const {
    return m_ui.puzzleCheck->isChecked();
}

void QueensMode::clearPuzzleCheck() {
    m_ui.puzzleCheck->setChecked(false);
}

QString QueensMode::pictureFileName() const {
    // In the user's language, as every other text; %1 is the board's size.
    return tr("damen-%1.png").arg(m_size);
}

void QueensMode::saveOptions(QSettings& settings) const {
    settings.setValue(QStringLiteral("size"), m_size);
    settings.setValue(QStringLiteral("animation"), m_ui.animationCheck->isChecked());
    settings.setValue(QStringLiteral("table"), m_ui.tableCheck->isChecked());
    settings.setValue(QStringLiteral("superQueens"), m_ui.superQueensCheck->isChecked());
}

void QueensMode::restoreOptions(const QSettings& settings) {
    for (const auto& [key, box] : {std::pair{"animation", m_ui.animationCheck},
                                   {"table", m_ui.tableCheck},
                                   {"superQueens", m_ui.superQueensCheck}})
        if (settings.contains(QLatin1String(key)))
            box->setChecked(settings.value(QLatin1String(key)).toBool());
    bool ok = false;
    const int size = settings.value(QStringLiteral("size")).toInt(&ok);
    if (!ok) return;
    // The program's own value: the field shows it without taking it for a typed one.
    const int restored = std::clamp(size, queens::MinBoardSize, queens::MaxBoardSize);
    m_ui.sizeSpin->setValue(restored);
    if (restored == m_size) return;
    m_size = restored;
    m_host.repaintBoard();
}

void QueensMode::showChosenPlacement() {
    m_ui.puzzleCheck->setChecked(false);
    const int n = m_size;
    BoardSurface& board = m_host.board();
    const BoardOrigin origin =
        boardOriginFor(board.areaSize().width(), board.areaSize().height(), n, n);
    m_host.repaintBoard();
    const int chosen = m_ui.placementList->itemIndex();
    if (chosen < 0) return;
    const auto drawChosen = [this, origin, n,
                             placement = m_ui.placementList->item(chosen)](Canvas& canvas) {
        const BoardImages& images = m_host.boardImages();
        drawPlacement(canvas, origin, n, placement, images.tokenSilver, images.tokenWhite);
    };
    drawChosen(board.canvas());
    m_host.setBoardOverlay(drawChosen);
    m_chosenShown = true;
}

void QueensMode::startPuzzle() {
    for (int c = 1; c <= m_size; ++c)
        for (int r = 1; r <= m_size; ++r)
            m_cells[c][r] = EmptyCell;
    m_ui.placementList->clear();
    showListStop();
    // The emptied board stands behind the message box.
    m_host.repaintBoard();
}

QString QueensMode::puzzleInstruction() const {
    const int n = m_size;
    return m_ui.superQueensCheck->isChecked()
               ? tr("Positionieren Sie %1 Superdamen auf dem Spielfeld!").arg(n)
               : tr("Positionieren Sie %1 Damen auf dem Spielfeld!").arg(n);
}

void QueensMode::checkPuzzle() {
    m_ui.puzzleCheck->setChecked(true);
}

PuzzlePosition QueensMode::position() const {
    return {m_cells, 0};
}

void QueensMode::setPosition(const PuzzlePosition& position) {
    m_cells = position.cells;
}

void QueensMode::clickSquare(Square square) {
    int& cell = cellAt(m_cells, square);
    cell = cell == QueenCell ? EmptyCell : QueenCell;
}

QString QueensMode::solvedMessage() const {
    const bool superQueens = m_ui.superQueensCheck->isChecked();
    const QString placement =
        QString::fromStdString(queens::solvedPlacement(m_cells, m_size, superQueens));
    if (placement.isEmpty()) return {};
    return superQueens ? tr("Gelöst! Keine der %1 Superdamen ist bedroht. In der "
                            "Belegungstabelle steht diese Stellung als %2.")
                             .arg(m_size)
                             .arg(placement)
                       : tr("Gelöst! Keine der %1 Damen ist bedroht. In der Belegungstabelle "
                            "steht diese Stellung als %2.")
                             .arg(m_size)
                             .arg(placement);
}

QString QueensMode::wrongMoveText(Square) const {
    return {}; // every click places or takes a queen
}

QString QueensMode::deadEndText() const {
    return {}; // a queen can always be taken back or placed; the hint says where one leads on
}

PuzzleHint QueensMode::hint() const {
    const int n = m_size;
    const bool superQueens = m_ui.superQueensCheck->isChecked();
    const std::optional<Square> square = queens::completingSquare(m_cells, n, superQueens);
    if (!square)
        return {std::nullopt,
                superQueens
                    ? tr("Kein Hinweis: Mit diesen Superdamen lässt sich keine vollständige "
                         "Belegung mehr erreichen. Nehmen Sie Damen zurück (Rückgängig).")
                    : tr("Kein Hinweis: Mit diesen Damen lässt sich keine vollständige Belegung "
                         "mehr erreichen. Nehmen Sie Damen zurück (Rückgängig).")};
    return {square, tr("Hinweis: Eine Dame auf %1 führt zu einer vollständigen Belegung.")
                        .arg(QString::fromStdString(square->text(n)))};
}

std::optional<Square> QueensMode::nextCandidate(Square) const {
    return std::nullopt; // every square may take a queen
}

std::vector<QWidget*> QueensMode::tabStops() const {
    return {m_ui.sizeSpin,   m_ui.startButton,      m_ui.puzzleCheck,  m_ui.animationCheck,
            m_ui.tableCheck, m_ui.superQueensCheck, m_ui.placementList};
}

void QueensMode::showListStop() {
    // An empty table shows no sign of the focus: Tab passes it by until it lists placements.
    m_ui.placementList->setFocusPolicy(m_ui.placementList->count() > 0 ? Qt::StrongFocus
                                                                       : Qt::ClickFocus);
}

void QueensMode::onSizeTyped() {
    m_ui.puzzleCheck->setChecked(false);
    m_host.endRun();
    m_size =
        roundAndClamp(m_ui.sizeSpin->typedNumber(), queens::MinBoardSize, queens::MaxBoardSize);
    m_host.repaintBoard();
}

std::vector<Square> QueensMode::shownQueens(bool overlay) const {
    const PuzzleState& state = m_host.state();
    const int n = m_size;
    std::vector<Square> shown;
    if (state.playing) {
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n; ++c)
                if (cellAt(m_cells, Square(c, r)) == QueenCell) shown.emplace_back(c, r);
    } else if (overlay && m_chosenShown) {
        const int chosen = m_ui.placementList->itemIndex();
        const QString placement = chosen >= 0 ? m_ui.placementList->item(chosen) : QString();
        for (int r = 0; r < placement.size() && r < n; ++r)
            if (const int c = columnOfChar(placement[r].toLatin1()); c >= 1 && c <= n)
                shown.emplace_back(c, r + 1);
    } else if (overlay) {
        for (int r = 0; r < n; ++r)
            for (uint32_t bits = m_runTokens[r]; bits; bits &= bits - 1)
                shown.push_back(queens::squareOfRowBit(bits, r));
    }
    return shown;
}

std::vector<Square> QueensMode::attackedQueens() const {
    const PuzzleState& state = m_host.state();
    if (!state.playing) return {};
    std::vector<Square> attacked =
        queens::conflictCrosses(m_cells, m_size, m_ui.superQueensCheck->isChecked());
    std::sort(attacked.begin(), attacked.end(),
              [](Square a, Square b) { return a.row != b.row ? a.row < b.row : a.col < b.col; });
    attacked.erase(std::unique(attacked.begin(), attacked.end()), attacked.end());
    return attacked;
}

namespace {

QString squareList(const std::vector<Square>& squares, int rows) {
    QStringList names;
    for (const Square sq : squares)
        names << QString::fromStdString(sq.text(rows));
    return names.join(QStringLiteral(", "));
}

} // namespace

QString QueensMode::positionText(bool overlay) const {
    const int n = m_size;
    const std::vector<Square> shown = shownQueens(overlay);
    if (shown.empty()) return tr("Keine Dame steht auf dem Brett.");
    QString text = shown.size() == 1
                       ? tr("Eine Dame auf %1.").arg(squareList(shown, n))
                       : tr("%1 Damen auf %2.").arg(shown.size()).arg(squareList(shown, n));
    if (!m_host.state().playing) return text;
    const std::vector<Square> attacked = attackedQueens();
    text += QLatin1Char(' ');
    text += attacked.empty() ? tr("Keine ist bedroht.")
                             : tr("Bedroht: %1.").arg(squareList(attacked, n));
    return text;
}

QString QueensMode::squareText(Square square, bool overlay) const {
    const std::vector<Square> shown = shownQueens(overlay);
    if (std::find(shown.begin(), shown.end(), square) == shown.end()) return tr("leer");
    const std::vector<Square> attacked = attackedQueens();
    if (std::find(attacked.begin(), attacked.end(), square) != attacked.end())
        return tr("Dame, bedroht");
    return tr("Dame");
}
