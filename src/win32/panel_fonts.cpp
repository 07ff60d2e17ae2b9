#include "win32/panel_fonts.h"

#include <cstdlib>

namespace pairlink::win32 {

PanelFonts::PanelFonts() : systemFont_(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))) {
  GetObjectA(systemFont_, sizeof face_, &face_);
}

std::int32_t PanelFonts::systemSize() const { return std::abs(face_.lfHeight); }

HFONT PanelFonts::atSize(std::int32_t size) {
  if (size == systemSize()) return systemFont_;
  auto made = smaller_.find(size);
  if (made == smaller_.end()) {
    LOGFONTA face = face_;
    // A negative height is the character height; a positive one would be the
    // cell's, with the internal leading.
    face.lfHeight = face_.lfHeight < 0 ? -size : size;
    made = smaller_.try_emplace(size, CreateFontIndirectA(&face)).first;
  }
  return made->second ? HFONT(made->second) : systemFont_;
}

}  // namespace pairlink::win32
