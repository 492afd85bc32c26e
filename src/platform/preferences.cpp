/*
 * Holds the preferences in memory and decides when their changes go to the writer. Setting or
 * deleting a key alters the map and notes the key; Poll, CommitSoon or CommitNow later gathers the
 * noted keys into one set of changes. The store is run state, so its destructor makes the last
 * commit when the run ends. Until Open has made a writer, changes stay in memory and are not
 * noted.
 */
#include "platform/preferences.h"

#include <set>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/preference_writer.h"
#include "platform/run_state.h"

namespace {

constexpr double kCommitSeconds = 1;

struct PreferenceStore {
  ~PreferenceStore() { CommitAndWait(); }

  // A failed commit counts even with no new keys: the writer still has those changes, and an empty
  // submission makes it try them again.
  bool NeedsCommit() const { return writer && (!changedKeys.empty() || writer->HasFailed()); }

  void Submit() {
    PreferenceChanges changes;
    for (const std::string& key : changedKeys) {
      // A key no longer among the values keeps an empty change, which tells the file to delete it.
      auto& change = changes[key];
      if (auto found = values.find(key); found != values.end()) change = found->second;
    }
    writer->Submit(std::move(changes));
    changedKeys.clear();
    waitingSince.reset();
    flushAsked = false;
  }

  bool CommitAndWait() {
    if (!writer) return true;
    // HasFailed speaks of the last finished commit, so one under way must end before NeedsCommit
    // can be trusted to see its failure.
    writer->WaitUntilIdle();
    if (NeedsCommit()) Submit();
    writer->WaitUntilIdle();
    return !writer->HasFailed();
  }

  void MarkChanged(const std::string& key) {
    if (writer) changedKeys.insert(key);
  }

  PreferenceMap values;
  std::set<std::string> changedKeys;
  std::optional<double> waitingSince;
  // Starts one interval in the past, so a flush at time 0 need not wait: 0 - (-1) already reaches
  // the second.
  double lastCommit = -kCommitSeconds;
  bool flushAsked = false;
  // Each CommitHold shares this.
  std::shared_ptr<const void> holdToken = std::make_shared<char>();
  std::unique_ptr<PreferenceWriter> writer;
};

PreferenceStore& Store() { return RunState<PreferenceStore>(); }

constexpr const char* KindName(const PreferenceValue& value) {
  // In the order of PreferenceValue's alternatives, since the index picks the name.
  constexpr const char* kNames[] = {"a whole number", "a number", "text"};
  return kNames[value.index()];
}

// A value of another kind was not written by this game, so it is damage, and is said to be.
template <class T>
const T* Lookup(std::string_view key) {
  auto found = Store().values.find(key);
  if (found == Store().values.end()) return nullptr;
  const T* value = std::get_if<T>(&found->second);
  if (!value)
    Log::Error("The preference {} holds {} where {} was expected, and counts as missing", key,
               KindName(found->second), KindName(PreferenceValue(T{})));
  return value;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
  const int* value = Lookup<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const float* value = Lookup<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Lookup<std::string>(key);
  return value ? *value : std::string(fallback);
}

std::optional<DateTime> Preferences::GetDate(std::string_view key, std::string_view pattern) {
  const std::string* text = HasKey(key) ? Lookup<std::string>(key) : nullptr;
  if (!text) return std::nullopt;
  const auto date = pattern.empty() ? DateTime::Parse(*text) : DateTime::ParseExact(*text, pattern);
  if (!date)
    Log::Error("The preference {} holds \"{}\", which is no date, and counts as missing", key, *text);
  return date;
}

std::optional<PreferenceValue> Preferences::Find(std::string_view key) {
  auto found = Store().values.find(key);
  if (found == Store().values.end()) return std::nullopt;
  return found->second;
}

bool Preferences::HasKey(std::string_view key) { return Store().values.contains(key); }

std::vector<std::string> Preferences::Keys(std::string_view prefix) {
  std::vector<std::string> keys;
  const PreferenceMap& values = Store().values;
  // The map is sorted, so keys with the same prefix stand together and the first without it ends
  // the walk.
  for (auto entry = values.lower_bound(prefix); entry != values.end() && entry->first.starts_with(prefix);
       ++entry)
    keys.push_back(entry->first);
  return keys;
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::Set(std::string_view key, PreferenceValue value) {
  PreferenceStore& store = Store();
  auto [entry, isNew] = store.values.try_emplace(std::string(key));
  // Setting an equal value costs no commit. A float that is not a number never equals itself, so
  // setting one always marks the key.
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  store.MarkChanged(entry->first);
}

void Preferences::DeleteKey(std::string_view key) {
  // Copied first, since the view may point into the very entry that is erased.
  std::string name(key);
  if (Store().values.erase(name) > 0) Store().MarkChanged(name);
}

void Preferences::DeleteAll() {
  // Keys gives copies, so erasing entries does not disturb the loop.
  for (const std::string& key : Keys()) DeleteKey(key);
}

void Preferences::Flush() { Store().flushAsked = Store().NeedsCommit(); }
CommitHold Preferences::HoldCommits() { return CommitHold(Store().holdToken); }
void Preferences::CommitSoon() {
  PreferenceStore& store = Store();
  if (!store.NeedsCommit()) return;
  store.Submit();
  store.lastCommit = Clock::RealSeconds();
}

bool Preferences::CommitNow() { return Store().CommitAndWait(); }

void Preferences::Open(const std::filesystem::path& folder) {
  PreferenceStore& store = Store();
  // The earlier writer finishes and its thread is joined before the new file is read. If loading
  // throws, there is no writer, and later changes stay in memory.
  store.CommitAndWait();
  store.writer.reset();
  PreferenceFile file(folder);
  store.values = file.Load();
  store.writer = std::make_unique<PreferenceWriter>(file);
}

void Preferences::Poll() {
  PreferenceStore& store = Store();
  if (!store.NeedsCommit()) return;
  double now = Clock::RealSeconds();
  if (!store.waitingSince) store.waitingSince = now;
  // Normally the second runs from the first poll that saw a change: seen at 10.0, it is sent from
  // 11.0 on, however many changes follow. After a flush it runs from the last commit: with that at
  // 9.2, it is sent from 10.2 on.
  double since = store.flushAsked ? store.lastCommit : *store.waitingSince;
  // The store itself owns one share of the token; any more belong to living holds.
  bool isHeld = store.holdToken.use_count() > 1;
  if (isHeld || now - since < kCommitSeconds) return;
  store.Submit();
  store.lastCommit = now;
}
