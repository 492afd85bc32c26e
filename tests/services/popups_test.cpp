/*
 * Pushes popups onto a navigator and pops them again, checking which one is visible, which objects
 * survive and which callbacks run. Cached popups are reused and loaded copies are destroyed when
 * they close, so handles to copies turn false while a handle to a cached one stays valid. Popups
 * animate, so tests either wait for them to settle or step a few frames to catch them midway.
 */
#include "engine/core/application.h"
#include "engine/data/describe.h"
#include "engine/ui/canvas_group.h"
#include "services/popups/confirmation_popup.h"
#include "services/popups/notification_popup.h"
#include "services/popups/popup_navigation_controller.h"
#include "support/real_input.h"

namespace {

// A navigator with the cached alert "Kept"; "Loaded" and "Plain", which has no animator, are templates.
class PopupsTest : public EngineTest {
 public:
  PopupsTest() {
    Provide("Popups/Loaded", "extends: Popups/_Alert");
    Provide("Popups/Plain", "AlertPopup: {}");
    Spawn("EventSystem: {}");
    popups = Spawn(R"(
extends: UI/Canvas
PopupNavigationController: {cachedPopups: Kept}
children: {Kept: {extends: Popups/_Alert, active: false}})")
                 .Get<PopupNavigationController>();
    popups->Init();
  }

  Handle<AlertPopup> Push(const std::string& name) {
    auto* popup = popups->GetPopup<AlertPopup>(name);
    // Set before the push, so no callback of the opening can be missed. The name must be one that
    // the navigator can supply now, because the result is used without a check.
    popup->SetOpenCloseCallbacks([this, name] { heard.push_back("opened " + name); },
                                 [this, name] { heard.push_back("closed " + name); });
    popups->PushNavigationItem(popup);
    return popup;
  }
  Handle<AlertPopup> Show(const std::string& name) {
    const auto popup = Push(name);
    Settle();
    return popup;
  }
  void Settle() { Wait(0.5); }
  // The handle is tested first, since it may refer to a copy that has been destroyed.
  static bool IsShown(Handle<AlertPopup> popup) {
    return popup && popup->GetNode().IsActive() && popup->CanvasGroup()->alpha == 1 && !popup->animating;
  }

