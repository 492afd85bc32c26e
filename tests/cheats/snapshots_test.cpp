/*
 * Exercises the testers' snapshots of the save: taking, evicting, restoring, importing, comparing
 * and exchanging them with a server, both through CheatsManager and through the buttons of its
 * panel. Launch starts the manager with snapshots off, and SwitchOn goes on to enter the code that
 * turns them on. The history is cached in the manager's state and also stored in a file, so tests
 * drop the cache or open the stored history anew to see what would survive a restart. Server tests
 * go through a local DevServer, with AwaitReply delivering the answers.
 */
#include <random>

#include "cheats/cheats_manager.h"
#include "cheats/methods/cheat_definitions.h"
#include "cheats/snapshots/snap_comparison.h"
#include "devserver/dev_server.h"
#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/data/record_json.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "framework/save/save_manager.h"
#include "framework/time/n_time_manager.h"
#include "framework/web/http_request_core.h"
#include "narrative/inventory/inventories_record.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/engine_test.h"

namespace {

using namespace ReroRarededed::Cheats;
using testing::ElementsAre;

constexpr const char* kUploadPath = "/api/survey/public/AddSnapshot";

void SetShells(int count) { SaveManager::SetPersistentVariable("Currency", "Currency_0_Shells", count); }

// Gives the names in the order of the history, which the tests compare exactly.
std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const SharedSnapShot& record : CheatsManager::GetAllSnapShots()) names.push_back(record->name);
  return names;
}

class SnapshotsTest : public EngineTest {
 protected:
  // The code is only configured here, not entered, so a test that stops at Launch sees an ordinary
  // start. The interval of 5 is what the timer test counts by.
  void Launch() {
    Settings::Set("cheats.snapshotCode", "snap");
    Settings::Set("cheats.qaHost", server.Url());
    Node& hub = Spawn(R"({Vesk: {cheatsManager: Cheats}, HttpRequestCore: {},
                          children: {Cheats: {CheatsManager: {timeToSnapshotDefault: 5, idGame: 4}}}})");
    // The hub's own start would want the other services too.
    hub.Components().front()->SetEnabled(false);
    manager = CheatsManager::Instance();
    manager->Init();
  }
  // Takes "Snapshot-0-0".
  void SwitchOn() {
    Launch();
    // Counting a use of the configured code is what turns snapshots on.
    manager->AddCheatUses("snap");
  }
  SharedSnapShot Take() { return CheatsManager::MakeSnapshot(TypeSH::demand); }

  void OpenPanel() {
    panel =
        Spawn("{extends: UI/Canvas, children: {Page: {extends: Cheats/_Snapshots, active: true}}}").Child(0);
  }
  void Click(const std::string& path) { panel->FindChild(path)->Get<Button>()->Click(); }
  std::string Text(const std::string& path) { return panel->FindChild(path)->Get<Label>()->Text(); }
  Node& Rows() { return *panel->FindChild("SnapshotList/Viewport/Content"); }
  void Tick(int row, bool on = true) {
    Rows().Child(row).FindChild("Line/Selected")->Get<Toggle>()->SetOn(on);
  }
  bool Shows(const std::string& path) { return panel->FindChild(path)->IsActiveInTree(); }
  // Waiting alone changes nothing in the game: Poll hands the replies over, and the frames let the
  // panel catch up.
  void AwaitReply() {
    Http::WaitForReplies(10);
    Http::Poll();
    Frames(2);
  }

  DevServer server;
  Handle<CheatsManager> manager;
  Handle<Node> panel;
};

