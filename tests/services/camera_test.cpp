/*
 * Moves the game camera by drags, direct positions and focuses, and checks where it ends up. Each
 * test works on a scene whose settings the fixture passes to Initialize, and drags go through
 * simulated pointer input on a canvas. Nearly all expected numbers follow from the size of the
 * view, the scene's box and the sight at (12, 4), so changing one of these shifts many results.
 */
#include "engine/render/camera.h"
#include "engine/data/describe.h"
#include "engine/input/pointer_trigger.h"
#include "engine/render/screen.h"
#include "platform/window.h"
#include "services/camera/camera_drag.h"
#include "services/camera/focus_settings.h"
#include "services/hub/vesk.h"
#include "support/real_input.h"

namespace {

using Quenlow::Cameras::Drag::CameraDrag;
using Quenlow::Cameras::Drag::FocusAxis;
using Direction = CameraDrag::DragDirection;
using testing::ElementsAre;

// Plays two parts: it carries camera settings from spawned text to Initialize, and it is a target
// that the camera can focus on at its node's position.
struct TestPlace : Component, FocusTarget {
  static void Describe(Type<TestPlace>& type) {
    type.Field("camera", &TestPlace::camera).Field("focus", &TestPlace::focus);
  }
  Vec3 FocusPosition() const override { return GetNode().Position(); }
  const FocusSettings& GetFocusSettings() const override { return focus; }

  CameraSettings camera;
  FocusSettings focus;
};
REGISTER_TYPE(TestPlace);

// Compares x and y only, so a wrong z does not fail the match.
MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "it is at " << arg.x << ", " << arg.y;
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.02f;
}

// The view is 10.8 by 19.2 units.
class CameraTest : public EngineTest {
 public:
  CameraTest() {
    Spawn(R"(
Vesk: {popUpManager: .}
PopupNavigationController: {}
children:
  EventSystem: {EventSystem: {}}
  Camera: {extends: Game/_Camera}
  MainCanvas:
    extends: UI/Canvas
    Canvas: {mode: Camera}
    children: {CameraDragEventsHandler: {UiRect: {anchor: fill}, Image: {color: "#ffffff00"}}})");
    Frames();
    camera = Vesk::CameraDrag();
    camera->Initialize(Scene());
  }

  // Extents are half sizes, so the default box runs from -24.4 to 26.4 in x and from -19.6 to 19.6
  // in y. Less half a view, 5.4 by 9.6, the camera may go from -19 to 21 and from -10 to 10.
  CameraSettings Scene(const std::string& axis = "All", const std::string& extents = "[25.4, 19.6]") {
    const std::string lens = "position: [0, 0, -27], cullingMask: -1, fov: 39.15, nearClipPlane: 0.3";
    return Spawn("TestPlace: {camera: {" + lens + ", farClipPlane: 100, focusTime: 1, draggableAxis: " +
                 axis + ", frontMoveBounds: {center: [1, 0], extents: " + extents + "}}}")
        .Get<TestPlace>()
        ->camera;
  }
  TestPlace& Sight(const std::string& focus = "{}") {
    return *Spawn("{position: [12, 4], TestPlace: {focus: " + focus + "}}").Get<TestPlace>();
  }
  // By so many world units, resting before the release.
  void DragBy(Vec2 units) {
    // The screen's height shows 19.2 units, so a height of 1920 pixels would make 100 pixels per
    // unit.
    const Vec2 from = Screen::Size() / 2.f, to = from + units * Screen::Size().y / 19.2f;
    input.Press(from);
    input.Move(to);
    Wait(1);
    input.Release(to);
  }

  Handle<CameraDrag> camera;
  RealInput input{*this};
};

TEST_F(CameraTest, DragsFollowTheScenesAxisAndTheAllowedDirection) {
  // The camera moves against the finger, as if the world were being pulled. A refused direction
  // stops both axes: under Left, a finger going (-2, 3) moves nothing, while (0, 3) has no
  // sideways part and moves the camera by -3. On a Horizontal scene, Up refuses nothing.
  const struct {
    const char* axis;
    Direction direction;
    Vec2 finger, camera;
  } cases[] = {
      {"All", Direction::All, {2, -3}, {-2, 3}},       {"Horizontal", Direction::All, {2, -3}, {-2, 0}},
      {"Vertical", Direction::All, {2, -3}, {0, 3}},   {"All", Direction::Left, {-2, 3}, {0, 0}},
      {"All", Direction::Left, {0, 3}, {0, -3}},       {"All", Direction::Right, {2, 3}, {0, 0}},
      {"All", Direction::Up, {2, -3}, {0, 0}},         {"All", Direction::Down, {2, 3}, {0, 0}},
      {"Horizontal", Direction::Up, {2, -3}, {-2, 0}}, {"All", Direction::None, {2, 3}, {0, 0}},
  };
  for (const auto& each : cases) {
    // Returns the camera to the scene's position, (0, 0), so each row's result can be read as an
    // absolute position.
    camera->Initialize(Scene(each.axis));
    camera->SetDraggableDirection(each.direction);
    DragBy(each.finger);
    EXPECT_THAT(camera->Position(), IsAt(each.camera.x, each.camera.y)) << &each - cases;
  }
}

