/*
 * Looks up types by picture bytes, and compresses a picture for the blank test only when it has no
 * type yet.
 */
#include "board/classification_memo.h"

namespace pairlink {

std::string_view ClassificationMemo::viewOf(const TileFingerprint& fingerprint) {
  // No bytes are copied, so the view ends with the fingerprint's storage.
  return {reinterpret_cast<const char*>(fingerprint.data()), fingerprint.size()};
}

std::optional<TileType> ClassificationMemo::typeOf(const TileFingerprint& fingerprint) const {
  const auto found = types_.find(viewOf(fingerprint));
  if (found == types_.end()) return std::nullopt;
  return found->second;
}

void ClassificationMemo::remember(const Board& board, std::int32_t index) {
  const Cell& cell = board.cell(index);
  // The key views the board's copy: store the fingerprint before calling this.
  types_.emplace(viewOf(cell.fingerprint), cell.type);
}

bool ClassificationMemo::isBlankCandidate(const TileFingerprint& fingerprint,
                                          std::int64_t threshold) {
  if (typeOf(fingerprint)) return false;
  return sizer_.measure(fingerprint) < threshold;
}

}  // namespace pairlink
