/*
 * Holds a picture as a BMP without its file header and converts it to and from BMP bytes. create
 * and loadBmp clear the image, test the sizes, then fill block_ and call adoptHeader, which caches
 * the geometry from the header. exportBmp and the pixel methods compute offsets from those cached
 * fields, so they must agree with the block.
 */
#include "board/image.h"

#include <algorithm>
#include <cstring>

#include "board/little_endian.h"
#include "platform/bmp_layout.h"

namespace pairlink {

namespace {

// Offsets within the 40-byte info header.
constexpr std::size_t kWidthAt = 4;
constexpr std::size_t kHeightAt = 8;
constexpr std::size_t kBitCountAt = 14;
constexpr std::size_t kCompressionAt = 16;
constexpr std::size_t kColoursUsedAt = 32;

constexpr std::uint32_t kCoreHeaderSize = 12;

bool isKnownDepth(std::int64_t bitCount) {
  return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
         bitCount == 32;
}

std::uint64_t colourTableEntries(std::uint16_t bitCount, std::uint32_t coloursUsed) {
  // A count in the header holds at any depth, so a 24-bit picture may carry a table too, which
  // moves its pixel rows back.
  if (coloursUsed != 0) return coloursUsed;
  switch (bitCount) {
    case 1:
      return 2;
    case 4:
      return 16;
    case 8:
      return 256;
    default:
      return 0;
  }
}

// The size of the pixel rows, or 0 when a picture of this size could not be
// held: not positive, or too large for the 32-bit fields of its byte form.
std::uint64_t pixelRowsSize(std::int64_t width, std::int64_t height, std::uint16_t bitCount,
                            std::uint64_t colourEntries) {
  if (width <= 0 || height <= 0) return 0;
  // At 24 bits, 26 pixels take 78 bytes, padded to 80.
  const std::uint64_t rowBytes = bmp::stride(static_cast<std::uint64_t>(width), bitCount);
  const std::uint64_t tableBytes = 4 * colourEntries;
  // Tested first because the unsigned subtraction below would wrap.
  if (tableBytes > bmp::kMaxFileSize - bmp::kHeadersSize) return 0;
  const std::uint64_t room = bmp::kMaxFileSize - bmp::kHeadersSize - tableBytes;
  // Dividing the room means the product below is formed only once it is known to fit.
  if (static_cast<std::uint64_t>(height) > room / rowBytes) return 0;
  return rowBytes * static_cast<std::uint64_t>(height);
}

// Shades of grey from black to white, one entry per colour index.
void appendGreyPalette(ByteString& block, std::uint64_t entries) {
  for (std::uint64_t i = 0; i < entries; ++i) {
    // create passes 0, 2, 16 or 256 entries, so the divisor is never 0. With 16 entries, index 1
    // gives 255 / 15 = 17 and index 15 gives 255.
    const auto level = static_cast<std::uint8_t>(i * 255 / (entries - 1));
    block.insert(block.end(), {level, level, level, 0});
  }
}

}  // namespace

std::int16_t Image::depth() const { return empty() ? -1 : static_cast<std::int16_t>(bitCount_); }

// The storage stays, for the next picture of the same size to reuse.
void Image::clear() {
  block_.clear();
  width_ = 0;
  height_ = 0;
  bitCount_ = 0;
  colourCount_ = 0;
  stride_ = 0;
}

// Tests nothing: the block must already begin with a full info header whose sizes have passed
// pixelRowsSize.
void Image::adoptHeader() {
  width_ = static_cast<std::int32_t>(readU32(&block_[kWidthAt]));
  height_ = static_cast<std::int32_t>(readU32(&block_[kHeightAt]));
  bitCount_ = readU16(&block_[kBitCountAt]);
  colourCount_ = colourTableEntries(bitCount_, readU32(&block_[kColoursUsedAt]));
  stride_ = bmp::stride(static_cast<std::uint64_t>(width_), bitCount_);
}

bool Image::create(std::int32_t width, std::int32_t height, std::int32_t depth) {
  clear();
  // Also turns away the -1 an empty image gives as its depth, before the cast to 16 bits.
  if (!isKnownDepth(depth)) return false;
  const auto bitCount = static_cast<std::uint16_t>(depth);
  const std::uint64_t entries = colourTableEntries(bitCount, 0);
  const std::uint64_t rowsSize = pixelRowsSize(width, height, bitCount, entries);
  if (rowsSize == 0) return false;

  ByteString block;
  block.reserve(bmp::kInfoHeaderSize + 4 * entries + rowsSize);
  appendU32(block, bmp::kInfoHeaderSize);
  appendU32(block, static_cast<std::uint32_t>(width));
  appendU32(block, static_cast<std::uint32_t>(height));
  appendU16(block, 1);
  appendU16(block, bitCount);
  // The fields so far take 16 bytes; zeros fill the other 24. Colours used thus reads 0, and
  // adoptHeader arrives at the same table size as `entries`.
  block.resize(bmp::kInfoHeaderSize, 0);
  appendGreyPalette(block, entries);
  block.resize(block.size() + rowsSize, 0);
  block_ = std::move(block);
  adoptHeader();
  return true;
}

bool Image::loadBmp(const ByteString& bytes) {
  clear();
  const std::uint64_t size = bytes.size();
  // Covers the fixed offsets read below, for both header forms.
  if (size < bmp::kHeadersSize) return false;
  if (bytes[0] != 'B' || bytes[1] != 'M') return false;
  // Bytes beyond the declared size are accepted, missing ones are not.
  if (readU32(&bytes[2]) > size) return false;

  ByteString header;
  const std::uint32_t headerSize = readU32(&bytes[14]);
  if (headerSize == bmp::kInfoHeaderSize) {
    header.assign(bytes.begin() + 14, bytes.begin() + 54);
  } else if (headerSize == kCoreHeaderSize) {
    // The core header has 16-bit sizes, planes and depth; the zeros after them mean no compression
    // and the depth's default table.
    appendU32(header, bmp::kInfoHeaderSize);
    appendU32(header, readU16(&bytes[18]));
    appendU32(header, readU16(&bytes[20]));
    appendU16(header, readU16(&bytes[22]));
    appendU16(header, readU16(&bytes[24]));
    header.resize(bmp::kInfoHeaderSize, 0);
  } else {
    return false;
  }

  const std::uint16_t bitCount = readU16(&header[kBitCountAt]);
  if (!isKnownDepth(bitCount)) return false;
  const std::uint64_t pixelsAt = readU32(&bytes[10]);
  if (pixelsAt >= size) return false;
  const std::uint64_t pixelAreaSize = size - pixelsAt;

  // A picture must fit the bytes it came in: every row and every colour entry
  // the header promises has to be there.
  const std::uint64_t entries = colourTableEntries(bitCount, readU32(&header[kColoursUsedAt]));
  const std::uint64_t rowsSize =
      pixelRowsSize(static_cast<std::int32_t>(readU32(&header[kWidthAt])),
                    static_cast<std::int32_t>(readU32(&header[kHeightAt])), bitCount, entries);
  if (rowsSize == 0 || rowsSize > pixelAreaSize) return false;
  const std::uint64_t tableAt = bmp::kFileHeaderSize + headerSize;
  const std::uint64_t entrySize = headerSize == kCoreHeaderSize ? 3 : 4;
  // The table starts at byte 54 at the latest and size is at least that, so the subtraction cannot
  // wrap.
  if (entries > (size - tableAt) / entrySize) return false;

  // Compressed rows have no fixed stride, which pixelOffset needs.
  if (readU32(&header[kCompressionAt]) != 0) return false;

  block_.reserve(bmp::kInfoHeaderSize + 4 * entries + pixelAreaSize);
  block_.assign(header.begin(), header.end());
  for (std::uint64_t i = 0; i < entries; ++i) {
    const auto entry = bytes.begin() + static_cast<std::ptrdiff_t>(tableAt + i * entrySize);
    block_.insert(block_.end(), entry, entry + static_cast<std::ptrdiff_t>(entrySize));
    // Widens a core table's 3-byte entry to the 4 bytes that the offsets count on.
    if (entrySize == 3) block_.push_back(0);
  }
  // A gap between table and pixels in the file is dropped here, as pixelOffset expects the rows
  // right after the table.
  block_.insert(block_.end(), bytes.begin() + static_cast<std::ptrdiff_t>(pixelsAt), bytes.end());
  adoptHeader();
  return true;
}

ByteString Image::exportBmp() const {
  if (empty()) return {};
  const std::uint64_t tableBytes = 4 * colourCount_;
  const std::uint64_t pixelsAt = bmp::kHeadersSize + tableBytes;
  // A 26 x 30 tile at 24 bits gives 54 + 80 * 30 = 2454 bytes.
  const std::uint64_t fileSize = pixelsAt + stride_ * static_cast<std::uint64_t>(height_);
  ByteString out;
  out.reserve(fileSize);
  out.push_back('B');
  out.push_back('M');
  appendU32(out, static_cast<std::uint32_t>(fileSize));
  appendU16(out, 0);
  appendU16(out, 0);
  appendU32(out, static_cast<std::uint32_t>(pixelsAt));
  // A loaded picture may carry bytes beyond its last row; they are not part of it.
  out.insert(out.end(), block_.begin(),
             block_.begin() + static_cast<std::ptrdiff_t>(fileSize - bmp::kFileHeaderSize));
  return out;
}

// An empty image has bitCount_ 0, so this also keeps the pixel methods off an empty block.
bool Image::hasPixelAccess() const { return bitCount_ == 24 || bitCount_ == 32; }

std::size_t Image::pixelOffset(std::int32_t x, std::int32_t y) const {
  // Flips y, as the bottom row is stored first: in a 30-row tile y = 0 is stored row 29, at byte
  // 40 + 29 * 80 = 2360. The caller has to range-test x and y.
  const std::uint64_t row = static_cast<std::uint64_t>(height_ - 1 - y);
  return bmp::kInfoHeaderSize + 4 * colourCount_ + row * stride_ +
         static_cast<std::uint64_t>(x) * (bitCount_ / 8);
}

Colour Image::getPixel(std::int32_t x, std::int32_t y) const {
  if (!hasPixelAccess() || x < 0 || x >= width_ || y < 0 || y >= height_) return 0;
  const std::uint8_t* pixel = &block_[pixelOffset(x, y)];
  // Pixels are stored blue, green, red, while colourOf takes red first.
  return colourOf(pixel[2], pixel[1], pixel[0]);
}

bool Image::setPixel(std::int32_t x, std::int32_t y, Colour colour) {
  if (!hasPixelAccess() || x < 0 || x >= width_ || y < 0 || y >= height_) return false;
  std::uint8_t* pixel = &block_[pixelOffset(x, y)];
  // At 32 bits the pixel's fourth byte keeps its value.
  pixel[0] = static_cast<std::uint8_t>(colour >> 16);
  pixel[1] = static_cast<std::uint8_t>(colour >> 8);
  pixel[2] = static_cast<std::uint8_t>(colour);
  return true;
}

bool Image::copyRect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                     Image& destination, std::int32_t dx, std::int32_t dy) const {
  if (!hasPixelAccess() || !destination.hasPixelAccess()) return false;
  if (x < 0 || y < 0 || dx < 0 || dy < 0 || width < 0 || height < 0) return false;
  // Sums in 64 bits, so a large start plus extent cannot overflow past the test.
  const auto fits = [](std::int64_t start, std::int64_t extent, std::int64_t limit) {
    return start + extent <= limit;
  };
  if (!fits(dx, width, destination.width_) || !fits(dy, height, destination.height_) ||
      !fits(x, width, width_) || !fits(y, height, height_)) {
    return false;
  }
  // Must return before the copying: an empty rectangle may start at the very edge, where there is
  // no pixel to address.
  if (width == 0 || height == 0) return true;
  // memcpy must not be given overlapping spans, so a copy within one picture takes the pixel loop.
  if (bitCount_ == 24 && destination.bitCount_ == 24 && &destination != this) {
    // Same layout: whole row spans at once.
    const std::size_t spanBytes = 3 * static_cast<std::size_t>(width);
    for (std::int32_t j = 0; j < height; ++j) {
      std::memcpy(&destination.block_[destination.pixelOffset(dx, dy + j)],
                  &block_[pixelOffset(x, y + j)], spanBytes);
    }
    return true;
  }
  // Here i and j are destination coordinates. Going through colours lets 24-bit and 32-bit
  // pictures mix.
  for (std::int32_t i = dx; i < dx + width; ++i) {
    for (std::int32_t j = dy; j < dy + height; ++j) {
      destination.setPixel(i, j, getPixel(x + i - dx, y + j - dy));
    }
  }
  return true;
}

}  // namespace pairlink
