/*
 * Turns authored hours into runs of day blocks and tests times against them. ReadFrom fills the
 * intervals, TimeInRange turns a time into a block index, and BlockInRange looks for a run that
 * holds it. SetBlockState flattens the runs to single blocks through GetAllBlocks, changes one and
 * builds the runs anew.
 */
#include "narrative/calendar/n_time_interval.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/reader.h"
#include "framework/time/n_time_manager.h"
#include "framework/time/time_configuration.h"
#include "narrative/calendar/lapses.h"
#include "platform/text_tools.h"

namespace Quenlow::NarrativeEngine {

using Vadu_Framework::IntRange;

std::vector<int> NTimeIntervalElement::GetBlocks() const {
  std::vector<int> blocks;
  for (int block = executionRange.start; block <= executionRange.end; ++block) blocks.push_back(block);
  return blocks;
}

const std::vector<eDayPeriods>& NTimeIntervalElement::BelogPeriods() const {
  // Kept after the first call, so a later change to the day's configuration does not show here;
  // GetBelongPeriods works it out again.
  if (!belongPeriods) belongPeriods = GetBelongPeriods();
  return *belongPeriods;
}

std::vector<eDayPeriods> NTimeIntervalElement::GetBelongPeriods() const {
  std::vector<eDayPeriods> periods;
  for (const int block : GetBlocks()) {
    const eDayPeriods period = NTimeManager::Config().GetPeriobByBlockIndex(block);
    if (std::ranges::count(periods, period) == 0) periods.push_back(period);
  }
  return periods;
}

std::string NTimeIntervalElement::ToString() const {
  std::vector<std::string> names;
  for (const eDayPeriods period : BelogPeriods()) names.push_back(EnumName(period));
  return fmt::format("{}: {} ({}-{})", TextTools::Join(names, ", "), executionRange.Lenght(),
                     executionRange.start, executionRange.end);
}

void NTimeInterval::ReadFrom(const Json& json, Reader& reader) {
  constexpr int kLastHour = 23;
  intervals.clear();
  if (json == "never") return;
  // A lone number or text is iterated as a single element, so 7 and "6-12" need no list around
  // them.
  for (const Json& part : json) {
    const auto span =
        part.is_number_integer() ? std::pair(part.get<int>(), part.get<int>()) : ParseSpan(part);
    if (!span || span->first < 0 || std::max(span->first, span->second) > kLastHour)
      return reader.Problem(part, "expected hours from 0 to 23, such as 7, 6-12 or 22-2, or never");
    const auto [from, to] = *span;
    // A run cannot wrap, so 22-2 becomes the two runs 0-2 and 22-23.
    if (to < from) intervals.emplace_back(IntRange{0, to});
    intervals.emplace_back(IntRange{from, to < from ? kLastHour : to});
  }
}

bool NTimeInterval::TimeInRange(DateTime time) const {
  const TimeConfiguration& day = NTimeManager::Config();
  // In single precision, the last moments of an hour round up into the next.
  const int seconds = static_cast<int>(static_cast<float>(time.TimeOfDay().TotalSeconds()));
  // The remainder catches that rounding at midnight: with 24 blocks of 3600 seconds, 23:59:59.999
  // becomes 86400, block 24, and so block 0.
  return BlockInRange(seconds / day.blockDuration() % day.dayLenght());
}

bool NTimeInterval::BlockInRange(int blockIndex) const {
  return std::ranges::any_of(intervals,
                             [&](const auto& element) { return element.HasBlockInRange(blockIndex); });
}

std::vector<int> NTimeInterval::GetAllBlocks() const {
  std::vector<int> blocks;
  for (const NTimeIntervalElement& element : intervals)
    std::ranges::copy(element.GetBlocks(), std::back_inserter(blocks));
  return blocks;
}

void NTimeInterval::SetBlockState(int blockIndex, bool state) {
  std::vector<int> blocks = GetAllBlocks();
  if (state)
    blocks.push_back(blockIndex);
  else if (const auto found = std::ranges::find(blocks, blockIndex); found != blocks.end())
    blocks.erase(found);
  // The runs below are found by comparing neighbours, and an added block stands at the end until
  // sorted.
  std::ranges::sort(blocks);

  intervals.clear();
  size_t runStart = 0;
  for (size_t i = 0; i < blocks.size(); ++i) {
    // A run goes on while the next block is one higher: 5, 6, 7, 10 gives 5-7 and 10-10.
    if (i + 1 < blocks.size() && blocks[i + 1] == blocks[i] + 1) continue;
    intervals.emplace_back(IntRange{blocks[runStart], blocks[i]});
    runStart = i + 1;
  }
}

}  // namespace Quenlow::NarrativeEngine