TEST_F(CameraTest, TheViewStaysInsideTheBoxOrCentredOnOneThatIsTooSmall) {
  camera->SetPosition({99, -99, -27});
  EXPECT_THAT(camera->Position(), IsAt(21, -10));

  // Half the box is 3 wide and half the view 5.4, so no x would keep the view inside. The camera
  // stays at the box's centre, 1, even with a sight at 12 as its starting point.
  camera->Initialize(Scene("All", "[3, 19.6]"), &Sight());
  for (float x : {-9.f, 9.f, 1.5f}) {
    EXPECT_THAT(camera->Position(), IsAt(1, 0));
    camera->SetPosition({x, 0, -27});
  }

  camera->SetRestrictPositionInsideBounds(false);
  camera->SetPosition({99, 0, -27});
  // With the limits off the camera may stand at 99, and a drag from there leaves it in place
  // instead of taking it to 97.
  DragBy({2, 0});
  EXPECT_THAT(camera->Position(), IsAt(99, 0));
}

TEST_F(CameraTest, AWiderWindowPushesTheCameraBackFromTheEdge) {
  camera->SetPosition({99, 0, -27});
  Window::Open(true, PixelSize{720, 960}, false);
  Frames();
  // At 720 by 960 the view is still 19.2 high but 14.4 wide. Half of that is 7.2, so the rightmost
  // position drops from 21 to 19.2.
  EXPECT_THAT(camera->Position(), IsAt(26.4f - 7.2f, 0));
}

TEST_F(CameraTest, ANewSceneEndsAFocusAndIsMeasuredWithoutItsTilt) {
  bool finished = false;
  TestPlace& sight = Sight("{fov: 20, rotationAxis: Y, rotation: [0, 40, 0]}");
  camera->FocusSmoothly(sight, true, [&] { finished = true; });
  Wait(0.8);
  // Interrupts the focus at 0.8 seconds. Its callback must never run, and the camera must not be
  // left moving or held.
  camera->Initialize(Scene(), &sight);
  Wait(1);
  EXPECT_FALSE(finished || camera->Moving() || camera->ProcessingFocus());
  // Only the sight's x is taken, because its settings name no position axis: the result is (12,
  // 0), not (12, 4).
  EXPECT_THAT(camera->Position(), IsAt(12, 0));
  camera->SetPosition({99, 99, -27});
  // These limits need a view measured straight on at the scene's own lens: 2 * 27 * tan(39.15 / 2
  // degrees) is 19.2. The sight's field of view of 20 or its 40 degree turn would give others.
  EXPECT_THAT(camera->Position(), IsAt(21, 10));
}

TEST_F(CameraTest, AFocusHoldsUntilItsResetWhichReturnsAlongTheActivitysAxes) {
  TestPlace& sight = Sight(
      "{fov: 20, positionAxis: [X, Y], positionOffset: [2, 1], positionResetAxis: X,"
      " rotationAxis: Z, rotation: [30, 30, 10]}");
  camera->SetPosition({-4, 0, -27});
  camera->FocusSmoothly(sight, true, {});
  Wait(0.5);
  // Halfway in time is halfway between -4 and 14. The target is the sight at (12, 4) plus the
  // offset (2, 1).
  EXPECT_NEAR(camera->Position().x, 5, 0.4);
  Wait(0.6);
  EXPECT_THAT(camera->Position(), IsAt(14, 5));
  EXPECT_NEAR(camera->FOV(), 20, 0.01);
  // Of the rotation (30, 30, 10) only the Z part is applied. A dot product of 1 means that the two
  // quaternions agree.
  EXPECT_NEAR(glm::dot(camera->Rotation(), FromEuler({0, 0, 10})), 1, 1e-5);

  // Being optional, it tells a callback that never ran from one that ran while the focus was still
  // held.
  std::optional<bool> heldAtFinish;
  camera->ResetToStateBeforeFocusSmoothly([&] { heldAtFinish = camera->ProcessingFocus(); });
  Wait(0.9);
  EXPECT_TRUE(camera->ProcessingFocus());
  Wait(0.2);
  EXPECT_EQ(heldAtFinish, false);
  // Only X is a reset axis, so x returns to -4 while y keeps the 5 from the focus.
  EXPECT_THAT(camera->Position(), IsAt(-4, 5));
  EXPECT_NEAR(camera->FOV(), 39.15, 0.01);

  // Once the activity is gone, every axis returns.
  camera->SetPosition({0, 0, -27});
  camera->Focus(sight, false);
  sight.GetNode().Destroy();
  camera->ResetToStateBeforeFocus();
  EXPECT_THAT(camera->Position(), IsAt(0, 0));
}

