// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TourMode.h"

#include "board/BoardPicture.h"
#include "board/BoardView.h"
#include "board/Geometry.h"
#include "board/TourDisplay.h"
#include "knight/PathPuzzle.h"
#include "knight/TourSearch.h"
#include "toolkit/FrameClock.h"
#include "toolkit/ImageHolder.h"
#include "toolkit/MessageBox.h"
#include "toolkit/MessagePump.h"
#include "toolkit/NumberConversion.h"
#include "toolkit/PaintBox.h"
#include "toolkit/SpinEdit.h"
#include "util/Ticks.h"
#include "window/TForm10.h"

#include <QCheckBox>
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

    uint32_t ticks() override { return GetTickCount(); }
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
        if (!m_yieldPoints.due()) return;
        drawPending();
        m_frameClock.shown(); // the platform shows it now
        ProcessDueMessages();
    }
    bool stopRequested() override { return m_form.stopped; }
    void drawStats(const knight::TourRun& run) override {
        // Squares drawn after the line would cover it where it reaches onto the board; elsewhere
        // the order does not matter, and the line comes too often to draw the squares for it.
        if (m_animation.pending() && m_display.TourStatsOverlapBoard()) drawPending();
        m_display.DrawTourStats(run, GetTickCount());
    }

    // Puts what the animation has noted on the paint box and shows it.
    void showFrame() {
        m_frameClock.shown();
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
    YieldPoints m_yieldPoints;
    FrameClock m_frameClock{64}; // the clock read every 64 squares entered
    QMetaObject::Connection m_connection;
};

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
    try {
        StartTour();
    } catch (const ConvertError& error) {
        // Shown once the run has ended; the window is idle again afterwards, so the next click
        // starts a run instead of stopping one that no longer exists.
        ShowMessage(error.message());
    }
    m_form.simula();
}

void TourMode::StartTour() {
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
    TourDisplay display(f.PB1->canvas(), origin, f.tourCols, f.I7->picture(), GetTickCount());
    {
        const TForm10::RunningScope running(f);
        RunTour(*run, display);
        f.D2->setText(TForm10::tr("Berechnung"));
    }
    f.PB1->present();
}

void TourMode::RunTour(knight::TourRun& run, TourDisplay& display) {
    TForm10& f = m_form;
    PrepareTourCanvas(f.PB1->canvas());
    // Both texts are converted before either is checked; a text that is not a whole number
    // ends the run with the conversion error.
    const int c = knight::ClampStart(StrToInt(f.E1->text()), f.tourCols);
    const int r = knight::ClampStart(StrToInt(f.E2->text()), f.tourRows);
    f.E1->setText(QString::number(c));
    f.E2->setText(QString::number(r));
    knight::PrepareRun(run, f.tourCols, f.tourRows, knight::TourPos(c, r), GetTickCount());
    WindowTourHooks hooks(f, display);
    knight::SearchTour(run, f.C6->isChecked(), hooks);
    hooks.showFrame();
    ShowTourResult(run, display);
}

void TourMode::ShowTourResult(const knight::TourRun& run, TourDisplay& display) {
    m_form.zeichnen(&m_form);
    DrawTourOutcome(display, run, m_form.C6->isChecked());
}

void TourMode::startPuzzle(QObject* sender) {
    TForm10& f = m_form;
    knight::StartPath(f.cells, f.lastMove, f.boardCols, f.boardRows);
    // Every square a candidate stands behind the message box.
    f.zeichnen(sender);
    ShowMessage(TForm10::tr("Markieren Sie einen vollständigen Springerzug!"));
    f.zeichnen(sender);
}

void TourMode::clickSquare(Square square) {
    knight::ClickPath(m_form.cells, m_form.lastMove, m_form.boardCols, m_form.boardRows, square);
}

void TourMode::sizeChanged(QObject* sender) {
    TForm10& f = m_form;
    endPuzzle(sender);
    if (sender == f.T2)
        f.boardCols = RoundAndClamp(f.T2->value(), knight::MinSide, knight::MaxSide);
    if (sender == f.T3)
        f.boardRows = RoundAndClamp(f.T3->value(), knight::MinSide, knight::MaxSide);
    f.zeichnen(sender);
}
