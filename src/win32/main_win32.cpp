#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/report_files.h"
#include "app/startup.h"
#include "platform/out_of_memory.h"
#include "win32/win32_desktop.h"
#include "win32/win32_panel.h"

// Everything is set on the panel; the command line only asks for a report.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  pairlink::installOutOfMemoryHandler();
  // The C runtime splits the command line by the same rules as every program.
  const std::vector<std::string> arguments(__argv + 1, __argv + __argc);
  const pairlink::CommandLine commandLine = pairlink::readCommandLine(arguments);
  pairlink::Win32Desktop desktop;
  if (commandLine.report) return pairlink::runReport(desktop, commandLine.openReport);
  pairlink::Win32Panel panel;
  return pairlink::runProgram(desktop, panel);
}
