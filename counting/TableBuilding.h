// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace counting::halves {

// Called at every step of building a board's quarter tables, on the thread that builds them, a
// few hundred times per table; does nothing. It stands alone in its own source file, so that a
// test can link a definition of its own instead (the linker then leaves the library's out) and
// make building as slow as a large board's.
void tableBuildingStep();

} // namespace counting::halves
