/*
 * Builds a fixed-size window from the rows of kPanelLayout and turns its messages into PanelEvents
 * calls. Control flows from open, which creates the window and its controls, through
 * runMessageLoop to windowProc and handle, which raise the events until WM_DESTROY ends the loop.
 * Setters and getters find their control by its row in the layout, and the flag that setters raise
 * keeps their own changes from coming back as events. Opening, the message loop and destruction
 * belong on one thread; other threads pass their work through onWindowThread.
 */
#include "win32/win32_panel.h"

#include <commctrl.h>

#include <optional>
#include <string>

#include "platform/fatal_error.h"
#include "win32/message_pump.h"
#include "win32/own_messages.h"
#include "win32/panel_controls.h"
#include "win32/panel_text_fit.h"
#include "win32/user_presses.h"

namespace pairlink {

namespace {

// The icon resource in pairlink.rc; a program without one gets the default.
constexpr const char* kIconName = "PAIRLINK";

// SetTimer needs a nonzero id, so an enumerator of value 0 becomes id 1.
UINT_PTR timerId(PanelTimer timer) { return static_cast<UINT_PTR>(timer) + 1; }

// Tries each known timer through timerId, so the mapping is written once. A new PanelTimer must
// join this list, or its ticks go to DefWindowProcA and raise no event.
std::optional<PanelTimer> timerOf(UINT_PTR id) {
  for (PanelTimer timer : {PanelTimer::click, PanelTimer::watchdog}) {
    if (timerId(timer) == id) return timer;
  }
  return std::nullopt;
}

void registerPanelClass(WNDPROC windowProc) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = windowProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconA(instance, kIconName);
  wc.hIconSm =
      static_cast<HICON>(LoadImageA(instance, kIconName, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                    GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  // A class background given as a system colour is the colour's index plus one, which keeps index
  // 0 apart from a null brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kPanelClassName;
  // A second panel in one process (the tests make several) finds it registered.
  RegisterClassExA(&wc);
}

// Marks the program's own writes for as long as it lives.
class ProgramWrite {
 public:
  explicit ProgramWrite(bool& flag) : flag_(flag), outer_(flag) { flag_ = true; }
  ~ProgramWrite() { flag_ = outer_; }
  ProgramWrite(const ProgramWrite&) = delete;
  ProgramWrite& operator=(const ProgramWrite&) = delete;

 private:
  bool& flag_;
  // The value found at construction, put back at the end so that nested writes work: an inner
  // guard finds true and leaves true, and only the outermost returns the flag to false.
  bool outer_;
};

std::string textOf(HWND window) {
  // The reported length leaves out the terminating null but may exceed the real one, so the count
  // actually copied sets the final size. For "250" the buffer has 4 characters, 3 are copied and
  // the string shrinks to 3; a failed read gives an empty string.
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

// Must run on the thread that opened the panel, since DestroyWindow cannot destroy another
// thread's window. After a normal close window_ is already null and nothing is left to do.
Win32Panel::~Win32Panel() {
  const HWND window = window_.exchange(nullptr);
  if (!window) return;
  // Detached first, so that the window raises nothing while it goes.
  SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  DestroyWindow(window);
}

void Win32Panel::open(PanelEvents& events) {
  // Set before the window exists, because CreateWindowExA already sends messages to handle. The
  // events object must outlive the window.
  events_ = &events;
  thread_ = GetCurrentThreadId();
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  registerPanelClass(&Win32Panel::windowProc);

  const ProgramWrite writing(programWriting_);
  // A fixed frame with a close button only. The window finds this panel from
  // WM_NCCREATE on.
  const HWND window = CreateWindowExA(
      WS_EX_TOPMOST | WS_EX_CONTROLPARENT, kPanelClassName, "", WS_CAPTION | WS_SYSMENU,
      kPanelRect.left, kPanelRect.top, kPanelRect.right - kPanelRect.left,
      kPanelRect.bottom - kPanelRect.top, nullptr, nullptr, GetModuleHandleA(nullptr), this);
  if (!window) return;
  window_ = window;
  // Row i gets id kFirstControlId + i, so row 3 is control 103. onCommand and the lookups below
  // rely on widgets_ and kPanelLayout sharing this order.
  for (std::size_t i = 0; i < std::size(kPanelLayout); ++i) {
    widgets_[i] =
        win32::createWidget(window, kPanelLayout[i], kFirstControlId + static_cast<int>(i));
  }
  statusBar_ = win32::createStatusBar(window, kStatusBarId);
  statusTip_ = win32::createStatusTip(window, statusBar_);
  win32::fitPanelFonts(window, widgets_, statusBar_, statusTip_, fonts_);
  win32::watchUsersPresses(window);
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
}

void Win32Panel::runMessageLoop() {
  // A panel that could not be made, or that was closed while the start-up
  // notice showed, has nothing left to wait for.
  if (!window_.load()) return;
  // GetMessageA returns 0 for WM_QUIT and -1 on failure; both end the loop.
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) win32::deliverMessage(msg);
}

void Win32Panel::onWindowThread(const std::function<void()>& access) {
  if (GetCurrentThreadId() == thread_) return access();
  // A window destroyed before it takes the message answers it with nothing run.
  const HWND window = window_.load();
  if (!window) return;
  {
    const std::lock_guard lock(handedOverMutex_);
    handedOver_.insert(&access);
  }
  // Blocks until the window's thread has answered, which keeps the caller's function alive while
  // it runs. The mutex is free by now: the handler takes it too, and holding it here would
  // deadlock.
  SendMessageA(window, kAccessMessage, 0, reinterpret_cast<LPARAM>(&access));
  const std::lock_guard lock(handedOverMutex_);
  // Does nothing when the handler took the entry. Otherwise it drops a pointer that is about to go
  // stale.
  handedOver_.erase(&access);
}

WindowHandle Win32Panel::window() { return reinterpret_cast<WindowHandle>(window_.load()); }

void Win32Panel::setTitle(std::string_view title) {
  const HWND window = window_.load();
  // The supervisor tells the same title pass after pass: the caption is drawn
  // again only for a new one.
  if (textOf(window) == title) return;
  SetWindowTextA(window, std::string(title).c_str());
}

bool Win32Panel::isEnabled(Control control) { return IsWindowEnabled(handleOf(control)) != FALSE; }

void Win32Panel::setEnabled(Control control, bool enabled) {
  EnableWindow(handleOf(control), enabled ? TRUE : FALSE);
}

std::string Win32Panel::text(Control control) { return textOf(handleOf(control)); }

void Win32Panel::setText(Control control, std::string_view text) {
  const HWND widget = handleOf(control);
  // The watchdog writes the click period every tick: a label that shows the
  // text already is not drawn again.
  if (isLabel(widget) && textOf(widget) == text) return;
  {
    // An edit box sends EN_CHANGE before SetWindowTextA returns, so the guard is still up when
    // onCommand sees it.
    const ProgramWrite writing(programWriting_);
    SetWindowTextA(widget, std::string(text).c_str());
  }
  if (!isTransparentLabel(widget)) return;
  // A label that paints no background leaves its old text behind: the panel
  // repaints the place first.
  RECT place;
  GetWindowRect(widget, &place);
  // RedrawWindow takes client coordinates, so the screen rectangle is converted as two points.
  MapWindowPoints(HWND_DESKTOP, window_.load(), reinterpret_cast<POINT*>(&place), 2);
  RedrawWindow(window_.load(), &place, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool Win32Panel::isChecked(Control control) {
  return SendMessageA(handleOf(control), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::int32_t Win32Panel::sliderPosition() {
  return static_cast<std::int32_t>(SendMessageA(handleOf(Control::speedSlider), TBM_GETPOS, 0, 0));
}

void Win32Panel::setSliderPosition(std::int32_t position) {
  const ProgramWrite writing(programWriting_);
  SendMessageA(handleOf(Control::speedSlider), TBM_SETPOS, TRUE, position);
}

void Win32Panel::runTimer(PanelTimer timer, std::int32_t periodMs) {
  // The window owns its timers: they end with it at the latest.
  if (periodMs > 0) {
    // Setting a timer that is already running replaces it, and its period starts afresh.
    SetTimer(window_.load(), timerId(timer), static_cast<UINT>(periodMs), nullptr);
  } else {
    KillTimer(window_.load(), timerId(timer));
  }
}

void Win32Panel::setStatusText(std::string_view text) {
  SendMessageA(statusBar_, SB_SETTEXTA, win32::kStatusMessagePart,
               reinterpret_cast<LPARAM>(std::string(text).c_str()));
}

void Win32Panel::setStatusTip(std::string_view text) {
  win32::setStatusTipText(statusTip_, window_.load(), statusBar_, text);
}

LRESULT CALLBACK Win32Panel::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  // Null before WM_NCCREATE and after detaching; such messages get the default handling.
  auto* self = reinterpret_cast<Win32Panel*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!self) return DefWindowProcA(window, message, wParam, lParam);
  return self->handle(window, message, wParam, lParam);
}

LRESULT Win32Panel::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kAccessMessage: {
      const auto* access = reinterpret_cast<const std::function<void()>*>(lParam);
      bool ours = false;
      {
        const std::lock_guard lock(handedOverMutex_);
        // Erasing both checks the pointer and claims it, so an unknown one is never dereferenced
        // and a known one runs once. The call follows outside the lock, leaving other threads free
        // to hand over theirs.
        ours = handedOver_.erase(access) == 1;
      }
      if (ours) (*access)();
      return 0;
    }
    case WM_HOTKEY:
      events_->onHotkey(static_cast<std::int32_t>(wParam), 0);
      return 0;
    case kOwnHotkeyMessage:
      events_->onOwnHotkey();
      return 0;
    case WM_TIMER:
      if (const std::optional<PanelTimer> timer = timerOf(wParam)) {
        events_->onTimer(*timer);
        return 0;
      }
      break;
    case WM_HSCROLL:
      // TB_ENDTRACK closes each of the user's moves and moves nothing itself.
      if (!programWriting_ && reinterpret_cast<HWND>(lParam) == handleOf(Control::speedSlider) &&
          LOWORD(wParam) != TB_ENDTRACK) {
        events_->onSliderMoved();
      }
      return 0;
    case WM_COMMAND:
      onCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_CTLCOLORSTATIC:
      if (!isTransparentLabel(reinterpret_cast<HWND>(lParam))) break;
      SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
      // The hollow brush paints nothing, so the panel's background shows through. A stock object
      // needs no deleting.
      return reinterpret_cast<LRESULT>(GetStockObject(HOLLOW_BRUSH));
    case WM_CLOSE:
      if (closing_) return 0;
      closing_ = true;
      // Raised while the window and its controls still exist, so the handler can still read them.
      events_->onClosing();
      DestroyWindow(window);
      return 0;
    case WM_INPUT:
      if (win32::isUsersButtonPress(reinterpret_cast<HRAWINPUT>(lParam))) {
        events_->onUserButtonPressed();
      }
      // The system's own handling frees the input.
      break;
    case WM_DESTROY:
      win32::stopWatchingUsersPresses();
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      // From here onWindowThread runs nothing for other threads, and the destructor does not
      // destroy the window again.
      window_ = nullptr;
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      break;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void Win32Panel::onCommand(int id, int code) {
  const int row = id - kFirstControlId;
  // Rejects ids outside the layout: IDOK (1) gives row -99, and kStatusBarId lies one past the
  // last row.
  if (row < 0 || row >= static_cast<int>(std::size(kPanelLayout))) return;
  const WidgetLayout& widget = kPanelLayout[row];
  if (!widget.control) return;
  // The kind is checked too because other controls' codes share the value 0 of BN_CLICKED, such as
  // a static's STN_CLICKED.
  if (code == BN_CLICKED && widget.kind == WidgetKind::button) {
    events_->onClicked(*widget.control);
  } else if (code == EN_CHANGE && widget.control == Control::millisecondsEdit && !programWriting_) {
    events_->onMillisecondsChanged();
  }
}

// Rows without a control never match. Before open has made the widget, the handle found is null.
HWND Win32Panel::handleOf(Control control) const {
  for (std::size_t i = 0; i < std::size(kPanelLayout); ++i) {
    if (kPanelLayout[i].control == control) return widgets_[i];
  }
  fatalError("a control of the panel is missing from its layout");
}

// Any handle not in widgets_ answers false, including a label still being created, whose handle is
// not stored yet.
bool Win32Panel::isTransparentLabel(HWND control) const {
  for (std::size_t i = 0; i < std::size(kPanelLayout); ++i) {
    if (widgets_[i] == control) return kPanelLayout[i].kind == WidgetKind::transparentLabel;
  }
  return false;
}

// False for edit boxes and buttons, so setText writes those even when the text is unchanged.
bool Win32Panel::isLabel(HWND control) const {
  for (std::size_t i = 0; i < std::size(kPanelLayout); ++i) {
    if (widgets_[i] != control) continue;
    return kPanelLayout[i].kind == WidgetKind::label ||
           kPanelLayout[i].kind == WidgetKind::transparentLabel;
  }
  return false;
}

}  // namespace pairlink
