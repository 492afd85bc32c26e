/*
 * Ties a snapshot's record to the file that holds its save. The record keeps the bare name; Path
 * puts folder and extension around it, and GetJSON reads from there.
 */
#include "cheats/snapshots/snap_shot.h"

#include <fmt/format.h>

#include "engine/data/describe.h"
#include "framework/save/stored_list.h"
#include "platform/files.h"
#include "platform/text_tools.h"

namespace ReroRarededed::Cheats {

void SnapShot::Describe(Type<SnapShot>& type) {
  type.Field("idServer", &SnapShot::idServer).Field("branch", &SnapShot::branch);
  type.Field("timestamp", &SnapShot::timestamp).Field("file", &SnapShot::file);
  type.Field("type", &SnapShot::type).Field("author", &SnapShot::author);
  type.Field("prevFile", &SnapShot::prevFile).Field("nextFile", &SnapShot::nextFile);
  type.Field("name", &SnapShot::name).Field("description", &SnapShot::description);
  type.Field("important", &SnapShot::important)
      .Field("version", &SnapShot::version)
      .Field("os", &SnapShot::os);
}

std::string SnapShot::FileNameAt(DateTime time) {
  // The seven decimals reach down to a single tick, so UnusedFileName gets a different name by
  // adding one.
  return "Snapshot_" + time.ToString("yyyy-MM-dd'T'HH-mm-ss.fffffff");
}

std::string SnapShot::Path() const { return fmt::format("{}/{}.txt", kFolder, file); }

std::optional<std::string> SnapShot::GetJSON() const { return Files::ReadData(Path()); }

bool SnapShot::IsReadableSave(const std::optional<std::string>& text) {
  // The order counts: a missing text must be ruled out before it is dereferenced, and a blank one
  // never reaches the parser.
  return text && !TextTools::IsBlank(*text) && Quenlow::ReroRarededed::StoredList::Read(*text).isWhole;
}

}  // namespace ReroRarededed::Cheats
