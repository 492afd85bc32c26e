/*
 * Feeds input events through the queue and checks what the game reads from them, first as key,
 * mouse and touch state and then as pointer events on nodes. The pointer tests aim at a small
 * collider seen by a perspective camera, whose hits climb from the collider's node to a parent
 * that listens. Listeners write the node's name and the action into one shared list, and reading
 * that list empties it, so each check covers only what happened since the last one.
 */
#include "engine/input/input.h"

#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/input/event_system.h"
#include "engine/input/pointer_trigger.h"
#include "engine/physics/collider.h"
#include "platform/run_state.h"
#include "support/real_input.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = InputEvent::Kind;

struct InputTest : EngineTest {
  RealInput input{*this};
};

TEST_F(InputTest, APressAndReleaseInOneFrameAreBothSeen) {
  InputQueue::Push({Kind::PointerDown, 10, 20});
  InputQueue::Push({Kind::PointerUp, 10, 20});
  InputQueue::Push({.kind = Kind::KeyDown, .key = Key::Escape});
  input.LetGo(Key::Escape);
  EXPECT_TRUE(Input::WasPressed(Key::Escape) && Input::WasReleased(Key::Escape) &&
              !Input::IsHeld(Key::Escape));
  EXPECT_TRUE(Input::WasPressed(MouseButton::Left) && Input::WasReleased(MouseButton::Left));
  // The button shows its press and release together, but a touch has a single phase, so its end
  // waits for the next frame and the touch is gone in the one after.
  EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Began);
  Frames();
  EXPECT_FALSE(Input::WasPressed(Key::Escape));
  EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Ended);
  Frames();
  EXPECT_THAT(Input::Touches(), IsEmpty());
}

TEST_F(InputTest, FingersMoveApartAndAPauseLetsGoOfEverything) {
  input.Press({10, 10});
  input.Press({50, 50}, 1);
  input.Hold(Key::W);
  // Both moves fall into one frame and add up: from (50, 50) over (52, 50) to (55, 51) gives a
  // delta of (5, 1), not the (3, 1) of the last move. The mouse stays with the first finger.
  InputQueue::Push({Kind::PointerMove, 52, 50, 1});
  input.Move({55, 51}, 1);
  EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Still);
  EXPECT_EQ(Input::Touches().at(1).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::Touches().at(1).delta, Vec2(5, 1));
  EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));

  // The releases must still be readable after Resume, even though three frames go by during the
  // pause.
  Notice(Kind::Pause);
  Frames(3);
  Notice(Kind::Resume);
  EXPECT_TRUE(Input::WasReleased(Key::W) && Input::WasReleased(MouseButton::Left) && !Input::IsHeld(Key::W));
  EXPECT_EQ(Input::Touches().at(1).phase, TouchPhase::Cancelled);
}

TEST_F(InputTest, TextAndRepeatsKeepTheirOrder) {
  input.Hold(Key::Backspace);
  InputQueue::Push({.kind = Kind::Text, .text = "ñ"});
  // A repeat counts as a keystroke in its place between the texts, but not as a new press.
  InputQueue::Push({.kind = Kind::KeyDown, .key = Key::Backspace, .repeat = true});
  input.Type("b");
  std::string heard;
  for (const Keystroke& stroke : Input::Keystrokes())
    heard += stroke.key == Key::Backspace ? "<" : stroke.text;
  EXPECT_EQ(heard, "ñ<b");
  EXPECT_FALSE(Input::WasPressed(Key::Backspace));
}

TEST_F(InputTest, ExactlyOneFixedStepSeesEachPress) {
  struct Counter : Component {
    void OnFixedStep() override { presses += Input::WasPressed(Key::Space); }
    int presses = 0;
  };
  const Counter& counter = Node::Create("counter").Add<Counter>();
  for (float scale : {1.f, 3.f, 0.f}) {
    FrameTime::SetScale(scale);
    for (int i = 0; i < 12; ++i) {
      input.Press(Key::Space);
      // Adds an extra frame after every other press, so that presses fall differently against the
      // fixed steps.
      Frames(i % 2);
    }
  }
  FrameTime::SetScale(1);
  Frames(3);
  // Of the 36 presses, the 12 at scale 1 and the 12 at scale 3 count once each. The 12 made at
  // scale 0, where no fixed step runs, must not turn up when time goes on.
  EXPECT_EQ(counter.presses, 24);
}

// The camera shows 50 pixels for each unit at z = 0, with the origin at kMiddle.
struct PointerTest : InputTest {
  static constexpr Vec2 kMiddle{270, 480};

