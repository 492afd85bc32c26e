#include <fmt/format.h>

#include <algorithm>

#include "drive/driver.h"
#include "drive/finger.h"
#include "drive/locate.h"
#include "drive/vocabulary.h"
#include "engine/core/world.h"
#include "engine/text/text_view.h"
#include "engine/ui/button.h"
#include "flowchart/dialogs/menu_dialog.h"
#include "flowchart/dialogs/say_dialog.h"
#include "game/diary/diary_book.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/activities/n_interaction_controller.h"
#include "narrative/records/n_activity_data.h"
#include "narrative/registry/vesk_flowchart.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "platform/text_tools.h"

namespace {

// A script may pause between two lines with its window closed.
constexpr double kLongestSilence = 1;
constexpr int kMostTaps = 500;

bool MenuIsOpen() { return World::Find<MenuDialog>(); }
bool DialogueIsOpen() { return World::Find<SayDialog>() || MenuIsOpen(); }

void TapOn(Driver& driver, const Node& node) {
  const auto point = TapPointOf(node);
  if (!point)
    throw LineFailure(fmt::format("expected to tap {}, but {}", node.Path(), DescribeObstacle(node)));
  Finger::Tap(driver, *point);
}

void Talk(Driver& driver, Words) {
  if (!driver.WaitUntil(DialogueIsOpen, 5)) throw LineFailure("expected an open dialogue, found none");
  for (int taps = 0; driver.WaitUntil(DialogueIsOpen, kLongestSilence) && !MenuIsOpen(); ++taps) {
    if (taps == kMostTaps) throw LineFailure("expected the dialogue to end, but it goes on and on");
    if (const SayDialog* dialog = World::Find<SayDialog>(); dialog->GetWriter().IsWriting())
      TapOn(driver, dialog->GetNode());
    driver.Wait(0.1);
  }
  // Lets a menu slide into place.
  driver.Wait(0.3);
}

// Taps the first usable option whose label holds the text, or the first of all for an empty text.
void Choose(Driver& driver, Words words) {
  if (!driver.WaitUntil(MenuIsOpen, 5)) throw LineFailure("expected an open menu, found none");
  driver.Wait(0.3);
  std::vector<std::string> offered;
  for (const Handle<Button>& button : World::Root().GetInChildren<MenuDialog>()->CachedButtons()) {
    const TextView* label = button->IsUsable() ? button->GetNode().GetInChildren<TextView>() : nullptr;
    if (!label) continue;
    if (TextTools::Contains(label->PlainText(), words[0])) return TapOn(driver, button->GetNode());
    offered.push_back(label->PlainText());
  }
  throw LineFailure(
      fmt::format(R"(expected the option "{}", found "{}")", words[0], TextTools::Join(offered, "\", \"")));
}

// Everyday life is numbered from here in each place; below it are the stories, which a curious tap could
// set going too early.
constexpr int kEverydayFrom = 520;

bool GivesANewEntry(const NActivityController& activity) {
  const NInteractionControllerBase* tap = activity.InteractionController();
  const Flowchart* script = tap ? tap->Flowchart() : nullptr;
  if (!script) return false;
  return std::ranges::any_of(DiaryBook::EntriesIn(*script), [](int id) {
    const InventoryItemBase* entry = DiaryBook::Find(id);
    return entry && !entry->IsUnlocked();
  });
}

std::vector<int> NewSights() {
  std::vector<int> ids;
  if (const NSceneController* scene = NSceneManager::CurrentScene())
    for (const NActivityData* data : scene->GeneratedActivities()) {
      const NActivityController* activity = scene->GetGeneratedActivityControllerById(data->Id());
      if (data->LocalId() >= kEverydayFrom && activity && GivesANewEntry(*activity))
        ids.push_back(data->Id());
    }
  return ids;
}

bool RevealIsOpen() {
  const auto shown = FindNodes("DiaryRUZ");
  return std::ranges::any_of(shown, [](const Node* node) { return IsVisible(*node); });
}

// A player who taps whatever might go in the diary, and lets each one have its say.
void SeeSights(Driver& driver, Words) {
  constexpr double kPatience = 2;
  for (const int id : NewSights()) {
    const std::string node = fmt::format("activity:{}", id);
    // Whoever an earlier one's scene sent off, or who has had their say meanwhile, is passed by.
    if (std::ranges::count(NewSights(), id) == 0) continue;
    fmt::print("{}\n", node);
    Finger::ReachNode(driver, node);
    Finger::TapNode(driver, node);
    while (true) {
      if (driver.WaitUntil(DialogueIsOpen, kPatience)) {
        Talk(driver, {});
        if (MenuIsOpen()) Choose(driver, std::vector<std::string>{""});
      } else if (driver.WaitUntil(RevealIsOpen, kPatience)) {
        driver.Wait(1);
        Finger::TapNode(driver, "DiaryRUZ/Window/Close");
      } else {
        break;
      }
    }
  }
}

const DriveCommand kCommands[] = {{"talk", &Talk}, {"choose TEXT", &Choose}, {"see-sights", &SeeSights}};

}  // namespace
