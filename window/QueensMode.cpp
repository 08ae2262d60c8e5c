// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/QueensMode.h"

#include "board/BoardPicture.h"
#include "board/BoardView.h"
#include "board/Geometry.h"
#include "board/LessonPages.h"
#include "board/QueensBoard.h"
#include "queens/QueensSearch.h"
#include "widgets/BoardSurface.h"
#include "widgets/NumberField.h"
#include "widgets/PlacementList.h"
#include "window/DurationText.h"
#include "window/FormSize.h"
#include "window/KeyActions.h"
#include "window/PuzzleTexts.h"
#include "window/QueensRunHost.h"
#include "window/Tempo.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <algorithm>
#include <array>

namespace {

// Queens drawn over the board while no puzzle is on, and what a screen reader hears of them.
BoardOverlay queensOverlay(std::function<void(Canvas&)> draw,
                           std::function<std::vector<Square>()> queens, int n) {
    return {std::move(draw), [queens, n] { return PuzzleTexts::queensText(queens(), n); },
            [queens](Square square) {
                const std::vector<Square> shown = queens();
                return std::find(shown.begin(), shown.end(), square) == shown.end()
                           ? PuzzleTexts::emptySquare()
                           : PuzzleTexts::queenSquare(false);
            }};
}

} // namespace

QueensMode::QueensMode(ModeHost& host, const ModeTools& tools)
    : m_host(host), m_tools(tools), m_ui(buildQueensPanel(&tools.window)),
      m_view(
          host, *m_ui.placementList, [this] { showChosenPlacement(); },
          [this](const queens::Placement& placement) { showPlacement(placement); }) {
    const QueensControls& ui = m_ui;
    showListStop();
    m_puzzle.model().setSuperQueens(ui.superQueensCheck->isChecked());

    QWidget* context = ui.panel;
    QObject::connect(ui.startButton, &QPushButton::clicked, context,
                     [this] { m_host.startOrStop(); });
    QObject::connect(ui.puzzleCheck, &QCheckBox::toggled, context,
                     [this](bool on) { onPuzzleToggled(on); });
    // The puzzle's crosses follow at the next repaint; the search reads the box at its start.
    QObject::connect(ui.superQueensCheck, &QCheckBox::toggled, context,
                     [this](bool on) { m_puzzle.model().setSuperQueens(on); });
    QObject::connect(ui.placementList, &PlacementList::itemChosen, context,
                     [this] { showChosenPlacement(); });
    QObject::connect(ui.sizeSpin, &NumberField::editTextChanged, context,
                     [this] { onSizeTyped(); });
    onReturnKey(ui.startButton, [button = ui.startButton] { button->click(); });

    // The start: the board of 8, animation and table on; the panel takes its column's height
    // when the window is first shown.
    if (size() != 8) m_puzzle.model().start(8);
    ui.panel->show();
    ui.animationCheck->setChecked(true);
    ui.tableCheck->setChecked(true);
}

void QueensMode::fitPanel(int height) {
    // The settings stay as they are; the table of placements takes the rest of the column.
    m_ui.panel->setGeometry(0, HeaderHeight, m_ui.panel->width(), height - HeaderHeight);
    for (QWidget* w : {m_ui.listMargin, static_cast<QWidget*>(m_ui.placementList)})
        w->resize(w->width(), m_ui.panel->height() - w->y());
}

void QueensMode::paintBoard(Canvas& canvas, int width, int height) const {
    const queens::PlacingPuzzle& puzzle = m_puzzle.model();
    BoardView view = makeBoardView(puzzle.size(), puzzle.size(), m_tools.images);
    if (m_host.state().playing) view.queens = &puzzle.queens();
    view.superQueens = puzzle.superQueens();
    paintQueensArea(canvas, width, height, view);
}