  Handle<PopupNavigationController> popups;
  std::vector<std::string> heard;
  RealInput input{*this};
};

using testing::ElementsAre;

TEST_F(PopupsTest, HandsOutACachedPopupOnceAndCopiesOfTheRest) {
  const auto kept = Push("Kept");
  EXPECT_TRUE(popups->IsPopupEnabled("Kept"));
  ExpectError("There's no popup called Kept on resources");
  // The cached popup is already handed out, so the name is looked for among the resources, where
  // there is none.
  EXPECT_EQ(popups->GetPopup<AlertPopup>("Kept"), nullptr);

  // A popup that is still opening ignores the request, so a second one is needed after it has
  // settled.
  popups->PopNavigationItem();
  EXPECT_TRUE(popups->IsAnyPopupOpen()) << "it was still opening";
  Settle();
  popups->PopNavigationItem();
  Settle();
  EXPECT_FALSE(kept->GetNode().IsActive());
  EXPECT_THAT(heard, ElementsAre("opened Kept", "closed Kept"));

  EXPECT_EQ(popups->GetPopup<NavigationItem>(), nullptr) << "a base class is no match";
  // Asking by type hands the closed popup out again, though it is not pushed. The next request
  // therefore loads a copy, found under the type's name.
  EXPECT_EQ(popups->GetPopup<AlertPopup>(), kept.Get());
  Provide("Popups/AlertPopup", "extends: Popups/_Alert");
  EXPECT_EQ(popups->GetPopup<AlertPopup>()->memoryType, MemoryPopupType::Disposable);
}

TEST_F(PopupsTest, CoveredPopupsComeBackAndOnlyACopyReportsItsCloseEarly) {
  const auto loaded = Show("Loaded");
  const auto kept = Show("Kept");
  const auto plain = Show("Plain");
  EXPECT_FALSE(IsShown(loaded) || IsShown(kept));
  // Covering the loaded copy already reports its close, while the cached popup stays quiet until
  // it is really popped.
  EXPECT_THAT(heard, ElementsAre("opened Loaded", "closed Loaded", "opened Kept", "opened Plain"));

  popups->PopNavigationItem();
  // Without an animator there is nothing to wait for, so the copy is gone at once.
  EXPECT_FALSE(plain);
  Settle();
  EXPECT_TRUE(IsShown(kept));
  popups->PopNavigationItemWithOutWaitingForAnimation();
  EXPECT_EQ(kept->CanvasGroup()->alpha, 0);
  Settle();
  EXPECT_TRUE(IsShown(loaded));
  popups->PopNavigationItem();
  Settle();
  EXPECT_FALSE(loaded);
  // Neither coming back into view nor the copy's final close adds an entry.
  EXPECT_THAT(std::span(heard).subspan(4), ElementsAre("closed Plain", "closed Kept"));
}

TEST_F(PopupsTest, APopupReopenedWhileItClosesStays) {
  for (const char* name : {"Loaded", "Kept"}) {
    SCOPED_TRACE(name);
    const auto popup = Show(name);
    Push("Plain");
    // Three frames are too few for the covered popup to finish closing, so the pop turns it round
    // halfway, and its close must not be reported.
    Frames(3);
    popups->PopNavigationItem();
    Settle();
    EXPECT_TRUE(IsShown(popup));
    EXPECT_THAT(heard, testing::Not(testing::Contains(std::string("closed ") + name)));
  }
  popups->PopNavigationItem();
  Frames(3);
  // Asks for the cached popup while it is still closing; it must be available and end up fully
  // shown.
  EXPECT_TRUE(IsShown(Show("Kept")));
}

TEST_F(PopupsTest, CloseAllDestroysCopiesSilentlyAndKeepsTheCached) {
  const auto bottom = Show("Loaded");
  const auto kept = Show("Kept");
  const auto top = Show("Loaded");
  heard.clear();
  popups->CloseAll();
  // Copies are destroyed immediately, wherever they are in the stack, and none of the close
  // callbacks runs.
  EXPECT_FALSE(bottom || top || popups->IsAnyPopupOpen());
  Settle();
  EXPECT_THAT(heard, testing::IsEmpty());
  EXPECT_EQ(Show("Kept"), kept);
  EXPECT_TRUE(IsShown(kept));
}

TEST_F(PopupsTest, BackAsksToLeaveUnlessSomethingHoldsIt) {
  Node& menu = Spawn("name: MenuDialog");
  input.Press(Key::Escape);
  menu.SetActive(false);
  PopupNavigationController::SetAllowBackButton(false);
  input.Press(Key::Escape);
  // Covers both presses: the first was held back by the active MenuDialog, the second by the
  // switch.
  EXPECT_FALSE(popups->IsAnyPopupOpen());

  PopupNavigationController::SetAllowBackButton(true);
  input.Press(Key::Escape);
  Settle();
  ASSERT_TRUE(popups->IsAnyPopupOpen());
  EXPECT_FALSE(Application::IsQuitting());
  input.Tap(*popups->Top()->GetNode().FindChild("Window/Accept"));
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(PopupsTest, AButtonAnswersEveryPressButNoneWhileClosing) {
  const auto popup = Show("Kept");
  int presses = 0;
  popup->SetOnAccept([&] { ++presses; });
  const Node& accept = *popup->GetNode().FindChild("Window/Accept");
  input.Tap(accept);
  input.Tap(accept);
  popups->PopNavigationItem();
  Frames();
  input.Tap(accept);
  // The third tap comes one frame into the closing animation, when the button is still there but
  // must no longer answer.
  EXPECT_EQ(presses, 2);
}

struct TestPopupWaiter : Component, IPopupHandler {
  void OnPopupFinish() override { ++finishes; }
  int finishes = 0;
};
REGISTER_TYPE(TestPopupWaiter);

TEST_F(PopupsTest, ANotificationHoldsBackItsButtonOrFinishesByItself) {
  using enum StoryAlertOpenMode;
  // Reuses the alert's layout but swaps its component, so the accept button can be found under the
  // same path.
  Provide("Popups/Note",
          "{extends: Popups/_Alert, AlertPopup: ~remove, NotificationPopup: {acceptButton: Accept}}");
  for (const auto mode : {waitToCloseByUserInput, waitToAutoClose}) {
    auto* waiter = Spawn("TestPopupWaiter: {}").Get<TestPopupWaiter>();
    auto* note = popups->GetPopup<NotificationPopup>("Note");
    note->Configure({.waitTime = 1, .command = waiter, .openMode = mode});
    popups->PushNavigationItem(note);
    const Node& accept = *note->GetNode().FindChild("Window/Accept");
    Wait(0.9);
    // With a waiting time of 1 second, nothing may happen by 0.9. By 1.1 either the button has
    // appeared or the waiter has been told once, never both.
    EXPECT_FALSE(accept.IsActive() || waiter->finishes > 0);
    Wait(0.2);
    EXPECT_EQ(accept.IsActive(), mode == waitToCloseByUserInput);
    EXPECT_EQ(waiter->finishes, mode == waitToAutoClose ? 1 : 0);
  }
}

}  // namespace
