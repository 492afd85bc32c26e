#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/finger.h"
#include "drive/locate.h"
#include "drive/vocabulary.h"
#include "engine/core/world.h"
#include "engine/text/text_view.h"
#include "engine/ui/button.h"
#include "flowchart/dialogs/menu_dialog.h"
#include "flowchart/dialogs/say_dialog.h"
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

const DriveCommand kCommands[] = {{"talk", &Talk}, {"choose TEXT", &Choose}};

}  // namespace
