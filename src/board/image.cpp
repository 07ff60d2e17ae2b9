#include "board/image.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "board/little_endian.h"
#include "platform/bmp_layout.h"

namespace pairlink {

namespace {

// Offsets within the byte form: the file header's fields, then the info
// header's.
constexpr std::size_t kFileSizeAt = 2;
constexpr std::size_t kReservedAt = 6;
constexpr std::size_t kPixelsAtAt = 10;
constexpr std::size_t kInfoAt = bmp::kFileHeaderSize;
constexpr std::size_t kWidthAt = kInfoAt + 4;
constexpr std::size_t kHeightAt = kInfoAt + 8;
constexpr std::size_t kBitCountAt = kInfoAt + 14;
constexpr std::size_t kCompressionAt = kInfoAt + 16;
constexpr std::size_t kColoursUsedAt = kInfoAt + 32;
// The same fields of a 12-byte core header.
constexpr std::size_t kCoreWidthAt = kInfoAt + 4;
constexpr std::size_t kCoreHeightAt = kInfoAt + 6;
constexpr std::size_t kCorePlanesAt = kInfoAt + 8;
constexpr std::size_t kCoreBitCountAt = kInfoAt + 10;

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

// Shades of grey from black to white, one entry per colour index, at `table`.
void writeGreyPalette(std::uint8_t* table, std::uint64_t entries) {
  for (std::uint64_t i = 0; i < entries; ++i) {
    const auto level = static_cast<std::uint8_t>(i * 255 / (entries - 1));
    std::uint8_t* entry = table + 4 * i;
    entry[0] = entry[1] = entry[2] = level;
    entry[3] = 0;
  }
}

// Makes `block` `size` zero bytes whose info header says 40 bytes, the size
// and the depth; the rest of its fields stay zero.
void startBlock(ByteString& block, std::uint64_t size, std::uint32_t width, std::uint32_t height,
                std::uint16_t planes, std::uint16_t bitCount) {
  bmp::fitStorage(block, size);
  block.assign(size, 0);
  writeU32(&block[bmp::kFileHeaderSize], bmp::kInfoHeaderSize);
  writeU32(&block[bmp::kFileHeaderSize + 4], width);
  writeU32(&block[bmp::kFileHeaderSize + 8], height);
  writeU16(&block[bmp::kFileHeaderSize + 12], planes);
  writeU16(&block[bmp::kFileHeaderSize + 14], bitCount);
}

// Where the parts of a BMP byte form lie.
struct Layout {
  bool coreHeader = false;
  std::uint64_t colourEntries = 0;
  std::uint64_t pixelsAt = 0;
};

// The layout of bytes that hold a whole picture the image can take: every
// row and every colour entry the header promises has to be there.
std::optional<Layout> layoutOf(const ByteString& bytes) {
  const std::uint64_t size = bytes.size();
  if (size < bmp::kHeadersSize) return std::nullopt;
  if (bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  if (readU32(&bytes[kFileSizeAt]) > size) return std::nullopt;
  const std::uint32_t headerSize = readU32(&bytes[kInfoAt]);
  if (headerSize != bmp::kInfoHeaderSize && headerSize != kCoreHeaderSize) return std::nullopt;
  const bool core = headerSize == kCoreHeaderSize;

  const std::uint16_t bitCount = readU16(&bytes[core ? kCoreBitCountAt : kBitCountAt]);
  if (!isKnownDepth(bitCount)) return std::nullopt;
  const std::uint64_t pixelsAt = readU32(&bytes[kPixelsAtAt]);
  if (pixelsAt >= size) return std::nullopt;

  const std::uint64_t entries =
      colourTableEntries(bitCount, core ? 0 : readU32(&bytes[kColoursUsedAt]));
  const std::int64_t width =
      core ? readU16(&bytes[kCoreWidthAt]) : static_cast<std::int32_t>(readU32(&bytes[kWidthAt]));
  const std::int64_t height =
      core ? readU16(&bytes[kCoreHeightAt]) : static_cast<std::int32_t>(readU32(&bytes[kHeightAt]));
  const std::uint64_t rowsSize = pixelRowsSize(width, height, bitCount, entries);
  if (rowsSize == 0 || rowsSize > size - pixelsAt) return std::nullopt;
  const std::uint64_t tableAt = bmp::kFileHeaderSize + headerSize;
  const std::uint64_t entrySize = core ? 3 : 4;
  if (entries > (size - tableAt) / entrySize) return std::nullopt;

  if (!core && readU32(&bytes[kCompressionAt]) != 0) return std::nullopt;
  return Layout{core, entries, pixelsAt};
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

void Image::adoptHeader() {
  width_ = static_cast<std::int32_t>(readU32(&block_[kWidthAt]));
  height_ = static_cast<std::int32_t>(readU32(&block_[kHeightAt]));
  bitCount_ = readU16(&block_[kBitCountAt]);
  colourCount_ = colourTableEntries(bitCount_, readU32(&block_[kColoursUsedAt]));
  stride_ = bmp::stride(static_cast<std::uint64_t>(width_), bitCount_);
  const std::uint64_t pixelsAt = bmp::kHeadersSize + 4 * colourCount_;
  block_[0] = 'B';
  block_[1] = 'M';
  writeU32(&block_[kFileSizeAt],
           static_cast<std::uint32_t>(pixelsAt + stride_ * static_cast<std::uint64_t>(height_)));
  writeU32(&block_[kReservedAt], 0);
  writeU32(&block_[kPixelsAtAt], static_cast<std::uint32_t>(pixelsAt));
}

bool Image::create(std::int32_t width, std::int32_t height, std::int32_t depth) {
  clear();
  if (!isKnownDepth(depth)) return false;
  const auto bitCount = static_cast<std::uint16_t>(depth);
  const std::uint64_t entries = colourTableEntries(bitCount, 0);
  const std::uint64_t rowsSize = pixelRowsSize(width, height, bitCount, entries);
  if (rowsSize == 0) return false;

  startBlock(block_, bmp::kHeadersSize + 4 * entries + rowsSize, static_cast<std::uint32_t>(width),
             static_cast<std::uint32_t>(height), 1, bitCount);
  writeGreyPalette(&block_[bmp::kHeadersSize], entries);
  adoptHeader();
  return true;
}

bool Image::loadBmp(const ByteString& bytes) {
  clear();
  const std::optional<Layout> layout = layoutOf(bytes);
  if (!layout) return false;
  const std::uint64_t pixelAreaSize = bytes.size() - layout->pixelsAt;
  const std::uint64_t tableSize = 4 * layout->colourEntries;
  const std::uint64_t size = bmp::kHeadersSize + tableSize + pixelAreaSize;
  if (layout->coreHeader) {
    startBlock(block_, size, readU16(&bytes[kCoreWidthAt]), readU16(&bytes[kCoreHeightAt]),
               readU16(&bytes[kCorePlanesAt]), readU16(&bytes[kCoreBitCountAt]));
  } else {
    bmp::fitStorage(block_, size);
    block_.assign(size, 0);
    std::memcpy(block_.data(), bytes.data(), bmp::kHeadersSize);
  }
  const std::uint64_t tableAt =
      layout->coreHeader ? bmp::kFileHeaderSize + kCoreHeaderSize : bmp::kHeadersSize;
  const std::uint64_t entrySize = layout->coreHeader ? 3 : 4;
  for (std::uint64_t i = 0; i < layout->colourEntries; ++i) {
    // A 3-byte entry of a core header is widened with a zero byte.
    std::memcpy(&block_[bmp::kHeadersSize + 4 * i], &bytes[tableAt + i * entrySize], entrySize);
  }
  std::memcpy(&block_[bmp::kHeadersSize + tableSize], &bytes[layout->pixelsAt], pixelAreaSize);
  adoptHeader();
  return true;
}

bool Image::loadBmp(ByteString&& bytes) {
  const std::optional<Layout> layout = layoutOf(bytes);
  if (!layout || layout->coreHeader ||
      layout->pixelsAt != bmp::kHeadersSize + 4 * layout->colourEntries) {
    return loadBmp(static_cast<const ByteString&>(bytes));
  }
  clear();
  block_.swap(bytes);
  adoptHeader();
  return true;
}

ByteString Image::takeStorage() {
  ByteString storage;
  storage.swap(block_);
  clear();
  return storage;
}

ByteString Image::exportBmp() const {
  if (empty()) return {};
  // A loaded picture may carry bytes beyond its last row; they are not part of it.
  const std::uint32_t fileSize = readU32(&block_[kFileSizeAt]);
  return ByteString(block_.begin(), block_.begin() + fileSize);
}

// An empty image has bitCount_ 0, so this also keeps the pixel methods off an empty block.
bool Image::hasPixelAccess() const { return bitCount_ == 24 || bitCount_ == 32; }

std::size_t Image::pixelOffset(std::int32_t x, std::int32_t y) const {
  const std::uint64_t row = static_cast<std::uint64_t>(height_ - 1 - y);
  return bmp::kHeadersSize + 4 * colourCount_ + row * stride_ +
         static_cast<std::uint64_t>(x) * (bitCount_ / 8);
}

Colour Image::getPixel(std::int32_t x, std::int32_t y) const {
  if (!hasPixelAccess() || x < 0 || x >= width_ || y < 0 || y >= height_) return 0;
  const std::uint8_t* pixel = &block_[pixelOffset(x, y)];
  // Pixels are stored blue, green, red, while colourOf takes red first.
  return colourOf(pixel[2], pixel[1], pixel[0]);
}

bool Image::isOneColour() const {
  if (bitCount_ != 24) {
    const Colour first = getPixel(0, 0);
    for (std::int32_t y = 0; y < height_; ++y) {
      for (std::int32_t x = 0; x < width_; ++x) {
        if (getPixel(x, y) != first) return false;
      }
    }
    return true;
  }
  // Each row's pixel bytes, its padding left out, against a row of the first
  // pixel: a whole picture's worth of getPixel calls is what F4 would pay for
  // a picture whose top is one colour down to the board.
  const std::size_t rowBytes = 3 * static_cast<std::size_t>(width_);
  const std::uint8_t* first = &block_[pixelOffset(0, 0)];
  ByteString pattern(rowBytes);
  for (std::size_t at = 0; at < rowBytes; at += 3) std::memcpy(&pattern[at], first, 3);
  for (std::int32_t y = 0; y < height_; ++y) {
    if (std::memcmp(&block_[pixelOffset(0, y)], pattern.data(), rowBytes) != 0) return false;
  }
  return true;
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
