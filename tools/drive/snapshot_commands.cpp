// What it takes to check the testers' snapshots.

#include "drive/driver.h"
#include "drive/vocabulary.h"
#include "framework/save/save_controller.h"
#include "framework/save/save_manager.h"
#include "framework/save/stored_list.h"
#include "platform/desktop.h"

namespace {

// A script's own memory, which outlasts a restart of the game.
std::string& RememberedSave() {
  static std::string save;
  return save;
}

// With the changes that still wait to be written, and without writing them.
std::string LiveSave() {
  return Quenlow::ReroRarededed::StoredList::Write(SaveManager::SaveScritableFile().UserValuesCollection);
}

Finding SameSave(Driver&, Words) {
  const bool isSame = LiveSave() == RememberedSave() && SaveManager::MakeBackup() == RememberedSave();
  return {isSame, LiveSave() + " after " + RememberedSave()};
}

Finding SameStoredSave(Driver&, Words) {
  const std::string stored = SaveManager::MakeBackup();
  return {stored == RememberedSave(), stored + " after " + RememberedSave()};
}

Finding ClipboardHas(Driver&, Words words) {
  const std::string clipboard = Desktop::Clipboard();
  return {clipboard.find(words[0]) != std::string::npos, clipboard};
}

const DriveCommand kRememberSave("remember save", [](Driver&, Words) { RememberedSave() = LiveSave(); });
const DriveCondition kSameSave("same save", SameSave);
const DriveCondition kSameStoredSave("same stored save", SameStoredSave);
const DriveCondition kClipboardHas("clipboard-has TEXT", ClipboardHas);

}  // namespace
