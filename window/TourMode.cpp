// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TourMode.h"

#include "board/BoardPicture.h"
#include "board/BoardView.h"
#include "board/Geometry.h"
#include "board/KnightPath.h"
#include "board/LessonPages.h"
#include "board/TourDisplay.h"
#include "knight/TourPath.h"
#include "knight/TourSearch.h"
#include "util/Ticks.h"
#include "util/WholeNumber.h"
#include "widgets/BoardSurface.h"
#include "widgets/Dialogs.h"
#include "widgets/NumberField.h"
#include "window/FormSize.h"
#include "window/GameMenu.h"
#include "window/KeyActions.h"
#include "window/PuzzleTexts.h"
#include "window/Tempo.h"
#include "window/TourRunHooks.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <algorithm>
#include <memory>
#include <tuple>

namespace {

// The message for a start field's text that is not a whole number.
QString notAWholeNumber(const QString& text) {
    return QCoreApplication::translate("Application", "'%1' ist keine gültige ganze Zahl.")
        .arg(text);
}

} // namespace

TourMode::TourMode(ModeHost& host, const ModeTools& tools)
    : m_host(host), m_tools(tools), m_ui(buildTourPanel(&tools.window)),
      m_replay(
          host, m_tools, [this](int& cols, int& rows) { return replayPath(cols, rows); },
          [this] { return m_pathShown && m_pathShown->isChecked(); },
          [this] { showStopCaption(); }) {
    const TourControls& ui = m_ui;
    m_puzzle.showOnwardCounts(ui.heuristicCheck->isChecked());

    QWidget* context = ui.panel;
    QObject::connect(ui.startButton, &QPushButton::clicked, context,
                     [this] { m_host.startOrStop(); });
    QObject::connect(ui.puzzleCheck, &QCheckBox::toggled, context,
                     [this](bool on) { m_host.puzzleToggled(on); });
    QObject::connect(ui.heuristicCheck, &QCheckBox::toggled, context, [this](bool on) {
        m_puzzle.showOnwardCounts(on);
        m_host.repaintBoard();
    });
    for (const NumberField* field : {ui.widthSpin, ui.heightSpin})
        QObject::connect(field, &NumberField::editTextChanged, context,
                         [this, field] { onSizeTyped(field); });
    onReturnKey(ui.startButton, [button = ui.startButton] { button->click(); });
    for (QLineEdit* field : {ui.startColumnEdit, ui.startRowEdit})
        onReturnKey(field, [this, field] { applyStartField(field); });
    // The start: the board of 8 x 8.
    if (path().cols() != 8 || path().rows() != 8) m_puzzle.model().start(8, 8);
}

void TourMode::fitPanel(int height) {
    // At the column's foot, as designed; in a lower window it moves up under the header.
    QWidget* panel = m_ui.panel;
    panel->move(0, std::max(HeaderHeight, height - panel->height()));
}

void TourMode::paintBoard(Canvas& canvas, int width, int height) const {
    BoardView view = makeBoardView(path().cols(), path().rows(), m_tools.images);
    if (m_host.state().playing) view.path = &path();
    view.heuristic = m_ui.heuristicCheck->isChecked();
    paintKnightArea(canvas, width, height, view);
    if (view.path && m_pathShown && m_pathShown->isChecked())
        drawKnightPath(canvas, boardOriginFor(width, height, path().cols(), path().rows()),
                       path().cols(), path().rows(), path().path());
}

QList<QAction*> TourMode::buildViewMenu(QMenu& menu, QWidget& window) {
    QList<QAction*> actions = m_replay.build(menu, window);
    menu.addSeparator();
    m_pathShown = addWindowAction(menu, window, tr("&Weg zeigen"), "showPathAction",
                                  {QKeySequence(Qt::Key_W)});
    m_pathShown->setCheckable(true);
    QObject::connect(m_pathShown, &QAction::toggled, &window, [this] {
        // The puzzle's path at once; a replay or a run's result at the next move shown.
        if (m_host.state().playing) m_host.repaintBoard();
    });
    return actions << m_pathShown;
}

