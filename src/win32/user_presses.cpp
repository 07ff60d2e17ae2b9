#include "win32/user_presses.h"

namespace pairlink::win32 {

namespace {

// The generic desktop page's mouse.
constexpr USHORT kGenericDesktopPage = 0x01;
constexpr USHORT kMouseUsage = 0x02;

// Wine sends the program's own injected presses as raw input from a device,
// where Windows gives them none: there the ticks' look at the buttons alone
// watches, as where the system refuses.
bool underWine() {
  const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

}  // namespace

void watchUsersPresses(HWND window) {
  if (underWine()) return;
  const RAWINPUTDEVICE mouse{kGenericDesktopPage, kMouseUsage, RIDEV_INPUTSINK, window};
  RegisterRawInputDevices(&mouse, 1, sizeof mouse);
}

void stopWatchingUsersPresses() {
  if (underWine()) return;
  const RAWINPUTDEVICE mouse{kGenericDesktopPage, kMouseUsage, RIDEV_REMOVE, nullptr};
  RegisterRawInputDevices(&mouse, 1, sizeof mouse);
}

bool isUsersButtonPress(HRAWINPUT input) {
  RAWINPUT raw{};
  UINT size = sizeof raw;
  if (GetRawInputData(input, RID_INPUT, &raw, &size, sizeof(RAWINPUTHEADER)) ==
      static_cast<UINT>(-1)) {
    return false;
  }
  if (raw.header.dwType != RIM_TYPEMOUSE || raw.header.hDevice == nullptr) return false;
  constexpr USHORT kPresses = RI_MOUSE_LEFT_BUTTON_DOWN | RI_MOUSE_RIGHT_BUTTON_DOWN |
                              RI_MOUSE_MIDDLE_BUTTON_DOWN | RI_MOUSE_BUTTON_4_DOWN |
                              RI_MOUSE_BUTTON_5_DOWN;
  return (raw.data.mouse.usButtonFlags & kPresses) != 0;
}

}  // namespace pairlink::win32
