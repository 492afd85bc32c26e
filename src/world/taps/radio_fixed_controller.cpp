/*
 * Watches for the view being dragged until the radio is in the middle, and moves a saved timer
 * along. OnUpdate tracks whether the button is held, and OnAfterUpdate tests the position and
 * calls SetRadioNoiseTimer. All progress lives in the three persistent variables, so it outlasts
 * this object.
 */
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/save/persistent_variable.h"
#include "framework/time/n_time_manager.h"
#include "game/taps/narrative_interaction_controller.h"
#include "platform/clock.h"

namespace {

const PersistentVariable<DateTime> dateToShowRadioNoise("a4181914-a55e-4ff1-936e-a66b9237d682", "Dates",
                                                        "1044_ShowRadioNoise");
const PersistentVariable<int> kRadioFixed("GhostActivities", "GhostActivities_5_RadioFixed");
const PersistentVariable<int> kRadioNoise("GhostActivities", "GhostActivities_6_RadioNoise");

}  // namespace

// The working radio. Dragging the view across it starts a day's wait, and doing so again after that day makes
// it crackle from the next load on.
class RadioFixedController : public NarrativeInteractionController {
 public:
  static void Describe(Type<RadioFixedController>& type) {
    type.Base<NarrativeInteractionController>();
    type.Operation("SetRadioNoiseTimer", &RadioFixedController::SetRadioNoiseTimer);
  }

  // The first finger counts as the mouse.
  void OnUpdate() override {
    if (Input::WasPressed(MouseButton::Left)) drag = true;
    if (Input::WasReleased(MouseButton::Left)) drag = false;
  }

  void OnAfterUpdate() override {
    // This is true on frame after frame of one drag, so SetRadioNoiseTimer has to bear repeated
    // calls: while the date lies ahead it changes nothing.
    if (drag && IsCentred()) SetRadioNoiseTimer();
  }

  void SetRadioNoiseTimer() {
    // DateTime::Min() means that no wait is running. A drag at 10:00 stores 10:00 of the next day;
    // a drag up to and including that time returns early, and a later one sets the noise flag and
    // clears the fixed flag, unless the noise flag is already set.
    const DateTime due = dateToShowRadioNoise.Value();
    if (due == DateTime::Min()) return dateToShowRadioNoise.SetValue(Clock::Now().AddHours(24));
    if (due >= NTimeManager::CurrentTime() || kRadioNoise.Value() != 0) return;
    kRadioNoise.SetValue(1);
    kRadioFixed.SetValue(0);
    dateToShowRadioNoise.SetValue(DateTime::Min());
  }

 private:
  bool IsCentred() const {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    // Halves the screen and rounds down to a whole pixel, so a width of 1081 gives 540.
    const Vec3 centre = camera->ScreenToWorld(glm::floor(camera->ScreenSize() / 2.0f), camera->nearClip);
    return std::ranges::any_of(
        Physics::CollidersAt({centre.x, GetNode().Position().y}),
        [](const Collider* hit) { return hit->GetNode().Name().find("RadioFixed") != std::string::npos; });
  }

  bool drag = false;
};

REGISTER_TYPE(RadioFixedController);
