// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "board/TourDisplay.h"
#include "knight/TourSearch.h"
#include "util/Throttle.h"
#include "window/SettingsPanels.h"

#include <QMetaObject>
#include <QString>
#include <vector>

class BoardSurface;
class ModeHost;
class Tempo;
struct ModeTools;
enum class RunState;

// Connects the exhaustive search to the window: its caption, animation, yield points and
// statistics line.
//
// The animation notes what each square entered would draw (see TourAnimation) and puts it on
// the board surface about once per screen frame (and shows it), before every event processing
// (where other handlers may draw or look, and where the platform shows what is drawn), before a
// statistics line that reaches onto the board and at the end of the search. Whenever anything
// can see the board surface it shows exactly what drawing every square at once would show.
class TourRunHooks final : public knight::TourHooks {
public:
    TourRunHooks(ModeHost& host, const ModeTools& tools, const TourControls& ui,
                 TourDisplay& display);
    ~TourRunHooks() override;
    TourRunHooks(const TourRunHooks&) = delete;
    TourRunHooks& operator=(const TourRunHooks&) = delete;

    uint32_t ticks() override;
    void enterSquare() override;
    bool animationOn() override { return m_animationOn; }
    void animateEntry(const knight::TourRun& run, knight::TourPos pos) override;
    void processMessages() override;
    bool stopRequested() override;
    void drawStats(const knight::TourRun& run) override;
    // At a slower tempo the search tells why it leaves a branch: a step of its own, with the
    // squares it names framed.
    bool traced() override;
    void branchCut(const knight::TourRun& run, knight::TourPos pos,
                   const knight::BranchCut& cut) override;

    // The numbers the animation has left on the board surface, again onto display.
    void drawShown(TourDisplay& display) const { m_animation.drawShown(display); }
    // Puts what the animation has noted on the board surface and shows it.
    void showFrame();

private:
    // At a slower tempo: every move taken back since the last entry a step of its own (its
    // square plain again), then the entry (its square numbered), each shown and followed by its
    // pause. The squares on the path as the steps have shown it are kept here: the search only
    // tells of its entries.
    // Kept out of animateEntry(), which runs millions of times a second at the fastest tempo.
    [[gnu::cold, gnu::noinline]] void enterSteps(const knight::TourRun& run, knight::TourPos pos);
    // The step shown with its marks and its reason, then its pause.
    void showStep(knight::TourPos pos, bool entered, const RunState& run, const QString& reason);
    // The marks shown for the last step, as a frame with a number of onward moves (the
    // candidates of the square entered) or without (-1: the squares a cut names).
    struct Mark {
        knight::TourPos square;
        int onward;
    };
    void drawMarks();
    // The marked squares noted again as the animation left them.
    void clearMarks();
    // Puts what the animation has noted on the board surface; false when nothing was noted.
    bool drawPending();

    ModeHost& m_host;
    BoardSurface& m_board;
    const TourControls& m_ui;
    TourDisplay& m_display;
    TourAnimation m_animation;
    const QString m_abort;
    bool m_captionShown = false;
    bool m_animationOn;
    Tempo& m_tempo;
    std::vector<knight::TourPos> m_shownPath; // by move number from 1, at a slower tempo
    std::vector<Mark> m_marks;
    Throttle m_frameClock{64, FrameMs}; // the clock read every 64 squares entered
    QMetaObject::Connection m_connection;
};
