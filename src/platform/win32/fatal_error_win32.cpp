/*
 * Shows the message in a modal error box and aborts the process once the box is closed.
 */
#include <windows.h>

#include <cstdlib>
#include <string>

#include "platform/fatal_error.h"

namespace pairlink {

void fatalError(std::string_view message) {
  const std::string text = "pairlink internal error: " + std::string(message);
  MessageBoxA(nullptr, text.c_str(), "pairlink", MB_OK | MB_ICONERROR | MB_TASKMODAL);
  std::abort();
}

}  // namespace pairlink
