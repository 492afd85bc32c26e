#pragma once

#include "engine/core/component.h"

class GameServicesManager;
class NotificationManager;
class PopupNavigationController;
class RateMeManager;
class ShareManager;

namespace Quenlow::Cameras::Drag {
class CameraDrag;
}
namespace Quenlow::CentrilizedManager {
class AnalyticsManager;
class ToolAudioManager;
class ToolAdsManager;
class TransitionController;
class VeskToolManager;
}  // namespace Quenlow::CentrilizedManager
namespace Quenlow::Particles {
class ParticleController;
}
namespace Quenlow::TimeManager {
class NTimeManager;
}

// The service hub of the game scene: the one way to reach the shared services, as in
// Vesk::PopUp()->CloseAll(). It starts the tool managers on its first frame and writes the save whenever the
// player leaves. Nearly everything includes this file, so it only declares the services; include the header
// of the one you call.
class Vesk : public Component {
  template <class T>
  static Handle<T> Service(Handle<T> Vesk::*field) {
    const Vesk* hub = Instance();
    return hub ? hub->*field : Handle<T>();
  }

  Handle<NotificationManager> notificationManager;
  Handle<GameServicesManager> gameServices;
  // The cheats live in the topmost layer, which casts this to its own class.
  Handle<Quenlow::CentrilizedManager::VeskToolManager> cheatsManager;
  Handle<Quenlow::CentrilizedManager::ToolAudioManager> audioManager;
  Handle<PopupNavigationController> popUpManager;
  Handle<Quenlow::CentrilizedManager::AnalyticsManager> analyticsManager;
  Handle<Quenlow::CentrilizedManager::TransitionController> transitionManager;
  Handle<Quenlow::Particles::ParticleController> particleController;
  Handle<Quenlow::CentrilizedManager::ToolAdsManager> adsManager;
  Handle<Quenlow::TimeManager::NTimeManager> timeManager;
  Handle<Quenlow::Cameras::Drag::CameraDrag> cameraDrag;
  Handle<ShareManager> share;
  Handle<RateMeManager> rateMeManager;

 public:
  static void Describe(Type<Vesk>& type);

  // Null when no loaded scene has a hub. Works before the hub has woken.
  static Vesk* Instance();

  // Each is empty when there is no hub, and using an empty one throws.
  static auto Notifications() { return Service(&Vesk::notificationManager); }
  static auto GameServices() { return Service(&Vesk::gameServices); }
  static auto CheatsManager() { return Service(&Vesk::cheatsManager); }
  static auto AudioManager() { return Service(&Vesk::audioManager); }
  static auto PopUp() { return Service(&Vesk::popUpManager); }
  static auto Analytics() { return Service(&Vesk::analyticsManager); }
  static auto Transitions() { return Service(&Vesk::transitionManager); }
  static auto ParticleController() { return Service(&Vesk::particleController); }
  static auto Ads() { return Service(&Vesk::adsManager); }
  static auto TimeManager() { return Service(&Vesk::timeManager); }
  static auto CameraDrag() { return Service(&Vesk::cameraDrag); }
  static auto Share() { return Service(&Vesk::share); }
  static auto RateMe() { return Service(&Vesk::rateMeManager); }
  static void SetCameraDrag(Handle<Quenlow::Cameras::Drag::CameraDrag> camera);

  void InitManagers();

  void OnFirstFrame() override { InitManagers(); }
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;
  void OnQuit() override;
};
