/*
 * Scans the arguments once, setting a field for each exact match, so order and repeats make no
 * difference.
 */
#include "app/command_line.h"

namespace pairlink {

CommandLine readCommandLine(const std::vector<std::string>& arguments) {
  CommandLine commandLine;
  for (const std::string& argument : arguments) {
    if (argument == "--report") commandLine.report = true;
    if (argument == "--no-open") commandLine.openReport = false;
  }
  return commandLine;
}

}  // namespace pairlink
