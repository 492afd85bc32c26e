// Whether the player is free to roam, and how a player who is not gets there: Back, and taps.

#include <fmt/format.h>

#include <random>

#include "drive/driver.h"
#include "drive/finger.h"
#include "drive/locate.h"
#include "drive/vocabulary.h"
#include "engine/core/world.h"
#include "engine/input/pointer_event.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "flowchart/dialogs/menu_dialog.h"
#include "flowchart/dialogs/say_dialog.h"
#include "game/hud/menu_controller.h"
#include "game/taps/picture_camera_status.h"
#include "narrative/scenes/n_scene_manager.h"
#include "services/camera/camera_drag.h"
#include "services/hub/vesk.h"
#include "services/popups/popup_navigation_controller.h"

namespace {

// Empty when free; otherwise what holds the player.
std::string WhatHolds(Driver& driver) {
  if (driver.HasQuit()) return "a game that has quit";
  if (!NSceneManager::CurrentScene()) return "no place yet";
  if (const auto popups = Vesk::PopUp(); popups && popups->IsAnyPopupOpen()) return "an open popup";
  if (World::Find<SayDialog>() || World::Find<MenuDialog>()) return "an open dialogue";
  if (PictureCameraStatus::cameraStatus()) return "the photo camera";
  if (const auto camera = Vesk::CameraDrag(); camera && camera->ProcessingFocus()) return "a camera focus";
  const auto hud = MenuController::instance();
  if (!hud || !hud->menuButtonTransform || !IsVisible(*hud->menuButtonTransform)) return "no menu button";
  if (!hud->currency || !IsVisible(*hud->currency)) return "no shell counter";
  return "";
}

Finding IsFree(Driver& driver, Words) {
  const std::string holds = WhatHolds(driver);
  return {holds.empty(), holds.empty() ? "a free scene" : holds};
}

// Leaving the game is no way out of it, though leaving a pastime is.
std::vector<Node*> Tappable() {
  std::vector<Node*> nodes = World::Root().Subtree(Search::Active);
  std::erase_if(nodes, [](const Node* node) {
    return !(node->Get<PointerClickHandler>() || node->Get<PointerDownHandler>()) || !IsVisible(*node) ||
           !TapPointOf(*node) || node->Path().find("AppExitPopup") != std::string::npos;
  });
  return nodes;
}

// Something that takes taps there, other than what lies under the whole screen to drag the camera.
bool TakesTaps(const Node* node) {
  for (; node; node = node->Parent()) {
    if (!node->Get<PointerClickHandler>() && !node->Get<PointerDownHandler>()) continue;
    const auto box = ScreenBoxOf(*node);
    return box && box->Width() * box->Height() < 0.9f * Screen::Size().x * Screen::Size().y;
  }
  return false;
}

void TapSomething(Driver& driver, std::mt19937_64& generator) {
  const std::vector<Node*> nodes = Tappable();
  if (nodes.empty()) return Finger::Tap(driver, {10, 10});
  Finger::Tap(driver, *TapPointOf(*nodes[generator() % nodes.size()]));
}

// Where a visible guide hand points, if a tap there would reach something: below the finger, where the
// tutorial's hands point, under the hand, as in the shop, or else at what it is fixed to, as on Perry.
std::optional<Vec2> WhereAHandPoints() {
  for (Node* node : World::Root().Subtree(Search::Active)) {
    if (!node->Name().ends_with("Hand") || !IsVisible(*node)) continue;
    const auto box = ScreenBoxOf(*node);
    if (!box) continue;
    for (const Vec2 point : {Vec2{box->Centre().x, box->min.y - box->Height() / 4}, box->Centre()})
      if (TakesTaps(NodeUnder(point))) return point;
    if (const Node* holder = node->Parent())
      for (const Node* part : holder->Subtree(Search::Active))
        if (part != node && (part->Get<PointerClickHandler>() || part->Get<PointerDownHandler>()))
          if (const auto point = TapPointOf(*part)) return point;
  }
  return std::nullopt;
}

// A player who has dragged the island away from the guide drags it back.
bool BringAHandIntoView(Driver& driver) {
  for (Node* node : World::Root().Subtree(Search::Active)) {
    if (!node->Name().ends_with("Hand") || IsVisible(*node)) continue;
    try {
      Finger::ReachNode(driver, node->Path());
      return true;
    } catch (const LineFailure&) {
    }
  }
  return false;
}

// One step such as a player who wants out would take. Whatever a dialogue offers first is as good as any.
void StepTowardsFreedom(Driver& driver, std::mt19937_64& generator, int round) {
  if (driver.HasQuit()) return driver.Restart();
  // The first start asks for a slide as well as taps, and Back there would quit.
  if (!NSceneManager::CurrentScene()) {
    if (round % 4 == 0)
      return Finger::Drag(driver, Screen::Size() * Vec2{0.2f, 0.45f}, Screen::Size() * Vec2{0.6f, 0.45f},
                          0.3);
    return TapSomething(driver, generator);
  }
  if (const auto* menu = World::Find<MenuDialog>())
    for (const Handle<Button>& button : menu->CachedButtons())
      if (button->IsUsable() && TapPointOf(button->GetNode()))
        return Finger::Tap(driver, *TapPointOf(button->GetNode()));
  if (const auto* say = World::Find<SayDialog>(); say && TapPointOf(say->GetNode()))
    return Finger::Tap(driver, *TapPointOf(say->GetNode()));
  // A guide is followed before anything else, and only now and then ignored, in case it points at nothing.
  if (const auto point = WhereAHandPoints(); point && round % 5 != 4) return Finger::Tap(driver, *point);
  if (round % 5 == 1 && BringAHandIntoView(driver)) return;
  // Back while the camera is held would offer to leave.
  const auto camera = Vesk::CameraDrag();
  if (round % 2 == 0 && !(camera && camera->ProcessingFocus())) return Finger::PressKey(driver, Key::Escape);
  if (round % 4 == 1)
    for (Node* node : Tappable())
      if (node->Name() == "Close" || node->Name().starts_with("Leave"))
        return Finger::Tap(driver, *TapPointOf(*node));
  TapSomething(driver, generator);
}

// Free for a whole second, so that a fade or a camera move on its way does not count.
void Settle(Driver& driver, Words) {
  constexpr int kMostRounds = 200;
  std::mt19937_64 generator(driver.Seed() + 1);
  for (int round = 0; round < kMostRounds; ++round) {
    if (WhatHolds(driver).empty()) {
      driver.Wait(1);
      if (WhatHolds(driver).empty()) return;
    }
    StepTowardsFreedom(driver, generator, round);
    if (!driver.HasQuit()) driver.Wait(0.5);
  }
  throw LineFailure(fmt::format("expected Back and taps to free the player within {} rounds, found {}",
                                kMostRounds, WhatHolds(driver)));
}

const DriveCommand kSettle("settle", Settle);
const DriveCondition kFree("free", IsFree);

}  // namespace
