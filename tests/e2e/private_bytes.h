#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace pairlink::e2e {

// Under Wine, where a process's private bytes are the anonymous pages of its
// Linux process (the commit charge it reports is their sum): how many of
// them lie in each part of it, page by page from /proc/PID/pagemap. What
// Windows knows as committed memory is told apart by what VirtualQueryEx says
// of it: the executable's image, other images (Windows DLLs), thread stacks
// (an allocation with a guard page) and the rest (heaps and virtual
// allocations, with the largest allocations); what it does not know is Wine's
// Unix side: its libraries, its malloc heap and its other allocations.
// `linuxFolder` is the process's folder under /proc through drive Z:, ending
// in a backslash. Nothing when the pages cannot be read.
std::optional<std::string> privateBytesByPart(HANDLE process, const std::string& linuxFolder,
                                              const std::string& exeName);

}  // namespace pairlink::e2e
