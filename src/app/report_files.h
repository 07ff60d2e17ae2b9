#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/report.h"
#include "board/byte_string.h"
#include "platform/desktop.h"

namespace pairlink {

inline constexpr std::string_view kReportTextName = "pairlink-report.txt";
inline constexpr std::string_view kReportPictureName = "pairlink-report.bmp";

// The text as Notepad shows it on any Windows: UTF-8 with a byte-order mark,
// every line ended with CR LF.
ByteString reportTextBytes(const std::vector<std::string>& lines);

// `argument` as one argument of a command line, read back unchanged by the
// C runtime's rules: in quotes, a quote escaped with a backslash, and
// backslashes doubled only where they come before a quote. Bytes of the
// system's code page (GBK) are copied as they are: a trail byte that looks
// like a backslash is not one.
std::string quotedArgument(std::string_view argument);

// Writes the text and, when there is a capture, the picture beside it: in
// the current folder, or in the temporary folder when the text cannot be
// written there. The text ends with what the picture is when it lies beside
// it, and says so when it could not be written. Without a picture of its own
// it deletes one left there by an earlier report; when it cannot, the text
// ends by saying so. Returns the text's path; empty when it could be written
// nowhere.
std::string saveReport(Desktop& desktop, const Report& report);

// pairlink.exe --report: makes and saves the report and, when `open`, shows
// it in Notepad. Returns the program's exit code: 0, or 1 when the report
// could be written nowhere.
int runReport(Desktop& desktop, bool open);

}  // namespace pairlink
