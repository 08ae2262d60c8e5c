// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "board/BoardView.h"
#include "knight/TourPath.h"
#include "painting/Pages.h"
#include "queens/Placement.h"
#include "util/Square.h"

#include <QString>
#include <vector>

// The pages of a lesson on paper (painting/Pages.h draws them): the boards as the window shows
// them, under a title line that names the program, the board and its placement or path. A
// page's picture refers to the images it is given, which must outlive the page.

// The title line: the program's name and what the page shows.
QString lessonTitle(const QString& what);

// What a page of the queens board shows: the n x n board, with the placement (or, for a
// puzzle's position, the position) when one is given (not empty).
QString queensBoardText(int n, const queens::Placement& placement, bool position = false);
// What a page of the knight board shows: its size and, when given, the start square.
QString tourBoardText(int cols, int rows, const Square* start = nullptr);
// The squares of a path as the labels name them, and whether it is a closed tour; for a tour
// not found, that none was.
QString pathDescription(const knight::TourPath& path, int cols, int rows);

// A page with a picture: the title line names what, text stands under it, and paint draws the
// window's board area, of which the page shows area.
PageContent picturePage(const QString& what, const QString& text,
                        std::function<void(Canvas&)> paint, const QRect& area);
// The same showing the labelled board of cols x rows squares.
PageContent boardPage(const QString& what, const QString& text, std::function<void(Canvas&)> paint,
                      int cols, int rows);
// The page of a queens board's picture with its placement (or position), and the page of the
// board after a tour run, named by its size and start, with the path it found as text; paint
// draws the window's board area, of which the pages show the labelled board.
PageContent queensPicturePage(int n, const queens::Placement& placement, bool position,
                              std::function<void(Canvas&)> paint);
PageContent tourPicturePage(const knight::TourRun& run, std::function<void(Canvas&)> paint);

// Worksheets: the empty n x n queens board, with the task; the knight board with only the start
// square taken (move 1, as the path puzzle shows it), with the task; and a list of placements
// (their texts as the table lists them) numbered in columns, all of them or one for each class.
PageContent emptyQueensSheet(int n, const BoardImages& images);
PageContent pathStartSheet(int cols, int rows, Square start, const BoardImages& images);
PageContent placementListSheet(int n, const std::vector<queens::Placement>& placements,
                               bool onePerClass);
