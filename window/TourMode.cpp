// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TourMode.h"

#include "board/BoardPicture.h"
#include "board/BoardView.h"
#include "board/Geometry.h"
#include "board/TourDisplay.h"
#include "knight/PathHint.h"
#include "knight/PathPuzzle.h"
#include "knight/TourSearch.h"
#include "util/Throttle.h"
#include "util/Ticks.h"
#include "util/WholeNumber.h"
#include "widgets/BoardSurface.h"
#include "widgets/Dialogs.h"
#include "widgets/NumberField.h"
#include "window/BoardAccessible.h"
#include "window/ControlNames.h"
#include "window/KeyActions.h"
#include "window/ModeHost.h"
#include "window/Tempo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSettings>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <memory>
#include <tuple>

namespace {

// Connects the exhaustive search to the window: its caption, animation, yield points and
// statistics line.
//
// The animation notes what each square entered would draw (see TourAnimation) and puts it on
// the board surface about once per screen frame (and shows it), before every event processing
// (where other handlers may draw or look, and where the platform shows what is drawn), before a
// statistics line that reaches onto the board and at the end of the search. Whenever anything
// can see the board surface it shows exactly what drawing every square at once would show.
class WindowTourHooks final : public knight::TourHooks {
public:
    WindowTourHooks(ModeHost& host, const TourControls& ui, TourDisplay& display)
        : m_host(host), m_ui(ui), m_display(display), m_animation(display),
          m_abort(TourMode::tr("Abbruch")), m_animationOn(!ui.noAnimationCheck->isChecked()),
          m_tempo(host.tempo()) {
        // "ohne Animation" can only change while events are processed; follow it there
        // instead of asking the box at every square.
        m_connection = QObject::connect(ui.noAnimationCheck, &QCheckBox::toggled,
                                        [this](bool checked) { m_animationOn = !checked; });
    }
    ~WindowTourHooks() override { QObject::disconnect(m_connection); }

    uint32_t ticks() override { return monotonicMs(); }
    void enterSquare() override {
        // Once is enough: only a stop request sets the caption back, and after it the search
        // enters no square any more.
        if (m_captionShown) return;
        m_ui.startButton->setText(m_abort);
        m_captionShown = true;
    }
    bool animationOn() override { return m_animationOn; }
    void animateEntry(const knight::TourRun& run, knight::TourPos pos) override {
        if (m_tempo.paced() && !m_host.state().stopAsked()) [[unlikely]] {
            enterSteps(run, pos);
            return;
        }
        m_animation.noteEntry(run, pos);
        if (m_frameClock.due()) showFrame();
    }
    void processMessages() override {
        if (!eventsDue()) return;
        drawPending();
        m_frameClock.mark(); // the platform shows it now
        QCoreApplication::processEvents();
    }
    bool stopRequested() override { return m_host.state().stopAsked(); }
    void drawStats(const knight::TourRun& run) override {
        // Squares drawn after the line would cover it where it reaches onto the board; elsewhere
        // the order does not matter, and the line comes too often to draw the squares for it.
        if (m_animation.pending() && m_display.tourStatsOverlapBoard()) drawPending();
        m_display.drawTourStats(run, monotonicMs());
    }

    // The numbers the animation has left on the board surface, again onto display.
    void drawShown(TourDisplay& display) const { m_animation.drawShown(display); }

    // Puts what the animation has noted on the board surface and shows it.
    void showFrame() {
        m_frameClock.mark();
        if (drawPending()) m_host.board().present();
    }

private:
    // At a slower tempo: every move taken back since the last entry a step of its own (its
    // square plain again), then the entry (its square numbered), each shown and followed by its
    // pause. The squares on the path as the steps have shown it are kept here: the search only
    // tells of its entries.
    // Kept out of animateEntry(), which runs millions of times a second at the fastest tempo.
    [[gnu::cold, gnu::noinline]] void enterSteps(const knight::TourRun& run, knight::TourPos pos) {
        showFrame();
        const size_t depth = run.depth; // pos is on the path as square depth
        if (m_shownPath.size() + 1 < depth) {
            // The tempo changed during the run: the path so far as the run holds it.
            m_shownPath.assign(depth - 1, pos);
            for (int c = 1; c <= run.tourCols; ++c)
                for (int r = 1; r <= run.tourRows; ++r)
                    if (const int k = run.moveNumberAt(c, r); k > 0 && size_t(k) < depth)
                        m_shownPath[size_t(k - 1)] = knight::TourPos(c, r);
        }
        const RunState& runState = m_host.state().run;
        while (m_shownPath.size() + 1 > depth) {
            const knight::TourPos back = m_shownPath.back();
            m_shownPath.pop_back();
            m_animation.noteStep(back, 0);
            showStep(back, false, runState);
        }
        m_shownPath.push_back(pos);
        m_animation.noteStep(pos, static_cast<int>(depth));
        showStep(pos, true, runState);
    }