TEST_F(SnapshotsTest, CheatsTakeTheirArgumentsOnlyWhenTheyFit) {
  const CheatMethodInfo info = CheatMethodInvoker::GetAllCheatMethods().back();
  // The call goes to JSON and back before it is invoked, so the arguments must keep both their
  // values and their types as text.
  const auto sent =
      FromJson<CheatMethodInvokeInfo>(ToJson(CheatMethodInvoker::GetInvokeInfo(info, {7, "x"})));
  ExpectError("AAA with parameters int: 7, string: x");
  CheatMethodInvoker::Invoke(*sent);
  // No arguments, the right two in the wrong order, and one too many: each must be refused before
  // the method runs.
  for (const std::vector<CheatValue>& wrong : {std::vector<CheatValue>{}, {"x", 7}, {7, "x", true}})
    EXPECT_THROW(CheatMethodInvoker::Invoke(CheatMethodInvoker::GetInvokeInfo(info, wrong)),
                 std::invalid_argument);
  // A GUID in the other case names nothing.
  CheatMethodInvoker::Invoke({info.ClassGUID(), "8416ba85-7998-49ed-a2a2-c4d50a981f28", {}});

  // One value of each kind, chosen to catch a loss in the text form: a space, a negative number,
  // fractions, and a time with odd ticks below the second.
  const std::vector<CheatValue> values{"a b", true, 0.25f, -3, 1.5, DateTime(2026, 1, 5).AddTicks(1234567)};
  EXPECT_TRUE(CheatMethodInvokeInfo("", "", values).GetArgumentObjects() == values);
  EXPECT_THROW(ParseCheatValue("System.Boolean", "1"), std::invalid_argument);
}

TEST_F(SnapshotsTest, DiaryCheatsDateWhatTheyUnlock) {
  const auto& entry =
      InventoriesRecord::GetInventoryDictionary(eInventoryType::Diary)->InventoryObjects().back();
  const auto date = [&] {
    return SaveManager::GetPersistentVariable<DateTime>("Diary", entry.VariableCompositeName() + "_Dates");
  };
  ZukiholmCheats::UnlockAllEntries();
  // Unlocking everything spreads the dates: an entry with id 3 is dated three days from now,
  // whereas unlocking it alone dates it now. The exact matches rely on the game's clock standing
  // still between the calls.
  EXPECT_EQ(date(), NTimeManager::CurrentTime().AddDays(entry.Id()));
  ZukiholmCheats::DeleteAllEntries();
  EXPECT_FALSE(entry.IsUnlocked());
  // Deleting must clear the date as well as the unlocking, or a stale date would stay behind in
  // the save.
  EXPECT_EQ(date(), DateTime::Min());
  ZukiholmCheats::UnlockEntry(entry.Id());
  EXPECT_TRUE(entry.IsUnlocked());
  EXPECT_EQ(date(), NTimeManager::CurrentTime());
}

TEST_F(SnapshotsTest, LeftoversGoAtAnOrdinaryStart) {
  Files::WriteData("SnapShots/a.txt", "[]");
  Files::WriteData("SHDB.txt", "{}");
  // No use of the snapshot code is on record, so this start removes both the folder's files and
  // the history.
  Launch();
  EXPECT_FALSE(Files::HasData("SnapShots/a.txt") || Files::HasData("SHDB.txt"));
}