std::vector<PageContent> TourMode::worksheetPages() const {
    const std::vector<Square> taken = path().path();
    const Square start = m_host.state().playing && !taken.empty() ? taken.front() : Square(1, 1);
    return {pathStartSheet(path().cols(), path().rows(), start, m_tools.images)};
}

std::vector<Square> TourMode::replayPath(int& cols, int& rows) const {
    if (m_host.state().playing) {
        cols = path().cols();
        rows = path().rows();
        return path().path();
    }
    cols = m_runCols;
    rows = m_runRows;
    return m_foundTour;
}

void TourMode::runStateChanged(RunState run) {
    // The puzzle cannot be switched on under a run, and a tour run keeps its board and the
    // board surface to itself.
    const bool idle = run == RunState::Idle;
    for (QWidget* w :
         {static_cast<QWidget*>(m_ui.puzzleCheck), static_cast<QWidget*>(m_ui.widthSpin),
          static_cast<QWidget*>(m_ui.heightSpin), static_cast<QWidget*>(m_ui.heuristicCheck)})
        w->setEnabled(idle);
    if (run != RunState::Running) m_ui.startButton->setText(tr("Berechnung"));
    m_replay.updateActions(idle);
}

void TourMode::showStopCaption() {
    m_ui.startButton->setText(tr("Abbruch"));
}

void TourMode::setPuzzleChecked(bool checked) {
    m_ui.puzzleCheck->setChecked(checked);
}

void TourMode::saveOptions(QSettings& settings) const {
    settings.setValue(QStringLiteral("width"), path().cols());
    settings.setValue(QStringLiteral("height"), path().rows());
    settings.setValue(QStringLiteral("startColumn"), m_ui.startColumnEdit->text());
    settings.setValue(QStringLiteral("startRow"), m_ui.startRowEdit->text());
    settings.setValue(QStringLiteral("heuristic"), m_ui.heuristicCheck->isChecked());
    settings.setValue(QStringLiteral("gapSearch"), m_ui.gapSearchCheck->isChecked());
    settings.setValue(QStringLiteral("noAnimation"), m_ui.noAnimationCheck->isChecked());
}

void TourMode::restoreOptions(const QSettings& settings) {
    for (const auto& [key, box] : {std::pair{"heuristic", m_ui.heuristicCheck},
                                   {"gapSearch", m_ui.gapSearchCheck},
                                   {"noAnimation", m_ui.noAnimationCheck}})
        if (settings.contains(QLatin1String(key)))
            box->setChecked(settings.value(QLatin1String(key)).toBool());
    // The program's own values: the fields show them without taking them for typed ones.
    int cols = path().cols(), rows = path().rows();
    for (const auto& [key, field, side] :
         {std::tuple{"width", m_ui.widthSpin, &cols}, {"height", m_ui.heightSpin, &rows}}) {
        bool ok = false;
        const int stored = settings.value(QLatin1String(key)).toInt(&ok);
        if (!ok) continue;
        *side = std::clamp(stored, knight::MinSide, knight::MaxSide);
        field->setValue(*side);
    }
    if (cols != path().cols() || rows != path().rows()) {
        m_puzzle.model().start(cols, rows);
        m_host.repaintBoard();
    }
    // A start field keeps any text, as the user may type one; a run reports what is no number.
    for (const auto& [key, field] :
         {std::pair{"startColumn", m_ui.startColumnEdit}, {"startRow", m_ui.startRowEdit}})
        if (settings.contains(QLatin1String(key)))
            field->setText(settings.value(QLatin1String(key)).toString().left(40));
}

void TourMode::endPuzzle() {
    PuzzleState& state = m_host.state();
    if (!state.playing) return;
    state.playing = false;
    m_ui.puzzleCheck->setChecked(false);
    m_host.repaintBoard();
}

