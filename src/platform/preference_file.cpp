/*
 * Reads and writes the preferences as rows of an SQLite database, and recovers them when that file
 * is damaged. Failed SQLite calls become a DatabaseError, whose code lets loading tell damage from
 * a file that is only locked or out of reach. Loading tries the main file, then the copy, and sets
 * the damaged file aside before anything replaces it. Reading and writing each open a connection
 * of their own and close it on the way out, so nothing is left open between calls.
 */
#include "platform/preference_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/start_error.h"

namespace {

namespace fs = std::filesystem;

// Keeps SQLite's result code beside the message. Codes outside MeansDamage, such as a busy
// database, must not lead to the file being replaced.
struct DatabaseError : std::runtime_error {
  explicit DatabaseError(int code) : std::runtime_error(sqlite3_errstr(code)), code(code) {}

  // A missing table or column comes as the general error.
  bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

  int code;
};

// Row and done are normal outcomes of a step, so they pass through for Step to tell apart.
int Check(int code) {
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw DatabaseError(code);
  return code;
}

// Closing it rolls back a transaction left open.
using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Database Connect(const fs::path& file) {
  sqlite3* handle = nullptr;
  int code = sqlite3_open(file.c_str(), &handle);
  // Owned before the check, because SQLite can hand out a handle even when opening fails, and that
  // one must be closed too.
  Database database(handle, sqlite3_close);
  Check(code);
  // Waits up to two seconds for another connection's lock before a call fails as busy.
  sqlite3_busy_timeout(handle, 2000);
  return database;
}

Statement Prepare(const Database& database, const char* sql) {
  sqlite3_stmt* handle = nullptr;
  Check(sqlite3_prepare_v2(database.get(), sql, -1, &handle, nullptr));
  return {handle, sqlite3_finalize};
}

bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

std::string TextAt(const Statement& row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
  // The length comes from SQLite, so text with a zero byte inside is kept whole. It is asked for
  // after the text, since fetching the text may convert the value.
  return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : "";
}

PreferenceValue ValueAt(const Statement& row, int column) {
  switch (sqlite3_column_type(row.get(), column)) {
    case SQLITE_INTEGER:
      // The column can hold 64 bits: a stored 3000000000 comes back as 2147483647 instead of
      // wrapping round.
      return static_cast<int>(std::clamp<int64_t>(sqlite3_column_int64(row.get(), column), INT_MIN, INT_MAX));
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row.get(), column));
    case SQLITE_NULL:
      return NAN;  // What SQLite makes of a float that is not a number.
    default:
      return TextAt(row, column);
  }
}

void Bind(const Statement& statement, int place, int value) {
  Check(sqlite3_bind_int(statement.get(), place, value));
}
void Bind(const Statement& statement, int place, float value) {
  Check(sqlite3_bind_double(statement.get(), place, value));
}
void Bind(const Statement& statement, int place, const std::string& text) {
  // SQLITE_STATIC means SQLite makes no copy, so the text must stay alive and unchanged until the
  // statement has been stepped.
  Check(sqlite3_bind_text64(statement.get(), place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

// None if the file is damaged.
std::optional<PreferenceMap> ReadAll(const fs::path& file) {
  try {
    Database database = Connect(file);
    // The check stops at its first finding; a sound file gives a single row that says ok.
    Statement check = Prepare(database, "PRAGMA integrity_check(1)");
    if (!Step(check) || TextAt(check, 0) != "ok") return std::nullopt;
    PreferenceMap values;
    // An empty file passes the check above but has no such table. That is the general error, so it
    // counts as damage here, and Load tells the two cases apart.
    Statement rows = Prepare(database, "SELECT key, value FROM preferences");
    while (Step(rows)) values.emplace(TextAt(rows, 0), ValueAt(rows, 1));
    return values;
  } catch (const DatabaseError& error) {
    if (error.MeansDamage()) return std::nullopt;
    throw StartError(fmt::format("Cannot read the saved game {}: {}.", file.string(), error.what()));
  }
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder)
    : file(folder / "preferences.db"), copy(folder / "preferences.last-good.db") {}

PreferenceMap PreferenceFile::Load() const {
  if (!fs::exists(file)) return {};
  if (std::optional<PreferenceMap> values = ReadAll(file)) return std::move(*values);

  // Read before the damaged file is touched: if the copy cannot be read for a reason other than
  // damage, this throws and leaves everything in place.
  std::optional<PreferenceMap> lastGood = fs::exists(copy) ? ReadAll(copy) : std::nullopt;
  // A crash during the very first commit leaves an empty file, and nothing was lost.
  if (!lastGood && fs::is_empty(file)) return {};

  fs::path aside = SetAside();
  if (lastGood) {
    std::optional<std::string> bytes = Files::Read(copy);
    if (!bytes || !Files::Write(file, *bytes)) {
      throw StartError(fmt::format("Cannot restore the damaged saved game {}.", file.string()));
    }
  } else {
    fs::remove(file);
  }
  Log::Error("The saved game was damaged and is kept as {}; {}.", aside.string(),
             lastGood ? "using the copy from the last good start" : "starting afresh");
  return lastGood.value_or(PreferenceMap());
}

// The file is copied, not moved: were it missing after a crash here, the next start would be a new game.
fs::path PreferenceFile::SetAside() const {
  fs::path aside = file.string() + ".damaged";
  // The first damaged file gets .damaged, the next .damaged-2, then .damaged-3, so an earlier one
  // is not overwritten.
  for (int number = 2; fs::exists(aside); ++number)
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  fs::copy_file(file, aside);
  fs::path journal = file.string() + "-journal";
  // A journal left beside the main file could be rolled back into the restored database, so it
  // goes along with the file it belongs to.
  if (fs::exists(journal)) fs::rename(journal, aside.string() + "-journal");
  return aside;
}

void PreferenceFile::KeepCopy() const {
  std::optional<std::string> bytes = Files::Read(file);
  // An empty file holds no preferences, and must not replace a copy that does.
  if (!bytes || bytes->empty()) return;
  if (!Files::Write(copy, *bytes)) Log::Warning("Cannot keep a copy of the saved game as {}.", copy.string());
}

void PreferenceFile::Write(const PreferenceChanges& changes) const {
  Database database = Connect(file);
  // Takes the write lock at the start, so a busy database fails here and not halfway through the
  // changes.
  Step(Prepare(database, "BEGIN IMMEDIATE"));
  // The value column has no type, so SQLite keeps the one that was bound: 2.0 comes back as a
  // float, not as a whole number.
  Step(Prepare(database, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)"));
  Statement store = Prepare(database, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
  Statement erase = Prepare(database, "DELETE FROM preferences WHERE key = ?");
  for (const auto& [key, value] : changes) {
    const Statement& statement = value ? store : erase;
    Bind(statement, 1, key);
    if (value) std::visit([&](const auto& content) { Bind(statement, 2, content); }, *value);
    Step(statement);
    // A statement that has been stepped refuses new bindings until it is reset.
    sqlite3_reset(statement.get());
  }
  Step(Prepare(database, "COMMIT"));
}
