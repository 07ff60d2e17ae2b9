/*
 * Builds BMP files byte by byte and checks that Image loads, exports, edits and copies pictures
 * exactly. Most checks go through exportBmp, whose bytes are compared with a file from bmpBytes or
 * with one written out by hand. The pictures are filled with counting bytes or a pattern, so that
 * a byte or pixel in the wrong place shows up. Two rules for failure run through the tests: a
 * create or loadBmp that fails drops the picture held before, while a setPixel or copyRect that
 * fails leaves the picture as it was.
 */
#include "board/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "board/little_endian.h"

namespace pairlink {
namespace {

// The fields of a BMP file, written out exactly as given, so that tests can
// build well-formed and broken files alike.
struct BmpFields {
  std::string type = "BM";
  std::int64_t fileSize = -1;  // -1: the real length
  // 14 bytes of file header and 40 of info header, with no colour table between them and the
  // pixels.
  std::uint32_t pixelsAt = 54;
  std::uint32_t headerSize = 40;
  std::int32_t width = 4;
  std::int32_t height = 3;
  std::uint16_t planes = 1;
  std::uint16_t bitCount = 24;
  std::uint32_t compression = 0;
  // Three rows of 4 * 3 = 12 bytes, which need no padding. Tests that change the size or depth may
  // leave this as it is.
  std::uint32_t sizeImage = 36;
  std::int32_t resolution = 3780;
  std::uint32_t coloursUsed = 0;
  // Raw bytes, so a test chooses between 3-byte and 4-byte entries itself.
  ByteString colourTable;
  ByteString pixels = ByteString(36, 0);
};

ByteString bmpBytes(const BmpFields& f) {
  ByteString out(f.type.begin(), f.type.end());
  // Holds the place of the file length, which is known only once the table and pixels are in.
  appendU32(out, 0);
  appendU32(out, 0);
  appendU32(out, f.pixelsAt);
  appendU32(out, f.headerSize);
  // The 12-byte header has 16-bit sizes and ends after the bit count. Any other headerSize, even
  // 108, gets the 40-byte layout with just the size field changed.
  if (f.headerSize == 12) {
    appendU16(out, static_cast<std::uint16_t>(f.width));
    appendU16(out, static_cast<std::uint16_t>(f.height));
    appendU16(out, f.planes);
    appendU16(out, f.bitCount);
  } else {
    appendU32(out, static_cast<std::uint32_t>(f.width));
    appendU32(out, static_cast<std::uint32_t>(f.height));
    appendU16(out, f.planes);
    appendU16(out, f.bitCount);
    appendU32(out, f.compression);
    appendU32(out, f.sizeImage);
    appendU32(out, static_cast<std::uint32_t>(f.resolution));
    appendU32(out, static_cast<std::uint32_t>(f.resolution));
    appendU32(out, f.coloursUsed);
    appendU32(out, 0);
  }
  out.insert(out.end(), f.colourTable.begin(), f.colourTable.end());
  // Nothing is filled in up to pixelsAt: the pixels follow the table directly, and a test that
  // moves pixelsAt must supply the bytes between.
  out.insert(out.end(), f.pixels.begin(), f.pixels.end());
  const auto size = static_cast<std::uint32_t>(f.fileSize < 0 ? out.size() : f.fileSize);
  // Little endian at offset 2, which is right only while type has two characters.
  for (int i = 0; i < 4; ++i) out[2 + i] = static_cast<std::uint8_t>(size >> (8 * i));
  return out;
}

ByteString countingBytes(std::size_t count, std::uint8_t first = 1) {
  ByteString bytes(count);
  // Wraps past 255, so up to 256 bytes are all different.
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(first + i);
  return bytes;
}

// A picture with a different colour at every pixel.
Image patternImage(std::int32_t width, std::int32_t height) {
  Image image;
  image.create(width, height, 24);
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      // The third part tells apart the blocks of 256 that the first two repeat in: (647, 563)
      // gives 135, 51 and 2 * 16 + 2 = 34. It stays unique for sizes up to 4096.
      image.setPixel(x, y, colourOf(x % 256, y % 256, (x / 256) * 16 + y / 256));
    }
  }
  return image;
}

