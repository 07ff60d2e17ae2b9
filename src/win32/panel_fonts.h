#pragma once

#include <windows.h>

#include <cstdint>
#include <map>

#include "win32/scoped_win.h"

namespace pairlink::win32 {

// The fonts the panel draws its texts in: the system's GUI font, whose face
// has the glyphs of Chinese text under Wine as well, and that face at smaller
// sizes. It owns the fonts it makes: keep it until the controls that use them
// have gone.
class PanelFonts {
 public:
  PanelFonts();
  PanelFonts(const PanelFonts&) = delete;
  PanelFonts& operator=(const PanelFonts&) = delete;

  HFONT systemFont() const { return systemFont_; }
  // The system font's character height in pixels; 0 when it leaves the
  // height to the face.
  std::int32_t systemSize() const;
  // The system font's face at a character height of `size` pixels.
  HFONT atSize(std::int32_t size);

 private:
  HFONT systemFont_;
  LOGFONTA face_{};
  std::map<std::int32_t, AutoDeleteObject<HFONT>> smaller_;
};

}  // namespace pairlink::win32
