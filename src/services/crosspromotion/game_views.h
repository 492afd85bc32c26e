#pragma once

#include "services/crosspromotion/vesk_game.h"

class Button;
class Image;
class Label;

// Shows something about one of the maker's games, as soon as it has been given one.
class VeskCrossGameView : public Component {
 public:
  const std::optional<VeskGame>& game() const { return _game; }
  void SetGame(std::optional<VeskGame> value);
  void Refresh();

  void OnWake() override { Refresh(); }

 protected:
  virtual void Show(const VeskGame& shown) = 0;

 private:
  std::optional<VeskGame> _game;
};

// A view that is one of the game's pictures.
class VeskCrossGamePicture : public VeskCrossGameView {
 public:
  static void Describe(Type<VeskCrossGamePicture>& type);

  Handle<Image> image();
  void SetImage(Handle<Image> value);
  // Downloads it, or else takes it from the game's own sprites.
  void SetPicture(const std::string& path, bool isExternal);

 private:
  Handle<Image> _image;
};

class VeskCrossGameBanner : public VeskCrossGamePicture {
  void Show(const VeskGame& shown) override { SetPicture(shown.socialImage, true); }
};

class VeskCrossGameIcon : public VeskCrossGamePicture {
  void Show(const VeskGame& shown) override { SetPicture(shown.storeIcon, true); }
};

class VeskCrossGameName : public VeskCrossGameView {
 public:
  static void Describe(Type<VeskCrossGameName>& type);

  Handle<Label> text();
  void SetText(Handle<Label> value);

 private:
  void Show(const VeskGame& shown) override;

  Handle<Label> _text;
};

// Marks a trade-mark name. It does nothing.
class VeskCrossGameTMName : public Component {};

// Makes its button open the game's store page, and nothing else.
class VeskCrossInstallButton : public VeskCrossGameView {
 public:
  static void Describe(Type<VeskCrossInstallButton>& type);

  Handle<Button> button();
  void SetButton(Handle<Button> value);
  void InstallGame();

 private:
  void Show(const VeskGame& shown) override;

  Handle<Button> _button;
};

// A row of a list: hands its game on to whichever views it has.
class VeskCrossGameHolder : public VeskCrossGameView {
 public:
  static void Describe(Type<VeskCrossGameHolder>& type);

 private:
  void Show(const VeskGame& shown) override;

  Handle<VeskCrossGameIcon> storeIcon;
  Handle<VeskCrossGameName> gameName;
  Handle<VeskCrossInstallButton> installButton;
};
