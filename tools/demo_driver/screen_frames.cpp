/*
 * takeFrame only makes the next numbered name; take captures the screen and writes the file.
 */
#include "screen_frames.h"

#include <cstdio>
#include <fstream>

namespace pairlink::demo {

void ScreenFrames::takeFrame() {
  char name[32];
  std::snprintf(name, sizeof name, "frame%03d.bmp", frames_++);
  take(name);
}

std::string ScreenFrames::take(const std::string& name) {
  const std::string path = folder_ + "\\" + name;
  const std::vector<std::uint8_t> bytes = desktop_.captureWindowBmp(0);
  // The temporary stream ends with this statement, closing the file before its path is returned.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path;
}

}  // namespace pairlink::demo
