#pragma once

#include "game/taps/narrative_interaction_controller.h"
#include "narrative/scenes/n_scene_object.h"

class NStoreObject;

// The tap handler of a shopkeeper who only opens the shop, and does so even during a conversation.
class ShopTapHandler : public NZukiholmInteractionController {
 public:
  static void Describe(Type<ShopTapHandler>& type);

  virtual void OpenInGameStore() = 0;
  void OnPointerClick(PointerEvent& event) override;
};

// Opens Tiki's shop.
class StoreInteractionController : public ShopTapHandler {
 public:
  void OpenInGameStore() override;
};

// Opens the hotel's shop.
class StoreInteractionControllerBase : public ShopTapHandler {
 public:
  void OpenInGameStore() override;
};

// The hotel manager's tap handler. It opens her shop, runs her script, and rests her badge for a day.
class HotelStoreInteractionController : public NarrativeInteractionController {
 public:
  static void Describe(Type<HotelStoreInteractionController>& type);

  void OpenInGameStore();
  void OnPointerClick(PointerEvent& event) override;
};

// Gives the hotel manager her badge when she has something left to sell and has not been visited for a day.
class ManagerSell_SceneObject : public NSceneObject {
 public:
  static void Describe(Type<ManagerSell_SceneObject>& type);

  void OnSceneLoadEnd(Quenlow::NarrativeEngine::NSceneController& controller,
                      const ForcedActivities& overwrittenActivities) override;
  void CheckDialogueAlert();
  bool IsStoreSoldOut() const;

 private:
  Handle<NStoreObject> store;
  std::string flowchartIdentifier;
  std::string showBlockName;
  std::string hideBlockName;
  Handle<NarrativeInteractionController> managerInteractionController;
};
