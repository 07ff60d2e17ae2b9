/*
 * Makes an annotated picture of a window by copying its pixels off the screen, so the panel has to
 * be visible and uncovered at that moment. The callouts' targets are measured first from the live
 * controls, in screen coordinates; drawing then maps them onto the enlarged copy in a memory
 * bitmap and puts a numbered circle in the margin for each. The finished bitmap is read back as
 * 24-bit rows and written to the file. The panel must not move between measuring and copying.
 */
#include "panel_picture.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "app/panel_layout.h"
#include "app/panel_widgets.h"
#include "outside_windows.h"
#include "win32/scoped_win.h"
#include "win32/win32_panel.h"

namespace pairlink::demo {

namespace {

using win32::AutoDeleteDC;
using win32::AutoDeleteObject;
using win32::ScopedReleaseDC;
using win32::ScopedSelectObject;

constexpr int kScale = 2;
// Room for the callouts around the panel, in the picture's pixels.
constexpr int kSideMargin = 64;
constexpr int kTopMargin = 12;
constexpr int kBottomMargin = 64;
constexpr int kCircleRadius = 14;
constexpr int kTargetRadius = 4;
// Between a callout's end and what it points at, in the screen's pixels.
constexpr int kGap = 3;
constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr COLORREF kCalloutColour = RGB(204, 32, 32);
constexpr COLORREF kNumberColour = RGB(255, 255, 255);

enum class Side { left, right, below };

struct Callout {
  int number;
  Side side;
  // The point on the screen that the callout points at.
  POINT target;
};

RECT rectOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

int middle(LONG a, LONG b) { return static_cast<int>((a + b) / 2); }

// Where a check box's or a label's text ends, on the screen: their windows
// reach further than the words.
int textEnd(HWND control, int textLeft) {
  char text[256] = {};
  GetWindowTextA(control, text, sizeof text);
  const ScopedReleaseDC dc(control, GetDC(control));
  const auto font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
  // The text is measured in the control's own font, as the words' width depends on it; a control
  // that reports no font is measured in the default GUI font.
  const ScopedSelectObject selectFont(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
  SIZE size{};
  GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
  return textLeft + size.cx;
}

std::vector<Callout> calloutsOf(HWND panel) {
  const RECT window = rectOf(panel);
  POINT client{0, 0};
  ClientToScreen(panel, &client);
  // The left border's width stands in for the top one too. With window.top 100, a frame of 4 and
  // the client area starting at 126, the caption's middle is (104 + 126) / 2 = 115.
  const int frame = client.x - window.left;
  const int captionMiddle = middle(window.top + frame, client.y);
  const auto control = [&](Control c) { return rectOf(controlOf(panel, c)); };
  // Each callout ends beside what it points at, leaving it to be read.
  const auto besideWords = [&](Control c, int wordsLeft) {
    const RECT r = control(c);
    return POINT{textEnd(controlOf(panel, c), wordsLeft) + kGap, middle(r.top, r.bottom)};
  };
  // A check box draws its box, then its words.
  const auto besideCheckBox = [&](Control c) {
    return besideWords(c, control(c).left + GetSystemMetrics(SM_CXMENUCHECK) + 4);
  };
  const auto rightOf = [&](Control c) {
    const RECT r = control(c);
    return POINT{r.right + kGap, middle(r.top, r.bottom)};
  };
  const RECT milliseconds = control(Control::millisecondsEdit);
  const RECT slider = control(Control::speedSlider);
  const RECT bar = rectOf(GetDlgItem(panel, kStatusBarId));
  return {
      {1, Side::left, {window.left, captionMiddle}},
      {2, Side::left, {milliseconds.left - kGap, middle(milliseconds.top, milliseconds.bottom)}},
      {3, Side::left, {slider.left + 8, middle(slider.top, slider.bottom)}},
      {4, Side::right, {window.right - frame + 1, captionMiddle}},
      {5, Side::right, besideCheckBox(Control::stopWhenClearedCheck)},
      {6, Side::right, besideCheckBox(Control::keepAliveCheck)},
      {7, Side::right, besideWords(Control::periodLabel, control(Control::periodLabel).left)},
      {8, Side::right, rightOf(Control::instantButton)},
      {9, Side::right, rightOf(Control::autoRunButton)},
      {10, Side::below, {bar.left + kStatusPartWidths[0] + 48, bar.bottom - 2}},
  };
}

void fillCircle(HDC dc, POINT centre, int radius) {
  // Ellipse leaves out the right and bottom edges of its rectangle; the added 1 makes radius 4 a
  // circle 9 pixels wide, centred on the point.
  Ellipse(dc, centre.x - radius, centre.y - radius, centre.x + radius + 1, centre.y + radius + 1);
}

// The circle shares the target's y at the sides and its x below, so each line runs level or
// upright. With a side margin of 64, a left circle is centred at x = 32, midway in the margin.
void drawCallout(HDC dc, const Callout& callout, POINT target, SIZE canvas, HFONT font) {
  POINT circle{};
  switch (callout.side) {
    case Side::left:
      circle = {kSideMargin / 2, target.y};
      break;
    case Side::right:
      circle = {canvas.cx - kSideMargin / 2, target.y};
      break;
    case Side::below:
      circle = {target.x, canvas.cy - kBottomMargin / 2};
      break;
  }
  // The line runs from centre to centre and is drawn first, so that the circles cover its ends.
  MoveToEx(dc, circle.x, circle.y, nullptr);
  LineTo(dc, target.x, target.y);
  fillCircle(dc, target, kTargetRadius);
  fillCircle(dc, circle, kCircleRadius);
  const ScopedSelectObject selectFont(dc, font);
  RECT box{circle.x - kCircleRadius, circle.y - kCircleRadius, circle.x + kCircleRadius + 1,
           circle.y + kCircleRadius + 1};
  const std::string number = std::to_string(callout.number);
  DrawTextA(dc, number.c_str(), -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// The panel's pixels, enlarged without smoothing, with the callouts drawn
// around and over them.
void draw(HDC dc, HDC screen, const RECT& panel, const std::vector<Callout>& callouts,
          SIZE canvas) {
  const AutoDeleteObject<HBRUSH> background(CreateSolidBrush(kBackground));
  const RECT all{0, 0, canvas.cx, canvas.cy};
  FillRect(dc, &all, background);
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchBlt(dc, kSideMargin, kTopMargin, (panel.right - panel.left) * kScale,
             (panel.bottom - panel.top) * kScale, screen, panel.left, panel.top,
             panel.right - panel.left, panel.bottom - panel.top, SRCCOPY);

  const AutoDeleteObject<HPEN> pen(CreatePen(PS_SOLID, 2, kCalloutColour));
  const AutoDeleteObject<HBRUSH> brush(CreateSolidBrush(kCalloutColour));
  const AutoDeleteObject<HFONT> font(
      CreateFontA(-18, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial"));
  // Declared after the pen and the brush, so that these selections end before those objects are
  // deleted.
  const ScopedSelectObject selectPen(dc, pen);
  const ScopedSelectObject selectBrush(dc, brush);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kNumberColour);
  // A target 10 pixels right of the panel's corner and 10 below it lands at 64 + 20 + 1 = 85
  // across and 12 + 20 + 1 = 33 down.
  for (const Callout& callout : callouts) {
    // The middle of the target's enlarged pixel.
    const POINT target{kSideMargin + (callout.target.x - panel.left) * kScale + kScale / 2,
                       kTopMargin + (callout.target.y - panel.top) * kScale + kScale / 2};
    drawCallout(dc, callout, target, canvas, font);
  }
}

bool writeBmp(HDC screen, HBITMAP bitmap, SIZE size, const std::string& path) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size.cx;
  // A positive height means rows from the bottom up, the usual order in a BMP file, so the buffer
  // can be written as GetDIBits fills it.
  info.bmiHeader.biHeight = size.cy;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  // BMP rows are padded to a multiple of 4 bytes: a width of 101 needs 303 bytes and takes (303 +
  // 3) & ~3 = 304.
  const std::uint32_t stride = (static_cast<std::uint32_t>(size.cx) * 3 + 3) & ~3u;
  std::vector<char> pixels(stride * static_cast<std::uint32_t>(size.cy));
  if (GetDIBits(screen, bitmap, 0, static_cast<UINT>(size.cy), pixels.data(), &info,
                DIB_RGB_COLORS) != size.cy) {
    return false;
  }
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof info.bmiHeader;
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
  // A file that cannot be opened leaves the stream in a failed state; the writes then do nothing
  // and the result is false.
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
  out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  return static_cast<bool>(out);
}

}  // namespace

bool takePanelPicture(HWND panel, const std::string& path) {
  const RECT window = rectOf(panel);
  const std::vector<Callout> callouts = calloutsOf(panel);
  // A panel of 300 by 200 gives a canvas of 600 + 128 = 728 by 12 + 400 + 64 = 476.
  const SIZE canvas{(window.right - window.left) * kScale + 2 * kSideMargin,
                    kTopMargin + (window.bottom - window.top) * kScale + kBottomMargin};
  const ScopedReleaseDC screen(nullptr, GetDC(nullptr));
  // Made to match the screen, not the memory device context: a new one holds a one-pixel
  // monochrome bitmap, and a bitmap made to match that would lose the colours.
  const AutoDeleteObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen, canvas.cx, canvas.cy));
  if (!bitmap) return false;
  {
    const AutoDeleteDC dc(CreateCompatibleDC(screen));
    const ScopedSelectObject selectBitmap(dc, bitmap);
    draw(dc, screen, window, callouts, canvas);
  }
  // GetDIBits wants the bitmap selected into no device context.
  return writeBmp(screen, bitmap, canvas, path);
}

}  // namespace pairlink::demo
