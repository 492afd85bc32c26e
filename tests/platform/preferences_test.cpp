/*
 * Checks that preferences survive restarts, damaged files, a full disk and a killed process.
 * Preferences are changed in memory and written by a background thread. Tests set that off through
 * Poll and a clock moved by hand, or through the explicit commit calls, and ReachesDisk then reads
 * the stored file itself to see what has arrived. Restart ends the run and opens the same folder
 * again, so values read after it have been to the disk and back.
 */
#include "platform/preferences.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/fresh_run.h"
#include "platform/log.h"
#include "platform/picture.h"
#include "platform/preference_file.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class StoredPreferences : public FreshRun {
 protected:
  StoredPreferences() { Restart(); }
  // The run has to end here, while the folder still exists. Members are destroyed before the base
  // class, so the call in FreshRun's destructor would come too late.
  ~StoredPreferences() override { EndRunState(); }

  void Restart() {
    EndRunState();
    Preferences::Open(folder.Path());
  }

  // Polls on both sides of the step, so that a commit due now and one due after that time both get
  // their turn. The clock is moved and not waited for; zero seconds simply polls.
  static void RunFor(double seconds) {
    Preferences::Poll();
    Clock::Advance(seconds);
    Preferences::Poll();
  }

  // Whether the background thread has put this value of "count" on disk, given that long to do it.
  bool ReachesDisk(int count, std::chrono::milliseconds patience = 20s) {
    // Each look comes after a pause of 5 ms, so even a patience of 1 ms gives exactly one look.
    for (auto waited = 0ms; waited < patience; waited += 5ms) {
      std::this_thread::sleep_for(5ms);
      if (PreferenceFile(folder.Path()).Load()["count"] == PreferenceValue(count)) return true;
    }
    return false;
  }

  TemporaryFolder folder;
  std::filesystem::path file = folder.Path() / "preferences.db";
};

TEST_F(StoredPreferences, KeepEachKindAndEachDeletionAcrossARestart) {
  // Five bytes, as ñ takes two. The quote would end an SQL text and the zero byte a C string, so
  // both must be passed on with care.
  const std::string awkward("ñ'\0;", 5);
  Preferences::SetInt("old", 1);
  // Puts "old" on disk first, so that DeleteAll has to remove it there and not just in memory.
  Restart();
  Preferences::DeleteAll();
  Preferences::SetInt("int", -7);
  Preferences::SetFloat("float", 3);
  Preferences::SetString("digits", "12");
  Preferences::SetString("empty", "");
  Preferences::SetString("text", awkward);
  Restart();
  EXPECT_THAT(Preferences::Keys(), ElementsAre("digits", "empty", "float", "int", "text"));
  // The filter is a prefix: "text" has an e as well but is not listed.
  EXPECT_THAT(Preferences::Keys("e"), ElementsAre("empty"));
  EXPECT_THAT(Preferences::Keys("tex"), ElementsAre("text"));
  EXPECT_EQ(Preferences::GetInt("int"), -7);
  EXPECT_EQ(Preferences::GetFloat("float"), 3);
  // Text that looks like a number stays text, so the fallback comes back.
  EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
  // An empty text is a value of its own and not a missing one.
  EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
  EXPECT_EQ(Preferences::GetString("text"), awkward);
}

TEST_F(StoredPreferences, CommitAtMostOnceASecondAndNotWhileHeld) {
  Preferences::SetInt("count", 1);
  Preferences::Flush();
  RunFor(0);
  EXPECT_TRUE(ReachesDisk(1));

  Preferences::SetInt("count", 2);
  Preferences::Flush();
  // 0.9 seconds after the last commit is too soon; the next step brings it to 1.1, and the change
  // goes out.
  RunFor(0.9);
  EXPECT_FALSE(ReachesDisk(2, 50ms));
  RunFor(0.2);
  EXPECT_TRUE(ReachesDisk(2));

  CommitHold hold = Preferences::HoldCommits();
  Preferences::SetInt("count", 3);
  RunFor(5);
  EXPECT_FALSE(ReachesDisk(3, 50ms));
  hold.Release();
  // No more time is needed, as the second ran out long ago under the hold.
  RunFor(0);
  EXPECT_TRUE(ReachesDisk(3));

  hold = Preferences::HoldCommits();
  Preferences::SetInt("count", 4);
  // Goes past the hold and has finished when it returns, so a single look at the disk is enough.
  EXPECT_TRUE(Preferences::CommitNow());
  EXPECT_TRUE(ReachesDisk(4, 1ms));
}

