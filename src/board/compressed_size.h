#pragma once

#include <zlib.h>

#include <cstdint>

#include "board/byte_string.h"

namespace pairlink {

// The length of the compressed form of `bytes`: an 8-byte header (a magic
// number and the length) and the zlib stream at the default level. An empty
// string has no stream: 8. Only the length is used, to tell how plain a
// picture is.
std::int64_t compressedSize(const ByteString& bytes);

// Measures many strings with one zlib stream, reset in between, which gives the
// same lengths as compressedSize without setting a compressor up each time.
// The stream is made on the first measure.
class CompressedSizer {
 public:
  CompressedSizer() = default;
  ~CompressedSizer();
  CompressedSizer(const CompressedSizer&) = delete;
  CompressedSizer& operator=(const CompressedSizer&) = delete;

  std::int64_t measure(const ByteString& bytes);

 private:
  z_stream stream_{};
  bool ready_ = false;
  ByteString output_;
};

}  // namespace pairlink