    void showStep(knight::TourPos pos, bool entered, const RunState& run) {
        showFrame();
        announcePosition(&m_host.board());
        m_tempo.afterStep(pos, entered, run);
    }

    // Puts what the animation has noted on the board surface; false when nothing was noted.
    bool drawPending() {
        if (!m_animation.pending()) return false;
        const BoardSurface::PresentationHold hold(m_host.board());
        m_animation.draw();
        return true;
    }

    ModeHost& m_host;
    const TourControls& m_ui;
    TourDisplay& m_display;
    TourAnimation m_animation;
    const QString m_abort;
    bool m_captionShown = false;
    bool m_animationOn;
    Tempo& m_tempo;
    std::vector<knight::TourPos> m_shownPath; // by move number from 1, at a slower tempo
    Throttle m_frameClock{64, FrameMs};       // the clock read every 64 squares entered
    QMetaObject::Connection m_connection;
};

// The hint's search reads the clock and nothing else.
class TicksOnly final : public knight::TourHooks {
public:
    uint32_t ticks() override { return monotonicMs(); }
};

constexpr uint32_t HintBudgetMs = 1000;

// The message for a start field's text that is not a whole number.
QString notAWholeNumber(const QString& text) {
    return QCoreApplication::translate("Application", "'%1' ist keine gültige ganze Zahl.")
        .arg(text);
}

} // namespace

TourMode::TourMode(ModeHost& host, QWidget& window) : m_host(host), m_ui(buildTourPanel(&window)) {
    const TourControls& ui = m_ui;
    nameTourControls(ui);
    // The description takes no keys, so Tab passes it by; a click still lets its text be
    // selected and copied.
    ui.description->setFocusPolicy(Qt::ClickFocus);

    QWidget* context = ui.panel;
    QObject::connect(ui.startButton, &QPushButton::clicked, context,
                     [this] { m_host.startOrStop(); });
    QObject::connect(ui.puzzleCheck, &QCheckBox::toggled, context,
                     [this] { m_host.puzzleToggled(); });
    QObject::connect(ui.heuristicCheck, &QCheckBox::toggled, context,
                     [this] { m_host.repaintBoard(); });
    for (const NumberField* field : {ui.widthSpin, ui.heightSpin})
        QObject::connect(field, &NumberField::editTextChanged, context,
                         [this, field] { onSizeTyped(field); });
    onReturnKey(ui.startButton, [button = ui.startButton] { button->click(); });
    for (QLineEdit* field : {ui.startColumnEdit, ui.startRowEdit})
        onReturnKey(field, [this, field] { applyStartField(field); });
}

void TourMode::arrange() {
    m_cols = 8;
    m_rows = 8;
}

void TourMode::fitPanel(int height) {
    // At the column's foot, as designed; in a lower window it moves up under the header.
    QWidget* panel = m_ui.panel;
    panel->move(0, std::max(HeaderHeight, height - panel->height()));
}

BoardSize TourMode::boardSize() const {
    return {m_cols, m_rows};
}

void TourMode::paintBoard(Canvas& canvas, int width, int height) const {
    const PuzzleState& state = m_host.state();
    BoardView view = makeBoardView(m_cols, m_rows, m_cells, state.playing, m_host.boardImages());
    view.heuristic = m_ui.heuristicCheck->isChecked();
    paintKnightArea(canvas, width, height, view);
}

