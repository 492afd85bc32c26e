/*
 * Lets a lone shell be tapped once: its collider is switched on 0.6 seconds after the first frame,
 * and the first tap pays one shell and plays the tap animation.
 */
#include <utility>

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/input/pointer_event.h"
#include "engine/physics/collider.h"
#include "world/tutorial/opening_step.h"

// A single shell, which can be picked up once it has landed.
class OneShellTutorial : public Component, public PointerClickHandler {
 public:
  static void Describe(Type<OneShellTutorial>& type) { type.Field("anim", &OneShellTutorial::anim); }

  void OnFirstFrame() override {
    After(0.6f, {this, [this] { GetNode().Get<CircleCollider>()->SetEnabled(true); }});
  }

  void OnPointerClick(PointerEvent&) override {
    // The exchange sets the flag and returns its old value, so a second tap leaves before paying
    // again.
    if (std::exchange(touched, true)) return;
    CollectOneShell(GetNode());
    anim->Trigger("Tap");
  }

 private:
  Handle<Animator> anim;
  bool touched = false;
};
REGISTER_TYPE(OneShellTutorial);
