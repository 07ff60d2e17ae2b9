/*
 * Turns the presses read from a log into intervals, sums those up as a median and a worst
 * deviation, and prints finished figures to stdout.
 */
#include "figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pairlink::e2e {

double medianOf(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  // An even count takes the mean of the two middle values: 1, 2, 4, 10 gives 3.
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::vector<double> pairIntervalsMs(const std::vector<PressLine>& presses) {
  std::vector<double> intervals;
  // Even indices are first presses. The bound i + 1 leaves out a last pair that lacks its second
  // press: five presses give one interval, six give two.
  for (std::size_t i = 2; i + 1 < presses.size(); i += 2) {
    intervals.push_back(static_cast<double>(presses[i].microseconds - presses[i - 2].microseconds) /
                        1000.0);
  }
  return intervals;
}

std::string intervalFigure(const std::vector<double>& intervalsMs, double periodMs) {
  double worst = 0;
  // Early and late intervals count alike. The percentages below divide by periodMs, so it must not
  // be zero.
  for (const double interval : intervalsMs) worst = std::max(worst, std::abs(interval - periodMs));
  const double median = medianOf(intervalsMs);
  char text[200];
  std::snprintf(text, sizeof text,
                "median %.1f ms (%+.1f %%), worst deviation %.1f ms (%.1f %%) over %zu intervals",
                median, (median - periodMs) * 100 / periodMs, worst, worst * 100 / periodMs,
                intervalsMs.size());
  return text;
}

void reportFigure(const std::string& name, const std::string& value) {
  std::printf("figure: %s: %s\n", name.c_str(), value.c_str());
  std::fflush(stdout);
}

}  // namespace pairlink::e2e
