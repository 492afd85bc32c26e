#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/node.h"
#include "services/hub/vesk_tool_manager.h"
#include "services/popups/navigation_item.h"

// The stack of open popups, of which only the top one shows. It hands out the scene's cached popups, loads
// any other from "Popups/" as a copy under its own node, and answers the Back key.
//
//   if (auto* popup = Vesk::PopUp()->GetPopup<AlertPopup>("NoShells")) {
//     popup->SetOnAccept(...);
//     Vesk::PopUp()->PushNavigationItem(popup);
//   }
class PopupNavigationController : public VeskToolManager {
 public:
  static constexpr std::string_view kPopupPath = "Popups/";
  // The number in the names of the tracking prompt's events.
  static constexpr int iOSpromptText = 0;

  static void Describe(Type<PopupNavigationController>& type);

  // Switched off by whatever must not be interrupted.
  static bool AllowBackButton();
  static void SetAllowBackButton(bool allow);
  // Starts decoding, off the main thread, the art of the popup of that name, for one about to be opened.
  static void PrefetchArt(std::string_view name);

  void Init() override;

  // Active but not yet open: fill it in, then push it. A cached one must be of exactly that class. Null, with
  // an error, when there is no such popup. A loaded copy's node is named "<name>(Clone)".
  template <class T>
  T* GetPopup(std::string_view name) {
    return static_cast<T*>(Obtain(typeid(T), &FindOn<T>, name));
  }
  // By class alone; the template is named after the class. Null, silently, when there is none.
  template <class T>
  T* GetPopup() {
    return static_cast<T*>(Obtain(typeid(T), &FindOn<T>, std::nullopt));
  }

  void PushNavigationItem(NavigationItem* item);
  // Both do nothing while the top popup is still animating.
  void PopNavigationItem();
  void PopNavigationItemWithOutWaitingForAnimation();
  // Only a cached top popup plays its animation and reports its close.
  void CloseAll();

  // Null when no popup is open.
  NavigationItem* Top() const;
  bool IsAnyPopupOpen() const { return Top() != nullptr; }
  bool IsPopupEnabled(std::string_view name) const { return GetPopupIfIsOnTop(name) != nullptr; }
  NavigationItem* GetPopupIfIsOnTop(std::string_view name) const;

  // The privacy prompts. Each closes whatever else is open.
  void GetGDPRPopup();
  void GetCCPAPopup();
  void GetIOS14Popup();
  void AcceptIOS14Prompt();
  void DenyIOS14Prompt();

  void OnUpdate() override;

 private:
  using Finder = NavigationItem* (*)(const Node&);

  template <class T>
  static NavigationItem* FindOn(const Node& node) {
    return node.Get<T>();
  }

  NavigationItem* Obtain(const std::type_info& type, Finder find, std::optional<std::string_view> name);
  NavigationItem* TakeCached(const std::type_info& type, std::optional<std::string_view> name);
  NavigationItem* LoadCopy(std::string_view name, Finder find);
  void Pop(void (NavigationItem::*close)());
  void ReturnToCache(NavigationItem& item);
  bool IsMenuDialogOpen();
  void AskToLeave();

  std::vector<Handle<NavigationItem>> cachedPopups;
  std::vector<Handle<NavigationItem>> navigationStack;
  Handle<Node> menuDialog;
};
