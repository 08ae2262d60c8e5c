#include "util/WholeNumber.h"
// Placeholder, replaced by the real implementation.
std::optional<int32_t> ParseWholeNumber(std::string_view) { return std::nullopt; }
