/*
 * Spawns the hub with different neighbours and checks that its tools start once, that its services
 * are found whatever the waking order, and that a changed save reaches the preferences when the
 * player leaves. Tools may start during the spawn or some frames later, so the tests check the
 * count at both moments.
 */
#include "engine/data/describe.h"
#include "framework/save/save_manager.h"
#include "platform/preferences.h"
#include "services/camera/camera_drag.h"
#include "services/hub/vesk.h"
#include "services/hub/vesk_manager.h"
#include "services/popups/popup_navigation_controller.h"
#include "support/engine_test.h"

namespace {

// Counts its starts, so a test can tell a tool that was missed from one that was started twice.
class CountingTool : public VeskToolManager {
 public:
  void Init() override { ++starts; }
  int starts = 0;
};
REGISTER_TYPE(CountingTool);

using HubTest = EngineTest;

TEST_F(HubTest, StartsTheOtherToolsWithoutAPopupNavigator) {
  EXPECT_FALSE(Vesk::PopUp());
  // The missing navigator is reported, but it must not keep the remaining tools from starting.
  ExpectError("Set PopupNavigationController instance");
  Node& hub = Spawn("{Vesk: {cheatsManager: .}, CountingTool: {}}");
  EXPECT_EQ(hub.Get<CountingTool>()->starts, 0);
  Frames(2);
  EXPECT_EQ(hub.Get<CountingTool>()->starts, 1);
}

TEST_F(HubTest, ARegistryBesideTheHubStartsNothingTwice) {
  Node& hub = Spawn(
      "{Vesk: {cheatsManager: ., popUpManager: .}, VeskManager: {}, PopupNavigationController: {}, "
      "CountingTool: {}}");
  const auto* tool = VeskManager::Instance()->GetManager<CountingTool>();
  ASSERT_EQ(tool, hub.Get<CountingTool>());
  // Beside a registry the tool has started by the end of the spawn. The two frames that follow are
  // those in which the hub alone would have started it.
  EXPECT_EQ(tool->starts, 1);
  Frames(2);
  EXPECT_EQ(tool->starts, 1);
}

TEST_F(HubTest, AServiceThatWakesBeforeTheHubStillFindsIt) {
  // The camera is listed ahead of the hub, so its service wakes while no hub has woken yet.
  Node& scene = Spawn(
      "children: {Camera: {Camera: {}, CameraDrag: {}}, Hub: {Vesk: {popUpManager: .}, "
      "PopupNavigationController: {}}}");
  EXPECT_EQ(Vesk::Instance(), scene.FindChild("Hub")->Get<Vesk>());
  EXPECT_EQ(Vesk::CameraDrag().Get(), scene.FindChild("Camera")->Get<Quenlow::Cameras::Drag::CameraDrag>());
}

TEST_F(HubTest, WritesAChangedSaveOnLeavingOnly) {
  using enum InputEvent::Kind;
  Spawn("{Vesk: {popUpManager: .}, PopupNavigationController: {}}");
  const auto stored = [] { return Preferences::GetString(SaveManager::kCollectionPreference); };
  int shells = 7000;
  for (const auto& [leave, comeBack] : {std::pair(Pause, Resume), std::pair(Blur, Focus)}) {
    // Each write uses a new number, so a match cannot come from an older save. The first pass
    // stores 7001 on Pause and must not store 7002 on Resume; the last, 7004, is written by the
    // restart.
    SaveManager::SetPersistentVariable("Currency", "Currency_0_Shells", ++shells);
    Notice(leave);
    EXPECT_THAT(stored(), testing::HasSubstr(std::to_string(shells)));
    SaveManager::SetPersistentVariable("Currency", "Currency_0_Shells", ++shells);
    Notice(comeBack);
    EXPECT_THAT(stored(), testing::Not(testing::HasSubstr(std::to_string(shells))));
  }
  Restart();
  EXPECT_THAT(stored(), testing::HasSubstr(std::to_string(shells)));
}

}  // namespace
