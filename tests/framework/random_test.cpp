#include "framework/random/vesk_random.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "support/engine_test.h"

using Quenlow::SubtractiveGenerator;
using Quenlow::VeskRandom;
using Block = VeskRandom::Block;

namespace {

constexpr TimeSpan kHour(1, 0, 0);

using RandomStream = EngineTest;

TEST(SubtractiveGenerator, ASeedAlwaysGivesTheSameDraws) {
  const struct {
    int32_t seed, first, hundredth;
  } cases[] = {{0, 1559595546, 147143111},
               {123456789, 1091672793, 62305877},
               {999999998, 1869439397, 1570459330},
               {INT32_MIN, 1559595546, 147143111}};
  for (const auto& expected : cases) {
    SubtractiveGenerator generator(expected.seed);
    EXPECT_EQ(generator.Next(), expected.first);
    for (int i = 2; i < 100; ++i) generator.Next();
    EXPECT_EQ(generator.Next(), expected.hundredth);
  }
}

TEST(RandomStreamOnDisk, ReplaysAfterARestart) {
  const TemporaryFolder data;
  PlatformOptions options{.dataFolder = data.Path(),
                          .headless = true,
                          .virtualStart = DateTime(2030, 3, 10, 10, 17, 42, 500),
                          .seed = 1};
  bool renewed = false;
  std::vector<double> draws;
  {
    const Platform platform(options);
    Block& block = VeskRandom::SetBlock(Block("Activities", kHour, renewed));
    EXPECT_TRUE(renewed);
    EXPECT_THAT(std::to_string(block.Seed()), testing::SizeIs(9));
    for (int i = 0; i < 13; ++i) draws.push_back(VeskRandom::GetBlock("Activities")->Value());
    EXPECT_EQ(
        Preferences::GetString("RandomBlock_Activities"),
        fmt::format(R"({{"seed":{},"lastStep":13,"lastRegenerationDate":"2030-03-10 10:17:42.5000000"}})",
                    block.Seed()));
  }
  options.seed = 2;
  options.virtualStart = DateTime(2030, 3, 10, 10, 50);
  const Platform platform(options);
  EXPECT_EQ(VeskRandom::GetBlock("Activities"), nullptr);
  Block block("Activities", kHour, renewed);
  EXPECT_FALSE(renewed);
  EXPECT_EQ(block.Value(), draws.front());
  EXPECT_EQ(block.LastStep(), 14);
  block.SetSeedStep(12);
  EXPECT_EQ(block.Value(), draws.back());
  EXPECT_EQ(block.LastStep(), 13);
}

TEST_F(RandomStream, IsRenewedWhenItsTimeIsUpOrTheClockWentBack) {
  const auto renews = [](auto period) {
    bool renewed = false;
    const int before = Block::SavedData("Key").Seed();
    const int after = Block("Key", period, renewed).Seed();
    EXPECT_EQ(renewed, before != after);
    return renewed;
  };
  Preferences::SetString("RandomBlock_Key", "{broken");
  EXPECT_TRUE(renews(kHour));
  EXPECT_TRUE(renews(TimeSpan()));
  Clock::Skip(kHour - TimeSpan::FromTicks(1));
  EXPECT_FALSE(renews(kHour));
  EXPECT_FALSE(renews(Clock::Now().AddTicks(1)));
  Clock::Skip(TimeSpan::FromTicks(1));
  EXPECT_TRUE(renews(kHour));
  Clock::Skip(-TimeSpan(0, 0, 1));
  EXPECT_TRUE(renews(kHour));
}

TEST_F(RandomStream, CountsEveryDrawAndStaysReplayableWhenADrawRenewsIt) {
  bool renewed = false;
  Block block("Key", kHour, renewed, true);
  EXPECT_EQ(block.Range(3, 3), 3);
  EXPECT_THROW(block.Range(3, 2), std::out_of_range);
  EXPECT_EQ(block.LastStep(), 2);
  Clock::Skip(kHour);
  const int drawn = block.Next();
  EXPECT_EQ(block.LastStep(), 1);
  block.SetSeedStep(0);
  EXPECT_EQ(block.Next(), drawn);
}

}  // namespace
