/*
 * Compares the bytes of the reference patches with values written out by hand. One test sets a
 * patch's pixel bytes against a literal table, which pins both row order and colours, and the
 * other reads the header fields of four patches. Both take the bytes from storedBytes() and check
 * the length first, because the later reads use fixed offsets.
 */
#include "input/reference_patches.h"

#include <gtest/gtest.h>

#include "board/little_endian.h"

namespace pairlink {
namespace {

TEST(ReferencePatches, ReadyPatch1StoresItsPixelsBottomRowFirst) {
  const ByteString bytes = readyPatch1.storedBytes();
  // 54 bytes of headers and 3 rows of 4 pixels at 3 bytes each make 90. Any other size ends the
  // test here, so begin() + 54 cannot pass the end.
  ASSERT_EQ(bytes.size(), 90u);
  const ByteString pixels(bytes.begin() + 54, bytes.end());
  const ByteString expected = {
      0x20, 0x20, 0x98, 0x20, 0x20, 0x98, 0x20, 0x1C, 0x98, 0xF8, 0xFC, 0xF8,  // y = 2
      0x88, 0x88, 0xC8, 0x80, 0x88, 0xC8, 0x88, 0x88, 0xC8, 0xF8, 0xFC, 0xF8,  // y = 1
      0xF8, 0xFC, 0xF8, 0xF8, 0xFC, 0xF8, 0xF8, 0xFC, 0xF8, 0xF8, 0xFC, 0xF8,  // y = 0
  };
  EXPECT_EQ(pixels, expected);
}

TEST(ReferencePatches, HeadersDescribeTheStoredPictures) {
  struct Case {
    const ReferencePatch* patch;
    std::uint32_t length, width, height, stride;
  };
  // Rows are filled up to a multiple of 4 bytes: 5 pixels take 15 and are stored in 16, 6 take 18
  // and are stored in 20.
  for (const Case& c : {Case{&readyPatch1, 90, 4, 3, 12}, Case{&readyPatch2, 90, 4, 3, 12},
                        Case{&roundPatch1, 134, 5, 5, 16}, Case{&roundPatch2, 134, 6, 4, 20}}) {
    const ByteString b = c.patch->storedBytes();
    ASSERT_EQ(b.size(), c.length);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(readU32(&b[2]), c.length);              // bfSize
    EXPECT_EQ(readU32(&b[6]), 0u);                    // both reserved fields
    EXPECT_EQ(readU32(&b[10]), 54u);                  // bfOffBits
    EXPECT_EQ(readU32(&b[14]), 40u);                  // biSize
    EXPECT_EQ(readU32(&b[18]), c.width);              // biWidth
    EXPECT_EQ(readU32(&b[22]), c.height);             // biHeight
    EXPECT_EQ(readU16(&b[26]), 1u);                   // biPlanes
    EXPECT_EQ(readU16(&b[28]), 24u);                  // biBitCount
    EXPECT_EQ(readU32(&b[30]), 0u);                   // biCompression
    EXPECT_EQ(readU32(&b[34]), c.stride * c.height);  // biSizeImage
    EXPECT_EQ(readU32(&b[38]), 3780u);                // biXPelsPerMeter
    EXPECT_EQ(readU32(&b[42]), 3780u);                // biYPelsPerMeter
    EXPECT_EQ(readU32(&b[46]), 0u);                   // biClrUsed
    EXPECT_EQ(readU32(&b[50]), 0u);                   // biClrImportant
    // Row fill bytes are zero: 6 x 24 bits leaves 2 per row in roundPatch2.
    if (c.width == 6) {
      for (std::uint32_t row = 0; row < c.height; ++row) {
        EXPECT_EQ(b[54 + row * 20 + 18], 0);
        EXPECT_EQ(b[54 + row * 20 + 19], 0);
      }
    }
  }
}

}  // namespace
}  // namespace pairlink
