// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/RowSetMarks.h"

namespace counting::halves {

Wanted wantedRows(const Shape& shape, const std::vector<ChoiceRange>& ranges) {
    Wanted wanted;
    wanted.north.assign(size_t{1} << shape.width, 0);
    wanted.south.assign(shape.odd() ? size_t{1} << (shape.n - shape.width) : 0, 0);
    RowSetMarks marks(shape);
    const auto met = [&](bool south, uint32_t rows) {
        (south ? wanted.south : wanted.north)[rows] = 1;
    };
    for (const ChoiceRange& range : ranges)
        forChoices(shape, range, [&](uint32_t eastRows) { marks.markChoice(eastRows, met); });
    return wanted;
}

} // namespace counting::halves
