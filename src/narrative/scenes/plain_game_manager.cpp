#include "engine/data/describe.h"
#include "narrative/scenes/n_game_manager.h"
#include "narrative/scenes/n_scene_manager.h"

// Opens the scene that the player left, and brings in the new cast when they come back after the hour.
class PlainGameManager : public NGameManager {
 public:
  void OnFirstFrame() override { LoadSceneByID(NSceneManager::LastLoadedSceneId()); }
  void OnFocus(bool focused) override {
    if (focused) CheckForSceneReload();
  }
};
REGISTER_TYPE(PlainGameManager);