TEST_F(SnapshotsTest, SaveFilesPutInTheImportFolderBecomeStarredSnapshotsAtTheNextStart) {
  SwitchOn();
  const SharedSnapShot taken = Take();
  const std::optional<std::string> takenSave = taken->GetJSON();
  // Changes the save after the snapshot was taken. Without that the import and the snapshot would
  // hold the same text, and an overwrite could not be noticed; the ASSERT_NE guards this.
  SetShells(42);
  SaveManager::Serialize();
  const std::string save = SaveManager::MakeBackup();
  ASSERT_NE(save, takenSave);
  Files::WriteData("SnapShotsToAdd/Before the storm.txt", save);
  // Bears the file name of an existing snapshot, to provoke a clash.
  Files::WriteData("SnapShotsToAdd/" + taken->file + ".txt", save);
  // As at the next start.
  CheatsManager::State().SHDB.reset();
  manager->Init();

  // The import lands behind the existing records and uses up no number, so the snapshot that the
  // start itself takes is still Snapshot-0-2.
  EXPECT_THAT(Names(), ElementsAre("Snapshot-0-0", "Snapshot-0-1", "Before the storm", "Snapshot-0-2"));
  // Opened anew, so these values come from the stored history and not from the manager's copy.
  const SnapShot imported = *SnapShotDB::Open().snapShot.at(2);
  EXPECT_EQ(imported.type, TypeSH::backup);
  EXPECT_TRUE(imported.important);
  EXPECT_EQ(imported.author, "manual backup");
  EXPECT_EQ(imported.os, "???");
  EXPECT_EQ(imported.idServer, -1);
  EXPECT_TRUE(imported.prevFile.empty());
  EXPECT_EQ(imported.description, "backup " + imported.Timestamp().ToString());
  EXPECT_EQ(imported.GetJSON(), save);
  EXPECT_FALSE(Files::HasData("SnapShotsToAdd/Before the storm.txt"));
  // One that would overwrite a snapshot's save waits where it is.
  EXPECT_TRUE(Files::HasData("SnapShotsToAdd/" + taken->file + ".txt"));
  EXPECT_EQ(CheatsManager::GetAllSnapShots().at(1)->GetJSON(), takenSave);
}

TEST_F(SnapshotsTest, UnreadableCountsDeleteNothingEvenOnceTheyAreReplaced) {
  Files::WriteData("SnapShots/a.txt", "[]");
  // Cut short on purpose. Whether the snapshot code was ever used cannot be told from this, so the
  // start must not treat it as unused.
  Preferences::SetString("CEMS", "{\"snap\":");
  ExpectError("cannot be read");
  Launch();
  // These uses replace the broken text with a readable count that lacks "snap". To the second Init
  // that looks like an ordinary start, yet the files must still be kept.
  manager->AddCheatUses("abc");
  manager->AddCheatUses("abc");
  EXPECT_EQ(Preferences::GetString("CEMS"), R"({"abc":2})");
  manager->Init();
  EXPECT_TRUE(Files::HasData("SnapShots/a.txt"));
}

TEST_F(SnapshotsTest, TheTimerEvictsTheOldestAndRestsWhileThePanelShows) {
  CheatsManager::SetMaxSnapShots(2);
  SwitchOn();
  manager->AddCheatUses("snap");
  const SharedSnapShot first = CheatsManager::GetAllSnapShots().front();
  // The timer fires at 5 and at 10, giving Snapshot-0-1 and 0-2, and the limit of two pushes out
  // 0-0. Had entering the code a second time taken another snapshot, the numbers would be one
  // higher.
  Wait(11);
  EXPECT_THAT(Names(), ElementsAre("Snapshot-0-1", "Snapshot-0-2"));
  // Eviction removes the save file too, so the old record has nothing left to read.
  EXPECT_FALSE(first->GetJSON());
  OpenPanel();
  // Longer than one interval, so a timer that kept running behind the panel would have added a
  // snapshot.
  Wait(6);
  EXPECT_EQ(Names().back(), "Snapshot-0-2");
  panel->SetActive(false);
  Wait(5);
  EXPECT_EQ(Names().back(), "Snapshot-0-3");
}

TEST_F(SnapshotsTest, RemovalClosesTheChainAndIsStored) {
  SwitchOn();
  const SharedSnapShot middle = Take();
  Take();
  // Of three records in a row the middle one goes, so its two neighbours must now name each other
  // as next and previous.
  CheatsManager::RemoveSnapshot(middle);
  const auto stored = SnapShotDB::Open().snapShot;
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_NE(stored[0]->file, stored[1]->file);
  EXPECT_EQ(stored[0]->nextFile, stored[1]->file);
  EXPECT_EQ(stored[1]->prevFile, stored[0]->file);
  EXPECT_EQ(stored[1]->Timestamp(), NTimeManager::CurrentTime());
}

