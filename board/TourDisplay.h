#pragma once
#include "knight/TourModel.h"
#include "toolkit/Canvas.h"

#include <QImage>
#include <array>

// What a tour run draws straight onto the paint box, over the board the repaint has painted.

// First thing in a run: the numbers are drawn in bold 11 point.
void PrepareTourCanvas(Canvas& canvas);

// The exhaustive search's animation. For every square entered it redraws the square drawn last
// and the square entered, each plain or with its number; that is millions of squares a second,
// far more than a screen shows. So an entry only notes, per square, what it would draw there,
// and draw() puts the last noted drawing of each square on the canvas. Every such drawing covers
// its whole square and neighbours share only their black outline, so after draw() the board
// holds exactly what drawing every entry at once would have left.
class TourAnimation {
public:
    // Square colours follow the board of boardCols columns.
    TourAnimation(Canvas& canvas, int boardCols, const QImage& texture);

    // The square pos has just been entered as number run.depth: notes the redrawing of the
    // square drawn last and of pos, numbered unless a move was taken back or pos is the start,
    // then remembers pos as the square drawn last. Constant time.
    void noteEntry(knight::TourRun& run, knight::TourPos pos);

    bool pending() const { return m_count > 0; }

    // Draws every noted square on the board of run and forgets the notes.
    void draw(const knight::TourRun& run);

private:
    void note(knight::TourPos pos, int number);

    Canvas& m_canvas;
    const int m_boardCols;
    const QImage& m_texture;
    // Per square (by grid index) the number to draw, 0 for the plain square, while noted.
    std::array<int16_t, knight::GridSize> m_number{};
    std::array<bool, knight::GridSize> m_noted{};
    std::array<knight::TourPos, knight::MaxSide * knight::MaxSide> m_squares; // the noted ones
    int m_count = 0;
};

// The statistics line: time since the run started, moves taken back, path length.
void DrawTourStats(Canvas& canvas, const knight::TourRun& run, uint32_t now);

// Whether the statistics line, in the canvas's current font, reaches down onto the board of run
// (on the highest boards it does).
bool TourStatsOverlapBoard(Canvas& canvas, const knight::TourRun& run);

// Over a freshly repainted board: every move number of the tour found, or "-X-" on every square.
void DrawTourResult(Canvas& canvas, const knight::TourRun& run);
