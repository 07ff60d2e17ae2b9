#include "board/compressed_size.h"

#include "platform/fatal_error.h"

namespace pairlink {

namespace {

// The magic number and the length that precede the stream.
constexpr std::int64_t kHeaderSize = 8;

}  // namespace

std::int64_t compressedSize(const ByteString& bytes) { return CompressedSizer().measure(bytes); }

CompressedSizer::~CompressedSizer() {
  if (ready_) deflateEnd(&stream_);
}

std::int64_t CompressedSizer::measure(const ByteString& bytes) {
  if (bytes.empty()) return kHeaderSize;
  if (!ready_) {
    // zlib's one-call compression at its default level sets the stream up the
    // same way: 15-bit window, memory level 8, default strategy.
    if (deflateInit(&stream_, Z_DEFAULT_COMPRESSION) != Z_OK) {
      fatalError("out of memory for the tile compressor");
    }
    ready_ = true;
  } else {
    deflateReset(&stream_);
  }
  const uLong bound = deflateBound(&stream_, static_cast<uLong>(bytes.size()));
  if (output_.size() < bound) output_.resize(bound);
  stream_.next_in = const_cast<Bytef*>(bytes.data());
  stream_.avail_in = static_cast<uInt>(bytes.size());
  stream_.next_out = output_.data();
  stream_.avail_out = static_cast<uInt>(output_.size());
  if (deflate(&stream_, Z_FINISH) != Z_STREAM_END) {
    fatalError("a tile did not fit its compression bound");
  }
  return kHeaderSize + static_cast<std::int64_t>(stream_.total_out);
}

}  // namespace pairlink
