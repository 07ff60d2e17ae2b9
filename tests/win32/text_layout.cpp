/*
 * Measures text against the screen's device context without drawing it, and turns wide text into
 * UTF-8.
 */
#include "text_layout.h"

#include <vector>

#include "win32/scoped_win.h"

namespace pairlink::testing {

LaidOutText layOut(HFONT font, const std::wstring& text, int wrapWidth) {
  const win32::ScopedReleaseDC dc(nullptr, GetDC(nullptr));
  const win32::ScopedSelectObject selected(dc, font);
  LaidOutText laidOut;
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  RECT rect{0, 0, wrapWidth, 0};
  const UINT lines = wrapWidth > 0 ? DT_WORDBREAK | DT_EXPANDTABS : DT_SINGLELINE;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
            DT_CALCRECT | DT_NOPREFIX | lines);
  laidOut.width = rect.right - rect.left;
  laidOut.height = rect.bottom - rect.top;
  // The descent lies below the baseline: a height of 32 with a descent of 3 puts the last baseline
  // at 29.
  laidOut.lastBaseline = laidOut.height - metrics.tmDescent;

  std::vector<WORD> glyphs(text.size());
  GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                   GGI_MARK_NONEXISTING_GLYPHS);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool breaksLine = text[i] == L'\r' || text[i] == L'\n';
    // 0xFFFF marks a missing glyph. Line breaks are not drawn, so they do not count.
    if (glyphs[i] == 0xFFFF && !breaksLine) laidOut.withoutGlyph += text[i];
  }
  return laidOut;
}

std::string utf8Of(const std::wstring& text) {
  // One UTF-16 unit needs at most three UTF-8 bytes, and a surrogate pair four for its two units,
  // so the buffer suffices before it shrinks to the written length.
  std::string utf8(text.size() * 3, '\0');
  utf8.resize(static_cast<std::size_t>(
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(),
                          static_cast<int>(utf8.size()), nullptr, nullptr)));
  return utf8;
}

}  // namespace pairlink::testing
