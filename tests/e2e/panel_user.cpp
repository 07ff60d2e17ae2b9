#include "panel_user.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include "injected_input.h"
#include "remote_buffer.h"

namespace pairlink::e2e {

using testing::waitUntil;
using testing::windowText;

PanelUser::PanelUser() {
  EXPECT_TRUE(program_.waitForNoticeToClose()) << "the start-up notice did not come and go";
  // F4 is registered as the notice's box returns, a moment after it is gone.
  Sleep(200);
}

std::string PanelUser::title() const {
  char title[256] = {};
  GetWindowTextA(window(), title, sizeof title);
  return title;
}

std::string PanelUser::text(Control control) const { return windowText(program_.control(control)); }

bool PanelUser::enabled(Control control) const {
  return IsWindowEnabled(program_.control(control)) != FALSE;
}

bool PanelUser::checked(Control control) const {
  return SendMessageA(program_.control(control), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::string PanelUser::statusText(int part) const {
  return testing::statusBarText(program_.statusBar(), part);
}

void PanelUser::click(Control control) {
  RECT r{};
  GetWindowRect(program_.control(control), &r);
  clickAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

void PanelUser::setChecked(Control box, bool checked) {
  // While the tool clicks, it moves the pointer away between a user's press
  // and release now and then, and that click is lost: a user clicks again.
  for (int attempt = 0; attempt < 3 && this->checked(box) != checked; ++attempt) {
    click(box);
    waitUntil([&] { return this->checked(box) == checked; }, 1000);
  }
  EXPECT_EQ(this->checked(box), checked) << "the check box did not follow three clicks";
}

void PanelUser::typeMilliseconds(const std::string& text) {
  const HWND edit = program_.control(Control::millisecondsEdit);
  SendMessageA(edit, EM_SETSEL, 0, -1);
  for (const char c : text) PostMessageA(edit, WM_CHAR, static_cast<BYTE>(c), 0);
  EXPECT_TRUE(waitUntil([&] { return windowText(edit) == text; }, 5000))
      << "millisecondsEdit shows '" << windowText(edit) << "', not '" << text << "'";
}

void PanelUser::slideTo(std::int32_t position) {
  const HWND slider = program_.control(Control::speedSlider);
  const auto press = [&](WPARAM key, int times) {
    for (int i = 0; i < times; ++i) {
      PostMessageA(slider, WM_KEYDOWN, key, 0);
      PostMessageA(slider, WM_KEYUP, key, 0);
    }
  };
  // Home goes to 1, then pages of 100 and single steps to the place.
  press(VK_HOME, 1);
  press(VK_NEXT, (position - 1) / 100);
  press(VK_RIGHT, (position - 1) % 100);
  const std::string expected = std::to_string(position);
  EXPECT_TRUE(waitUntil([&] { return text(Control::millisecondsEdit) == expected; }, 5000))
      << "millisecondsEdit shows '" << text(Control::millisecondsEdit) << "' after sliding to "
      << position;
}

bool PanelUser::pressF4Until(std::string_view title, DWORD limitMs) {
  pressF4();
  return waitUntil([&] { return this->title() == title; }, limitMs);
}

}  // namespace pairlink::e2e
