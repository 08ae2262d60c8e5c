// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/TableBuilding.h"

namespace counting::halves {

void tableBuildingStep() {}

} // namespace counting::halves
