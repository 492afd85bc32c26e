/*
 * Keeps random streams by key, each with its seed, its count of draws and the date of its last
 * renewal in the preferences. Building a block loads that record, renews it if it is due and seeds
 * the generator. Draws then go through Step, which may renew the stream first and saves the new
 * count. Each draw takes one number from the generator, so seed and count are enough for
 * SetSeedStep to find a place in the stream again.
 */
#include "framework/random/vesk_random.h"

#include <map>

#include "engine/data/record_json.h"
#include "framework/time/n_time_manager.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/run_state.h"

namespace Quenlow {
namespace {

using Block = VeskRandom::Block;
using Blocks = std::map<std::string, Block>;

int DrawNineDigitSeed() {
  // Starting from 1 avoids a leading zero, and nine digits still fit in an int.
  int seed = Random::Range(1, 10);
  for (int digit = 1; digit < 9; ++digit) seed = seed * 10 + Random::Range(0, 10);
  return seed;
}

}  // namespace

Block* VeskRandom::GetBlock(const std::string& key) {
  Blocks& blocks = RunState<Blocks>();
  const auto found = blocks.find(key);
  return found == blocks.end() ? nullptr : &found->second;
}

// A block with the same key is overwritten where it stands in the map, so pointers from GetBlock
// stay valid and see the new one.
Block& VeskRandom::SetBlock(Block block) {
  return RunState<Blocks>().insert_or_assign(block.Key(), block).first->second;
}

void Block::SavedData::Describe(Type<SavedData>& type) {
  type.Field("seed", &SavedData::seed).Field("lastStep", &SavedData::lastStep);
  type.Field("lastRegenerationDate", &SavedData::lastRegenerationDate);
}

Block::SavedData::SavedData(std::string streamKey) : key(streamKey) {
  // Describe leaves key out of the record, so this assignment loses it and the next line sets it
  // again.
  if (const auto stored = StoredRecord<SavedData>(Key())) *this = *stored;
  key = std::move(streamKey);
}

void Block::SavedData::Write() const { Preferences::SetString(Key(), ToJson(*this)); }

// A text that does not parse counts as never renewed.
DateTime Block::SavedData::LastRegenerationDate() const {
  return DateTime::Parse(lastRegenerationDate).value_or(DateTime::Min());
}

void Block::SavedData::SetSeed(int value) {
  seed = value;
  Write();
}

void Block::SavedData::SetLastStep(int value) {
  lastStep = value;
  Write();
}

void Block::SavedData::SetLastRegenerationDate(DateTime value) {
  lastRegenerationDate = value.ToString();
  Write();
}

// The period is the time from the last renewal to the date, so that adding it to that renewal
// gives the date itself.
VeskRandom::Block::Block(std::string key, DateTime dateForRegeneration, bool& regenerationDateReached,
                         bool checkForRegenerationEveryStep)
    : Block(
          std::move(key), [=](DateTime last) { return dateForRegeneration - last; }, regenerationDateReached,
          checkForRegenerationEveryStep) {}

VeskRandom::Block::Block(std::string key, TimeSpan timeBetweenRegeneration, bool& regenerationDateReached,
                         bool checkForRegenerationEveryStep)
    : Block(
          std::move(key), [=](DateTime) { return timeBetweenRegeneration; }, regenerationDateReached,
          checkForRegenerationEveryStep) {}

VeskRandom::Block::Block(std::string key, const PeriodFrom& onTimeBetweenRegeneration,
                         bool& regenerationDateReached, bool checkForRegenerationEveryStep)
    : savedData(key), key(std::move(key)) {
  // The function is asked once, with the stored date; Renew does not ask it again.
  Initialize(onTimeBetweenRegeneration(LastRegenerationDate()), regenerationDateReached,
             checkForRegenerationEveryStep);
}

void Block::Initialize(TimeSpan period, bool& regenerationDateReached, bool checkEveryStep) {
  checkForRegenerationEveryStep = checkEveryStep;
  timeBetweenRegeneration = period;
  // The clock is read once, so the flag cannot miss a renewal that falls due just now.
  regenerationDateReached = IsDue();
  if (regenerationDateReached) Renew();
  // Comes after Renew, so that a new seed takes effect at once.
  randomGenerator = SubtractiveGenerator(Seed());
}

TimeSpan Block::LeftTimeForRegeneration() const {
  const DateTime last = LastRegenerationDate();
  const DateTime now = TimeManager::NTimeManager::CurrentTime();
  // A stream that was never renewed, or whose renewal lies in the future because the clock went
  // back, has no time left. With a renewal at 10:00 and a period of one hour, 40 minutes are left
  // at 10:20 and none from 11:00 on.
  if (last == DateTime::Min() || last > now) return {};
  return std::max(last + timeBetweenRegeneration - now, TimeSpan());
}

void Block::CheckForRegeneration() {
  if (IsDue()) Renew();
}

void Block::Renew() {
  SetSeed(DrawNineDigitSeed());
  // The step counts the draws of the present seed, so it starts again with a new one.
  SetLastStep(0);
  SetLastRegenerationDate(TimeManager::NTimeManager::CurrentTime());
}

SubtractiveGenerator& Block::Step() {
  // A draw that renews the stream is the new seed's first, so that the stored state still replays it.
  if (checkForRegenerationEveryStep && IsDue()) {
    Renew();
    randomGenerator = SubtractiveGenerator(Seed());
  }
  SetLastStep(LastStep() + 1);
  return randomGenerator;
}

void Block::SetSeedStep(int step) {
  randomGenerator = SubtractiveGenerator(Seed());
  // Plain Next can replay every kind of draw, since each takes one number. A negative step replays
  // nothing and is saved as 0.
  for (int i = 0; i < step; ++i) randomGenerator.Next();
  SetLastStep(std::max(step, 0));
}

int Block::Next() { return Step().Next(); }
int Block::Next(int maxValue) { return Step().Next(maxValue); }
// The maximum is left out: Range(3, 7) is 3 + Next(4), so 3 to 6. Equal bounds give min.
int Block::Range(int min, int max) { return min + Next(max - min); }
double Block::Value() { return Step().NextDouble(); }

}  // namespace Quenlow
