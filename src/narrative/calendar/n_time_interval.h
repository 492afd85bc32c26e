#pragma once

#include "engine/data/json.h"
#include "framework/time/day_periods.h"
#include "platform/date_time.h"
#include "utility/ranges.h"

class Reader;

namespace Quenlow::NarrativeEngine {

// One unbroken run of the day's blocks, both ends included.
class NTimeIntervalElement {
 public:
  explicit NTimeIntervalElement(Vadu_Framework::IntRange executionRange) : executionRange(executionRange) {}

  Vadu_Framework::IntRange ExecutionRange() const { return executionRange; }
  bool HasBlockInRange(int blockIndex) const { return executionRange.InRange(blockIndex); }
  std::vector<int> GetBlocks() const;
  // The periods that it touches, worked out once and afresh.
  const std::vector<eDayPeriods>& BelogPeriods() const;
  std::vector<eDayPeriods> GetBelongPeriods() const;
  // "Sunrise, Day: 3 (5-8)"
  std::string ToString() const;

 private:
  Vadu_Framework::IntRange executionRange;
  // Left for first use, as the day's configuration may still be loading while this is read.
  mutable std::optional<std::vector<eDayPeriods>> belongPeriods;
};

// The blocks of the day, normally hours, in which something may happen. Without any it never holds. Authored
// as 7, 6-12, 22-2, a list of those, or `never`.
class NTimeInterval {
 public:
  NTimeInterval() = default;
  explicit NTimeInterval(std::vector<NTimeIntervalElement> intervals) : intervals(std::move(intervals)) {}
  void ReadFrom(const Json& json, Reader& reader);

  const std::vector<NTimeIntervalElement>& Intervals() const { return intervals; }
  bool TimeInRange(DateTime time) const;
  bool BlockInRange(int blockIndex) const;
  std::vector<int> GetAllBlocks() const;
  void SetBlockState(int blockIndex, bool state);

 private:
  std::vector<NTimeIntervalElement> intervals;
};

}  // namespace Quenlow::NarrativeEngine

using Quenlow::NarrativeEngine::NTimeInterval;
