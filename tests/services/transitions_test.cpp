#include "engine/input/event_system.h"
#include "engine/render/material.h"
#include "services/transitions/transition_controller.h"
#include "support/engine_test.h"

namespace {

class TransitionsTest : public EngineTest {
 public:
  float Threshold() const { return fades->FadeMaterial()->GetFloat("_Threshold"); }
  static bool TakesInput() { return EventSystem::Current() != nullptr; }

  Handle<Node> events = Spawn("EventSystem: {}");
  Handle<TransitionController> fades = Spawn("TransitionController: {}").Get<TransitionController>();
};

TEST_F(TransitionsTest, CoversInAFixedTimeAndBlocksInputUntilClearAgain) {
  std::string heard;
  fades->EndFadeIn.Add([&] { heard += "in "; });
  fades->EndFadeOut.Add([&] { heard += "out "; });
  fades->FadeIn(5, [&] {
    heard += Threshold() == 1 ? "covered " : "early ";
    fades->FadeOut(1, [&] { heard += "clear"; });
  });
  Frames(12);
  EXPECT_NEAR(Threshold(), 0.5f, 0.05f);
  Frames(14 + 30);
  EXPECT_NEAR(Threshold(), 0.5f, 0.05f);

  for (int frame = 0; frame < 40 && !heard.ends_with("clear"); ++frame) {
    Frames();
    EXPECT_FALSE(TakesInput());
  }
  EXPECT_EQ(heard, "in covered out clear");
  Frames();
  EXPECT_TRUE(TakesInput());
}

TEST_F(TransitionsTest, ANewFadeDropsTheOldCallbackAndStartsFromItsOwnEnd) {
  fades->ForceTransition();
  fades->FadeOut(0.5f, [] { ADD_FAILURE() << "a replaced fade called back"; });
  Frames(5);
  fades->FadeIn(1);
  Frames();
  EXPECT_LT(Threshold(), 0.1f);
  Wait(1);
  EXPECT_EQ(Threshold(), 1);
  EXPECT_TRUE(TakesInput());
}

TEST_F(TransitionsTest, InputComesBackToOneEventSystemEvenIfTheCallbackFails) {
  Handle<Node> merged;
  ExpectError("no scene");
  fades->FadeOut(9, [&] {
    merged = Spawn("EventSystem: {}");
    throw std::runtime_error("no scene");
  });
  Frames(2);
  EXPECT_TRUE(events->IsActive());
  EXPECT_TRUE(merged.Ref().WasSet() && !merged);
}

}  // namespace
