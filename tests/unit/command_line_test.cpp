/*
 * Checks which argument lists ask for the report and whether it is to be opened, comparing the
 * whole CommandLine at once.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace pairlink {
namespace {

TEST(CommandLine, AsksForTheReportOnlyWithReport) {
  struct Case {
    std::vector<std::string> arguments;
    CommandLine read;
  };
  // openReport stays true unless --no-open is given, even where no report is asked for; the order
  // of the two options makes no difference.
  for (const Case& c : {
           Case{{}, {.report = false, .openReport = true}},
           Case{{"--report"}, {.report = true, .openReport = true}},
           Case{{"--report", "--no-open"}, {.report = true, .openReport = false}},
           Case{{"--no-open", "--report"}, {.report = true, .openReport = false}},
           // Unknown words change nothing, as before there were options.
           Case{{"--reports", "report", "/report"}, {.report = false, .openReport = true}},
       }) {
    EXPECT_EQ(readCommandLine(c.arguments), c.read) << ::testing::PrintToString(c.arguments);
  }
}

}  // namespace
}  // namespace pairlink
