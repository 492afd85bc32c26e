/*
 * Rebuilds the seasonal pins each time a scene has finished loading while the component is
 * enabled. The handler destroys the pins it spawned before, then spawns one for each entry whose
 * preset covers the current time. The list spawnedPins links one load to the next, so other
 * children of the container are left alone.
 */
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "framework/time/n_time_manager.h"
#include "narrative/calendar/n_date_modifier.h"
#include "narrative/scenes/n_scene_manager.h"
#include "narrative/tutorial/tutorial_manager.h"

// A pin, and the dates on which it shows.
struct DateSpecificPin {
  static void Describe(Type<DateSpecificPin>& type) {
    type.Field("pinPrefab", &DateSpecificPin::pinPrefab);
    type.Field("dateModifierPreset", &DateSpecificPin::dateModifierPreset);
  }

  Template<Node> pinPrefab;
  Handle<NDateModifierPreset> dateModifierPreset;
};

// Puts the pins of the season at the front of a container, afresh with each scene, once the tutorial is over.
class DateSpecificPins : public Component {
  using Self = DateSpecificPins;

 public:
  static void Describe(Type<Self>& type) {
    type.Field("pins", &Self::pins).Field("pinsContainer", &Self::pinsContainer);
  }

  void OnEnable() override { NSceneManager::OnSceneLoadEnd().Add(this, &Self::OnSceneLoadEnd); }
  void OnDisable() override { NSceneManager::OnSceneLoadEnd().Remove(this, &Self::OnSceneLoadEnd); }

  void OnSceneLoadEnd(Quenlow::NarrativeEngine::NSceneController&, const ForcedActivities&) {
    if (!TutorialManager::Finished(TutorialKeys::FinishTutorial)) return;
    // A pin may have gone since the last load, so each handle is tested before use.
    for (const Handle<Node>& pin : spawnedPins)
      if (pin) pin->Destroy();
    spawnedPins.clear();

    for (const DateSpecificPin& pin : pins) {
      if (!pin.dateModifierPreset->TimeInRange(NTimeManager::CurrentTime())) continue;
      Node& spawned = Instantiate(*pin.pinPrefab, pinsContainer.Get());
      // Each pin goes in front of the one before, so the list ends up reversed: if A and B are
      // both in range, B comes before A.
      spawned.MoveToFirstSibling();
      spawnedPins.emplace_back(&spawned);
    }
  }

 private:
  std::vector<DateSpecificPin> pins;
  Handle<Node> pinsContainer;
  std::vector<Handle<Node>> spawnedPins;
};

REGISTER_TYPE(DateSpecificPins);
