#pragma once

#include <windows.h>

#include <span>

#include "win32/panel_fonts.h"

namespace pairlink::win32 {

// Gives each control the panel shows, `widgets` in the order of kPanelLayout,
// the font in which every text it shows is whole where it is drawn: the
// system's GUI font, or its face as small as that takes (fittingTextSize).
// The status bar and its tooltip take the system's GUI font too: the status
// font the system gives them may lack Chinese glyphs (it does under Wine 10).
void fitPanelFonts(HWND panel, std::span<const HWND> widgets, HWND statusBar, HWND statusTip,
                   PanelFonts& fonts);

}  // namespace pairlink::win32
