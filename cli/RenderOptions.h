// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/Arguments.h"
#include "knight/TourSearch.h"
#include "painting/PictureFile.h"
#include "queens/Placement.h"

#include <QString>

#include <cstdint>

// What acht-damen-cli render is asked to draw and where the picture goes.
namespace cli {

enum class RenderKind { Queens, Tour };

struct RenderOptions {
    RenderKind kind = RenderKind::Queens;
    int cols = 0;
    int rows = 0;
    queens::Placement placement; // empty: none given
    bool puzzle = false;
    bool superQueens = false;
    int startCol = 1;
    int startRow = 1;
    bool gap = false;
    uint32_t budget = knight::TimeBudget;
    bool path = false;
    bool crop = false;
    bool pdf = false;
    QString file;
    PictureFormat format = PictureFormat::Png;
};

// The options of render's arguments; throws the ArgumentError of the first bad one typed.
RenderOptions parseRenderOptions(Arguments& arguments);

// "-" or /dev/stdout: a PNG on standard output, for a pipe.
bool isStandardOutput(const QString& file);

} // namespace cli
