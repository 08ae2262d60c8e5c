// The knight's tour computation as the window runs it.
#include "board/Geometry.h"
#include "board/TourDisplay.h"
#include "knight/TourSearch.h"
#include "toolkit/Application.h"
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
class WindowTourHooks final : public knight::TourHooks {
public:
    explicit WindowTourHooks(TForm10& form)
        : m_form(form), m_canvas(form.PB1->canvas()), m_abort(TForm10::tr("Abbruch")),
          m_animation(!form.C7->isChecked()) {
        // "ohne Animation" can only change while messages are processed; follow it there
        // instead of asking the box at every square.
        m_connection = QObject::connect(form.C7, &QCheckBox::toggled,
                                        [this](bool checked) { m_animation = !checked; });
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
    bool animationOn() override { return m_animation; }
    void animateEntry(knight::TourRun& run, knight::TourPos pos) override {
        AnimateEntry(m_canvas, run, pos, m_form.boardCols, m_form.I7->picture());
    }
    void processMessages() override { ProcessMessages(); }
    bool stopRequested() override { return m_form.stopped; }
    void drawStats(const knight::TourRun& run) override {
        DrawTourStats(m_canvas, run, GetTickCount());
    }

private:
    TForm10& m_form;
    Canvas& m_canvas;
    const QString m_abort;
    bool m_captionShown = false;
    bool m_animation;
    QMetaObject::Connection m_connection;
};

} // namespace

void TForm10::StartTour() {
    stopped = false;
    auto run = std::make_unique<knight::TourRun>();
    const BoardOrigin origin = BoardOriginFor(PB1->width(), PB1->height(), boardCols, boardRows);
    run->boardLeft = origin.boardLeft;
    run->boardTop = origin.boardTop;
    zeichnen(this);
    lastMove = 0;
    run->runTick = GetTickCount();
    {
        const RunningScope running(*this);
        RunTour(*run);
        D2->setText(tr("Berechnung"));
    }
    PB1->present();
}

void TForm10::RunTour(knight::TourRun& run) {
    PrepareTourCanvas(PB1->canvas());
    tourCols = boardCols;
    tourRows = boardRows;
    // Both texts are converted before either is checked; a text that is not a whole number
    // ends the run with the conversion error.
    const int c = knight::ClampStart(StrToInt(E1->text()), tourCols);
    const int r = knight::ClampStart(StrToInt(E2->text()), tourRows);
    E1->setText(QString::number(c));
    E2->setText(QString::number(r));
    knight::PrepareRun(run, tourCols, tourRows, knight::TourPos(c, r), GetTickCount());
    WindowTourHooks hooks(*this);
    knight::SearchTour(run, C6->isChecked(), hooks);
    ShowTourResult(run);
}

void TForm10::ShowTourResult(knight::TourRun& run) {
    zeichnen(this);
    Canvas& canvas = PB1->canvas();
    DrawTourResult(canvas, run);
    if (C6->isChecked()) DrawTourStats(canvas, run, GetTickCount());
    canvas.setFontBold(false);
}