// Leaving the game sends its changes at once, and a disk that is busy then does not hold up the caller: if
// the call waited, the lock below would still stand when the writer gave up.
TEST_F(StoredPreferences, CommitSoonGoesPastAHoldWithoutWaitingForTheDisk) {
  Preferences::SetInt("count", 4);
  ASSERT_TRUE(Preferences::CommitNow());
  CommitHold hold = Preferences::HoldCommits();
  // The 4 was committed a moment ago, so this change has to get past the limit of one commit a
  // second as well as the hold.
  Preferences::SetInt("count", 5);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // While this lock stands no other connection can write, so the 5 can only land after the COMMIT
  // below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  Preferences::CommitSoon();
  std::this_thread::sleep_for(50ms);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(ReachesDisk(5));
}

// A sound database that holds something else, as another program would leave it.
std::string ForeignDatabase(const std::filesystem::path& folder) {
  sqlite3* database = nullptr;
  const std::filesystem::path path = folder / "foreign.db";
  sqlite3_open(path.c_str(), &database);
  sqlite3_exec(database, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1)",
               nullptr, nullptr, nullptr);
  sqlite3_close(database);
  return *Files::Read(path);
}

TEST_F(StoredPreferences, SetADamagedFileAsideAndUseTheLastGoodStart) {
  Preferences::SetInt("count", 1);
  // Starting with the 1 already on disk gives the store a good start to go back to.
  Restart();
  EndRunState();
  std::string sound = *Files::Read(file);
  // The suffixes count up because a file set aside earlier must not be overwritten. The third row
  // keeps the first 4096 bytes, so the header is sound and only what follows is damaged. The last
  // is a valid database, which only its content gives away.
  const std::pair<std::string, const char*> damages[] = {
      {"not a database at all", ".damaged"},
      {sound.substr(0, sound.size() / 2), ".damaged-2"},
      {sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x'), ".damaged-3"},
      {"", ".damaged-4"},
      {Picture(2, 2).EncodePng(), ".damaged-5"},
      {ForeignDatabase(folder.Path()), ".damaged-6"}};
  int errors = 0;
  Log::SetListener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
  for (const auto& [bytes, suffix] : damages) {
    Files::Write(file, bytes);
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 1) << suffix;
    // Ends the run before the next row replaces the file, so nothing has it open then.
    EndRunState();
  }
  Log::SetListener(nullptr);
  // Compared only after the last row, so a later one that overwrote an earlier file would be
  // noticed.
  for (const auto& [bytes, suffix] : damages) EXPECT_EQ(Files::Read(file.string() + suffix), bytes) << suffix;
  EXPECT_EQ(errors, std::ssize(damages));
}

TEST_F(StoredPreferences, StartAfreshWhenTheCopyIsDamagedToo) {
  EndRunState();
  Files::Write(file, "rubbish");
  // Now there is nothing to go back to. The start must come up empty and still be able to save,
  // which the key read after another restart shows.
  Files::Write(folder.Path() / "preferences.last-good.db", "more rubbish");
  Restart();
  Preferences::SetInt("count", 1);
  Restart();
  EXPECT_THAT(Preferences::Keys(), ElementsAre("count"));
  EXPECT_EQ(Files::Read(file.string() + ".damaged"), "rubbish");
}

