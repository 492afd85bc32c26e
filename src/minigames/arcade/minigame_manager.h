#pragma once

#include "minigames/arcade/base_minigame.h"

class ArcadeController;
class Camera;
class MinigameUI;
class SpinningWheel;

// Hosts an arcade game or the prize wheel, far from the island and under a camera of its own. It opens and
// closes them behind the wipe, and keeps each game's cooldown as a text.
class MinigameManager : public Component {
 public:
  static void Describe(Type<MinigameManager>& type);
  // Null outside the game scene.
  static MinigameManager* Instance();

  void ShowMinigame(int gameIndex);
  void CloseMinigame();
  void ShowSpinningWheel();
  void CloseSpinningWheel();

  void CameraShake(Vec3 dir, float duration, float str);
  // All but stops time, for that many real seconds.
  void FreezeFrame(float wait);

  // Null while the arcade's popup is not open.
  ::ArcadeController* ArcadeController();
  MinigameUI& UI() const;
  Handle<BaseMinigame> ActiveMinigame() const { return _activeMinigame; }
  Handle<::SpinningWheel> SpinningWheel() const { return _spinningWheel; }
  bool IsAnythingOpen() const { return _activeMinigame || _spinningWheel; }
  Camera& Cam() const;
  Vec3 Center() const { return centerPivot->Position(); }
  const std::string& CurrentTimer() const { return minigameTimers.at(activeIndex); }
  int CurrentGameID() const { return activeIndex; }

  void OnWake() override;
  void OnFirstFrame() override;

  std::vector<Template<BaseMinigame>> minigameTemplates;
  std::vector<std::string> minigameTimers;

 private:
  void BehindTheWipe(void (MinigameManager::*change)());
  void CreateGame();
  void DestroyGame();
  void CreateWheel();
  void DestroyWheel();
  void ShowCamera(bool show);
  void UnblockPanel();
  Routine MinigameTimers();
  Routine Freeze(float wait);

  Template<::SpinningWheel> spinningWheelTemplate;
  Handle<MinigameUI> minigameUI;
  Handle<Camera> minigameCamera;
  Handle<Node> centerPivot;
  Handle<BaseMinigame> _activeMinigame;
  Handle<::SpinningWheel> _spinningWheel;
  int activeIndex = 0;
  Handle<::ArcadeController> arcadeController;
};
