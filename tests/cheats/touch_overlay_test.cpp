/*
 * Drives the touch overlay with simulated fingers and looks at the nodes it makes for them.
 * PointerInput::SetActive switches the overlay and its details on, presses and moves go through
 * the input helper, and the tests then read each finger's crosshair, its marker and its alpha.
 */
#include "cheats/overlays/pointer_input.h"
#include "engine/render/screen.h"
#include "engine/text/text_view.h"
#include "engine/ui/canvas_group.h"
#include "support/real_input.h"

namespace {

class TouchOverlayTest : public EngineTest {
 protected:
  void SetUp() override {
    overlay = &Spawn("{extends: UI/Canvas, children: {Overlay: {extends: Cheats/_TouchOverlay}}}").Child(0);
    Frames();
  }
  // Each finger has its own, in creation order.
  TouchPoint& Crosshair(int index) { return *overlay->Child(index + 1).Get<TouchPoint>(); }
  float Alpha(int index) { return Crosshair(index).GetNode().Get<CanvasGroup>()->alpha; }
  Node& Marker(int index) { return *Crosshair(index).GetNode().FindChild("Marker"); }
  static Vec2 Middle() { return Screen::Size() / 2.f; }

  RealInput input{*this};
  Node* overlay = nullptr;
};

TEST_F(TouchOverlayTest, ALiftedFingerFadesInASixthOfASecondWhileTheOtherFollowsOn) {
  PointerInput::SetActive(true, true);
  input.Press(Middle(), 0);
  input.Press(Middle() + Vec2(100, 40), 1);
  // The label counts from the middle of the screen, so a press there reads zero on both axes.
  EXPECT_EQ(Marker(0).FindChild("Place")->Get<TextView>()->Text(), "0 X 0");
  input.Release(Middle(), 0);
  // At 60 frames a second a sixth of a second is 10 frames: after 4 the fade is under way, after 4
  // + 8 = 12 it is over.
  Frames(4);
  EXPECT_GT(Alpha(0), 0);
  EXPECT_LT(Alpha(0), 1);
  Frames(8);
  EXPECT_EQ(Alpha(0), 0);

  // Held by value, since the move below changes the marker's position. The finger goes from 100 to
  // 160 right of the middle, so x must grow.
  const Vec3 before = Marker(1).LocalPosition();
  input.Move(Middle() + Vec2(160, 40), 1);
  EXPECT_EQ(Alpha(1), 1);
  EXPECT_GT(Marker(1).LocalPosition().x, before.x);
  // It stays for the next finger.
  input.Press(Middle(), 0);
  EXPECT_EQ(Alpha(0), 1);
}

TEST_F(TouchOverlayTest, MarkersAloneHideTheLinesTheLabelsAndTheFrameRate) {
  for (const bool details : {false, true}) {
    PointerInput::SetActive(true, details);
    input.Press(Middle(), 0);
    Frames();
    EXPECT_EQ(overlay->FindChild("Fps")->IsActive(), details);
    EXPECT_EQ(Crosshair(0).GetNode().Get<LineDrawing>()->IsEnabled(), details);
    EXPECT_EQ(Marker(0).FindChild("Place")->IsActive(), details);
    EXPECT_TRUE(Marker(0).IsActive());
    // Lifts the finger so that the next round starts with a fresh press.
    input.Release(Middle(), 0);
  }
  // With the overlay itself off, asking for details does not bring it back.
  PointerInput::SetActive(false, true);
  EXPECT_FALSE(overlay->IsActive());
}

TEST_F(TouchOverlayTest, TheColoursComeRoundAgainAfterTen) {
  PointerInput::SetActive(true, true);
  // Eleven fingers, 0 to 10, so that the last is the first to reuse a colour.
  for (int finger = 0; finger <= 10; ++finger) input.Press(Middle() + Vec2(finger * 10, 0), finger);
  const auto colour = [&](int index) { return Crosshair(index).GetNode().Get<LineDrawing>()->GetColor(); };
  EXPECT_EQ(colour(10), colour(0));
  // The ten places do not hold ten different colours: the fourth and the sixth are alike.
  EXPECT_EQ(colour(3), colour(5));
  EXPECT_NE(colour(1), colour(0));
}

}  // namespace