TEST_F(SnapshotsTest, AFullHistoryKeepsBothEndsOfAJourney) {
  CheatsManager::SetMaxSnapShots(1);
  AllowError("Nothing to delete!!");
  SwitchOn();
  const SharedSnapShot past = CheatsManager::GetAllSnapShots().front();
  SetShells(77);
  // Restoring first keeps the current save, with its 77 shells, as "Present", then puts the old
  // save in place and quits. The limit of one must evict neither of them here, or there would be
  // no way back or nothing to restore.
  manager->RestoreSnapshot(past);
  EXPECT_TRUE(Application::IsQuitting());
  EXPECT_EQ(SaveManager::MakeBackup(), past->GetJSON());

  const SharedSnapShot branched = Take();
  EXPECT_EQ(branched->branch, 1);
  // The snapshot it came from made room for it.
  EXPECT_TRUE(branched->prevFile.empty());
  Take();
  const SharedSnapShot present = CheatsManager::GetAllSnapShots().front();
  ASSERT_EQ(present->name, "Present");
  const std::optional<std::string> save = present->GetJSON();

  // Going back to the present ends the journey: the 77 shells return and the file that held them
  // is no longer needed.
  manager->RestoreSnapshot(present->file);
  EXPECT_EQ(SaveManager::GetPersistentVariable<int>("Currency", "Currency_0_Shells"), 77);
  EXPECT_FALSE(present->GetJSON());
  Restart();
  // After the restart the stored save is still the present's, so neither quitting nor starting has
  // written the old one over it.
  EXPECT_EQ(Preferences::GetString("CollectionN"), save);
  for (const char* key : {"SnapShotDateTime", "SnapShotRealTime", "SnapShotOriginal", "SnapShotRestores"})
    EXPECT_FALSE(Preferences::HasKey(key)) << key;
}

TEST_F(SnapshotsTest, ABranchKeepsToTheLimitOnceTheSnapshotItWasOpenedFromIsEvicted) {
  AllowError("Nothing to delete!!");
  SwitchOn();
  const SharedSnapShot opened = CheatsManager::GetAllSnapShots().front();
  Take();
  manager->RestoreSnapshot(opened);
  const SharedSnapShot branched = Take();
  EXPECT_EQ(branched->branch, 1);
  EXPECT_EQ(branched->prevFile, opened->file);

  // The limit drops below what the history already holds, so from here each new snapshot has to
  // push out another for the count to stand still.
  CheatsManager::SetMaxSnapShots(2);
  const int count = CheatsManager::GetSnapshotsCount();
  for (int taken = 0; taken < 6; ++taken) {
    Take();
    EXPECT_EQ(CheatsManager::GetSnapshotsCount(), count) << taken;
  }
  // A record may lose its predecessor to eviction, but then its link must be emptied; a name that
  // leads to no record would break the chain.
  for (const SharedSnapShot& record : CheatsManager::GetAllSnapShots())
    EXPECT_TRUE(record->prevFile.empty() || SnapShotDB::Open().FindFile(record->prevFile)) << record->name;
}

TEST_F(SnapshotsTest, ALostPresentIsReplacedAtTheNextRestore) {
  SwitchOn();
  const SharedSnapShot past = CheatsManager::GetAllSnapShots().front();
  manager->RestoreSnapshot(past);
  // Right after a restore the newest record is the "Present", and this takes it away while the old
  // save is still open.
  CheatsManager::RemoveSnapshot(CheatsManager::GetAllSnapShots().back());
  SetShells(55);
  manager->RestoreSnapshot(past);

  // The preference holds the file name of the present to return to. The second restore had to make
  // a new one from the 55 shells, and the key must lead to that.
  manager->RestoreSnapshot(Preferences::GetString("SnapShotOriginal"));
  EXPECT_EQ(SaveManager::GetPersistentVariable<int>("Currency", "Currency_0_Shells"), 55);
  EXPECT_FALSE(Preferences::HasKey("SnapShotDateTime"));
}

