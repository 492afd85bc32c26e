/*
 * Stages the jungle expedition one step at a time until the jungle is unlocked. When a load
 * starts, the saved step and the gear counts select a single activity, which replaces whatever the
 * scene was asked to show. When the load ends, the same choice is made again to hide the HUD and
 * point the camera at that activity. OnSceneLoadEnd relies on the unlock value that
 * OnSceneLoadStart read.
 */
#include "world/story/jungle_unlock_scene_object.h"

#include "engine/data/describe.h"
#include "framework/save/persistent_variable.h"
#include "game/hud/menu_controller.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/scenes/n_scene_controller.h"
#include "services/camera/camera_drag.h"
#include "services/hub/vesk.h"
#include "world/story/story_state.h"

namespace {
const PersistentVariable<int> kStep("GhostActivities", "GhostActivities_35_JungleUnlockSteps");
const PersistentVariable<int> kUnlocked("GhostActivities", "GhostActivities_36_JungleUnlocked");

void HideHud() {
  const auto hud = MenuController::instance();
  // There may be no menu controller, and then there is nothing to hide.
  if (!hud) return;
  hud->HideMapButton();
  hud->ToggleMenu(false);
  hud->ToggleCurrency(false);
  hud->TooglePins(false);
}
}  // namespace

REGISTER_TYPE(JungleUnlockSceneObject);

void JungleUnlockSceneObject::Describe(Type<JungleUnlockSceneObject>& type) {
  using Self = JungleUnlockSceneObject;
  type.Base<NSceneObjectBase>();
  // The quoted names are separate from the member names, so a member can be renamed without
  // touching its key.
  type.Field("zukiMud", &Self::zukiMudActivity).Names("activity id");
  type.Field("zukiBoots", &Self::zukiBootsActivity).Names("activity id");
  type.Field("zukiDrown", &Self::zukiDrownActivity).Names("activity id");
  type.Field("zukiKayak", &Self::zukiKayakActivity).Names("activity id");
  type.Field("zukiSlide", &Self::zukiSlideActivity).Names("activity id");
  type.Field("zukiSwing", &Self::zukiSwingActivity).Names("activity id");
  type.Field("zukiMosco", &Self::zukiMoscoActivity).Names("activity id");
  type.Field("zukiSpray", &Self::zukiSprayActivity).Names("activity id");
}

ForcedActivities JungleUnlockSceneObject::OnSceneLoadStart(ForcedActivities overwrittenActivities) {
  ReadProgress();
  unlockedJungle = kUnlocked.Value();
  if (unlockedJungle == 1) return overwrittenActivities;

  std::vector<int> forced;
  if (const auto id = StepActivity()) forced.push_back(*id);
  // Outside steps 1 to 4 this is empty, and the activities passed in are dropped all the same.
  return forced;
}

void JungleUnlockSceneObject::OnSceneLoadEnd(NSceneController& controller, const ForcedActivities&) {
  ReadProgress();
  const auto id = StepActivity();
  if (unlockedJungle == 1 || !id) return;

  HideHud();
  // The activity may not have been generated. The camera then stays as it is, though the HUD is
  // already hidden.
  if (auto* activity = controller.GetGeneratedActivityControllerById(*id)) {
    // Lifted before the focus, or the bounds could stop the camera short of an activity near the
    // edge.
    Vesk::CameraDrag()->SetRestrictPositionInsideBounds(false);
    Vesk::CameraDrag()->Focus(*activity, false);
  }
}

void JungleUnlockSceneObject::ReadProgress() {
  boots = StoryState::ItemCount("Items_83_Boots");
  kayak = StoryState::ItemCount("Items_84_Kayak2");
  gloves = StoryState::ItemCount("Items_85_Gloves");
  spray = StoryState::ItemCount("Items_86_BugsSpray");
  jungleUnlockSteps = kStep.Value();
}

// Each step has one activity for a player who has its item and one for a player who lacks it. At
// step 2, a kayak count of 0 gives zukiDrownActivity and a count of 1 gives zukiKayakActivity.
// Items that belong to other steps play no part.
std::optional<int> JungleUnlockSceneObject::StepActivity() const {
  switch (jungleUnlockSteps) {
    case 1:
      return boots != 0 ? zukiBootsActivity : zukiMudActivity;
    case 2:
      return kayak != 0 ? zukiKayakActivity : zukiDrownActivity;
    case 3:
      return gloves != 0 ? zukiSwingActivity : zukiSlideActivity;
    case 4:
      return spray != 0 ? zukiSprayActivity : zukiMoscoActivity;
    default:
      return std::nullopt;
  }
}
