#pragma once

#include <string>

#include "win32/win32_desktop.h"

namespace pairlink::demo {

// Pictures of the whole screen, as BMP files in a folder: numbered frames for
// an animation, and single named pictures.
class ScreenFrames {
 public:
  explicit ScreenFrames(std::string folder) : folder_(std::move(folder)) {}
  // The next numbered frame: frame000.bmp, frame001.bmp, ...
  void takeFrame();
  // A picture by name; its path.
  std::string take(const std::string& name);
  int frames() const { return frames_; }

 private:
  Win32Desktop desktop_;
  std::string folder_;
  int frames_ = 0;
};

}  // namespace pairlink::demo