TEST(Image, NewImageIsEmptyAndEveryOperationFailsQuietly) {
  Image image;
  Image other;
  other.create(2, 2, 24);
  EXPECT_EQ(image.depth(), -1);
  EXPECT_TRUE(image.exportBmp().empty());
  EXPECT_EQ(image.getPixel(0, 0), 0u);
  EXPECT_FALSE(image.setPixel(0, 0, 1));
  // The image called is the source and the one passed is the destination, so the empty image is
  // tried in both roles.
  EXPECT_FALSE(image.copyRect(0, 0, 1, 1, other, 0, 0));
  EXPECT_FALSE(other.copyRect(0, 0, 1, 1, image, 0, 0));
}

TEST(Image, CreatedTileExportsToTheExactByteForm) {
  Image image;
  ASSERT_TRUE(image.create(26, 30, 24));
  EXPECT_EQ(image.depth(), 24);

  ByteString expected{'B', 'M'};
  appendU32(expected, 2454);
  appendU16(expected, 0);
  appendU16(expected, 0);
  appendU32(expected, 54);
  for (std::uint32_t field : {40u, 26u, 30u}) appendU32(expected, field);
  appendU16(expected, 1);
  appendU16(expected, 24);
  // Compression, image size, both resolutions and the two colour counts: a created picture leaves
  // its image size at 0 rather than 2400.
  for (int i = 0; i < 6; ++i) appendU32(expected, 0);
  expected.resize(2454, 0);  // 30 rows of 78 pixel bytes and 2 zero padding bytes
  EXPECT_EQ(image.exportBmp(), expected);
}

TEST(Image, ExportLengthFollowsTheRowStride) {
  struct Case {
    std::int32_t width, height, depth;
    std::size_t length;
    std::uint32_t pixelsAt;
  };
  // One image takes each export in turn, so that every load also follows a
  // picture of another size and depth in the storage it reuses.
  Image again;
  // Rows are rounded up to 4 bytes: 5 pixels at 24 bits take 15, stored as 16, so 54 + 5 * 16 =
  // 134. Depths up to 8 bits add a full table of 4-byte entries: 9 x 1 at 1 bit is 54 + 2 * 4 + 4
  // = 66.
  for (const Case& c :
       {Case{26, 30, 24, 2454, 54}, Case{4, 3, 24, 90, 54}, Case{5, 5, 24, 134, 54},
        Case{6, 4, 24, 134, 54}, Case{3, 2, 32, 78, 54}, Case{3, 2, 8, 54 + 1024 + 8, 54 + 1024},
        Case{9, 1, 1, 54 + 8 + 4, 62}, Case{3, 1, 4, 54 + 64 + 4, 118}, Case{3, 1, 16, 62, 54}}) {
    Image image;
    ASSERT_TRUE(image.create(c.width, c.height, c.depth)) << c.width << "x" << c.height;
    const ByteString bytes = image.exportBmp();
    EXPECT_EQ(bytes.size(), c.length) << c.width << "x" << c.height << "x" << c.depth;
    EXPECT_EQ(readU32(&bytes[2]), c.length);
    EXPECT_EQ(readU32(&bytes[10]), c.pixelsAt);
    // Whatever it exports, it loads back to the same bytes.
    ASSERT_TRUE(again.loadBmp(bytes));
    EXPECT_EQ(again.exportBmp(), bytes);
  }
}

TEST(Image, CreateWithUnknownDepthOrBadSizeLeavesTheImageEmpty) {
  struct Case {
    std::int32_t width, height, depth;
  };
  for (const Case& c : {Case{3, 2, -1}, Case{3, 2, 0}, Case{3, 2, 2}, Case{3, 2, 48},
                        Case{0, 2, 24}, Case{3, 0, 24}, Case{-3, 2, 24}, Case{3, -2, 24},
                        Case{INT_MAX, INT_MAX, 32}, Case{70000, 70000, 24}}) {
    Image image;
    // The image holds a picture first, so the checks below prove that a failed create drops it.
    ASSERT_TRUE(image.create(4, 4, 24));
    // The two largest sizes must be refused by arithmetic that does not wrap: 70000 rows of 210000
    // bytes are 14.7 thousand million, more than the 32-bit length field can hold.
    EXPECT_FALSE(image.create(c.width, c.height, c.depth))
        << c.width << "x" << c.height << "x" << c.depth;
    EXPECT_EQ(image.depth(), -1);
    EXPECT_TRUE(image.exportBmp().empty());
  }
}

