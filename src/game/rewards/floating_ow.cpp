/*
 * Shows the offerwall pin once a load or a diary reveal has ended, and hides it while a reveal
 * runs. Both events go through one rule, ShowUnless, and a static lookup gives other code the pin
 * that woke last.
 */
#include "game/rewards/floating_ow.h"

#include "engine/data/describe.h"
#include "game/hud/menu_controller.h"
#include "game/hud/pin_group.h"
#include "game/manager/zukis_game_manager.h"
#include "game/tutorial/zuki_tutorial_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "platform/run_state.h"

namespace {
struct ThePin {
  Handle<FloatingOW> pin;
};
}  // namespace

REGISTER_TYPE(FloatingOW);

void FloatingOW::Describe(Type<FloatingOW>& type) {
  type.Field("pinGroup", &FloatingOW::pinGroup);
  type.Operation("ShowPin", &FloatingOW::ShowPin).Operation("OpenOfferwall", &FloatingOW::OpenOfferwall);
}

Handle<FloatingOW> FloatingOW::instance() { return RunState<ThePin>().pin; }

void FloatingOW::OnWake() {
  RunState<ThePin>().pin = this;
  // A finished load counts as not busy.
  NSceneManager::OnSceneLoadEnd().Add(this, [this] { ShowUnless(false); });
  ZukisGameManager::OnMomentShows().Add(this, &FloatingOW::ShowUnless);
}

// The tutorial is asked at each event, so its end alone does not bring the pin out.
void FloatingOW::ShowUnless(bool busy) { ShowPin(ZukiTutorialController::Finished() && !busy); }

void FloatingOW::ShowPin(bool value) { ShowPinGroup(*pinGroup, value); }

void FloatingOW::OpenOfferwall() { MenuController::instance()->OpenOfferwall(); }
