#include <windows.h>

#include "app/startup.h"
#include "platform/out_of_memory.h"
#include "win32/win32_desktop.h"
#include "win32/win32_panel.h"

// The program reads no command line: everything is set on its panel.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  pairlink::installOutOfMemoryHandler();
  pairlink::Win32Desktop desktop;
  pairlink::Win32Panel panel;
  return pairlink::runProgram(desktop, panel);
}