TEST(Image, LoadedHeaderIsKeptFieldForField) {
  // 4 x 3 at 24 bits: stride 12, no padding; biSizeImage 36 and both
  // resolutions 3780 come back as they were.
  BmpFields fields;
  fields.pixels = countingBytes(36);
  const ByteString bytes = bmpBytes(fields);
  ASSERT_EQ(bytes.size(), 90u);
  Image image;
  ASSERT_TRUE(image.loadBmp(bytes));
  EXPECT_EQ(image.exportBmp(), bytes);

  // bfSize and bfOffBits are computed afresh, and bytes past the last row are
  // not part of the picture.
  fields.fileSize = 80;
  fields.pixelsAt = 58;
  // The 40 bytes start at offset 54 but the header points to 58, so the first four are a gap and
  // the other 36 are the picture.
  fields.pixels = countingBytes(40);
  ASSERT_TRUE(image.loadBmp(bmpBytes(fields)));
  ByteString shifted = bmpBytes(fields);
  const ByteString exported = image.exportBmp();
  ASSERT_EQ(exported.size(), 90u);
  EXPECT_EQ(readU32(&exported[2]), 90u);
  EXPECT_EQ(readU32(&exported[10]), 54u);
  EXPECT_TRUE(std::equal(exported.begin() + 14, exported.begin() + 54, shifted.begin() + 14));
  EXPECT_TRUE(std::equal(exported.begin() + 54, exported.end(), shifted.begin() + 58));
}

TEST(Image, ColourTablesAreLoadedAndExported) {
  // A 40-byte header at 8 bits with biClrUsed 3: three entries, kept as held.
  BmpFields indexed;
  indexed.bitCount = 8;
  indexed.coloursUsed = 3;
  // Starts at 100 so that no table byte equals a pixel byte, which run from 1 to 12. The fourth
  // byte of each entry is not 0 and must survive too.
  indexed.colourTable = countingBytes(12, 100);
  indexed.pixelsAt = 66;
  indexed.pixels = countingBytes(12);  // stride 4, 3 rows
  Image image;
  ASSERT_TRUE(image.loadBmp(bmpBytes(indexed)));
  EXPECT_EQ(image.depth(), 8);
  EXPECT_EQ(image.exportBmp(), bmpBytes(indexed));

  // A 12-byte core header at 1 bit: widened to 40 bytes, its two 3-byte colour
  // entries widened to 4.
  BmpFields core;
  core.headerSize = 12;
  core.width = 9;
  core.height = 6;
  core.bitCount = 1;
  core.colourTable = {1, 2, 3, 4, 5, 6};
  // 14 + 12 + 2 * 3 = 32. The export moves the pixels to 54 + 2 * 4 = 62.
  core.pixelsAt = 32;
  core.pixels = countingBytes(24);  // stride 4, 6 rows
  // The image still holds the 8-bit picture, so a table or header field left over from it would
  // show in the export.
  ASSERT_TRUE(image.loadBmp(bmpBytes(core)));
  ByteString expected{'B', 'M'};
  appendU32(expected, 86);
  appendU32(expected, 0);
  appendU32(expected, 62);
  for (std::uint32_t field : {40u, 9u, 6u}) appendU32(expected, field);
  appendU16(expected, 1);
  appendU16(expected, 1);
  // A core header has no such fields, so they come out as 0; the defaults in BmpFields were not
  // written to the file.
  for (int i = 0; i < 6; ++i) appendU32(expected, 0);
  expected.insert(expected.end(), {1, 2, 3, 0, 4, 5, 6, 0});
  const ByteString rows = countingBytes(24);
  expected.insert(expected.end(), rows.begin(), rows.end());
  EXPECT_EQ(image.exportBmp(), expected);

  // A core header at 24 bits has no table; its pixels follow at offset 26.
  BmpFields core24;
  core24.headerSize = 12;
  core24.pixelsAt = 26;
  core24.pixels = countingBytes(36);
  ASSERT_TRUE(image.loadBmp(bmpBytes(core24)));
  const ByteString widened = image.exportBmp();
  ASSERT_EQ(widened.size(), 90u);
  EXPECT_EQ(readU32(&widened[34]), 0u);  // biSizeImage of a widened header
  EXPECT_TRUE(std::equal(widened.begin() + 54, widened.end(), core24.pixels.begin()));
}

