#pragma once

#include <windows.h>

namespace pairlink::win32 {

// Scoped owners of GDI handles, so that no path can leak a device context, a
// bitmap or a selection.

// A device context from GetDC or GetWindowDC, released with ReleaseDC.
class ScopedReleaseDC {
 public:
  ScopedReleaseDC(HWND window, HDC dc) : window_(window), dc_(dc) {}
  ~ScopedReleaseDC() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  ScopedReleaseDC(const ScopedReleaseDC&) = delete;
  ScopedReleaseDC& operator=(const ScopedReleaseDC&) = delete;
  operator HDC() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// A memory device context from CreateCompatibleDC.
class AutoDeleteDC {
 public:
  explicit AutoDeleteDC(HDC dc) : dc_(dc) {}
  ~AutoDeleteDC() {
    if (dc_) DeleteDC(dc_);
  }
  AutoDeleteDC(const AutoDeleteDC&) = delete;
  AutoDeleteDC& operator=(const AutoDeleteDC&) = delete;
  operator HDC() const { return dc_; }

 private:
  HDC dc_;
};

// A GDI object (bitmap, palette) deleted with DeleteObject.
template <typename Handle>
class AutoDeleteObject {
 public:
  explicit AutoDeleteObject(Handle object) : object_(object) {}
  ~AutoDeleteObject() {
    if (object_) DeleteObject(object_);
  }
  AutoDeleteObject(const AutoDeleteObject&) = delete;
  AutoDeleteObject& operator=(const AutoDeleteObject&) = delete;
  operator Handle() const { return object_; }

 private:
  Handle object_;
};

// Selects an object into a device context and puts the previous one back.
class ScopedSelectObject {
 public:
  ScopedSelectObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~ScopedSelectObject() {
    if (previous_ && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
  }
  ScopedSelectObject(const ScopedSelectObject&) = delete;
  ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// Selects a palette, if there is one, into a device context and puts the
// previous one back.
class ScopedSelectPalette {
 public:
  ScopedSelectPalette(HDC dc, HPALETTE palette)
      : dc_(dc), previous_(palette ? SelectPalette(dc, palette, FALSE) : nullptr) {}
  ~ScopedSelectPalette() {
    if (previous_) SelectPalette(dc_, previous_, FALSE);
  }
  ScopedSelectPalette(const ScopedSelectPalette&) = delete;
  ScopedSelectPalette& operator=(const ScopedSelectPalette&) = delete;

 private:
  HDC dc_;
  HPALETTE previous_;
};

// A kernel handle, closed with CloseHandle.
class ScopedHandle {
 public:
  explicit ScopedHandle(HANDLE handle) : handle_(handle) {}
  ~ScopedHandle() {
    if (handle_) CloseHandle(handle_);
  }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;
  HANDLE get() const { return handle_; }
  HANDLE* out() { return &handle_; }

 private:
  HANDLE handle_;
};

}  // namespace pairlink::win32
