#include "app/report_files.h"

namespace pairlink {

namespace {

constexpr std::string_view kStalePictureLine =
    "picture file / 截图文件: the pairlink-report.bmp beside this text is from an earlier "
    "report and could not be removed / 旁边的 pairlink-report.bmp 是以前的报告留下的，"
    "无法删除，不属于本报告";

constexpr std::string_view kUnwrittenPictureLine =
    "picture file / 截图文件: the game's picture could not be written / 游戏的截图无法写入";

}  // namespace

ByteString reportTextBytes(const std::vector<std::string>& lines) {
  ByteString bytes{0xEF, 0xBB, 0xBF};
  for (const std::string& line : lines) {
    bytes.insert(bytes.end(), line.begin(), line.end());
    bytes.push_back('\r');
    bytes.push_back('\n');
  }
  return bytes;
}

std::string quotedArgument(std::string_view argument) {
  std::string quoted(1, '"');
  std::size_t backslashes = 0;
  for (std::size_t i = 0; i < argument.size(); ++i) {
    const char c = argument[i];
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') {
      quoted.append(2 * backslashes + 1, '\\');
    } else {
      quoted.append(backslashes, '\\');
    }
    backslashes = 0;
    quoted.push_back(c);
    if (static_cast<unsigned char>(c) >= 0x80 && i + 1 < argument.size()) {
      quoted.push_back(argument[++i]);
    }
  }
  // The closing quote must not be read as escaped.
  quoted.append(2 * backslashes, '\\');
  quoted.push_back('"');
  return quoted;
}

std::string saveReport(Desktop& desktop, const Report& report) {
  // A game folder under Program Files is often not writable without
  // elevation; the temporary folder always is.
  for (const std::string& folder : {std::string(), desktop.temporaryFolder()}) {
    const std::string textPath = folder + std::string(kReportTextName);
    if (!desktop.writeFile(textPath, reportTextBytes(report.lines))) continue;
    // A picture beside the text that this report did not take would be read
    // as its own: one left by an earlier report goes, or the text says so.
    const std::string picturePath = folder + std::string(kReportPictureName);
    const bool pictureSaved =
        !report.capture.empty() && desktop.writeFile(picturePath, report.capture.exportBmp());
    std::vector<std::string> lines = report.lines;
    if (pictureSaved) {
      lines.insert(lines.end(), report.pictureLines.begin(), report.pictureLines.end());
    } else {
      if (!report.capture.empty()) lines.emplace_back(kUnwrittenPictureLine);
      if (!desktop.deleteFile(picturePath)) lines.emplace_back(kStalePictureLine);
    }
    if (lines != report.lines) desktop.writeFile(textPath, reportTextBytes(lines));
    return textPath;
  }
  return {};
}

int runReport(Desktop& desktop, bool open) {
  const std::string path = saveReport(desktop, makeReport(desktop));
  if (path.empty()) return 1;
  if (open) desktop.startSystemProgram("notepad.exe", "notepad.exe " + quotedArgument(path));
  return 0;
}

}  // namespace pairlink
