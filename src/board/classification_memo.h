#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "board/board.h"
#include "board/compressed_size.h"

namespace pairlink {

// What one classification has learnt so far, so that it need not compare each
// tile with every earlier cell nor compress the same picture twice. Lives for
// one classification; the board it was fed from must not change meanwhile.
class ClassificationMemo {
 public:
  // The type of the first earlier cell of this classification that showed the
  // same picture.
  std::optional<TileType> typeOf(const TileFingerprint& fingerprint) const;
  // Records the type of a cell's picture; the first record of a picture stays.
  void remember(const Board& board, std::int32_t index);

  // A picture already typed in this classification is no blank candidate: had
  // it been one when first met, it would have become the blank reference.
  bool isBlankCandidate(const TileFingerprint& fingerprint, std::int64_t threshold);

 private:
  static std::string_view viewOf(const TileFingerprint& fingerprint);

  // Keys view the fingerprints stored in the board's cells.
  std::unordered_map<std::string_view, TileType> types_;
  CompressedSizer sizer_;
};

}  // namespace pairlink
