#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/data/resources.h"

class Button;
class SnapList;
class TextView;

// One year in the picker's list.
class AgeDesignationItem : public Component {
 public:
  static void Describe(Type<AgeDesignationItem>& type);

  Handle<TextView> Text() const { return text; }

 private:
  Handle<TextView> text;
};

// Asks for the year of birth with a rolling list, stores it and hides. It does not set the age that the
// consent gate reads; AgeGate does.
class AgeDesignationController : public Component {
 public:
  static void Describe(Type<AgeDesignationController>& type);
  // For a splash that waits for the answer, if there is one.
  static Event<>& OnAccepted();

  void OnWake() override;

 private:
  void AddItem(std::string text);
  Routine ShowPlaceholder();
  void Select(int index);
  void Accept();

  Handle<SnapList> scroll;
  Handle<Node> itemsHolder;
  int maxYears = 80;
  Template<AgeDesignationItem> itemPrefab;
  Handle<Button> acceptButton;
  Handle<TextView> ageText;
  bool canAcceptChildren = false;
  int currentSelectedIndex = 0;
  std::vector<Handle<AgeDesignationItem>> items;
};
