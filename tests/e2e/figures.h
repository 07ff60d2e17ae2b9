#pragma once

#include <string>
#include <vector>

#include "sim_log.h"

namespace pairlink::e2e {

double medianOf(std::vector<double> values);

// The time from each pair's first press to the next pair's first press, in
// milliseconds; the presses come two to a pair.
std::vector<double> pairIntervalsMs(const std::vector<PressLine>& presses);

// The median interval and the worst deviation from `periodMs`, as a line.
std::string intervalFigure(const std::vector<double>& intervalsMs, double periodMs);

// Prints a measured figure on a line of its own, for scripts/e2e-figures.
void reportFigure(const std::string& name, const std::string& value);

}  // namespace pairlink::e2e
