#include "input/game_process.h"

#include <string>
#include <vector>

#include "texts.h"

namespace pairlink {

namespace {

std::string foldAsciiCase(std::string_view text) {
  std::string folded(text);
  for (std::size_t i = 0; i < folded.size(); ++i) {
    const auto byte = static_cast<unsigned char>(folded[i]);
    if (byte >= 0x80) {
      ++i;  // the trail byte of a double-byte character is not a letter
    } else if (byte >= 'A' && byte <= 'Z') {
      folded[i] = static_cast<char>(byte + ('a' - 'A'));
    }
  }
  return folded;
}

}  // namespace

std::optional<std::uint32_t> lookUpProcessByName(Desktop& desktop, std::string_view name,
                                                 bool caseSensitive) {
  const std::optional<std::vector<ProcessEntry>> snapshot = desktop.processSnapshot();
  if (!snapshot) return std::nullopt;
  const std::string wanted = caseSensitive ? std::string(name) : foldAsciiCase(name);
  for (const ProcessEntry& entry : *snapshot) {
    const std::string candidate = caseSensitive ? entry.exeName : foldAsciiCase(entry.exeName);
    if (candidate == wanted) return entry.processId;
  }
  return 0;
}

std::uint32_t findProcessByName(Desktop& desktop, std::string_view name, bool caseSensitive) {
  return lookUpProcessByName(desktop, name, caseSensitive).value_or(0);
}

ProcessIdentity findGameProcess(Desktop& desktop, Guarded<GameLookup>& lastLookup,
                                std::atomic<WindowHandle>& gameWindow) {
  const WindowHandle window = desktop.findWindowByTitle(texts::kGameWindowTitle);
  const GameLookup last = lastLookup.load();
  // While the window found last still belongs to the process found last, that
  // process runs, under the name it had: the list need not be read again.
  // (The shared game window cannot tell: F4 looks the window up too.)
  if (window != 0 && window == last.window && last.process.id != 0 &&
      desktop.windowProcessId(window) == last.process.id) {
    gameWindow = window;
    return last.process;
  }
  const std::optional<std::uint32_t> found =
      lookUpProcessByName(desktop, texts::kGameExecutableName);
  GameLookup lookup{{}, window};
  lookup.process.id = found ? *found : window != 0 ? desktop.windowProcessId(window) : 0;
  if (lookup.process.id != 0)
    lookup.process.startTime = desktop.processStartTime(lookup.process.id);
  lastLookup.store(lookup);
  gameWindow = window;
  return lookup.process;
}

}  // namespace pairlink
