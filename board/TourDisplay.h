#pragma once
#include "knight/TourModel.h"
#include "toolkit/Canvas.h"

#include <QImage>

// What a tour run draws straight onto the paint box, over the board the repaint has painted.

// First thing in a run: the numbers are drawn in bold 11 point.
void PrepareTourCanvas(Canvas& canvas);

// Redraws the square drawn last and the square just entered (pos, numbered run.depth), then
// remembers pos as the square drawn last. Square colours follow the board of boardCols columns.
void AnimateEntry(Canvas& canvas, knight::TourRun& run, knight::TourPos pos, int boardCols,
                  const QImage& texture);

// The statistics line: time since the run started, moves taken back, path length.
void DrawTourStats(Canvas& canvas, const knight::TourRun& run, uint32_t now);

// Over a freshly repainted board: every move number of the tour found, or "-X-" on every square.
void DrawTourResult(Canvas& canvas, const knight::TourRun& run);