void TourMode::runStateChanged(bool running) {
    // The puzzle cannot be switched on under a run.
    m_ui.puzzleCheck->setEnabled(!running);
    // A tour run keeps its board and the board surface to itself.
    for (QWidget* w :
         {static_cast<QWidget*>(m_ui.widthSpin), static_cast<QWidget*>(m_ui.heightSpin),
          static_cast<QWidget*>(m_ui.heuristicCheck)})
        w->setEnabled(!running);
}

void TourMode::showIdleCaption() {
    m_ui.startButton->setText(tr("Berechnung"));
}

bool TourMode::puzzleChecked() const {
    return m_ui.puzzleCheck->isChecked();
}

void TourMode::clearPuzzleCheck() {
    m_ui.puzzleCheck->setChecked(false);
}

QString TourMode::pictureFileName() const {
    const BoardSize size = boardSize();
    // In the user's language, as every other text; %1 and %2 are the board's width and height.
    return tr("springer-%1x%2.png").arg(size.cols).arg(size.rows);
}

void TourMode::saveOptions(QSettings& settings) const {
    settings.setValue(QStringLiteral("width"), m_cols);
    settings.setValue(QStringLiteral("height"), m_rows);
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
    const BoardSize before = boardSize();
    for (const auto& [key, field, side] : {std::tuple{"width", m_ui.widthSpin, &m_cols},
                                           {"height", m_ui.heightSpin, &m_rows}}) {
        bool ok = false;
        const int stored = settings.value(QLatin1String(key)).toInt(&ok);
        if (!ok) continue;
        *side = std::clamp(stored, knight::MinSide, knight::MaxSide);
        field->setValue(*side);
    }
    if (m_cols != before.cols || m_rows != before.rows) m_host.repaintBoard();
    // A start field keeps any text, as the user may type one; a run reports what is no number.
    for (const auto& [key, field] : {std::pair{"startColumn", m_ui.startColumnEdit},
                                     {"startRow", m_ui.startRowEdit}})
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
    BoardSurface& board = m_host.board();
    auto run = std::make_unique<knight::TourRun>();
    m_result.reset();
    // The size fields are locked while the run lasts, so this one reading serves the board's
    // place, its square colours and the search.
    m_runCols = m_cols;
    m_runRows = m_rows;
    const BoardOrigin origin =
        boardOriginFor(board.areaSize().width(), board.areaSize().height(), m_runCols, m_runRows);
    m_host.repaintBoard();
    m_lastMove = 0;
    TourDisplay display(board.canvas(), origin, m_runCols, m_host.boardImages().texture,
                        monotonicMs());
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
    prepareTourCanvas(m_host.board().canvas());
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
    m_host.tempo().startRun();
    WindowTourHooks hooks(m_host, m_ui, display);
    // A surface made anew during the run gets what the run has drawn so far; the result
    // replaces this before the hooks end.
    m_host.setBoardOverlay([this, &hooks, &display, &run](Canvas& canvas) {
        prepareTourCanvas(canvas);
        TourDisplay again(canvas, display.origin(), display.boardCols, m_host.boardImages().texture,
                          display.runTick);
        hooks.drawShown(again);
        if (display.statsShown()) again.drawTourStats(run, display.lastStatsTick());
    });
    const bool gapSearch = m_ui.gapSearchCheck->isChecked();
    m_searching = &run;
    knight::searchTour(run, gapSearch, hooks);
    m_searching = nullptr;
    const auto searchMs = static_cast<uint32_t>(monotonicMs() - run.searchTick);
    hooks.showFrame();
    showTourResult(run, display);
    const QString start = QString::fromStdString(run.startPos.text(m_runRows));
    if (run.found)
        m_host.showStatus(tr("Rösselsprung von %1 aus gefunden.").arg(start));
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
    auto kept = std::make_shared<const knight::TourRun>(run);
    m_result = kept;
    m_host.repaintBoard();
    const bool gapSearch = m_ui.gapSearchCheck->isChecked();
    const uint32_t now = monotonicMs();
    drawTourOutcome(display, run, gapSearch, now);
    // The result stays on the board until the next repaint, also on a surface made anew.
    m_host.setBoardOverlay([this, kept = std::move(kept), gapSearch, now, origin = display.origin(),
                            cols = display.boardCols, tick = display.runTick](Canvas& canvas) {
        prepareTourCanvas(canvas);
        TourDisplay again(canvas, origin, cols, m_host.boardImages().texture, tick);
        drawTourOutcome(again, *kept, gapSearch, now);
    });
}

