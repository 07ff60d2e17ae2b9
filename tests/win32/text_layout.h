#pragma once

#include <windows.h>

#include <string>

namespace pairlink::testing {

// A text laid out in a font as a control lays it out, in pixels.
struct LaidOutText {
  int width = 0;
  int height = 0;
  // From the top to the baseline of the last line.
  int lastBaseline = 0;
  // The characters that the font has no glyph for and draws as boxes.
  std::wstring withoutGlyph;
};

// Lines wrapped at `wrapWidth` as a label wraps them, or one line when it is 0.
LaidOutText layOut(HFONT font, const std::wstring& text, int wrapWidth = 0);

std::string utf8Of(const std::wstring& text);

}  // namespace pairlink::testing