  // Notes those actions as "name action".
  PointerTrigger& Listen(Node& node, std::initializer_list<PointerAction> actions) {
    // Indexed by the action's number, so the order has to match the enumerators of PointerAction.
    static constexpr const char* kNames[] = {"down", "up", "click", "exit", "begin", "drag", "end", "wheel"};
    auto& trigger = node.GetOrAdd<PointerTrigger>();
    // The listener copies the action, because the loop variable is gone by the time an event
    // arrives.
    for (PointerAction action : actions)
      trigger.On(action).Add([=, this, &node] { heard.push_back(node.Name() + " " + kNames[int(action)]); });
    return trigger;
  }
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }
  std::vector<std::string> Under(Vec2 point) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : EventSystem::RaycastAll(point)) names.push_back(hit.node->Name());
    return names;
  }

  std::vector<std::string> heard;
  Node& events = Spawn("{EventSystem:}");
  Node& camera = Spawn("{position: [0, 0, -27], Camera: {cullingMask: 1}, WorldRaycaster:}");
  // The collider sits on the face while the tests listen on the button and the list, so events
  // have to climb. At 50 pixels a unit, the box reaches 50 pixels to each side of kMiddle.
  Node& list = Spawn("{name: list, children: {button: {children: {face: {BoxCollider: {size: [2, 2]}}}}}}");
  Node& button = list.Child(0);
};

using enum PointerAction;

// Covers the whole view.
struct Sheet : Component, Raycaster {
  explicit Sheet(RaycastHit rank) : rank(rank) {}
  void OnWake() override { JoinRaycasts(); }
  // Reports a hit at any point, with the given rank and this component's own node.
  void Raycast(Vec2, std::vector<RaycastHit>& hits) override { hits.emplace_back(rank).node = GetNode(); }
  RaycastHit rank;
};

TEST_F(PointerTest, EventsBubbleAndADragCancelsTheClick) {
  Listen(button, {Down, Up, Click, Exit});
  // A move of 11 pixels still clicks and one of 13 does not, so the limit lies between them.
  input.Drag(kMiddle, kMiddle + Vec2(11, 0));
  EXPECT_THAT(Heard(), ElementsAre("button down", "button up", "button click"));
  input.Drag(kMiddle, kMiddle + Vec2(13, 0));
  EXPECT_THAT(Heard(), ElementsAre("button down", "button up"));
  // Only 9 pixels, but the move crosses the edge of the face at 50 pixels, and letting go outside
  // the button is no click.
  input.Drag(kMiddle + Vec2(47, 0), kMiddle + Vec2(56, 0));
  EXPECT_THAT(Heard(), ElementsAre("button down", "button exit", "button up"));

  Listen(list, {BeginDrag, Drag, EndDrag, Wheel});
  // The result fits moves to 10, 20 and 30 pixels: the first stays within the click limit, the
  // second begins the drag and drags, and the third drags again.
  input.Drag(kMiddle, kMiddle + Vec2(30, 0), 3);
  EXPECT_THAT(Heard(),
              ElementsAre("button down", "button up", "list begin", "list drag", "list drag", "list end"));
  button.Get<PointerTrigger>()->Clear();
  input.Tap(button);
  input.TurnWheel(kMiddle, 1);
  EXPECT_THAT(Heard(), ElementsAre("list wheel"));
}

TEST_F(PointerTest, BlockingEndsAPressWithoutAClick) {
  PointerTrigger& trigger = Listen(button, {Down, Up, Click, BeginDrag, Drag, EndDrag});
  input.Press(kMiddle);
  input.Move(kMiddle + Vec2(20, 0));
  // Throws away the down, begin and drag, so that the next check shows only what the blur causes.
  Heard();
  Notice(Kind::Blur);
  EXPECT_THAT(Heard(), ElementsAre("button up", "button end"));
  // The blur has already ended this press. The first check in the loop would show a second up if
  // the late release caused one.
  input.Release(kMiddle);

  for (PointerAction blocksIn : {Down, Up}) {
    // Kept in a variable so that the same listener can be removed again below.
    const Event<PointerEvent&>::Listener block = [&] { events.SetActive(false); };
    trigger.On(blocksIn).Add(block);
    input.Tap(kMiddle);
    // The event system is inactive by now, so this second tap must add nothing to the first tap's
    // down and up.
    input.Tap(kMiddle);
    EXPECT_THAT(Heard(), ElementsAre("button down", "button up"));
    trigger.On(blocksIn).Remove(block);
    // Plain key state must go on working while the event system is inactive.
    input.Hold(Key::Escape);
    EXPECT_TRUE(Input::IsHeld(Key::Escape));
    events.SetActive(true);
  }
}