void TourMode::startPuzzle() {
    knight::startPath(m_cells, m_lastMove, m_cols, m_rows);
    // Every square a candidate stands behind the message box.
    m_host.repaintBoard();
}

QString TourMode::puzzleInstruction() const {
    return tr("Markieren Sie einen vollständigen Springerzug!");
}

void TourMode::checkPuzzle() {
    m_ui.puzzleCheck->setChecked(true);
}

PuzzlePosition TourMode::position() const {
    return {m_cells, m_lastMove};
}

void TourMode::setPosition(const PuzzlePosition& position) {
    m_cells = position.cells;
    m_lastMove = position.lastMove;
}

void TourMode::clickSquare(Square square) {
    knight::clickPath(m_cells, m_lastMove, m_cols, m_rows, square);
}

QString TourMode::solvedMessage() const {
    if (!knight::pathComplete(m_lastMove, m_cols, m_rows)) return {};
    return tr("Gelöst! Ihr Springerzug ist vollständig: Er betritt alle %1 Felder genau einmal.")
        .arg(m_cols * m_rows);
}

QString TourMode::wrongMoveText(Square square) const {
    if (m_lastMove == 0 || cellAt(m_cells, square) != EmptyCell) return {};
    const std::optional<Square> last = lastSquare();
    if (!last) return {};
    return tr("Kein Springerzug: %1 ist von %2 aus nicht mit einem Springerzug zu erreichen. Die "
              "roten Punkte zeigen, wohin der Springer ziehen kann.")
        .arg(QString::fromStdString(square.text(m_rows)),
             QString::fromStdString(last->text(m_rows)));
}

QString TourMode::deadEndText() const {
    const int squares = m_cols * m_rows;
    if (m_lastMove == 0 || m_lastMove >= squares) return {};
    if (knight::nextCandidate(m_cells, m_cols, m_rows, Square(1, 1))) return {};
    const std::optional<Square> last = lastSquare();
    return tr("Sackgasse: Von %1 aus erreicht der Springer kein freies Feld mehr, %2 Felder sind "
              "noch frei. Nehmen Sie Züge zurück (Rückgängig).")
        .arg(QString::fromStdString(last ? last->text(m_rows) : std::string()))
        .arg(squares - m_lastMove);
}

PuzzleHint TourMode::hint() const {
    TicksOnly clock;
    const knight::PathHint found =
        knight::pathHint(m_cells, m_lastMove, m_cols, m_rows, HintBudgetMs, clock);
    switch (found.outcome) {
    case knight::PathHint::Found:
        return {found.square,
                m_lastMove == 0
                    ? tr("Hinweis: Von %1 aus lässt sich ein vollständiger Springerzug legen.")
                          .arg(QString::fromStdString(found.square.text(m_rows)))
                    : tr("Hinweis: Über %1 lässt sich der Springerzug vollenden.")
                          .arg(QString::fromStdString(found.square.text(m_rows)))};
    case knight::PathHint::OutOfTime:
        return {std::nullopt, tr("Kein Hinweis: In einer Sekunde wurde kein vollständiger "
                                 "Springerzug von hier aus gefunden.")};
    case knight::PathHint::NoTour:
        break;
    }
    return {std::nullopt,
            m_lastMove == 0
                ? tr("Kein Hinweis: Auf diesem Brett gibt es keinen vollständigen Springerzug.")
                : tr("Kein Hinweis: Von hier aus lässt sich der Springerzug nicht mehr "
                     "vollenden. Nehmen Sie Züge zurück (Rückgängig).")};
}

std::optional<Square> TourMode::lastSquare() const {
    for (int c = 1; c <= m_cols; ++c)
        for (int r = 1; r <= m_rows; ++r)
            if (m_lastMove > 0 && m_cells[c][r] == m_lastMove) return Square(c, r);
    return std::nullopt;
}

std::optional<Square> TourMode::nextCandidate(Square after) const {
    return knight::nextCandidate(m_cells, m_cols, m_rows, after);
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
    const int side = field == m_ui.startColumnEdit ? m_cols : m_rows;
    field->setText(QString::number(knight::clampStart(*typed, side)));
}

