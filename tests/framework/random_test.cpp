/*
 * Checks that random streams can be replayed: the bare generator against fixed draws, and
 * VeskRandom::Block against what it stored in Preferences. A block keeps its seed, its count of
 * draws and the time of its last renewal under a key of its own, and a later block with that key
 * takes them up until the period is over. The tests move the virtual clock to reach that point.
 */
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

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
    // Skips draws 2 to 99, so the next one is the hundredth.
    for (int i = 2; i < 100; ++i) generator.Next();
    EXPECT_EQ(generator.Next(), expected.hundredth);
  }
}

// The first run is a process of its own, so that nothing but the disk can carry the stream over.
TEST(RandomStreamOnDisk, ReplaysAfterARestart) {
  const TemporaryFolder data;
  PlatformOptions options{.dataFolder = data.Path(),
                          .headless = true,
                          .virtualStart = DateTime(2030, 3, 10, 10, 17, 42, 500),
                          .seed = 1};
  std::array<double, 13> draws{};
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t firstRun = fork();
  if (firstRun == 0) {
    bool renewed = false;
    {
      // The braces end the platform's life before _exit, which runs no destructors.
      const Platform platform(options);
      VeskRandom::SetBlock(Block("Activities", kHour, renewed));
      for (double& draw : draws) draw = VeskRandom::GetBlock("Activities")->Value();
    }
    const bool sent = write(pipeEnds[1], draws.data(), sizeof(draws)) == sizeof(draws);
    _exit(renewed && sent ? 0 : 1);
  }
  close(pipeEnds[1]);
  int status = 1;
  // If waitpid fails, status stays 1, which does not read as a normal exit, so the assertion below
  // fails.
  waitpid(firstRun, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(read(pipeEnds[0], draws.data(), sizeof(draws)), static_cast<ssize_t>(sizeof(draws)));
  close(pipeEnds[0]);

  options.seed = 2;
  options.virtualStart = DateTime(2030, 3, 10, 10, 50);
  const Platform platform(options);
  const Block::SavedData stored("Activities");
  EXPECT_THAT(std::to_string(stored.Seed()), testing::SizeIs(9));
  EXPECT_EQ(Preferences::GetString("RandomBlock_Activities"),
            fmt::format(R"({{"seed":{},"lastStep":13,"lastRegenerationDate":"2030-03-10 10:17:42.5000000"}})",
                        stored.Seed()));
  bool renewed = true;
  Block block("Activities", kHour, renewed);
  EXPECT_FALSE(renewed);
  EXPECT_EQ(block.Seed(), stored.Seed());
  // A block made from stored data replays from the first draw, while its count goes on from 13 to
  // 14. SetSeedStep moves both: after step 12 comes the thirteenth draw.
  EXPECT_EQ(block.Value(), draws.front());
  EXPECT_EQ(block.LastStep(), 14);
  block.SetSeedStep(12);
  EXPECT_EQ(block.Value(), draws.back());
  EXPECT_EQ(block.LastStep(), 13);
}

TEST_F(RandomStream, IsRenewedWhenItsTimeIsUpOrTheClockWentBack) {
  const auto renews = [](auto period) {
    bool renewed = false;
    // Must be read before the block is made, since a renewal replaces the stored seed.
    const int before = Block::SavedData("Key").Seed();
    const int after = Block("Key", period, renewed).Seed();
    EXPECT_EQ(renewed, before != after);
    return renewed;
  };
  Preferences::SetString("RandomBlock_Key", "{broken");
  ExpectError("RandomBlock_Key cannot be read");
  EXPECT_TRUE(renews(kHour));
  EXPECT_TRUE(renews(TimeSpan()));
  // One tick short of the hour keeps the stream and the full hour renews it. A period may also be
  // a DateTime, the moment at which the stream runs out.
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
  // The refused range still uses up a draw, hence the count of 2.
  EXPECT_THROW(block.Range(3, 2), std::out_of_range);
  EXPECT_EQ(block.LastStep(), 2);
  Clock::Skip(kHour);
  // The hour is up, so this call renews the stream first and its draw is number 1 of the new seed.
  const int drawn = block.Next();
  EXPECT_EQ(block.LastStep(), 1);
  block.SetSeedStep(0);
  EXPECT_EQ(block.Next(), drawn);
}

}  // namespace
