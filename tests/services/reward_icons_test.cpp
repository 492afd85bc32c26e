/*
 * Tests the icons that fly from a point in the world to a counter on the canvas, driving
 * ParticleController and watching its CurvedAnimation children. An icon is switched off on landing
 * and taken again for a later flight, so active icons are those in the air and Search::All also
 * counts the ones at rest. Callbacks passed with each spawn tell the tests when an icon leaves or
 * arrives.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "services/particles/curved_animation.h"
#include "services/particles/particle_controller.h"
#include "support/real_input.h"

namespace {

class RewardIconsTest : public EngineTest {
 public:
  static constexpr auto kCoins = ParticleController::eParticleTarget::coins;

  RewardIconsTest() {
    Spawn("{position: [4, -3, -27], Camera: {}}");
    canvas = Spawn(R"(
extends: UI/Canvas
Canvas: {mode: Camera}
ParticleController: {iconTemplate: Game/FlyingIcon, CanvasRect: Icons, ParticleTargets: Counter}
children: {Icons: {UiRect: {anchor: fill}}, Counter: {UiRect: {position: [-400, 800]}}})");
    particles = canvas->Get<ParticleController>();
    Frames();
  }
  std::vector<CurvedAnimation*> Icons(Search search = Search::Active) const {
    return canvas->GetAllInChildren<CurvedAnimation>(search);
  }

  Handle<Node> canvas;
  Handle<ParticleController> particles;
};

TEST_F(RewardIconsTest, ABunchReportsEachIconAndTheNextReusesThem) {
  for (int round = 0; round < 2; ++round) {
    std::string heard;
    particles->SpawnBunch(
        3, Vec3(0), {}, kCoins, 0.05f, [&] { heard += "end"; }, [&] { heard += "landed "; },
        [&] { heard += "left "; });
    // The first icon leaves within the call itself and the other two follow later. The last to
    // arrive reports "end" in place of "landed", so three icons give two landings and one end.
    EXPECT_EQ(heard, "left ");
    Wait(0.45);
    EXPECT_EQ(heard, "left left left ");
    Wait(0.3);
    EXPECT_EQ(heard, "left left left landed landed end");
    EXPECT_EQ(Icons().size(), 0u);
    // Still three after the second round, which shows that the resting icons were used again.
    EXPECT_EQ(Icons(Search::All).size(), 3u);
  }
}

TEST_F(RewardIconsTest, AnIconFliesFromWhereItsOriginIsSeenToTheCounter) {
  const Vec2 pixel{400, 200};
  const Vec2 counter = RealInput::PointOf(*canvas->FindChild("Counter"));
  for (float depth : {1.f, 27.f, 40.f}) {
    // Starts far too large, so the check below fails if the icon never arrives.
    float miss = 1e6;
    particles->SpawnParticle(Camera::Main()->ScreenToWorld(pixel, depth), {}, kCoins, [&] {
      miss = glm::distance(RealInput::PointOf(Icons()[0]->GetNode()), counter);
    });
    EXPECT_LT(glm::distance(RealInput::PointOf(Icons().at(0)->GetNode()), pixel), 1) << depth;
    Wait(0.6);
    // Dividing by the scale factor turns screen pixels into canvas units, which keeps the limit
    // independent of the window size.
    EXPECT_LT(miss / Canvas::ScaleFactor(), 170) << depth;
  }
}

TEST_F(RewardIconsTest, ASwitchedOffCanvasSendsNothingAndLeavesNoIconHanging) {
  const Action never = [] { ADD_FAILURE() << "an icon arrived"; };
  particles->SpawnParticle(Vec3(0), {}, kCoins, never);
  Frames(5);
  canvas->SetActive(false);
  // Asked for while the canvas is off, so no icon may set out, not even once the canvas is back
  // on.
  particles->SpawnParticle(Vec3(0), {}, kCoins, never);
  canvas->SetActive(true);
  Frames(3);
  EXPECT_EQ(Icons().size(), 0u);

  particles->SpawnParticle(Vec3(0), {}, kCoins);
  Wait(1);
  // One icon in total: the interrupted one was put back for use, and the refused request made
  // none.
  EXPECT_EQ(Icons(Search::All).size(), 1u);
}

TEST_F(RewardIconsTest, AFlightThatWouldNeverEndIsCutShort) {
  // The icon is made in advance so that its speed can be set to 0 before the spawn picks it up. It
  // cannot arrive by itself, yet its callback still comes, between 2.9 and 3.1 seconds.
  particles->CreateNewObject();
  Icons(Search::All).at(0)->speed = 0;
  bool arrived = false;
  particles->SpawnParticle(Vec3(0), {}, kCoins, [&] { arrived = true; });
  Wait(2.9);
  EXPECT_FALSE(arrived);
  Wait(0.2);
  EXPECT_TRUE(arrived);
}

}  // namespace
