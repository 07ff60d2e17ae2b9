#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <iterator>
#include <mutex>
#include <set>

#include "app/panel_layout.h"
#include "app/panel_widgets.h"
#include "app/startup.h"
#include "win32/panel_fonts.h"

namespace pairlink {

// How tools outside the program find the panel's controls (the panel itself
// by kPanelClassName): each control's id, the first id plus its row in
// kPanelLayout. The ids stay clear of IDOK and IDCANCEL, which Enter and
// Escape send.
inline constexpr int kFirstControlId = 100;
inline constexpr int kStatusBarId = kFirstControlId + static_cast<int>(std::size(kPanelLayout));

// The panel on Win32's standard controls, a thin skin: each operation is the
// control's own message, and each notification the user causes is raised as
// its event. The program's own writes raise none.
class Win32Panel : public PanelWidgets {
 public:
  Win32Panel() = default;
  ~Win32Panel() override;
  Win32Panel(const Win32Panel&) = delete;
  Win32Panel& operator=(const Win32Panel&) = delete;

  void open(PanelEvents& events) override;
  void runMessageLoop() override;
  // From another thread the access is sent to the window, whose thread runs it
  // when it next retrieves messages; once the window is gone it is not run.
  void onWindowThread(const std::function<void()>& access) override;

  WindowHandle window() override;
  void setTitle(std::string_view title) override;
  bool isEnabled(Control control) override;
  void setEnabled(Control control, bool enabled) override;
  std::string text(Control control) override;
  void setText(Control control, std::string_view text) override;
  bool isChecked(Control control) override;
  std::int32_t sliderPosition() override;
  void setSliderPosition(std::int32_t position) override;
  void runTimer(PanelTimer timer, std::int32_t periodMs) override;
  void setStatusText(std::string_view text) override;
  void setStatusTip(std::string_view text) override;

 private:
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void onCommand(int id, int code);
  HWND handleOf(Control control) const;
  bool isTransparentLabel(HWND control) const;
  bool isLabel(HWND control) const;

  PanelEvents* events_ = nullptr;
  DWORD thread_ = 0;
  // Read by the threads that hand accesses over; null once the window is gone.
  std::atomic<HWND> window_{nullptr};
  HWND widgets_[std::size(kPanelLayout)] = {};
  HWND statusBar_ = nullptr;
  HWND statusTip_ = nullptr;
  // Outlives the controls that draw in its fonts: the window goes first.
  win32::PanelFonts fonts_;
  // True while the program itself writes a control: what the control then
  // notifies is not the user's doing.
  bool programWriting_ = false;
  // Set by the first close: a close that arrives while the supervisor is being
  // joined (the join handles sent messages) must not shut down a second time.
  bool closing_ = false;
  // The accesses handed over and not yet run. Any process may send the
  // window its private message: only a pointer found here is ever run.
  std::mutex handedOverMutex_;
  std::set<const void*> handedOver_;
};

}  // namespace pairlink
