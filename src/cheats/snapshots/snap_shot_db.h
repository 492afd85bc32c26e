#pragma once

#include <vector>

#include "cheats/snapshots/snap_shot.h"

namespace ReroRarededed::Cheats {

// The bounded history of snapshots. Each branch is a chain; the first snapshot of a branch links back to the
// one whose restore opened it. Adding leaves the writing of the history file to the caller.
class SnapShotDB {
 public:
  using TypeSH = Cheats::TypeSH;

  // Makes the folders and reads the history file, if there is one.
  static SnapShotDB Open();
  static void DeleteFiles();
  void Save() const;
  // Save files that a tester put into the import folder join as important snapshots, and leave it.
  void ImportBackups();

  // Both make room when the history is full. "Present" is never evicted, nor is the file named by `spared`.
  SharedSnapShot AddSnapshot(std::string_view text, TypeSH type, std::string_view spared = "");
  std::string AddExternalSnapshot(std::string_view text, SharedSnapShot record);

  // Of those that are not important.
  int Count() const;
  bool CheckSpace() const;
  // A record whose file is gone leaves the history.
  bool CheckSnapshotFile(const SharedSnapShot& record);
  // Null when there is none.
  SharedSnapShot ExistServerSnapshot(int id) const;
  SharedSnapShot FindFile(std::string_view file) const;
  // The name for that time, or for the first tick after it that no snapshot has taken.
  std::string UnusedFileName(DateTime time) const;

  void RemoveSnapshot(SharedSnapShot record);
  // Only the start of a chain is ever evicted.
  void RemoveOldSnapshot(std::string_view spared = "");

  // In the order they were added.
  std::vector<SharedSnapShot> snapShot;

 private:
  SharedSnapShot First(const auto& wanted) const;
  void Append(std::string_view text, SharedSnapShot record);
  void Erase(const SharedSnapShot& record);
};

}  // namespace ReroRarededed::Cheats
