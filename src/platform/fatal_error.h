#pragma once

#include <string_view>

namespace pairlink {

// Reports a broken internal invariant and ends the program. It guards the
// program's own logic; no outside input can reach it.
[[noreturn]] void fatalError(std::string_view message);

}  // namespace pairlink
