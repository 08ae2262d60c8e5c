// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TourMode.h"

#include "board/BoardPicture.h"
#include "board/BoardView.h"
#include "board/Geometry.h"
#include "board/TourDisplay.h"
#include "knight/PathPuzzle.h"
#include "knight/TourSearch.h"
#include "toolkit/MessageBox.h"
#include "toolkit/Throttle.h"
#include "toolkit/PaintBox.h"
#include "toolkit/SpinEdit.h"
#include "util/Ticks.h"
#include "util/WholeNumber.h"
#include "window/TForm10.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Connects the exhaustive search to the window: its caption, animation, yield points and
// statistics line.
//
// The animation notes what each square entered would draw (see TourAnimation) and puts it on
// the paint box about once per screen frame (and shows it), before every message processing
// (where other handlers may draw or look, and where the platform shows what is drawn), before a
// statistics line that reaches onto the board and at the end of the search. Whenever anything can
// see the paint box it shows exactly what drawing every square at once would show.
class WindowTourHooks final : public knight::TourHooks {
public:
    WindowTourHooks(TForm10& form, TourDisplay& display)
        : m_form(form), m_display(display), m_animation(display), m_abort(TForm10::tr("Abbruch")),
          m_animationOn(!form.C7->isChecked()) {
        // "ohne Animation" can only change while messages are processed; follow it there
        // instead of asking the box at every square.
        m_connection = QObject::connect(form.C7, &QCheckBox::toggled,
                                        [this](bool checked) { m_animationOn = !checked; });
    }
    ~WindowTourHooks() override { QObject::disconnect(m_connection); }

    uint32_t ticks() override { return monotonicMs(); }
    void enterSquare() override {
        // Once is enough: only a stop request sets the caption back, and after it the search
        // enters no square any more.
        if (m_captionShown) return;
        m_form.D2->setText(m_abort);
        m_captionShown = true;
    }
    bool animationOn() override { return m_animationOn; }
    void animateEntry(const knight::TourRun& run, knight::TourPos pos) override {
        m_animation.noteEntry(run, pos);
        if (m_frameClock.due()) showFrame();
    }
    void processMessages() override {
        if (!eventsDue()) return;
        drawPending();
        m_frameClock.mark(); // the platform shows it now
        QCoreApplication::processEvents();
    }
    bool stopRequested() override { return m_form.stopped; }
    void drawStats(const knight::TourRun& run) override {
        // Squares drawn after the line would cover it where it reaches onto the board; elsewhere
        // the order does not matter, and the line comes too often to draw the squares for it.
        if (m_animation.pending() && m_display.TourStatsOverlapBoard()) drawPending();
        m_display.DrawTourStats(run, monotonicMs());
    }

    // Puts what the animation has noted on the paint box and shows it.
    void showFrame() {
        m_frameClock.mark();
        if (drawPending()) m_form.PB1->present();
    }

private:
    // Puts what the animation has noted on the paint box; false when nothing was noted.
    bool drawPending() {
        if (!m_animation.pending()) return false;
        const PaintBox::PresentationHold hold(*m_form.PB1);
        m_animation.draw();
        return true;
    }

    TForm10& m_form;
    TourDisplay& m_display;
    TourAnimation m_animation;
    const QString m_abort;
    bool m_captionShown = false;
    bool m_animationOn;
    Throttle m_frameClock{64, FrameMs}; // the clock read every 64 squares entered
    QMetaObject::Connection m_connection;
};

// The message for a start field's text that is not a whole number.
QString notAWholeNumber(const QString& text) {
    return QCoreApplication::translate("Application", "'%1' ist keine gültige ganze Zahl.").arg(text);
}

} // namespace

void TourMode::arrange() {
    m_form.boardCols = 8;
    m_form.boardRows = 8;
    m_form.acht->hide();
}

BoardSize TourMode::boardSize() const {
    return {m_form.boardCols, m_form.boardRows};
}

void TourMode::paintBoard(Canvas& canvas, int width, int height) const {
    PaintKnightArea(canvas, width, height, m_form.boardView());
}

