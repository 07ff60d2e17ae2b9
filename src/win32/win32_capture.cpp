#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/bmp_layout.h"
#include "win32/scoped_win.h"
#include "win32/win32_desktop.h"

namespace pairlink {

namespace {

// The most pixels copied from the display in one go. Under Wine every band
// passes through the malloc of Wine's Unix side, as the X server sends it (4
// bytes a pixel) and again converted, on the thread that takes the picture;
// those heaps keep the room of the largest bands freed in them for good.
// Bands of 64K pixels keep 1 MB less there than bands of 128K for the same
// time per picture of the game's window; bands of 32K take a fifth longer.
constexpr std::int32_t kBandPixels = 64 * 1024;

// The system palette as a logical palette, through which a palette display's
// colours are read.
HPALETTE systemPalette(HDC screen) {
  struct {
    LOGPALETTE header;
    PALETTEENTRY more[255];
  } palette{};
  palette.header.palVersion = 0x300;
  palette.header.palNumEntries =
      static_cast<WORD>(GetSystemPaletteEntries(screen, 0, 256, palette.header.palPalEntry));
  return CreatePalette(&palette.header);
}

// Fills `bytes` with the picture of `area` of the window (or screen), or of
// all of it when there is no area; false when any step fails.
bool capture(HWND hwnd, const Rect* area, std::vector<std::uint8_t>& bytes) {
  std::int32_t wholeWidth = 0;
  std::int32_t wholeHeight = 0;
  if (!hwnd) {
    wholeWidth = GetSystemMetrics(SM_CXSCREEN);
    wholeHeight = GetSystemMetrics(SM_CYSCREEN);
  } else {
    // GetWindowRect fails for a window that is gone, as IsWindow would: under
    // Wine each question about another process's window is a round trip to
    // its server.
    RECT rect{};
    if (!GetWindowRect(hwnd, &rect)) return false;
    wholeWidth = rect.right - rect.left;
    wholeHeight = rect.bottom - rect.top;
  }
  const Rect part = area ? *area : Rect{0, 0, wholeWidth, wholeHeight};
  if (part.left < 0 || part.top < 0 || part.right > wholeWidth || part.bottom > wholeHeight) {
    return false;
  }
  const std::int32_t width = part.right - part.left;
  const std::int32_t height = part.bottom - part.top;
  if (!bmp::makeBlank24(bytes, width, height)) return false;

  // Under Wine one copy of about a megabyte of a window's pixels or more
  // takes ten times as long as the same pixels copied in smaller bands (15
  // ms against 1.4 ms for the game's window): the picture is copied band by
  // band, which costs Windows no more than one copy. Each band goes into a
  // 24-bit section of its own size, whose rows are the picture's rows as
  // they are: no bitmap of the whole picture is made beside the bytes, no
  // conversion follows, and the section's pages go back to the system with
  // it (Wine's allocator keeps the room of a bitmap's bits once freed).
  const std::int32_t bandRows = std::min(height, std::max<std::int32_t>(1, kBandPixels / width));
  const win32::ScopedReleaseDC source(hwnd, hwnd ? GetWindowDC(hwnd) : GetDC(nullptr));
  if (!source) return false;
  const win32::AutoDeleteDC memory(CreateCompatibleDC(source));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = bandRows;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const win32::AutoDeleteObject<HBITMAP> band(
      CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!memory || !band || !bits) return false;

  const bool paletteDisplay = (GetDeviceCaps(source, RASTERCAPS) & RC_PALETTE) != 0;
  const win32::AutoDeleteObject<HPALETTE> palette(paletteDisplay ? systemPalette(source) : nullptr);
  const win32::ScopedSelectPalette paletteSelected(memory, palette);
  if (palette) RealizePalette(memory);

  const win32::ScopedSelectObject selected(memory, band);
  const std::uint64_t stride = bmp::stride(static_cast<std::uint64_t>(width), 24);
  for (std::int32_t top = 0; top < height; top += bandRows) {
    const std::int32_t rows = std::min(bandRows, height - top);
    if (!BitBlt(memory, 0, 0, width, rows, source, part.left, part.top + top, SRCCOPY)) {
      return false;
    }
    GdiFlush();
    // Both hold their rows bottom row first: the band's top `rows` rows are
    // the last of the section's and lie in the picture's bytes as one run.
    const std::uint64_t firstRow = static_cast<std::uint64_t>(height - top - rows);
    std::memcpy(&bytes[bmp::kHeadersSize + firstRow * stride],
                static_cast<const std::uint8_t*>(bits) +
                    static_cast<std::uint64_t>(bandRows - rows) * stride,
                static_cast<std::size_t>(rows) * stride);
  }
  return true;
}

}  // namespace

void Win32Desktop::captureWindowInto(WindowHandle window, std::vector<std::uint8_t>& bmp) {
  if (!capture(reinterpret_cast<HWND>(window), nullptr, bmp)) bmp.clear();
}

void Win32Desktop::captureWindowAreaInto(WindowHandle window, const Rect& area,
                                         std::vector<std::uint8_t>& bmp) {
  if (!capture(reinterpret_cast<HWND>(window), &area, bmp)) bmp.clear();
}

}  // namespace pairlink
