#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace pairlink::e2e {

inline constexpr const char* kReportTextName = "pairlink-report.txt";
inline constexpr const char* kReportPictureName = "pairlink-report.bmp";

// Runs `program` with `arguments` in `folder`, with `environment` when given:
// its exit code, or STILL_ACTIVE when it has not ended within twice the time
// a program may take to start (then it is ended).
DWORD runInFolder(const std::string& program, const std::string& arguments,
                  const std::string& folder, char* environment = nullptr);

std::string fileBytes(const std::string& path);

// The report's lines, when it is UTF-8 with a byte-order mark and CR LF line
// ends throughout.
std::vector<std::string> reportLines(const std::string& path);

// The value of the line whose key is `key`; "<missing>" without one.
std::string valueOf(const std::vector<std::string>& lines, const std::string& key);

// A folder for one test's report, empty, removed with what it holds at the end.
class ReportFolder {
 public:
  explicit ReportFolder(std::string path) : path_(std::move(path)) { clear(); }
  ~ReportFolder() { clear(); }
  ReportFolder(const ReportFolder&) = delete;
  ReportFolder& operator=(const ReportFolder&) = delete;
  std::string file(const char* name) const { return path_ + "\\" + name; }

 private:
  void clear() const {
    DeleteFileA(file(kReportTextName).c_str());
    DeleteFileA(file(kReportPictureName).c_str());
  }
  std::string path_;
};

}  // namespace pairlink::e2e
