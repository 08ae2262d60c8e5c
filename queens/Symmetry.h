// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "queens/Placement.h"

#include <array>
#include <vector>

namespace queens {

// The eight symmetries of the square board, as the board is seen (row 1 at the top): the turns
// clockwise by a quarter, a half and three quarters, and the mirrors across the vertical middle
// line (left and right exchanged), the horizontal one (top and bottom), the diagonal from the
// top left to the bottom right, and the other diagonal.
enum class Symmetry {
    Identity,
    TurnQuarter,
    TurnHalf,
    TurnThreeQuarters,
    MirrorLeftRight,
    MirrorTopBottom,
    MirrorDiagonal,
    MirrorAntiDiagonal
};
inline constexpr std::array<Symmetry, 8> AllSymmetries{
    Symmetry::Identity,          Symmetry::TurnQuarter,       Symmetry::TurnHalf,
    Symmetry::TurnThreeQuarters, Symmetry::MirrorLeftRight,   Symmetry::MirrorTopBottom,
    Symmetry::MirrorDiagonal,    Symmetry::MirrorAntiDiagonal};

// The image of a placement (any n, columns 1..n each once) under the symmetry; a placement of
// non-attacking queens stays one, as do super queens.
Placement transformed(const Placement& placement, Symmetry symmetry);

// Its images under the eight symmetries, in the order of AllSymmetries.
std::array<Placement, 8> images(const Placement& placement);

// The representative of its class: the first of its images in the table's order.
Placement canonical(const Placement& placement);
bool isCanonical(const Placement& placement);

// How many different placements its class holds: 8, 4 (only the half turn keeps it), 2 (the
// quarter turn keeps it) or 1 (n = 1).
int classSize(const Placement& placement);

// One placement per class: of the placements given, the first of each class, in their order.
// From the complete sorted table that is each class's representative.
std::vector<Placement> onePerClass(const std::vector<Placement>& placements);

} // namespace queens
