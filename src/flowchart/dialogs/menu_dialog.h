#pragma once

#include "engine/core/event.h"
#include "engine/data/resources.h"
#include "engine/input/pointer_event.h"

class Block;
class Button;
class Slider;
class TextView;

// The choices that a script offers. Each option is a copy of one of its templates, which are stored inactive.
// In an option's text, [[one/another]] picks at random, and <price>12</price> goes to the template's badge.
class MenuDialog : public Component, public PointerClickHandler {
 public:
  static void Describe(Type<MenuDialog>& type);

  // The one that commands use.
  static Handle<MenuDialog>& ActiveMenuDialog();
  // That one, else the scene's first, else a new one from the default template.
  static MenuDialog* GetMenuDialog();
  // For a menu's first option, and when it is cleared.
  static Event<MenuDialog&>& OnMenuStart();
  static Event<MenuDialog&>& OnMenuEnd();

  void SetActive(bool value) { GetNode().SetActive(value); }
  // It lasts until the menu is cleared.
  void SetTitle(std::string title);

  virtual bool AddOption(const std::string& text, bool interactable, bool hideOption, Block* targetBlock,
                         int OptionTemplate, Block* parentBlock);
  // An option that closes the menu and calls back.
  virtual bool AddOption(const std::string& text, bool interactable, Action callback, int OptionTemplate);
  // Sets up the next of the buttons that were created; false when none is left.
  virtual bool AddOption(const std::string& text, bool interactable, bool hideOption, Action action,
                         Block* targetBlock);
  virtual void Clear();

  void Shuffle();
  // When the time is up, it is as if an option for that block had been tapped.
  void ShowTimer(float seconds, Block* targetBlock);
  // Hidden ones included, in the order in which they were made.
  const std::vector<Handle<Button>>& CachedButtons() const { return cachedButtons; }

  void OnWake() override;
  // A menu with nothing to choose would trap the player, so any tap closes it.
  void OnPointerClick(PointerEvent& event) override;

 private:
  void CreateButton(int templateIndex);
  void Close();
  void Choose(Handle<Block> targetBlock);
  Routine CountDown(float seconds, Handle<Block> targetBlock);

  bool autoSelectFirstButton = false;
  Handle<TextView> titleText;
  std::vector<Template<Button>> OptionButtons;
  Handle<Node> ButtonGroup;
  std::string titleString;
  std::vector<Handle<Button>> cachedButtons;
  Handle<Slider> cachedSlider;
  int nextOptionIndex = 0;
};
