#pragma once

#include <map>

#include "dialogue/stage/screen_align.h"
#include "narrative/activities/n_actor_activity_controller.h"

class Command;
class VeskSayDialog;

// The actors that any script can call by name, in any scene: copies of the templates in Actors/, made when
// first wanted. It finds each a place on the stage, and sends everyone off when the window closes. An
// animator on its node is told whether the stage is "occupied".
class StageCompany : public Component {
 public:
  using Actor = NActorActivityController;

  // On the stage's node. May be null.
  static StageCompany* Current();
  // Null for somebody who has no actor.
  static Actor* TemplateFor(const std::string& name);

  Actor& CopyOf(const Actor& original);
  // None for one who is off stage.
  ScreenAlign PlaceOf(const Actor& original) const;
  // With None it keeps its place, or takes a free side, or the place of whoever spoke longest ago. Anybody
  // who stood there leaves.
  ScreenAlign Admit(const Actor& original, ScreenAlign wanted);
  void DismissAllBut(const Actor* kept);

  // Everyone stays while that line is under way, and after it for as long as its window is open.
  void StayFor(Command& speaking, VeskSayDialog* shownIn);
  void OnAfterUpdate() override;

 private:
  struct Standing {
    Handle<Actor> actor;
    ScreenAlign place;
  };

  ScreenAlign ChoosePlace() const;
  void Dismiss(const auto& leaves);

  std::map<const Actor*, Handle<Actor>> copies;
  // The latest speaker is last.
  std::vector<Standing> onStage;
  Handle<Command> line;
  Handle<VeskSayDialog> window;
};
