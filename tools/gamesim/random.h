#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace pairlink::gamesim {

// A seeded source of choices that gives the same sequence with every standard
// library: mt19937's output is fixed by the standard, the distributions are not.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  // A number in 0 .. count - 1; count must be positive.
  std::size_t below(std::size_t count) { return static_cast<std::size_t>(engine_() % count); }

  template <typename T>
  void shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[below(i)]);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace pairlink::gamesim