void TourMode::runComputation() {
    endPuzzle();
    // A start field that is not a whole number ends the run; its message is shown once the run
    // has ended. The window is idle again afterwards, so the next click starts a run instead of
    // stopping one that no longer exists.
    if (const std::optional<QString> error = startTour()) showMessage(*error);
    m_host.endRun();
}

std::optional<QString> TourMode::startTour() {
    m_foundTour.clear();
    BoardSurface& board = m_tools.board;
    auto run = std::make_unique<knight::TourRun>();
    // The size fields are locked while the run lasts, so this one reading serves the board's
    // place, its square colours and the search.
    m_runCols = path().cols();
    m_runRows = path().rows();
    const BoardOrigin origin =
        boardOriginFor(board.areaSize().width(), board.areaSize().height(), m_runCols, m_runRows);
    m_host.repaintBoard();
    // A run leaves no path of the puzzle behind.
    m_puzzle.restart();
    TourDisplay display(board.canvas(), origin, m_runCols, m_tools.images.texture, monotonicMs());
    {
        const RunningScope running(m_host);
        if (std::optional<QString> error = runTour(*run, display)) return error;
        m_ui.startButton->setText(tr("Berechnung"));
    }
    board.present();
    return std::nullopt;
}

std::optional<QString> TourMode::runTour(knight::TourRun& run, TourDisplay& display) {
    const PuzzleState& state = m_host.state();
    prepareTourCanvas(m_tools.board.canvas());
    // The texts are converted in order; the first that is not a whole number ends the run.
    const QString colText = m_ui.startColumnEdit->text();
    const std::optional<int32_t> startCol = parseWholeNumber(colText.toStdString());
    if (!startCol) return notAWholeNumber(colText);
    const QString rowText = m_ui.startRowEdit->text();
    const std::optional<int32_t> startRow = parseWholeNumber(rowText.toStdString());
    if (!startRow) return notAWholeNumber(rowText);
    const int c = knight::clampStart(*startCol, m_runCols);
    const int r = knight::clampStart(*startRow, m_runRows);
    m_ui.startColumnEdit->setText(QString::number(c));
    m_ui.startRowEdit->setText(QString::number(r));
    knight::prepareRun(run, m_runCols, m_runRows, knight::TourPos(c, r), monotonicMs());
    m_tools.tempo.startRun();
    TourRunHooks hooks(m_host, m_tools, m_ui, display);
    // A surface made anew during the run gets what the run has drawn so far; the result
    // replaces this before the hooks end.
    const auto drawSoFar = [this, &hooks, &display, &run](Canvas& canvas) {
        prepareTourCanvas(canvas);
        TourDisplay again(canvas, display.origin(), display.boardCols, m_tools.images.texture,
                          display.runTick);
        hooks.drawShown(again);
        if (display.statsShown()) again.drawTourStats(run, display.lastStatsTick());
    };
    m_host.setBoardOverlay({drawSoFar, [&run] { return searchText(run); },
                            [&run](Square square) { return runSquareText(&run, square); }});
    const bool gapSearch = m_ui.gapSearchCheck->isChecked();
    knight::searchTour(run, gapSearch, hooks);
    const auto searchMs = static_cast<uint32_t>(monotonicMs() - run.searchTick);
    hooks.showFrame();
    showTourResult(run, display);
    const QString start = QString::fromStdString(run.startPos.text(m_runRows));
    if (run.found)
        m_host.showStatus(
            tr("Rösselsprung von %1 aus gefunden.").arg(start) + QLatin1Char(' ') +
            PuzzleTexts::tourKind(knight::isClosedTour(m_foundTour, m_runCols, m_runRows)));
    else if (state.stopAsked()) // by the button or by closing the window
        m_host.showStatus(tr("Berechnung abgebrochen: Der Weg ist nicht vollständig."));
    else if (gapSearch || searchMs < run.timeBudget) // every path tried
        m_host.showStatus(tr("Von %1 aus gibt es keinen Rösselsprung.").arg(start));
    else
        m_host.showStatus(
            tr("Kein Rösselsprung von %1 aus: Die Heuristik hat in einer Sekunde keinen gefunden.")
                .arg(start));
    return std::nullopt;
}

