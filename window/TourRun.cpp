// The knight's tour computation as the window runs it.
#include "board/Geometry.h"
#include "board/TourDisplay.h"
#include "knight/TourSearch.h"
#include "toolkit/Application.h"
#include "toolkit/FrameClock.h"
#include "toolkit/ImageHolder.h"
#include "toolkit/PaintBox.h"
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
        if (!MessagesDue()) return;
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
    FrameClock m_frameClock{64}; // the clock read every 64 squares entered
    QMetaObject::Connection m_connection;
};

} // namespace

void TForm10::StartTour() {
    stopped = false;
    auto run = std::make_unique<knight::TourRun>();
    // The size fields are locked while the run lasts, so this one reading serves the board's
    // place, its square colours and the search.
    tourCols = boardCols;
    tourRows = boardRows;
    const BoardOrigin origin = BoardOriginFor(PB1->width(), PB1->height(), tourCols, tourRows);
    zeichnen(this);
    lastMove = 0;
    TourDisplay display(PB1->canvas(), origin, tourCols, I7->picture(), GetTickCount());
    {
        const RunningScope running(*this);
        RunTour(*run, display);
        D2->setText(tr("Berechnung"));
    }
    PB1->present();
}

void TForm10::RunTour(knight::TourRun& run, TourDisplay& display) {
    PrepareTourCanvas(PB1->canvas());
    // Both texts are converted before either is checked; a text that is not a whole number
    // ends the run with the conversion error.
    const int c = knight::ClampStart(StrToInt(E1->text()), tourCols);
    const int r = knight::ClampStart(StrToInt(E2->text()), tourRows);
    E1->setText(QString::number(c));
    E2->setText(QString::number(r));
    knight::PrepareRun(run, tourCols, tourRows, knight::TourPos(c, r), GetTickCount());
    WindowTourHooks hooks(*this, display);
    knight::SearchTour(run, C6->isChecked(), hooks);
    hooks.showFrame();
    ShowTourResult(run, display);
}

void TForm10::ShowTourResult(const knight::TourRun& run, TourDisplay& display) {
    zeichnen(this);
    Canvas& canvas = PB1->canvas();
    display.DrawTourResult(run);
    if (C6->isChecked()) display.DrawTourStats(run, GetTickCount());
    canvas.setFontBold(false);
}