TEST(Image, LoadFailuresLeaveTheImageEmpty) {
  // Starts from a file that loads and changes as little as the fault needs, so that a refusal can
  // be put down to that fault.
  const auto with = [](auto change) {
    BmpFields fields;
    change(fields);
    return bmpBytes(fields);
  };
  ByteString truncated = with([](BmpFields&) {});
  // One byte less than the two headers take.
  truncated.resize(53);
  struct Case {
    const char* what;
    ByteString bytes;
  };
  const Case cases[] = {
      {"53 bytes", truncated},
      {"BN", with([](BmpFields& f) { f.type = "BN"; })},
      {"bfSize past the end", with([](BmpFields& f) { f.fileSize = 91; })},
      {"RLE", with([](BmpFields& f) { f.compression = 1; })},
      {"bit fields", with([](BmpFields& f) {
         f.bitCount = 32;
         f.compression = 3;
         // 3 rows of 16 bytes, the right amount for 32 bits, so that the compression alone is at
         // fault.
         f.pixels = ByteString(48, 0);
       })},
      {"header size 108", with([](BmpFields& f) { f.headerSize = 108; })},
      {"2 bits per pixel", with([](BmpFields& f) { f.bitCount = 2; })},
      {"no pixel area", with([](BmpFields& f) { f.pixelsAt = 90; })},
      {"pixels past the end", with([](BmpFields& f) { f.pixelsAt = 0xFFFFFFFF; })},
      {"width 0", with([](BmpFields& f) { f.width = 0; })},
      {"height 0", with([](BmpFields& f) { f.height = 0; })},
      {"negative width", with([](BmpFields& f) { f.width = -4; })},
      {"top-down rows", with([](BmpFields& f) { f.height = -3; })},
      {"core header of width 0", with([](BmpFields& f) {
         f.headerSize = 12;
         f.width = 0;
         f.pixelsAt = 26;
       })},
      {"pixel area one byte short", with([](BmpFields& f) { f.pixels.resize(35); })},
      {"last row short by its padding", with([](BmpFields& f) {
         // A row is 15 bytes and one of padding, so three need 48. With 47 the colours are
         // complete and just the last padding byte is missing, which is still refused.
         f.width = 5;
         f.pixels.resize(47);
       })},
      {"colour table past the end", with([](BmpFields& f) {
         f.bitCount = 8;
         // The 12 pixel bytes would do for 4 x 3 at 8 bits. Four times this count wraps in 32
         // bits, so the table's size needs wider arithmetic.
         f.coloursUsed = 0xFFFFFFFF;
         f.pixels = ByteString(12, 0);
       })},
      {"default colour table past the end", with([](BmpFields& f) {
         // With coloursUsed 0, 8 bits mean 256 entries, 1024 bytes, and the file has 1000 after
         // its headers.
         f.bitCount = 8;
         f.pixels = ByteString(1000, 0);
       })},
      {"rows overflowing 32 bits", with([](BmpFields& f) {
         // The rows would take 4 * (2^31 - 1)^2 = 2^64 - 2^34 + 4 bytes. Cut to 32 bits that is 4,
         // which would seem to fit in the 36 given.
         f.width = INT_MAX;
         f.height = INT_MAX;
         f.bitCount = 32;
       })},
      {"rows overflowing 64 bits", with([](BmpFields& f) {
         // The same total as a signed 64-bit number is negative, -2^34 + 4, and would pass a plain
         // check for being too long.
         f.width = 0x7FFFFFFF;
         f.height = 0x7FFFFFFF;
         f.bitCount = 32;
         f.pixels = ByteString(4096, 0);
       })},
  };
  for (const Case& c : cases) {
    Image image;
    // As with create, a picture is held first, so that a load that fails has something to drop.
    ASSERT_TRUE(image.create(2, 2, 24));
    EXPECT_FALSE(image.loadBmp(c.bytes)) << c.what;
    EXPECT_EQ(image.depth(), -1) << c.what;
    EXPECT_TRUE(image.exportBmp().empty()) << c.what;
  }
}

