#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

class Animator;
class Image;
class Location;
class Picture;
class SecondCameraShare;
class Sprite;
class TextView;

namespace Quenlow::Dialogue {
class VeskFlowchart;
}
namespace Quenlow::Inventory {
class InventoryItemBase;
}
namespace Quenlow::ReroRarededed {
class VariableBase;
}

// The game scene's one HUD: the shell counter, the map and menu buttons and the pins. It also opens the
// game's popups by name, for its own buttons and for everyone else.
class MenuController : public Component {
 public:
  using PayOperation = Callback<void(Quenlow::ReroRarededed::VariableBase& currency, int amount)>;

  static void Describe(Type<MenuController>& type);
  // Empty until a HUD has woken.
  static Handle<MenuController> instance();

  void ShowMapButton();
  void HideMapButton();
  void ShowHideButtons(bool status);
  void ToggleMenu(bool isON);
  void ToggleCurrency(bool isON);
  void TooglePins(bool isOn);
  void ShowCheatTimer();

  // Opens or closes the map; with `close`, only ever closes it.
  void ToggleMap(bool close);
  // Travels there, or else plays the place's hint.
  void ChangeScene(Handle<Location> location);

  // `description` is the caption's text key, and may be empty.
  void ShareScreenshot(const Picture& picture, const std::string& description);
  void ShareScreenshot(const Sprite& picture, const std::string& description);

  void OpenMenu();
  void OpenDiary();
  void OpensItems();
  void OpenSettings();
  void OpenInGameStore();
  void OpenLanguage();
  void OpenPassword();
  void OpenCheat();
  void OpenDiaryRUZ(int id);
  // Starts decoding the art that OpenDiaryRUZ will show, for a reveal that waits on something first, and
  // keeps the entry's picture while what it gives lives.
  static std::shared_ptr<void> ForeseeDiaryRUZ(const Quenlow::Inventory::InventoryItemBase& entry);
  void OpenItemRUZ(int id);
  void OpenRateMe();
  void OpenOfferwall();
  void OpenReward(PayOperation pay, int amount);
  void OpenCheckList();
  void OpenArcade();
  // Covers the screen, and nothing uncovers it: there is no edit mode yet.
  void OpenEditMode();
  void WaitOpenOfferwal() {}

  void OnWake() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

  Handle<Node> menuButtonTransform;
  Handle<TextView> currencyText;
  std::vector<Handle<Node>> buttonsToHideTutorial;
  Handle<Animator> locationsAnimator;
  Handle<Node> cheatTimer;
  Handle<Node> mapButton;
  Handle<Node> menuGroup;
  Handle<Node> currency;
  Handle<Node> pins;
  Handle<SecondCameraShare> secondCameraShare;
  // Lies behind the map, and keeps taps from the world while that is open.
  Handle<Image> locationViewport;
  // The script that holds the map's hints.
  std::string flowchartIdentifier;
  Handle<Quenlow::Dialogue::VeskFlowchart> flowchart;
  bool isLocationsOpen = false;

 private:
  void OnShellsChanged();
  void PlayHint(const std::string& block);
};
