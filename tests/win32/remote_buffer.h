#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace pairlink::testing {

// Memory in another process, for the messages whose pointer arguments the
// system does not carry across (a common control's WM_USER range), freed at
// the end of its scope.
class RemoteBuffer {
 public:
  RemoteBuffer(DWORD processId, std::size_t size);
  ~RemoteBuffer();
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  LPARAM address() const { return reinterpret_cast<LPARAM>(address_); }
  std::vector<char> read() const;

 private:
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
  std::size_t size_ = 0;
};

// A status bar's part texts and the right edges of its parts, as another
// process's tools read them.
std::string statusBarText(HWND bar, int part);
std::vector<int> statusBarRightEdges(HWND bar);

}  // namespace pairlink::testing