void TourMode::showTourResult(const knight::TourRun& run, TourDisplay& display) {
    if (run.found) m_foundTour = runPath(run, run.target);
    auto kept = std::make_shared<const knight::TourRun>(run);
    m_host.repaintBoard();
    const bool gapSearch = m_ui.gapSearchCheck->isChecked();
    const uint32_t now = monotonicMs();
    drawTourOutcome(display, run, gapSearch, now);
    // The result stays on the board until the next repaint, also on a surface made anew.
    const auto drawResult = [this, kept, gapSearch, now, origin = display.origin(),
                             cols = display.boardCols, tick = display.runTick](Canvas& canvas) {
        prepareTourCanvas(canvas);
        TourDisplay again(canvas, origin, cols, m_tools.images.texture, tick);
        drawTourOutcome(again, *kept, gapSearch, now);
    };
    // Only a tour found numbers the squares; without one they are marked alike.
    const knight::TourRun* numbered = kept->found ? kept.get() : nullptr;
    m_host.setBoardOverlay(
        {drawResult, [kept] { return resultText(*kept); },
         [kept, numbered](Square square) { return runSquareText(numbered, square); }});
}

std::vector<QWidget*> TourMode::tabStops() const {
    return {m_ui.widthSpin,      m_ui.heightSpin,     m_ui.startColumnEdit,
            m_ui.startRowEdit,   m_ui.startButton,    m_ui.puzzleCheck,
            m_ui.heuristicCheck, m_ui.gapSearchCheck, m_ui.noAnimationCheck};
}

void TourMode::applyStartField(QLineEdit* field) {
    // As a run reads it: a whole number off the board becomes 1; any other text stays for the
    // run to report.
    const std::optional<int32_t> typed = parseWholeNumber(field->text().toStdString());
    if (!typed) return;
    const int side = field == m_ui.startColumnEdit ? path().cols() : path().rows();
    field->setText(QString::number(knight::clampStart(*typed, side)));
}

void TourMode::onSizeTyped(const NumberField* field) {
    endPuzzle();
    m_foundTour.clear();
    const int side = roundAndClamp(field->typedNumber(), knight::MinSide, knight::MaxSide);
    const int cols = field == m_ui.widthSpin ? side : path().cols();
    const int rows = field == m_ui.heightSpin ? side : path().rows();
    m_puzzle.model().start(cols, rows);
    m_host.repaintBoard();
}

QString TourMode::searchText(const knight::TourRun& run) {
    if (run.depth == 0) return tr("Die Suche läuft.");
    return tr("Die Suche läuft, ihr Weg hat %1 Felder: %2.")
        .arg(run.depth)
        .arg(PuzzleTexts::pathText(runPath(run, run.depth), run.tourRows));
}

QString TourMode::resultText(const knight::TourRun& run) {
    if (!run.found) return tr("Kein Springerweg gefunden.");
    return tr("Springerweg gefunden: %1.")
        .arg(PuzzleTexts::pathText(runPath(run, run.target), run.tourRows));
}

std::vector<Square> TourMode::runPath(const knight::TourRun& run, int length) {
    std::vector<Square> path(static_cast<size_t>(length));
    for (int r = 1; r <= run.tourRows; ++r)
        for (int c = 1; c <= run.tourCols; ++c)
            if (const int k = run.moveNumberAt(c, r); k > 0 && k <= length)
                path[static_cast<size_t>(k - 1)] = Square(c, r);
    return path;
}

QString TourMode::runSquareText(const knight::TourRun* run, Square square) {
    if (run)
        if (const int k = run->moveNumberAt(square.col, square.row); k > 0 && k <= run->depth)
            return PuzzleTexts::moveSquare(k);
    return PuzzleTexts::emptySquare();
}
