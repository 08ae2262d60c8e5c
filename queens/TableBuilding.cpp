// SPDX-License-Identifier: GPL-3.0-or-later
#include "queens/TableBuilding.h"

namespace queens::halves {

void tableBuildingStep() {}

} // namespace queens::halves
