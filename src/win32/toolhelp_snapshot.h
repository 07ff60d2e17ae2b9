#pragma once

#include <windows.h>

namespace pairlink::win32 {

// How often a snapshot is tried before the walk is given up as failed.
inline constexpr int kSnapshotTries = 10;

// Calls `create` (CreateToolhelp32Snapshot) again while it fails with
// ERROR_BAD_LENGTH, as its documentation asks: a snapshot that includes modules
// fails so while a process is loading or unloading one. A snapshot of the
// processes alone is not documented to, and one that works is taken at the
// first try. Any other failure, and the last of kSnapshotTries, gives
// INVALID_HANDLE_VALUE.
template <typename Create>
HANDLE createSnapshotRetrying(Create create) {
  for (int attempt = 1;; ++attempt) {
    const HANDLE snapshot = create();
    if (snapshot != INVALID_HANDLE_VALUE) return snapshot;
    if (GetLastError() != ERROR_BAD_LENGTH || attempt == kSnapshotTries) {
      return INVALID_HANDLE_VALUE;
    }
  }
}

}  // namespace pairlink::win32
