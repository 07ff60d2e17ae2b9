#include <windows.h>

#include "win32/scoped_win.h"
#include "win32/win32_desktop.h"

namespace pairlink {

namespace {

// Functions of newer Windows versions, looked up at run time so that the
// program still starts where they are missing.
template <typename Function>
Function exported(const char* module, const char* name) {
  const HMODULE loaded = GetModuleHandleA(module);
  if (!loaded) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(loaded, name)));
}

// DPI_AWARENESS_CONTEXT and its values, from Windows 10 1607 on.
using DpiContext = void*;
const DpiContext kSystemAwareContext = reinterpret_cast<DpiContext>(-2);
using SetThreadDpiContextFn = DpiContext(WINAPI*)(DpiContext);
using GetThreadDpiContextFn = DpiContext(WINAPI*)();
using AwarenessOfContextFn = int(WINAPI*)(DpiContext);

}  // namespace

std::optional<WindowsVersion> Win32Desktop::windowsVersion() {
  // GetVersionEx answers 6.2 to a program whose manifest names no newer
  // Windows; RtlGetVersion tells the truth.
  using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
  const auto rtlGetVersion = exported<RtlGetVersionFn>("ntdll.dll", "RtlGetVersion");
  if (!rtlGetVersion) return std::nullopt;
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (rtlGetVersion(&info) != 0) return std::nullopt;
  return WindowsVersion{info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber};
}

Size Win32Desktop::screenSize() {
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

std::uint32_t Win32Desktop::systemDpi() {
  // An unaware thread reads 96 whatever the scaling: the query runs as a
  // system-aware thread for its length, where Windows lets it (from 10 1607
  // on; before that an unaware program may read 96 at any scaling).
  const auto setContext =
      exported<SetThreadDpiContextFn>("user32.dll", "SetThreadDpiAwarenessContext");
  const DpiContext previous = setContext ? setContext(kSystemAwareContext) : nullptr;
  std::uint32_t dpi = 0;
  {
    const win32::ScopedReleaseDC screen(nullptr, GetDC(nullptr));
    if (screen) dpi = static_cast<std::uint32_t>(GetDeviceCaps(screen, LOGPIXELSX));
  }
  if (previous) setContext(previous);
  return dpi;
}

DpiAwareness Win32Desktop::dpiAwareness() {
  const auto threadContext =
      exported<GetThreadDpiContextFn>("user32.dll", "GetThreadDpiAwarenessContext");
  const auto awarenessOf =
      exported<AwarenessOfContextFn>("user32.dll", "GetAwarenessFromDpiAwarenessContext");
  if (threadContext && awarenessOf) {
    switch (awarenessOf(threadContext())) {
      case 0:
        return DpiAwareness::unaware;
      case 1:
        return DpiAwareness::system;
      case 2:
        return DpiAwareness::perMonitor;
      default:
        return DpiAwareness::unknown;
    }
  }
  // Before Windows 10 1607 a program is either aware or not.
  using IsProcessDpiAwareFn = BOOL(WINAPI*)();
  const auto isAware = exported<IsProcessDpiAwareFn>("user32.dll", "IsProcessDPIAware");
  if (!isAware) return DpiAwareness::unknown;
  return isAware() ? DpiAwareness::system : DpiAwareness::unaware;
}

}  // namespace pairlink
