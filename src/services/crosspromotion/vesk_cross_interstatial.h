#pragma once

#include "services/crosspromotion/vesk_game.h"

class Image;
class Picture;

// A full-screen poster for another game. It gets ready as soon as the list is known, keeps its picture for
// offline use, and shows only when asked to.
class VeskCrossInterstatial : public Component {
 public:
  static void Describe(Type<VeskCrossInterstatial>& type);

  const std::optional<VeskGame>& game() const { return _game; }
  void SetGame(const VeskGame& value);
  void OnGamesAreReady(const GameList& list);

  // Waits some ten seconds at most for the picture.
  Routine TryShowPromo();
  void ShowWhenReady() { Start(TryShowPromo()); }
  void OnLevelLoad() { cancelLoad = true; }

  void ClickPromo();
  void ClickBanner(const std::string& name);

  void OnWake() override;
  void OnDisable() override;

  // This game's own name.
  std::string gameName;
  bool hasBeenLoaded = false;
  bool cancelLoad = false;
  // The picture is the offline copy.
  bool usingMemory = false;

 private:
  void OnPicture(const std::optional<Picture>& downloaded);
  void ShowPicture(const Picture& picture);

  Handle<Node> background;
  Handle<Node> uiGO;
  Handle<Image> _image;
  std::optional<VeskGame> _game;
  std::string tutorialFinishedPreferenceKey;
  float loadingTimeLogo = 2.1f;
};
