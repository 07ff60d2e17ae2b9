#pragma once

#include <string>
#include <vector>

namespace pairlink::demo {

// The game simulator's log, read as it grows: each call hands out the lines
// completed since the last one.
class GameLogFollower {
 public:
  explicit GameLogFollower(std::string path) : path_(std::move(path)) {}
  std::vector<std::string> newLines();

 private:
  std::string path_;
  std::size_t consumed_ = 0;
};

}  // namespace pairlink::demo
