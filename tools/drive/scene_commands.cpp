// The island's scenes and their casts.

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/locate.h"
#include "drive/vocabulary.h"
#include "engine/input/event_system.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/records/n_activity_data.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"

namespace {

// Nine digits at most, so the largest, 999999999, fits a 32-bit int and stoi cannot overflow.
// Signs, spaces and empty words fail the line.
int IdFrom(const std::string& word) {
  if (word.empty() || word.size() > 9 || word.find_first_not_of("0123456789") != std::string::npos)
    throw LineFailure("expected an id, found " + word);
  return std::stoi(word);
}

// The ids keep the order in which the scene lists them, and "same cast" compares this text, so a
// change of order counts as a difference. Without a scene it is empty.
std::string Cast() {
  std::vector<int> ids;
  if (const NSceneController* scene = NSceneManager::CurrentScene())
    for (const NActivityData* activity : scene->GeneratedActivities()) ids.push_back(activity->Id());
  return fmt::format("{}", fmt::join(ids, " "));
}

// A script's own memory, which outlasts a restart of the game.
std::string& RememberedCast() {
  static std::string cast;
  return cast;
}

// Serves both the "activity:" prefix and the "spawned" condition. It gives null without a scene or
// when the id is not among those generated.
Node* FindActivity(const std::string& id) {
  const NSceneController* scene = NSceneManager::CurrentScene();
  const NActivityController* activity =
      scene ? scene->GetGeneratedActivityControllerById(IdFrom(id)) : nullptr;
  return activity ? &activity->GetNode() : nullptr;
}

void WaitForScene(Driver& driver, const Handle<NSceneController>& left) {
  // The old scene must be gone before a current one counts, or the wait could end at once on the
  // scene being left. A null handle skips that part.
  const auto arrived = [&] { return !left && NSceneManager::CurrentScene() && EventSystem::Current(); };
  if (!driver.WaitUntil(arrived)) throw LineFailure("expected a scene to load, found that none did");
}

void GoTo(Driver& driver, Words words) {
  ForcedActivities forced;
  // Without ids the list stays unset, which is not the same as an empty one: "go-to 3" passes no
  // list, "go-to 3 1001 1002" passes both ids.
  if (words.size() > 1) forced.emplace();
  for (const std::string& id : words.subspan(1)) forced->push_back(IdFrom(id));
  // Lets a load already under way finish, so that the handle taken next is that of a real scene.
  // It must be taken before the change, to have something to see vanish.
  WaitForScene(driver, nullptr);
  const Handle<NSceneController> left = NSceneManager::CurrentScene();
  NSceneManager::ChangeToScene(IdFrom(words[0]), forced);
  WaitForScene(driver, left);
}

void SetWaitActivity(Driver&, Words words) {
  // The minutes go through IdFrom as well, so they must be whole and not negative.
  NSceneController::RuntimeData::OverwrittenWaitActivity::Overwrite(IdFrom(words[0]),
                                                                    TimeSpan::FromMinutes(IdFrom(words[1])));
}

// Built at start-up, this lets every command that finds nodes through FindNodes take a name such
// as activity:1001.
const NodePrefix kActivity("activity:", FindActivity);

const DriveCommand kCommands[] = {
    {"go-to SCENE", GoTo},
    {"go-to SCENE ACTIVITY...", GoTo},
    {"set wait-activity ID MINUTES", SetWaitActivity},
    {"print cast", [](Driver&, Words) { fmt::print("{}\n", Cast()); }},
    {"remember cast", [](Driver&, Words) { RememberedCast() = Cast(); }},
};

const DriveCondition kConditions[] = {
    {"scene ID",
     [](Driver&, Words words) {
       const int id = NSceneManager::CurrentSceneId();
       return Finding{id == IdFrom(words[0]), fmt::format("scene {}", id)};
     }},
    {"spawned ID",
     [](Driver&, Words words) {
       return Finding{FindActivity(words[0]) != nullptr, "the cast " + Cast()};
     }},
    {"same cast",
     [](Driver&, Words) {
       return Finding{Cast() == RememberedCast(), Cast() + " after " + RememberedCast()};
     }},
};

}  // namespace