TEST_F(PointerTest, AHandlerMayThrowOrDestroyItsNode) {
  struct Faulty : Component, PointerDownHandler {
    void OnPointerDown(PointerEvent&) override { throw std::runtime_error("splinter"); }
  };
  button.Add<Faulty>();
  ExpectError("splinter");
  // The down is heard although another handler on the same node throws. The node is then
  // destroyed, so the rest of the drag brings neither up nor click.
  Listen(button, {Down, Up, Click}).onDown.Add([&] { button.Destroy(); });
  input.Drag(kMiddle, kMiddle + Vec2(40, 0));
  EXPECT_THAT(Heard(), ElementsAre("button down"));
}

TEST_F(PointerTest, ASurfacePassesTapsOnToWhatIsBehindIt) {
  Node& surface = Node::Create("surface");
  surface.Add<Sheet>(RaycastHit{.surface = RaycastHit::Surface::CameraUi});
  Handle<Node> behind;
  auto& trigger = surface.Add<PointerTrigger>();
  trigger.onDown.Add([&](PointerEvent& event) {
    // The surface itself ranks first as camera UI, so index 1 is the hit right behind it. The
    // press is handed to whichever node takes the down there, and that node is kept for the click.
    // No listener here passes on an up, so the button hears none.
    event.currentHit = event.pressHit = EventSystem::RaycastAll(event.position).at(1);
    event.pressedNode = behind = EventSystem::Bubble(event.pressHit.node.Get(), Down, event);
  });
  trigger.onClick.Add([&](PointerEvent& event) { EventSystem::Send(behind.Get(), Click, event); });
  Listen(button, {Down, Up, Click});
  input.Tap(button);
  EXPECT_THAT(Heard(), ElementsAre("button down", "button click"));
}

TEST_F(PointerTest, AuthoredCallsRunAndAPressElsewhereEndsTheSelection) {
  // At 50 pixels a unit the lamp is 150 pixels from the middle on both axes, well clear of the
  // button.
  Node& lamp =
      Spawn("{position: [3, 3, 0], CircleCollider:, PointerTrigger: {onClick: [{SetActive: false}]}}");
  EventSystem::Current()->Select(&button);
  input.Tap(button);
  EXPECT_EQ(EventSystem::Current()->Selected(), &button);
  input.Tap(lamp);
  EXPECT_EQ(EventSystem::Current()->Selected(), nullptr);
  EXPECT_FALSE(lamp.IsActive());
}

TEST_F(PointerTest, HitsRankBySurfaceCameraDrawOrderAndDistance) {
  using enum RaycastHit::Surface;
  Spawn("{name: far, position: [0, 0, 9], CircleCollider:}");
  // Farther from the camera than the face, 47 units against 27, but its group's order puts it in
  // front.
  Spawn("{name: sorted, position: [0, 0, 20], CircleCollider:, SortingGroup: {order: 1}}");
  // Layer 3 is outside the camera's mask of 1, and the next node lies behind the camera, which
  // stands at z = -27.
  Spawn("{name: culled, layer: 3, CircleCollider:}");
  Spawn("{name: behind, position: [0, 0, -30], CircleCollider:}");
  Spawn("{name: disabled, CircleCollider: {enabled: false}}");
  // Even a negative order keeps the UI ahead of the world of the same camera, while a camera of
  // greater depth comes before both.
  Node::Create("ui").Add<Sheet>(RaycastHit{.surface = CameraUi, .sortingOrder = -5});
  Node::Create("overlay").Add<Sheet>(RaycastHit{.surface = Overlay});
  Node::Create("later camera").Add<Sheet>(RaycastHit{.cameraDepth = 1});
  Node::Create("top overlay").Add<Sheet>(RaycastHit{.surface = Overlay, .sortingOrder = 1});
  EXPECT_THAT(Under(kMiddle),
              ElementsAre("top overlay", "overlay", "later camera", "ui", "sorted", "face", "far"));
}

TEST_F(PointerTest, TheWorldIsHitInPerspectiveWithoutWaitingForAStep) {
  FrameTime::SetScale(0);
  // The gull is 54 units from the camera, twice as far as z = 0, so a unit covers 25 pixels and x
  // = 8 appears 200 pixels from the middle. A point at 215 is 0.6 units off its centre and misses.
  Node& gull = Spawn("{name: gull, position: [8, 0, 27], BoxCollider:}");
  EXPECT_THAT(Under(kMiddle + Vec2(200, 0)), ElementsAre("gull"));
  EXPECT_THAT(Under(kMiddle + Vec2(215, 0)), IsEmpty());
  // Time stands still, so no fixed step can carry the move to the collider, and the raycast has to
  // find the new place by itself.
  gull.SetPosition({-8, 0, 27});
  EXPECT_THAT(Under(kMiddle - Vec2(200, 0)), ElementsAre("gull"));
}

}  // namespace