TEST_F(SnapshotsTest, AMissingOrDamagedFileIsNeverRestored) {
  SwitchOn();
  // Declarators are initialised from left to right, so `missing` is Snapshot-0-1 and `damaged` is
  // Snapshot-0-2.
  const SharedSnapShot missing = Take(), damaged = Take();
  Files::DeleteData(missing->Path());
  Files::WriteData(damaged->Path(), R"([{"value":"1)");
  ExpectError("no readable save");
  manager->RestoreSnapshot(missing);
  manager->RestoreSnapshot(damaged);
  EXPECT_FALSE(Application::IsQuitting());
  // A record whose file is gone is dropped from the history, while one whose file is damaged
  // stays. No "Present" appears either, so both restores were refused before anything was set
  // aside.
  EXPECT_THAT(Names(), ElementsAre("Snapshot-0-0", "Snapshot-0-2"));
}

// The history cut short, of another shape or overwritten, and backups likewise: each is told of, the history
// starts again, no backup is taken in, and the game's own save is untouched.
TEST_F(SnapshotsTest, DamagedSnapshotFilesAreToldOfAndCostNothingElse) {
  SwitchOn();
  Take();
  SetShells(42);
  SaveManager::Serialize();
  const std::string history = *Files::ReadData("SHDB.txt"), save = SaveManager::MakeBackup();
  const std::string damaged[] = {history.substr(0, history.size() / 2),
                                 R"({"snapShot":{"file":7}})",
                                 "\x93q\xfa{\x01\"",
                                 R"([{"value":"1)",
                                 "[7]",
                                 ""};
  // Each text serves both as the history and as a backup to import. The cache is dropped every
  // round, or Init would go on with the history in memory and not read the damaged file.
  for (const std::string& text : damaged) {
    Files::WriteData("SHDB.txt", text);
    Files::WriteData("SnapShotsToAdd/Broken.txt", text);
    CheatsManager::State().SHDB.reset();
    manager->Init();
    EXPECT_THAT(Names(), testing::Not(testing::Contains("Broken"))) << text;
    EXPECT_TRUE(Files::HasData("SnapShotsToAdd/Broken.txt"));
    EXPECT_EQ(SaveManager::MakeBackup(), save);
  }
  ExpectError("The snapshot history cannot be read");
  ExpectError("SnapShotsToAdd/Broken.txt holds no readable save, and is not imported");
}

// Seeded cuts and bit flips of a real history and a real save: whatever reads is taken in, and a comparison
// with either still gives an answer; nothing else changes.
TEST_F(SnapshotsTest, AFuzzedHistoryOrBackupCostsNothingElse) {
  SwitchOn();
  Take();
  SetShells(42);
  SaveManager::Serialize();
  const std::string history = *Files::ReadData("SHDB.txt"), save = SaveManager::MakeBackup();
  AllowError("cannot be read");
  AllowError("holds no readable save");
  // A fixed seed makes a failing round come back the same on each run; adding a draw to the lambda
  // shifts all later ones.
  std::mt19937 random(14);
  const auto fuzz = [&](std::string text) {
    // Needs a text that is not empty. About half the rounds cut it at `at`, which may leave
    // nothing, and the rest flip one bit there: flipping bit 2 turns an a (0x61) into an e (0x65).
    const size_t at = random() % text.size();
    if (random() % 2)
      text.resize(at);
    else
      text[at] = static_cast<char>(text[at] ^ (1 << (random() % 8)));
    return text;
  };
  for (int round = 0; round < 40; ++round) {
    Files::WriteData("SHDB.txt", fuzz(history));
    const std::string backup = fuzz(save);
    Files::WriteData("SnapShotsToAdd/Fuzzed.txt", backup);
    CheatsManager::State().SHDB.reset();
    manager->Init();
    // Taken in only when it reads whole.
    EXPECT_EQ(std::ranges::count(Names(), "Fuzzed"), SnapShot::IsReadableSave(backup) ? 1 : 0) << backup;
    // An imported record goes again, so that the next round counts from none.
    for (const SharedSnapShot& record : CheatsManager::GetAllSnapShots())
      if (record->name == "Fuzzed") CheatsManager::RemoveSnapshot(record);
    Files::DeleteData("SnapShotsToAdd/Fuzzed.txt");
    // Compared both ways round, since a damaged save may stand on either side.
    EXPECT_NO_THROW(ComparisonJson(CompareSaves(backup, save)));
    EXPECT_NO_THROW(ComparisonJson(CompareSaves(save, backup)));
    EXPECT_EQ(SaveManager::MakeBackup(), save);
  }
}

