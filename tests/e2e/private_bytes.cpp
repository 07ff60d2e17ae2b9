/*
 * Splits a Wine process's private memory into parts by looking at each page from two sides. The
 * Linux side gives the address ranges that hold anonymous pages and one flag word per page; the
 * Windows side gives the committed regions found by walking the address space. Both use the same
 * addresses, so a private page is looked up among the Windows regions first and is sorted by its
 * Linux mapping's path only when no region holds it. The sums become one line of text, and a
 * failed read on the Linux side yields no result rather than a partial sum.
 */
#include "private_bytes.h"

// psapi.h needs the types of windows.h first.
#include <psapi.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace pairlink::e2e {

namespace {

// Both the step from page to page and the index into pagemap, so it has to equal the page size
// Linux uses there.
constexpr std::uint64_t kPageSize = 4096;
// A pagemap entry's flags: the page is in memory, or swapped out; and it
// maps a file or is shared, which no private page does.
constexpr std::uint64_t kPresent = 1ULL << 63;
constexpr std::uint64_t kSwapped = 1ULL << 62;
constexpr std::uint64_t kFileOrShared = 1ULL << 61;
// Windows allocations of at least this size are listed one by one.
constexpr std::uint64_t kListedAllocation = 256 * 1024;
constexpr std::size_t kMostListed = 8;

// A Linux mapping that holds anonymous pages, with the file it maps if any.
struct Mapping {
  std::uint64_t from = 0;
  std::uint64_t to = 0;
  std::string path;
};

// A mapping's header line comes before its detail lines, so `mapping` keeps the latest header
// until the "Anonymous:" line decides whether it is stored. Mappings with 0 kB are dropped, which
// spares reading their page entries.
std::vector<Mapping> mappingsWithAnonymousPages(const std::string& smapsPath) {
  std::vector<Mapping> mappings;
  std::ifstream smaps(smapsPath);
  Mapping mapping;
  for (std::string line; std::getline(smaps, line);) {
    std::istringstream fields(line);
    std::string first;
    fields >> first;
    if (first == "Anonymous:") {
      std::uint64_t kilobytes = 0;
      fields >> kilobytes;
      if (kilobytes > 0) mappings.push_back(mapping);
    } else if (first.find('-') != std::string::npos && first.back() != ':') {
      // A mapping's first line: range, permissions, offset, device, inode, path.
      std::string skip;
      for (int i = 0; i < 4; ++i) fields >> skip;
      // On a header without a path the stream is already at its end and getline leaves the string
      // untouched; without this the previous mapping's path would stay.
      mapping.path.clear();
      std::getline(fields >> std::ws, mapping.path);
      const std::size_t dash = first.find('-');
      mapping.from = std::strtoull(first.substr(0, dash).c_str(), nullptr, 16);
      mapping.to = std::strtoull(first.substr(dash + 1).c_str(), nullptr, 16);
    }
  }
  return mappings;
}

// The pagemap entries of the pages from `from` to `to`; empty when unread.
std::vector<std::uint64_t> pageEntries(HANDLE pagemap, std::uint64_t from, std::uint64_t to) {
  std::vector<std::uint64_t> entries((to - from) / kPageSize);
  LARGE_INTEGER at{};
  // Pagemap holds one 8-byte entry per page, indexed by address: for `from` 0x10000 that is page
  // 16, byte 128.
  at.QuadPart = static_cast<LONGLONG>(from / kPageSize * sizeof(std::uint64_t));
  DWORD read = 0;
  const auto bytes = static_cast<DWORD>(entries.size() * sizeof(std::uint64_t));
  // A short read counts as a failure too, since the entries left at zero would pass for absent
  // pages.
  if (!SetFilePointerEx(pagemap, at, nullptr, FILE_BEGIN) ||
      !ReadFile(pagemap, entries.data(), bytes, &read, nullptr) || read != bytes) {
    return {};
  }
  return entries;
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The process's committed memory as Windows tells it, region by region.
class WindowsMemory {
 public:
  // Walks upwards from address 0 until the query fails past the last region, so regions_ ends up
  // sorted, as regionOf's binary search needs.
  explicit WindowsMemory(HANDLE process) {
    std::uint64_t address = 0;
    MEMORY_BASIC_INFORMATION region{};
    while (VirtualQueryEx(process, reinterpret_cast<void*>(address), &region, sizeof region) ==
           sizeof region) {
      const auto base = reinterpret_cast<std::uint64_t>(region.BaseAddress);
      const auto allocation = reinterpret_cast<std::uint64_t>(region.AllocationBase);
      if (region.State == MEM_COMMIT) {
        regions_.push_back({base, base + region.RegionSize, allocation, region.Type});
        // Keyed by the allocation's base, so that the stack's ordinary pages are recognised along
        // with the guard page.
        if (region.Protect & PAGE_GUARD) stacks_.insert(allocation);
      }
      // Stops when the next address would not be higher, as when the sum wraps around.
      if (base + region.RegionSize <= address) break;
      address = base + region.RegionSize;
    }
  }

  struct Region {
    std::uint64_t from = 0;
    std::uint64_t to = 0;
    std::uint64_t allocation = 0;
    DWORD type = 0;
  };

  // The committed region that holds `address`, if any.
  const Region* regionOf(std::uint64_t address) const {
    // Finds the first region that starts above the address; only the one before it can hold it.
    // With regions 0x10000-0x12000 and 0x20000-0x21000, 0x11000 gives the first, while 0x13000
    // lies in the gap and gives null.
    const auto after =
        std::upper_bound(regions_.begin(), regions_.end(), address,
                         [](std::uint64_t a, const Region& region) { return a < region.from; });
    if (after == regions_.begin()) return nullptr;
    const Region& region = *(after - 1);
    return address < region.to ? &region : nullptr;
  }

  // A thread's stack is the allocation with a guard page below what it uses.
  bool isStack(std::uint64_t allocation) const { return stacks_.count(allocation) != 0; }
  std::size_t stackCount() const { return stacks_.size(); }

 private:
  std::vector<Region> regions_;
  std::set<std::uint64_t> stacks_;
};

std::string megabytes(std::uint64_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return text;
}

}  // namespace

std::optional<std::string> privateBytesByPart(HANDLE process, const std::string& linuxFolder,
                                              const std::string& exeName) {
  const std::vector<Mapping> mappings = mappingsWithAnonymousPages(linuxFolder + "smaps");
  const HANDLE pagemap = CreateFileA((linuxFolder + "pagemap").c_str(), GENERIC_READ,
                                     FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (mappings.empty() || pagemap == INVALID_HANDLE_VALUE) {
    if (pagemap != INVALID_HANDLE_VALUE) CloseHandle(pagemap);
    return std::nullopt;
  }
  const WindowsMemory windows(process);
  std::map<std::uint64_t, std::string> moduleNames;
  // Asked for every image page, so each allocation's name is looked up once and kept. A module's
  // handle is its base address, which is why the allocation can stand in for it.
  const auto isExe = [&](std::uint64_t allocation) {
    auto found = moduleNames.find(allocation);
    if (found == moduleNames.end()) {
      char name[MAX_PATH] = "";
      GetModuleFileNameExA(process, reinterpret_cast<HMODULE>(allocation), name, sizeof name);
      found = moduleNames.emplace(allocation, name).first;
    }
    // The backslash keeps a module whose longer name merely ends in exeName from matching.
    return endsWith(found->second, "\\" + exeName);
  };

  std::uint64_t exe = 0, dlls = 0, stacks = 0, windowsOther = 0;
  std::uint64_t unixLibraries = 0, unixHeap = 0, unixOther = 0;
  std::map<std::uint64_t, std::uint64_t> allocations;
  bool complete = true;
  for (const Mapping& mapping : mappings) {
    const std::vector<std::uint64_t> entries = pageEntries(pagemap, mapping.from, mapping.to);
    // One unreadable mapping voids the whole result.
    complete = complete && !entries.empty();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (!(entries[i] & (kPresent | kSwapped)) || (entries[i] & kFileOrShared)) continue;
      const std::uint64_t page = mapping.from + i * kPageSize;
      // Looked up per page, not per mapping, because one Linux mapping may span several Windows
      // regions.
      const WindowsMemory::Region* region = windows.regionOf(page);
      if (region && region->type == MEM_IMAGE) {
        (isExe(region->allocation) ? exe : dlls) += kPageSize;
      } else if (region && windows.isStack(region->allocation)) {
        stacks += kPageSize;
      } else if (region) {
        windowsOther += kPageSize;
        allocations[region->allocation] += kPageSize;
      } else if (mapping.path == "[heap]") {
        unixHeap += kPageSize;
      } else if (mapping.path.find(".so") != std::string::npos) {
        unixLibraries += kPageSize;
      } else {
        unixOther += kPageSize;
      }
    }
  }
  CloseHandle(pagemap);
  if (!complete) return std::nullopt;

  std::vector<std::uint64_t> listed;
  for (const auto& [allocation, bytes] : allocations) {
    // Compares the private pages counted, not the size reserved: 64 pages of 4096 bytes just reach
    // the limit. The "0.25 MB" in the text below repeats this limit.
    if (bytes >= kListedAllocation) listed.push_back(bytes);
  }
  // Sorting through reverse iterators puts the largest first, so the cut below drops the smallest.
  std::sort(listed.rbegin(), listed.rend());
  if (listed.size() > kMostListed) listed.resize(kMostListed);
  std::string largest;
  for (const std::uint64_t bytes : listed) {
    largest += (largest.empty() ? "" : ", ") + megabytes(bytes);
  }
  const std::uint64_t total =
      exe + dlls + stacks + windowsOther + unixLibraries + unixHeap + unixOther;
  return megabytes(total) + ": " + exeName + "'s image " + megabytes(exe) + ", Windows DLLs " +
         megabytes(dlls) + ", thread stacks " + megabytes(stacks) + " (" +
         std::to_string(windows.stackCount()) + " stacks), Windows heaps and virtual allocations " +
         megabytes(windowsOther) +
         " (those of 0.25 MB or more: " + (largest.empty() ? "none" : largest) +
         "), Unix libraries " + megabytes(unixLibraries) + ", Unix malloc heap " +
         megabytes(unixHeap) + ", Unix side's other allocations " + megabytes(unixOther);
}

}  // namespace pairlink::e2e
