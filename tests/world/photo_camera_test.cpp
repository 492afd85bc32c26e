#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"
#include "support/real_input.h"
#include "world/island_fixture.h"
#include "world/photo/picture_camera.h"

namespace {

class PhotoCameraTest : public IslandTest {
 public:
  RealInput input{*this};
};

TEST_F(PhotoCameraTest, TheFrameKeepsToTheFingerThroughAResizeAndLeavesAnEdgeAtOnce) {
  StartAfterTutorial();
  World::Find<PictureCamera>()->ShowCamera();
  Frames(2);
  Node& frame = *World::FindByName("Viewfinder");
  const auto at = [&] { return Vec2(frame.Position()); };
  const Vec2 start = at();
  ASSERT_NEAR(start.x, Screen::Size().x / 2, 1);

  // Held off centre, the frame follows the finger and keeps its offset when W makes it bigger.
  const Vec2 finger = start + Vec2(40, -30);
  const auto fingerAt = [&](int step) { return finger + Vec2(10, 8) * float(step); };
  input.Press(finger);
  for (int i = 1; i <= 3; ++i) input.Move(fingerAt(i));
  const Vec2 held = at() - fingerAt(3);
  EXPECT_GT(glm::length(at() - start), 5);
  input.Move(fingerAt(4));
  input.Press(Key::W);
  for (int i = 5; i <= 9; ++i) {
    input.Move(fingerAt(i));
    EXPECT_NEAR(at().x - fingerAt(i).x, held.x, 1) << i;
    EXPECT_NEAR(at().y - fingerAt(i).y, held.y, 1) << i;
  }

  // Far past the right edge it stops there, and comes back with the first move the other way.
  input.Move(fingerAt(9) + Vec2(Screen::Size().x, 0));
  const float edge = at().x;
  EXPECT_LT(edge + frame.Get<UiRect>()->Size().x / 2 * frame.Scale().x, Screen::Size().x);
  input.Move(fingerAt(9) + Vec2(Screen::Size().x - 25, 0));
  EXPECT_NEAR(at().x, edge - 25, 1);
  input.Release(fingerAt(9) + Vec2(Screen::Size().x - 25, 0));
}

}  // namespace