TEST_F(SnapshotsTest, ComparisonReportsWhatTheSecondSaveChanged) {
  const VariableBase& shells = *SaveManager::FindVariable("Currency/Currency_0_Shells");
  const std::string id = shells.IdVariable().ToString();
  // Builds a save that holds just this one variable, so each comparison can report one difference
  // at most.
  const auto save = [&](const std::string& value) {
    return R"([{"value":")" + value + R"(","IdVariable":")" + id + "\"}]";
  };
  EXPECT_EQ(ComparisonJson(CompareSaves(save("5"), save("6"))),
            R"([{"collection":"Currency","variables":[{"idVar":")" + id +
                R"(","name":"Currency_0_Shells","val1":"5","val2":"6","overValue":null,"included":true}],)"
                R"("GroupIncluded":true}])");
  // A variable absent from the first save counts as having its default value, so it is reported
  // only if the second differs from that default. One absent from the second is not reported at
  // all, as the last line shows.
  EXPECT_EQ(CompareSaves("[]", save("6")).at(0).variables.at(0).val1, shells.DefaultValue());
  EXPECT_TRUE(CompareSaves("[]", save(shells.DefaultValue())).empty());
  EXPECT_EQ(ComparisonJson(CompareSaves(save("5"), "[]")), "[]");
}

TEST_F(SnapshotsTest, WithSnapshotsOffThePanelDoesNothing) {
  Launch();
  OpenPanel();
  Click("Top/SnapshotNow");
  panel->FindChild("UploadButtons/ServerId")->Get<TextField>()->SetText("1");
  Click("UploadButtons/Download");
  EXPECT_EQ(Text("Top/Total"), "Snapshots: 0");
  // No message either: the id in the field would start a download if snapshots were on.
  EXPECT_FALSE(Shows("Warning"));
}

TEST_F(SnapshotsTest, ButtonsFollowTheSelectionAndARebuildEmptiesIt) {
  SwitchOn();
  Take();
  Take();
  OpenPanel();
  Tick(0);
  // Comparing needs exactly two ticked rows, and restoring is not offered for two, so the third
  // tick hides Compare again.
  Tick(1);
  EXPECT_TRUE(Shows("ElementButtons/Compare"));
  EXPECT_FALSE(Shows("ElementButtons/Restore"));
  Tick(2);
  EXPECT_FALSE(Shows("ElementButtons/Compare"));

  panel->FindChild("Types/Timed")->Get<Toggle>()->SetOn(false);
  Click("Search/Sort");
  // Hiding the timed kind leaves the two snapshots taken on demand, now with the newest on top.
  EXPECT_EQ(Rows().ChildCount(), 2);
  Tick(0);
  Click("ElementButtons/Delete");
  // Row 0 was Snapshot-0-2, and it alone is gone. Had any of the three earlier ticks outlived the
  // rebuild, Delete would have taken more.
  EXPECT_THAT(Names(), ElementsAre("Snapshot-0-0", "Snapshot-0-1"));
}