TEST_F(CameraTest, OnlyTheLatestMoveFinishesAndAPointsFieldOfViewIsAnOffset) {
  std::vector<int> finished;
  const FocusSettings narrower(2, FocusSettings::EaseName::EaseInQuad, 5, FocusAxis::X, {2, 5});
  camera->FocusSmoothly(Sight(), [&] { finished.push_back(1); });
  camera->FocusSmoothly(Vec2(6, 6), narrower, [&] { finished.push_back(2); });
  Wait(1);
  // EaseInQuad squares the progress: after 1 of 2 seconds it is 0.25, and a quarter of the way
  // from 0 to 8 is 2.
  EXPECT_NEAR(camera->Position().x, 2, 0.15);
  Wait(1.1);
  EXPECT_THAT(camera->Position(), IsAt(8, 0));
  // The 5 in the settings is taken off the scene's 39.15, whereas a target component's value is
  // used as it stands.
  EXPECT_NEAR(camera->FOV(), 34.15, 0.01);

  camera->FocusSmoothly(Sight(), [&] { finished.push_back(3); });
  camera->ResetToStateBeforeFocus();
  // Shows that dragging works again at once: the reset put the camera back at 8, and the drag
  // takes it to 6. The abandoned focus never reports.
  DragBy({2, 0});
  Wait(1);
  EXPECT_THAT(camera->Position(), IsAt(6, 0));
  EXPECT_THAT(finished, ElementsAre(2));
}

TEST_F(CameraTest, TapsReachTheWorldButADragPassesOnOnlyItsPress) {
  // The collider sits on the child and the trigger on its parent, so the trigger must hear of hits
  // below it, and the event still names the child.
  Node& hut = Spawn("{PointerTrigger: {}, children: {Door: {BoxCollider: {size: [8, 8]}}}}");
  std::string heard;
  auto& trigger = *hut.Get<PointerTrigger>();
  trigger.onDown.Add([&] { heard += "down "; });
  trigger.onUp.Add([&] { heard += "up "; });
  trigger.onClick.Add([&](PointerEvent& event) { heard += "click " + event.currentHit.node->Name(); });

  DragBy({2, 0});
  EXPECT_EQ(std::exchange(heard, ""), "down ");
  camera->SetDraggableDirection(Direction::None);
  input.Tap(hut);
  EXPECT_EQ(heard, "down up click Door");
}

TEST_F(CameraTest, BoundsCanBeAuthoredByLookingAtTheirEdges) {
  const Camera& lens = *camera->GetNode().Get<Camera>();
  CameraSettings settings;
  settings.SetSideOfBounds(lens, CameraSettings::Side::Left);
  camera->SetPosition({10, 3, -27});
  settings.SetSideOfBounds(lens, CameraSettings::Side::Right);
  EXPECT_THAT(settings.FrontMoveBounds().Min(), IsAt(-5.4f, -9.6f));
  // Each call moves its own edge. The camera stands at y 3 for the right side, yet the top stays
  // at 9.6 instead of rising to 12.6.
  EXPECT_THAT(settings.FrontMoveBounds().Max(), IsAt(15.4f, 9.6f));
}

TEST_F(CameraTest, ALookRotationFacesThePointAlongTheChosenAxes) {
  // The camera is 27 in front of the point's plane, so the full direction is (6, 9, 27). Turning
  // about X keeps the height, turning about Y keeps the sideways part, and a roll about Z leaves
  // the facing unchanged.
  const std::pair<FocusAxis, Vec3> cases[] = {{FocusAxis::Everything, {6, 9, 27}},
                                              {FocusAxis::X, {0, 9, 27}},
                                              {FocusAxis::Y, {6, 0, 27}},
                                              {FocusAxis::Z, {0, 0, 1}}};
  for (const auto& [axis, sight] : cases) {
    const Vec3 facing = camera->ComputeLookRotation({6, 9, 0}, Vec3(0), axis) * Vec3(0, 0, 1);
    EXPECT_LT(glm::distance(facing, glm::normalize(sight)), 1e-3f) << static_cast<int>(axis);
  }
}

}  // namespace