TEST(Image, PixelBytesAreBlueGreenRedBottomRowFirst) {
  Image image;
  ASSERT_TRUE(image.create(26, 30, 24));
  // Red is the lowest byte of a colour: 51 red, 34 green, 17 blue. In the file the order is the
  // other way round.
  const Colour colour = 17 * 65536 + 34 * 256 + 51;
  EXPECT_EQ(colour, colourOf(51, 34, 17));

  // (25, 29) is the last pixel of the bottom row, which is stored first.
  ASSERT_TRUE(image.setPixel(25, 29, colour));
  ByteString bytes = image.exportBmp();
  // Pixel 25 of a row starts 25 * 3 = 75 bytes in, and the bottom row starts right at 54.
  EXPECT_EQ(bytes[54 + 75], 17);
  EXPECT_EQ(bytes[54 + 76], 34);
  EXPECT_EQ(bytes[54 + 77], 51);
  EXPECT_EQ(image.getPixel(25, 29), colour);

  // (0, 0) is the first pixel of the top row, stored last; the top byte of a
  // colour is ignored.
  ASSERT_TRUE(image.setPixel(0, 0, 0xFF000000 | colour));
  bytes = image.exportBmp();
  EXPECT_EQ((ByteString{bytes[54 + 29 * 80], bytes[55 + 29 * 80], bytes[56 + 29 * 80]}),
            (ByteString{17, 34, 51}));
  EXPECT_EQ(image.getPixel(0, 0), colour);

  // 32 bits per pixel: blue, green, red and a fourth byte that is left alone.
  Image wide;
  ASSERT_TRUE(wide.create(2, 1, 32));
  ASSERT_TRUE(wide.setPixel(1, 0, colour));
  const ByteString wideBytes = wide.exportBmp();
  // The fourth byte of the pixel set is still the 0 that create gave it.
  EXPECT_EQ((ByteString(wideBytes.begin() + 54, wideBytes.end())),
            (ByteString{0, 0, 0, 0, 17, 34, 51, 0}));
  EXPECT_EQ(wide.getPixel(1, 0), colour);
}

TEST(Image, PixelsOutsideThePictureAreNeitherReadNorWritten) {
  Image image = patternImage(26, 30);
  const ByteString before = image.exportBmp();
  const std::pair<std::int32_t, std::int32_t> outside[] = {
      {26, 0}, {0, 30}, {-1, 0}, {0, -1}, {INT_MAX, 0}, {0, INT_MAX}, {INT_MIN, INT_MIN}};
  // Both coordinates need their own check: (-1, 0) would otherwise fall in the storage of row 1,
  // which lies just before row 0, and spoil a pixel there.
  for (const auto& [x, y] : outside) {
    EXPECT_FALSE(image.setPixel(x, y, 0x123456)) << x << "," << y;
    EXPECT_EQ(image.getPixel(x, y), 0u) << x << "," << y;
  }
  EXPECT_EQ(image.exportBmp(), before);

  // Depths without pixel access fail the same way.
  Image indexed;
  ASSERT_TRUE(indexed.create(4, 4, 8));
  const ByteString indexedBefore = indexed.exportBmp();
  EXPECT_FALSE(indexed.setPixel(1, 1, 0x123456));
  EXPECT_EQ(indexed.getPixel(1, 1), 0u);
  EXPECT_EQ(indexed.exportBmp(), indexedBefore);
}

TEST(Image, CopyRectChangesOnlyTheRectangle) {
  const Image source = patternImage(800, 600);
  Image destination;
  ASSERT_TRUE(destination.create(4, 3, 24));
  const Colour marker = colourOf(1, 2, 3);
  for (std::int32_t y = 0; y < 3; ++y) {
    for (std::int32_t x = 0; x < 4; ++x) destination.setPixel(x, y, marker);
  }
  const ByteString before = destination.exportBmp();

  // The rectangle is one column and one row smaller than the destination, so the marker must
  // survive at x = 3 and at y = 2.
  ASSERT_TRUE(source.copyRect(647, 563, 3, 2, destination, 0, 0));
  for (std::int32_t y = 0; y < 3; ++y) {
    for (std::int32_t x = 0; x < 4; ++x) {
      const Colour expected = x < 3 && y < 2 ? source.getPixel(647 + x, 563 + y) : marker;
      EXPECT_EQ(destination.getPixel(x, y), expected) << x << "," << y;
    }
  }
  const ByteString after = destination.exportBmp();
  EXPECT_TRUE(std::equal(after.begin(), after.begin() + 54, before.begin()));

  // Into a picture of another depth, pixel by pixel.
  Image wide;
  ASSERT_TRUE(wide.create(5, 5, 32));
  // Two pixels from 3 end exactly at the edge of 5, the furthest a copy may reach; (4, 4) takes
  // (10 + 1, 20 + 1).
  ASSERT_TRUE(source.copyRect(10, 20, 2, 2, wide, 3, 3));
  EXPECT_EQ(wide.getPixel(4, 4), source.getPixel(11, 21));
  EXPECT_EQ(wide.getPixel(2, 2), 0u);
}