void TourMode::runStateChanged(bool running) {
    // A tour run keeps its board and the paint box to itself.
    for (QWidget* w : {static_cast<QWidget*>(m_form.T2), static_cast<QWidget*>(m_form.T3),
                       static_cast<QWidget*>(m_form.C5)})
        w->setEnabled(!running);
}

void TourMode::endPuzzle(QObject* sender) {
    if (!m_form.playing) return;
    m_form.playing = false;
    m_form.C4->setChecked(false);
    m_form.zeichnen(sender);
}

void TourMode::runComputation() {
    endPuzzle(&m_form);
    // A start field that is not a whole number ends the run; its message is shown once the run
    // has ended. The window is idle again afterwards, so the next click starts a run instead of
    // stopping one that no longer exists.
    if (const std::optional<QString> error = startTour()) showMessage(*error);
    m_form.simula();
}

std::optional<QString> TourMode::startTour() {
    TForm10& f = m_form;
    f.stopped = false;
    auto run = std::make_unique<knight::TourRun>();
    // The size fields are locked while the run lasts, so this one reading serves the board's
    // place, its square colours and the search.
    f.tourCols = f.boardCols;
    f.tourRows = f.boardRows;
    const BoardOrigin origin =
        BoardOriginFor(f.PB1->width(), f.PB1->height(), f.tourCols, f.tourRows);
    f.zeichnen(&f);
    f.lastMove = 0;
    TourDisplay display(f.PB1->canvas(), origin, f.tourCols, f.texture, monotonicMs());
    {
        const TForm10::RunningScope running(f);
        if (std::optional<QString> error = runTour(*run, display)) return error;
        f.D2->setText(TForm10::tr("Berechnung"));
    }
    f.PB1->present();
    return std::nullopt;
}

std::optional<QString> TourMode::runTour(knight::TourRun& run, TourDisplay& display) {
    TForm10& f = m_form;
    PrepareTourCanvas(f.PB1->canvas());
    // Both texts are converted before either is checked; the first that is not a whole number
    // ends the run.
    const std::optional<int32_t> startCol = ParseWholeNumber(f.E1->text().toStdString());
    if (!startCol) return notAWholeNumber(f.E1->text());
    const std::optional<int32_t> startRow = ParseWholeNumber(f.E2->text().toStdString());
    if (!startRow) return notAWholeNumber(f.E2->text());
    const int c = knight::ClampStart(*startCol, f.tourCols);
    const int r = knight::ClampStart(*startRow, f.tourRows);
    f.E1->setText(QString::number(c));
    f.E2->setText(QString::number(r));
    knight::PrepareRun(run, f.tourCols, f.tourRows, knight::TourPos(c, r), monotonicMs());
    WindowTourHooks hooks(f, display);
    knight::SearchTour(run, f.C6->isChecked(), hooks);
    hooks.showFrame();
    showTourResult(run, display);
    return std::nullopt;
}

void TourMode::showTourResult(const knight::TourRun& run, TourDisplay& display) {
    m_form.zeichnen(&m_form);
    DrawTourOutcome(display, run, m_form.C6->isChecked());
}

void TourMode::startPuzzle(QObject* sender) {
    TForm10& f = m_form;
    knight::StartPath(f.cells, f.lastMove, f.boardCols, f.boardRows);
    // Every square a candidate stands behind the message box.
    f.zeichnen(sender);
    showMessage(TForm10::tr("Markieren Sie einen vollständigen Springerzug!"));
    f.zeichnen(sender);
}

void TourMode::clickSquare(Square square) {
    knight::ClickPath(m_form.cells, m_form.lastMove, m_form.boardCols, m_form.boardRows, square);
}

void TourMode::sizeChanged(QObject* sender) {
    TForm10& f = m_form;
    endPuzzle(sender);
    if (sender == f.T2)
        f.boardCols = roundAndClamp(f.T2->value(), knight::MinSide, knight::MaxSide);
    if (sender == f.T3)
        f.boardRows = roundAndClamp(f.T3->value(), knight::MinSide, knight::MaxSide);
    f.zeichnen(sender);
}