void TourMode::onSizeTyped(const NumberField* field) {
    endPuzzle();
    const int side = roundAndClamp(field->typedNumber(), knight::MinSide, knight::MaxSide);
    if (field == m_ui.widthSpin) m_cols = side;
    if (field == m_ui.heightSpin) m_rows = side;
    m_host.repaintBoard();
}

QString TourMode::pathText(const std::vector<Square>& path) const {
    const int rows = m_rows;
    QStringList moves;
    for (size_t k = 0; k < path.size(); ++k)
        moves << QStringLiteral("%1 %2").arg(k + 1).arg(QString::fromStdString(path[k].text(rows)));
    return moves.join(QStringLiteral(", "));
}

QString TourMode::positionText(bool overlay) const {
    const PuzzleState& state = m_host.state();
    const int cols = m_cols, rows = m_rows;
    if (state.playing) {
        if (m_lastMove == 0)
            return tr("Noch kein Feld genommen: Der Weg kann auf jedem Feld beginnen.");
        std::vector<Square> path(static_cast<size_t>(m_lastMove));
        QStringList candidates;
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c) {
                const int cell = cellAt(m_cells, Square(c, r));
                if (cell > 0 && cell <= m_lastMove)
                    path[static_cast<size_t>(cell - 1)] = Square(c, r);
                if (cell == CandidateCell)
                    candidates << QString::fromStdString(Square(c, r).text(rows));
            }
        QString text = m_lastMove == 1
                           ? tr("Weg mit einem Feld: %1.").arg(pathText(path))
                           : tr("Weg mit %1 Feldern: %2.").arg(m_lastMove).arg(pathText(path));
        text += QLatin1Char(' ');
        text += tr("Letzter Zug: %1 auf %2.")
                    .arg(m_lastMove)
                    .arg(QString::fromStdString(path.back().text(rows)));
        text += QLatin1Char(' ');
        if (knight::pathComplete(m_lastMove, cols, rows))
            text += tr("Der Weg ist vollständig.");
        else if (candidates.isEmpty())
            text += tr("Kein Feld ist mehr erreichbar.");
        else
            text += tr("Mögliche nächste Felder: %1.").arg(candidates.join(QStringLiteral(", ")));
        return text;
    }
    if (!overlay) return tr("Leeres Brett.");
    if (!m_result) {
        if (!m_searching || m_searching->depth == 0) return tr("Die Suche läuft.");
        return tr("Die Suche läuft, ihr Weg hat %1 Felder: %2.")
            .arg(m_searching->depth)
            .arg(pathText(runPath(*m_searching, m_searching->depth)));
    }
    if (!m_result->found) return tr("Kein Springerweg gefunden.");
    return tr("Springerweg gefunden: %1.").arg(pathText(runPath(*m_result, m_result->target)));
}

std::vector<Square> TourMode::runPath(const knight::TourRun& run, int length) {
    std::vector<Square> path(static_cast<size_t>(length));
    for (int r = 1; r <= run.tourRows; ++r)
        for (int c = 1; c <= run.tourCols; ++c)
            if (const int k = run.moveNumberAt(c, r); k > 0 && k <= length)
                path[static_cast<size_t>(k - 1)] = Square(c, r);
    return path;
}

QString TourMode::squareText(Square square, bool overlay) const {
    const PuzzleState& state = m_host.state();
    if (state.playing) {
        const int cell = cellAt(m_cells, square);
        if (cell > 0) return tr("Zug %1").arg(cell);
        if (cell == CandidateCell) {
            if (!m_ui.heuristicCheck->isChecked()) return tr("möglich");
            return tr("möglich, %1 Weiterzüge")
                .arg(knight::onwardCount(m_cells, m_cols, m_rows, square));
        }
        return tr("leer");
    }
    const knight::TourRun* shown = m_result && m_result->found ? m_result.get() : m_searching;
    if (overlay && shown)
        if (const int k = shown->moveNumberAt(square.col, square.row); k > 0 && k <= shown->depth)
            return tr("Zug %1").arg(k);
    return tr("leer");
}
