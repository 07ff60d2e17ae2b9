/*
 * Steps the font size down from the system's until all texts measured at it fit the room.
 */
#include "app/text_fit.h"

#include <algorithm>

namespace pairlink {

bool fitsIn(const TextBlock& text, const TextRoom& room) {
  return text.width <= room.width && text.height <= room.height &&
         text.lastBaseline <= room.clearHeight;
}

std::int32_t fittingTextSize(std::int32_t systemSize, const TextRoom& room,
                             const std::function<std::vector<TextBlock>(std::int32_t)>& measure) {
  if (systemSize <= kSmallestTextSize) return systemSize;
  for (std::int32_t size = systemSize; size > kSmallestTextSize; --size) {
    const std::vector<TextBlock> texts = measure(size);
    // An empty list counts as fitting, so the first size tried is returned.
    if (std::all_of(texts.begin(), texts.end(),
                    [&](const TextBlock& text) { return fitsIn(text, room); })) {
      return size;
    }
  }
  // Returned unmeasured: from 12 with no fit, sizes 12, 11 and 10 are measured, then 9 is the
  // answer.
  return kSmallestTextSize;
}

}  // namespace pairlink