TEST_F(StoredPreferences, SurviveAFullDiskAndRetry) {
  Preferences::SetInt("count", 1);
  // The run ends before the fork, as an SQLite connection must not be carried over into a child.
  EndRunState();
  // In a process of its own, since the limit and the expected error are process-wide.
  auto playOnFullDisk = [this] {
    Restart();
    int errors = 0;
    Log::SetListener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // 64 KiB cannot hold the text of 200,000 characters set below.
    rlimit tight{64 * 1024, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    Preferences::SetInt("count", 2);
    Preferences::SetString("big", std::string(200'000, 'x'));
    // Both commits must fail but log one error between them, so a disk that stays full does not
    // fill the log. The 1 still on disk shows that the small change was not written without the
    // big one.
    if (Preferences::CommitNow() || Preferences::CommitNow()) _exit(1);
    if (errors != 1 || !ReachesDisk(1, 1ms)) _exit(2);
    setrlimit(RLIMIT_FSIZE, &roomy);
    // Nothing is changed again: once there is room, an ordinary poll a second later has to retry
    // by itself.
    RunFor(1);
    _exit(ReachesDisk(2) ? 0 : 3);
  };
  EXPECT_EXIT(playOnFullDisk(), testing::ExitedWithCode(0), "Cannot save");
}

// Whatever else stands under a key was not written by the game: it reads as missing, and is told of, once a
// read.
TEST_F(StoredPreferences, ReadDamagedValuesAsMissingAndSaySo) {
  std::vector<std::string> errors;
  Log::SetListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  Preferences::SetString("date", "2030-03-12 14:00:02.0500000");
  const DateTime fine = *Preferences::GetDate("date");
  // Dates cut short, values of other kinds, and texts that do not fit the pattern asked for. The
  // last is a sound date read with the wrong pattern.
  const struct {
    PreferenceValue stored;
    const char* pattern;
  } damaged[] = {
      {"2030-03-", ""},
      {"2030-03-12 14", ""},
      {"", ""},
      {"\x93q\xfa\x01", ""},
      {7, ""},
      {0.5f, ""},
      {"Tuesday, 12 Mar", "dddd, dd MMMM yyyy"},
      {"2030-03-12 14:00:02", "dddd, dd MMMM yyyy"},
  };
  for (const auto& [stored, pattern] : damaged) {
    Preferences::Set("date", stored);
    // Cleared after the value is set, so that only what the read itself logs is counted.
    errors.clear();
    EXPECT_EQ(Preferences::GetDate("date", pattern), std::nullopt) << errors.size();
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("date"))) << pattern;
  }
  Preferences::SetInt("count", 3);
  errors.clear();
  EXPECT_EQ(Preferences::GetString("count", "none"), "none");
  EXPECT_EQ(Preferences::GetFloat("count", 2), 2);
  EXPECT_EQ(Preferences::GetInt("count"), 3);
  // A missing key is no damage, so this read and the next log nothing; the two lines expected come
  // from the reads of the wrong kind.
  EXPECT_EQ(Preferences::GetDate("missing"), std::nullopt);
  EXPECT_EQ(Preferences::GetInt("missing", 4), 4);
  EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("count holds a whole number where text"),
                                  testing::HasSubstr("count holds a whole number where a number")));
  // The pattern has no time of day, so 14:00:02 is lost and the day alone comes back.
  Preferences::SetString("date", fine.ToString("dddd, dd MMMM yyyy"));
  EXPECT_EQ(Preferences::GetDate("date", "dddd, dd MMMM yyyy"), fine.Date());
  Log::SetListener(nullptr);
}

constexpr int kKeysInARound = 40;

// Neighbouring rounds get different letters, so a mixture of two commits shows. With 40 keys a
// round writes 120,000 characters, enough to give the kill something to interrupt.
std::string TextOfRound(int round) { return std::string(3000, 'a' + round % 26); }

// Reports a round only after CommitNow has succeeded, so whatever number the parent reads is on
// disk by then. Counting goes on from the stored round, across attempts.
[[noreturn]] void CommitRoundsForever(int reportPipe) {
  for (int round = Preferences::GetInt("count") + 1;; ++round) {
    Preferences::SetInt("count", round);
    for (int key = 0; key < kKeysInARound; ++key)
      Preferences::SetString(std::to_string(key), TextOfRound(round));
    if (!Preferences::CommitNow() || write(reportPipe, &round, sizeof round) < 0) _exit(1);
  }
}

TEST_F(StoredPreferences, HoldOneWholeCommitAfterSigkill) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    EndRunState();
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Restart();
      CommitRoundsForever(report[1]);
    }
    // Without this the parent would hold a writing end itself, and the loop that empties the pipe
    // would wait for ever.
    close(report[1]);
    int confirmed = 0;
    ASSERT_GT(read(report[0], &confirmed, sizeof confirmed), 0);
    // From 0 to about 7 ms over the attempts, so that the kill strikes at different points of a
    // commit.
    std::this_thread::sleep_for(attempt * 370us);
    kill(child, SIGKILL);
    // The child is gone, so emptying the pipe now leaves the last confirmed round in the variable.
    waitpid(child, nullptr, 0);
    while (read(report[0], &confirmed, sizeof confirmed) > 0) continue;
    close(report[0]);

    Restart();
    int round = Preferences::GetInt("count");
    // The stored round may be newer than the confirmed one, if the kill came between the commit
    // and its report.
    ASSERT_GE(round, confirmed);
    for (int key = 0; key < kKeysInARound; ++key)
      ASSERT_EQ(Preferences::GetString(std::to_string(key)), TextOfRound(round));
  }
  // A commit cut off half way is for the database to undo, and must not be taken for damage.
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
}

}  // namespace