TEST_F(SnapshotsTest, AnUploadEndsInAMessageAndKeepsItsIdWithoutThePanel) {
  SwitchOn();
  OpenPanel();
  Tick(0);
  // Without a host the upload fails, and this attempt never reaches the server.
  Settings::Set("cheats.qaHost", "");
  Click("ElementButtons/Upload");
  AwaitReply();
  EXPECT_EQ(Text("Warning/Box/Message"), "Failed to upload snapshot");

  Settings::Set("cheats.qaHost", server.Url());
  Click("ElementButtons/Upload");
  // The panel goes while the request is under way, so storing the id must not depend on it.
  panel->Destroy();
  AwaitReply();
  const SharedSnapShot stored = SnapShotDB::Open().snapShot.at(0);
  EXPECT_EQ(stored->idServer, 1);
  EXPECT_TRUE(stored->important);

  bool updated = false;
  CheatsManager::State().OnUpdateSetSuccess.Add([&] { updated = true; });
  // The record now carries the server's id, so this second upload is an update and reports through
  // its own event.
  manager->UploadSnapshot(stored);
  AwaitReply();
  EXPECT_TRUE(updated);
  // The first request that arrived came from a record without an id, so the field must be absent,
  // not sent with a placeholder.
  EXPECT_FALSE(server.RequestsTo(kUploadPath).at(0).fields.contains("idSnapshot"));
}

// Neither a missing sender nor a server that cannot be reached leaves the tester waiting without a button.
TEST_F(SnapshotsTest, AnExchangeThatCannotBeMadeEndsInItsFailure) {
  SwitchOn();
  OpenPanel();
  panel->FindChild("UploadButtons/ServerId")->Get<TextField>()->SetText("3");
  World::Find<Quenlow::Http::HttpRequestCore>()->Destroy();
  Frames();
  Click("UploadButtons/Download");
  // Checked without waiting for a reply: with no sender none will come, so the failure has to be
  // shown at once.
  EXPECT_EQ(Text("Warning/Box/Message"), "Failed to download snapshot");
  Tick(0);
  Click("ElementButtons/Upload");
  EXPECT_EQ(Text("Warning/Box/Message"), "Failed to upload snapshot");
  Tick(0, false);

  Spawn("HttpRequestCore: {}");
  Settings::Set("cheats.qaHost", "http://127.0.0.1:1");
  Click("UploadButtons/Download");
  // With a sender back the request does start, so progress is shown first and only the failed
  // exchange replaces it.
  EXPECT_EQ(Text("Warning/Box/Message"), "Downloading...");
  AwaitReply();
  EXPECT_EQ(Text("Warning/Box/Message"), "Failed to download snapshot");
}

TEST_F(SnapshotsTest, ADeviceThatTheServerKnowsCountsAsRegistered) {
  Launch();
  // The first round registers the device and the second meets a server that already knows it.
  // Deleting the key makes the game forget in between, and both rounds must end in 1.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Preferences::DeleteKey("dUIToServer");
    CheatsManager::SubscribeMe();
    AwaitReply();
    EXPECT_EQ(Preferences::GetInt("dUIToServer"), 1);
  }
}

TEST_F(SnapshotsTest, ADamagedReplyFromTheServerIsToldOfAndRegistersNothing) {
  Launch();
  // Cut short, of other kinds, random bytes.
  const std::string damaged[] = {R"({"success":1,"mess)", R"({"success":"yes","message":[1]})",
                                 "\x93q\xfa{\x01\"", "<html>busy</html>"};
  for (const std::string& text : damaged) {
    server.Override("/api/survey/cheats/AddDevice", {text, 200, "application/json"});
    CheatsManager::SubscribeMe();
    AwaitReply();
    EXPECT_FALSE(Preferences::HasKey("dUIToServer")) << text;
  }
  // One error for each of the four replies, so none was swallowed.
  EXPECT_EQ(ErrorsHolding("the testers' server"), std::ssize(damaged));
  AllowError("the testers' server");
}

}  // namespace
