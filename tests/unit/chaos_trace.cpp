/*
 * Formats what the trace prints: simulated times as seconds, and GBK texts as UTF-8.
 */
#include "chaos_trace.h"

#include <iconv.h>

#include <cstdio>

namespace pairlink::chaos {

std::string Trace::timeText(SimTime at) {
  char text[32];
  std::snprintf(text, sizeof text, "%10.3f s", static_cast<double>(at) / simMs(1000));
  return text;
}

std::string Trace::utf8Of(std::string_view gbk) {
  const iconv_t converter = iconv_open("UTF-8", "GBK");
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(gbk);
  std::string in(gbk);
  // One GBK byte never needs more than four bytes of UTF-8, so the output cannot run out of room.
  std::string out(4 * in.size() + 4, '\0');
  char* inAt = in.data();
  std::size_t inLeft = in.size();
  char* outAt = out.data();
  std::size_t outLeft = out.size();
  const std::size_t result = iconv(converter, &inAt, &inLeft, &outAt, &outLeft);
  iconv_close(converter);
  // A text that does not convert is shown as its raw bytes.
  if (result == static_cast<std::size_t>(-1)) return std::string(gbk);
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace pairlink::chaos
