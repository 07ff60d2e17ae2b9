#pragma once

#include <string>
#include <vector>

namespace pairlink {

// What pairlink.exe was asked to do. Arguments it does not know are ignored,
// as every argument was before there were any.
struct CommandLine {
  // --report: write the report and exit, with no panel and no hotkey.
  bool report = false;
  // --no-open: leave the report closed instead of showing it in Notepad.
  bool openReport = true;
  friend bool operator==(const CommandLine&, const CommandLine&) = default;
};

// Reads the arguments after the program's name.
CommandLine readCommandLine(const std::vector<std::string>& arguments);

}  // namespace pairlink
