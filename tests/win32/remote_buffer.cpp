/*
 * Reads a status bar's texts and part edges when the bar belongs to another process. The bar
 * writes its answer through a pointer that must be valid in its own process, so the memory is
 * allocated there, filled by a message and copied back. SendMessageA returns only once the bar has
 * answered, so the read that follows sees the whole result.
 */
#include "remote_buffer.h"

#include <commctrl.h>

#include <cstring>

namespace pairlink::testing {

namespace {

DWORD processOf(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  return processId;
}

}  // namespace

RemoteBuffer::RemoteBuffer(DWORD processId, std::size_t size)
    : process_(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ, FALSE, processId)), size_(size) {
  if (process_) address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
}

RemoteBuffer::~RemoteBuffer() {
  // MEM_RELEASE requires a size of 0, and the process handle must still be open here.
  if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
  if (process_) CloseHandle(process_);
}

std::vector<char> RemoteBuffer::read() const {
  std::vector<char> bytes(size_);
  SIZE_T got = 0;
  if (!address_ || !ReadProcessMemory(process_, address_, bytes.data(), size_, &got)) return {};
  bytes.resize(got);
  return bytes;
}

std::string statusBarText(HWND bar, int part) {
  // The length is in characters (Wine counts UTF-16 units): a GBK text takes
  // at most two bytes for each.
  const auto length = LOWORD(SendMessageA(bar, SB_GETTEXTLENGTHA, part, 0));
  // Ten characters give 21 bytes, the last for the terminating null.
  const RemoteBuffer buffer(processOf(bar), 2u * length + 1u);
  SendMessageA(bar, SB_GETTEXTA, part, buffer.address());
  const std::vector<char> bytes = buffer.read();
  return std::string(bytes.data(), strnlen(bytes.data(), bytes.size()));
}

std::vector<int> statusBarRightEdges(HWND bar) {
  // With a count of 0 the bar only returns how many parts it has.
  const auto parts = static_cast<int>(SendMessageA(bar, SB_GETPARTS, 0, 0));
  const RemoteBuffer buffer(processOf(bar), parts * sizeof(int));
  SendMessageA(bar, SB_GETPARTS, parts, buffer.address());
  const std::vector<char> bytes = buffer.read();
  std::vector<int> edges(bytes.size() / sizeof(int));
  std::memcpy(edges.data(), bytes.data(), edges.size() * sizeof(int));
  return edges;
}

}  // namespace pairlink::testing