TEST(Image, CopyRectThatDoesNotFitCopiesNothing) {
  const Image source = patternImage(800, 600);
  struct Case {
    std::int32_t x, y, width, height, dx, dy;
  };
  // Nothing is clipped: 798 + 3 passes 800 by one pixel and the whole copy is refused. In the
  // cases with INT_MAX, adding the size to the position would overflow 32 bits, so the sum cannot
  // be trusted to show that it is too large.
  for (const Case& c :
       {Case{798, 563, 3, 2, 0, 0}, Case{647, 599, 3, 2, 0, 0}, Case{647, 563, 3, 2, 2, 0},
        Case{647, 563, 3, 2, 0, 2}, Case{647, 563, 5, 2, 0, 0}, Case{-1, 0, 3, 2, 0, 0},
        Case{0, -1, 3, 2, 0, 0}, Case{0, 0, 3, 2, -1, 0}, Case{0, 0, 3, 2, 0, -1},
        Case{0, 0, -3, 2, 0, 0}, Case{0, 0, 3, -2, 0, 0}, Case{INT_MAX, 0, INT_MAX, 1, 0, 0},
        Case{0, 0, 2, 2, INT_MAX, INT_MAX}, Case{1, 1, INT_MAX, INT_MAX, 1, 1}}) {
    Image destination = patternImage(4, 3);
    const ByteString before = destination.exportBmp();
    EXPECT_FALSE(source.copyRect(c.x, c.y, c.width, c.height, destination, c.dx, c.dy))
        << c.x << "," << c.y << " " << c.width << "x" << c.height << " to " << c.dx << "," << c.dy;
    EXPECT_EQ(destination.exportBmp(), before);
  }
}

}  // namespace
}  // namespace pairlink

namespace pairlink {
namespace {

TEST(Image, OneColourIsWhatGetPixelReadsOfEveryPixel) {
  // 5 x 3 at 24 bits: each row carries one byte of padding, which is no pixel.
  BmpFields paddedFields;
  paddedFields.width = 5;
  paddedFields.pixels = ByteString(48, 7);
  // 5 * 3 = 15 colour bytes and one of padding make a row of 16, so the padding is at 15, 31 and
  // 47.
  for (const std::size_t pad : {15u, 31u, 47u}) paddedFields.pixels[pad] = 99;
  Image padded;
  ASSERT_TRUE(padded.loadBmp(bmpBytes(paddedFields)));
  Image lastDiffers = patternImage(4, 3);
  for (std::int32_t y = 0; y < 3; ++y) {
    for (std::int32_t x = 0; x < 4; ++x) lastDiffers.setPixel(x, y, 0x102030);
  }
  // Differs in the lowest bit of one colour byte. (3, 2) is in the bottom row, which is stored
  // first, so a scan of the stored rows must not stop at their first pixels.
  lastDiffers.setPixel(3, 2, 0x102031);
  // At 32 bits the fourth byte of a pixel is not part of its colour.
  BmpFields alphaFields;
  alphaFields.bitCount = 32;
  alphaFields.pixels = ByteString(48, 5);
  // Byte 47 is the fourth byte of the last stored pixel; byte 46, changed below, is its red.
  alphaFields.pixels[47] = 6;
  Image alpha;
  ASSERT_TRUE(alpha.loadBmp(bmpBytes(alphaFields)));
  Image alphaDiffers;
  alphaFields.pixels[46] = 6;
  ASSERT_TRUE(alphaDiffers.loadBmp(bmpBytes(alphaFields)));
  Image indexed;
  ASSERT_TRUE(indexed.create(4, 4, 8));

  struct Case {
    const char* what;
    // A reference, so the images are named locals that outlive the table.
    const Image& image;
    bool oneColour;
  };
  const Image none;
  const Image pattern = patternImage(3, 2);
  for (const Case& c :
       {Case{"padding that differs", padded, true},
        Case{"the last pixel differs", lastDiffers, false}, Case{"a pattern", pattern, false},
        Case{"32 bits, a fourth byte differs", alpha, true},
        Case{"32 bits, a colour byte differs", alphaDiffers, false},
        Case{"8 bits, no pixel access", indexed, true}, Case{"empty", none, true}}) {
    // getPixel reads 0 everywhere at 8 bits, so the pixels agree whatever the bytes are; an empty
    // image has no pixel that could differ.
    EXPECT_EQ(c.image.isOneColour(), c.oneColour) << c.what;
  }
}

}  // namespace
}  // namespace pairlink
