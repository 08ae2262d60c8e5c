// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "board/Geometry.h"
#include "knight/TourModel.h"
#include "painting/Canvas.h"

#include <QImage>
#include <array>

// What a tour run draws straight onto the board surface, over the board the repaint has painted.

// First thing in a run: the numbers are drawn in bold 11 point.
void prepareTourCanvas(Canvas& canvas);

// Where one tour run draws and what it shows, fixed when the run starts: the canvas, the board's
// place and square colours, and the tick its time counts from.
class TourDisplay {
public:
    // Square colours follow the board of boardCols columns.
    TourDisplay(Canvas& canvas, const BoardOrigin& origin, int boardCols, const QImage& texture,
                uint32_t runTick);

    Canvas& canvas() { return m_canvas; }
    BoardOrigin origin() const { return {boardLeft, boardTop}; }

    // Fills square sq with its colour, outline included.
    void paintSquare(Square sq);
    // Draws text centred on square sq, in the canvas's current font and brush.
    void squareLabel(Square sq, const QString& text);

    // The statistics line: time since runTick, moves taken back, path length.
    void drawTourStats(const knight::TourRun& run, uint32_t now);
    // Whether the statistics line has been drawn, and the time it showed last.
    bool statsShown() const { return m_statsShown; }
    uint32_t lastStatsTick() const { return m_lastStatsTick; }

    // Whether the statistics line, in the canvas's current font, reaches down onto the board (on
    // the highest boards it does).
    bool tourStatsOverlapBoard();

    // Over a freshly repainted board: every move number of the tour found, or "-X-" on every
    // square.
    void drawTourResult(const knight::TourRun& run);

    const int32_t boardLeft;
    const int32_t boardTop;
    const int32_t boardCols;
    const uint32_t runTick;

private:
    Canvas& m_canvas;
    const QImage& m_texture;
    bool m_statsShown = false;
    uint32_t m_lastStatsTick = 0;
};

// The exhaustive search's animation. For every square entered it redraws the square drawn last
// and the square entered, each plain or with its number; that is millions of squares a second,
// far more than a screen shows. So an entry only notes, per square, what it would draw there,
// and draw() puts the last noted drawing of each square on the canvas. Every such drawing covers
// its whole square and neighbours share only their black outline, so after draw() the board
// holds exactly what drawing every entry at once would have left.
class TourAnimation {
public:
    explicit TourAnimation(TourDisplay& display);

    // The square pos has just been entered as number run.depth: notes the redrawing of the
    // square drawn last and of pos, numbered unless a move was taken back or pos is the start,
    // then remembers pos as the square drawn last. Constant time.
    void noteEntry(const knight::TourRun& run, knight::TourPos pos);

    // One step of a slower tempo: pos redrawn with number (0: plain), and remembered as the
    // square drawn last.
    void noteStep(knight::TourPos pos, int number);

    // A square drawn over by something else: noted again as the animation left it (with its
    // number or plain), the square drawn last left as it is.
    void redraw(knight::TourPos pos);

    bool pending() const { return m_count > 0; }

    // Draws every noted square and forgets the notes.
    void draw();
    // The numbers draw() has left on the board, again onto display (over a plain board).
    void drawShown(TourDisplay& display) const;

private:
    void note(knight::TourPos pos, int number);

    TourDisplay& m_display;
    knight::TourPos m_prevPos{1, 1}; // the square drawn last
    // Per square (by grid index) the number to draw, 0 for the plain square, while noted.
    std::array<int16_t, knight::GridSize> m_number{};
    std::array<bool, knight::GridSize> m_noted{};
    std::array<int16_t, knight::GridSize> m_shown{}; // per square the number draw() left there
    std::array<knight::TourPos, knight::MaxSide * knight::MaxSide> m_squares; // the noted ones
    int m_count = 0;
};
