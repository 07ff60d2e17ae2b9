#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "app/panel_widgets.h"
#include "panel_process.h"

namespace pairlink::e2e {

// pairlink.exe as its user works it: clicks on its controls, text typed into
// its edit box, keys for its slider, F4; and what its window shows.
class PanelUser {
 public:
  // Starts pairlink.exe and waits until its notice has closed and F4 works.
  PanelUser();

  HWND window() const { return program_.panel(); }
  std::string title() const;
  std::string text(Control control) const;
  bool enabled(Control control) const;
  bool checked(Control control) const;
  std::string statusText(int part) const;

  // A quick click at the middle of a button or check box: the longer a press
  // is held, the likelier the tool's own clicking carries the pointer away.
  void click(Control control);
  void setChecked(Control box, bool checked);
  // Selects millisecondsEdit's text and types over it; waits until it shows.
  void typeMilliseconds(const std::string& text);
  // Moves the slider with the keyboard; waits until millisecondsEdit follows.
  void slideTo(std::int32_t position);

  // Presses F4 and waits up to `limitMs` for the title to read `title`.
  bool pressF4Until(std::string_view title, DWORD limitMs = 3000);

  // Closes the panel: the program's exit code, STILL_ACTIVE when it did not end.
  DWORD close() { return program_.close(); }

 private:
  testing::PanelProcess program_;
};

}  // namespace pairlink::e2e
