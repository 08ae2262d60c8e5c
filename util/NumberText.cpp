#include "util/NumberText.h"
// Placeholder, replaced by the real implementation.
std::string NumberText(double, int, int) { return {}; }
