/*
 * Keeps the stack of open popups and finds the popups to put on it. Obtain takes a popup out of
 * cachedPopups or, failing that, loads a disposable copy; PushNavigationItem then saves the
 * current top and opens the new one. Pop closes the top, returns a cached one to the list and
 * reopens what lay under it. The Back key pops the top popup or, with none open, asks whether to
 * leave the game.
 */
#include "services/popups/popup_navigation_controller.h"

#include <ranges>

#include "engine/core/application.h"
#include "engine/core/work_notes.h"
#include "engine/core/world.h"
#include "engine/data/describe.h"
#include "engine/data/resources.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "services/popups/confirmation_popup.h"

namespace {

// Held in RunState rather than in the controller, so the static accessors need no instance.
struct BackButton {
  bool allowed = true;
};

}  // namespace

REGISTER_TYPE(PopupNavigationController);

void PopupNavigationController::Describe(Type<PopupNavigationController>& type) {
  type.Operation("GetGDPRPopup", &PopupNavigationController::GetGDPRPopup);
  type.Operation("GetCCPAPopup", &PopupNavigationController::GetCCPAPopup);
  type.Operation("GetIOS14Popup", &PopupNavigationController::GetIOS14Popup);
  type.Field("cachedPopups", &PopupNavigationController::cachedPopups);
  type.Operation("PopNavigationItem", &PopupNavigationController::PopNavigationItem);
  type.Operation("CloseAll", &PopupNavigationController::CloseAll);
  // The code asks for popups by name; a cached one is known by its node's.
  type.Check([](const PopupNavigationController& controller, Checker& check) {
    for (const auto& popup : controller.cachedPopups)
      if (popup) check.Declare("popup", popup->GetNode().Name());
  });
}

bool PopupNavigationController::AllowBackButton() { return RunState<BackButton>().allowed; }

void PopupNavigationController::SetAllowBackButton(bool allow) { RunState<BackButton>().allowed = allow; }

void PopupNavigationController::PrefetchArt(std::string_view name) {
  Sprite::Prefetch(fmt::format("{}{}", kPopupPath, name));
}

void PopupNavigationController::Init() {
  for (const auto& popup : cachedPopups) {
    if (!popup) continue;
    popup->memoryType = MemoryPopupType::Cached;
    popup->controller = this;
  }
}

NavigationItem* PopupNavigationController::Obtain(const std::type_info& type, Finder find,
                                                  std::optional<std::string_view> name) {
  NavigationItem* popup = TakeCached(type, name);
  // A cached one's pages may have been let go since it was last shown.
  if (popup) PrefetchArt(popup->GetNode().Name());
  // Without a name, the type's own name serves as the resource's.
  if (!popup) popup = LoadCopy(name ? std::string(*name) : std::string(Types::NameOf(type)), find);
  if (!popup) {
    if (name) Log::Error("There's no popup called {} on resources", *name);
    return nullptr;
  }
  popup->controller = this;
  popup->GetNode().SetActive(true);
  return popup;
}

NavigationItem* PopupNavigationController::TakeCached(const std::type_info& type,
                                                      std::optional<std::string_view> name) {
  const auto found = std::ranges::find_if(cachedPopups, [&](const Handle<NavigationItem>& cached) {
    const NavigationItem* popup = cached.Get();
    // The type must match exactly: a ConfirmationPopup does not answer a request for an
    // AlertPopup.
    return popup && typeid(*popup) == type && (!name || popup->GetNode().Name() == *name);
  });
  if (found == cachedPopups.end()) return nullptr;
  NavigationItem* popup = found->Get();
  // Off the list while in use, so it cannot be handed out twice; Pop and CloseAll put it back.
  cachedPopups.erase(found);
  return popup;
}

NavigationItem* PopupNavigationController::LoadCopy(std::string_view name, Finder find) {
  const std::string path = fmt::format("{}{}", kPopupPath, name);
  const Node* original = Resources::Load<Node>(path);
  // Tested on the original, so that no copy is made when it lacks the wanted component.
  if (!original || !find(*original)) return nullptr;
  // Its pages are decoded side by side on other threads while it is made, rather than one by one as it is
  // first drawn.
  PrefetchArt(name);
  NavigationItem* popup = find(Instantiate(*original, &GetNode()));
  popup->memoryType = MemoryPopupType::Disposable;
  return popup;
}