void QueensMode::runComputation() {
    const PuzzleState& state = m_host.state();
    BoardSurface& board = m_tools.board;
    m_ui.puzzleCheck->setChecked(false);
    m_host.repaintBoard();
    const bool superQueens = m_ui.superQueensCheck->isChecked();
    // The run keeps its own size: a change of the size field during the run stops it but must
    // not change the board it searches or draws on.
    const int n = size();
    const BoardOrigin origin =
        boardOriginFor(board.areaSize().width(), board.areaSize().height(), n, n);
    m_ui.startButton->setText(tr("Abbruch"));
    // The run's tokens stay on the board after it until the next repaint; a surface made anew
    // meanwhile gets them again.
    m_runTokens.fill(0);
    m_host.setBoardOverlay(runTokensOverlay(origin, n));
    {
        const RunningScope running(m_host);
        m_tools.tempo.startRun();
        QueensRunHost host(m_host, m_tools, m_ui, origin, n, superQueens, m_runTokens);
        // The run's own time, pauses of a slower tempo included: the time label shows only
        // what the run had taken at its last progress point.
        QElapsedTimer clock;
        clock.start();
        queens::QueensOutcome outcome = queens::runQueens(n, superQueens, host);
        host.finish();
        const QString took = tr("Dauer: %1.").arg(durationText(clock.nsecsElapsed()));
        const bool complete = outcome.table.size() >= size_t(outcome.solutionCount);
        m_view.tableMade(std::move(outcome.table), complete, n, superQueens);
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

BoardOverlay QueensMode::runTokensOverlay(const BoardOrigin& origin, int n) {
    const auto draw = [this, origin, n](Canvas& canvas) {
        const BoardImages& images = m_tools.images;
        for (int r = 0; r < n; ++r)
            for (uint32_t bits = m_runTokens[r]; bits; bits &= bits - 1)
                drawQueenToken(canvas, origin, queens::squareOfRowBit(bits, r), n,
                               images.tokenSilver, images.tokenWhite);
    };
    const auto tokens = [this, n] {
        std::vector<Square> shown;
        for (int r = 0; r < n; ++r)
            for (uint32_t bits = m_runTokens[r]; bits; bits &= bits - 1)
                shown.push_back(queens::squareOfRowBit(bits, r));
        return shown;
    };
    return queensOverlay(draw, tokens, n);
}

void QueensMode::runStateChanged(RunState run) {
    // The puzzle cannot be switched on under a run.
    m_ui.puzzleCheck->setEnabled(run == RunState::Idle);
    if (run != RunState::Running) m_ui.startButton->setText(tr("Simulation"));
    m_view.updateActions(run == RunState::Idle);
}

void QueensMode::showStopCaption() {
    m_ui.startButton->setText(tr("Abbruch"));
}

QList<QAction*> QueensMode::buildViewMenu(QMenu& menu, QWidget& window) {
    return m_view.build(menu, window);
}

std::vector<PageContent> QueensMode::worksheetPages() const {
    std::vector<PageContent> pages{emptyQueensSheet(size(), m_tools.images)};
    if (!m_view.table().empty())
        pages.push_back(m_view.classesShown() ? placementListSheet(size(), m_view.listed(), true)
                                              : placementListSheet(size(), m_view.table(), false));
    return pages;
}

void QueensMode::setPuzzleChecked(bool checked) {
    m_ui.puzzleCheck->setChecked(checked);
}

void QueensMode::onPuzzleToggled(bool on) {
    // Every start of the puzzle empties the table.
    if (on) {
        m_view.tableCleared();
        showListStop();
    }
    m_host.puzzleToggled(on);
}

void QueensMode::saveOptions(QSettings& settings) const {
    settings.setValue(QStringLiteral("size"), size());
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
    const int stored = settings.value(QStringLiteral("size")).toInt(&ok);
    if (!ok) return;
    // The program's own value: the field shows it without taking it for a typed one.
    const int restored = std::clamp(stored, queens::MinBoardSize, queens::MaxBoardSize);
    m_ui.sizeSpin->setValue(restored);
    if (restored == size()) return;
    m_puzzle.model().start(restored);
    m_host.repaintBoard();
}

void QueensMode::showChosenPlacement() {
    const int chosen = m_ui.placementList->itemIndex();
    showPlacement(m_ui.placementList->placement(chosen));
}

void QueensMode::showPlacement(const queens::Placement& placement) {
    m_ui.puzzleCheck->setChecked(false);
    const int n = size();
    BoardSurface& board = m_tools.board;
    const BoardOrigin origin =
        boardOriginFor(board.areaSize().width(), board.areaSize().height(), n, n);
    m_host.repaintBoard();
    if (placement.empty()) return;
    const auto drawChosen = [this, origin, n, placement](Canvas& canvas) {
        const BoardImages& images = m_tools.images;
        drawPlacement(canvas, origin, n, placement, images.tokenSilver, images.tokenWhite);
    };
    drawChosen(board.canvas());
    // What the placement shown puts on the board.
    const auto chosenQueens = [n, placement] { return placement.squaresOn(n); };
    m_host.setBoardOverlay(queensOverlay(drawChosen, chosenQueens, n));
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
    m_puzzle.model().start(
        roundAndClamp(m_ui.sizeSpin->typedNumber(), queens::MinBoardSize, queens::MaxBoardSize));
    m_host.repaintBoard();
}
