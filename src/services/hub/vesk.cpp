/*
 * Locates the hub, starts its managers and saves changed progress when the player leaves. The
 * accessors in the header go through Instance, which remembers the hub for the run and searches
 * the world when it has none. Pausing, losing focus and quitting lead to the same SaveIfChanged.
 */
#include "services/hub/vesk.h"

#include "engine/core/world.h"
#include "engine/data/describe.h"
#include "framework/save/save_controller.h"
#include "framework/save/save_manager.h"
#include "framework/time/n_time_manager.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "services/ads/tool_ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/audio/tool_audio_manager.h"
#include "services/camera/camera_drag.h"
#include "services/notifications/notification_manager.h"
#include "services/particles/particle_controller.h"
#include "services/popups/popup_navigation_controller.h"
#include "services/sharing/rate_me.h"
#include "services/sharing/share_manager.h"
#include "services/support/game_services_manager.h"
#include "services/transitions/transition_controller.h"

namespace {

void SaveIfChanged() {
  // Leaving can raise several of the events that call this, and the check spares a write when
  // nothing has changed.
  if (SaveController::dirty()) SaveManager::Serialize();
}

}  // namespace

REGISTER_TYPE(Vesk);

// The handles are private and, apart from cameraDrag, have no setter, so a new service needs a
// line here as well as its field and accessor.
void Vesk::Describe(Type<Vesk>& type) {
  type.Field("notificationManager", &Vesk::notificationManager);
  type.Field("gameServices", &Vesk::gameServices);
  type.Field("cheatsManager", &Vesk::cheatsManager);
  type.Field("audioManager", &Vesk::audioManager);
  type.Field("popUpManager", &Vesk::popUpManager);
  type.Field("analyticsManager", &Vesk::analyticsManager);
  type.Field("transitionManager", &Vesk::transitionManager);
  type.Field("particleController", &Vesk::particleController);
  type.Field("adsManager", &Vesk::adsManager);
  type.Field("timeManager", &Vesk::timeManager);
  type.Field("cameraDrag", &Vesk::cameraDrag);
  type.Field("share", &Vesk::share);
  type.Field("rateMeManager", &Vesk::rateMeManager);
}

Vesk* Vesk::Instance() {
  auto& instance = RunState<Handle<Vesk>>();
  if (!instance) instance = World::Find<Vesk>();
  return instance.Get();
}

void Vesk::SetCameraDrag(Handle<Quenlow::Cameras::Drag::CameraDrag> camera) {
  // A camera offered while there is no hub is dropped, not remembered for a later one.
  if (Vesk* hub = Instance()) hub->cameraDrag = camera;
}

// The order matters: popups, audio, cheats, ads.
void Vesk::InitManagers() {
  if (popUpManager)
    popUpManager->InitOnce();
  else
    Log::Error("Set PopupNavigationController instance in the varible popUpManager on the Vesk prefab.");
  // A missing popup manager is reported as an error, whereas these three are skipped silently.
  if (audioManager) audioManager->InitOnce();
  if (cheatsManager) cheatsManager->InitOnce();
  if (adsManager) adsManager->InitOnce();
}

void Vesk::OnPause(bool paused) {
  // Saving here matters on phones, where the system may end a paused app without a quit event.
  if (paused) SaveIfChanged();
}

void Vesk::OnFocus(bool focused) {
  if (!focused) SaveIfChanged();
}

void Vesk::OnQuit() { SaveIfChanged(); }