void PopupNavigationController::PushNavigationItem(NavigationItem* item) {
  if (!item) return;
  WorkNotes::Note("popup", item->GetNode().Name(), item);
  // Done before the new item is added, or Top would return that item itself. With A open, pushing
  // B saves A and then opens B.
  if (NavigationItem* covered = Top()) covered->Save();
  navigationStack.emplace_back(item);
  item->GetNode().SetActive(true);
  item->Open();
}

void PopupNavigationController::PopNavigationItem() { Pop(&NavigationItem::Close); }

void PopupNavigationController::PopNavigationItemWithOutWaitingForAnimation() {
  Pop(&NavigationItem::CloseWithoutWaitingForAnimation);
}

void PopupNavigationController::Pop(void (NavigationItem::*close)()) {
  // Top skips destroyed popups but pop_back does not. Were they left in, pop_back could drop a
  // dead entry and leave the closed popup on the stack.
  std::erase(navigationStack, nullptr);
  NavigationItem* top = Top();
  // A popup whose animation is still running is not popped, so Back does nothing until it ends.
  if (!top || top->animating) return;
  navigationStack.pop_back();
  // Comes before the close, whose callback may ask for this popup again.
  ReturnToCache(*top);
  (top->*close)();
  if (NavigationItem* uncovered = Top()) uncovered->ReOpen();
  top->OnLeftStack();
}

void PopupNavigationController::CloseAll() {
  const NavigationItem* top = Top();
  // Emptied first, so a popup pushed by a callback below goes onto a new stack and is not closed
  // here.
  const auto closing = std::exchange(navigationStack, {});
  for (auto each = closing.rbegin(); each != closing.rend(); ++each) {
    const auto& item = *each;
    NavigationItem* leaving = item.Get();
    if (!leaving) continue;
    ReturnToCache(*leaving);
    if (leaving == top)
      leaving->Close();
    else
      leaving->GetNode().SetActive(false);
    leaving->OnLeftStack();
    // The handle is tested again because the calls above may have destroyed the popup.
    if (item && item->memoryType == MemoryPopupType::Disposable) item->GetNode().Destroy();
  }
}

void PopupNavigationController::ReturnToCache(NavigationItem& item) {
  if (item.memoryType != MemoryPopupType::Cached) return;
  const Handle<NavigationItem> handle = item;
  // No duplicates, or TakeCached could hand out a popup that is already in use.
  if (std::ranges::find(cachedPopups, handle) == cachedPopups.end()) cachedPopups.push_back(handle);
}

NavigationItem* PopupNavigationController::Top() const {
  for (auto item = navigationStack.rbegin(); item != navigationStack.rend(); ++item)
    if (*item) return item->Get();
  return nullptr;
}

NavigationItem* PopupNavigationController::GetPopupIfIsOnTop(std::string_view name) const {
  NavigationItem* top = Top();
  return top && top->GetNode().Name() == name ? top : nullptr;
}

void PopupNavigationController::OnUpdate() {
  if (!Input::WasPressed(Key::Escape) || !AllowBackButton() || IsMenuDialogOpen()) return;
  if (IsAnyPopupOpen())
    PopNavigationItem();
  else
    AskToLeave();
}

bool PopupNavigationController::IsMenuDialogOpen() {
  if (!menuDialog) menuDialog = World::FindByName("MenuDialog");
  return menuDialog && menuDialog->IsActiveInTree();
}

// The question is itself a popup on the stack, so a second Back takes it away instead of quitting.
void PopupNavigationController::AskToLeave() {
  auto* popup = GetPopup<ConfirmationPopup>("AppExitPopup");
  if (!popup) return;
  popup->SetOnAccept(&Application::Quit);
  popup->SetOnCancel({this, &PopupNavigationController::PopNavigationItem});
  PushNavigationItem(popup);
}
