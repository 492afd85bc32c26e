/*
 * Tests the wipe that covers the screen, runs a callback while nothing can be seen, and clears
 * again. Progress is read from the fade material's threshold, which runs from 0 for clear to 1 for
 * covered. Input is blocked by leaving no event system current, and given back when the wipe ends.
 * The last test looks at textures, which are released early when the callback changed the scene.
 */
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_view.h"
#include "engine/render/texture.h"
#include "platform/files.h"
#include "services/transitions/transition_controller.h"
#include "support/engine_test.h"

namespace {

class TransitionsTest : public EngineTest {
 public:
  float Threshold() const { return fades->FadeMaterial()->GetFloat("_Threshold"); }
  static bool TakesInput() { return EventSystem::Current() != nullptr; }

  // Declared before the controller, so the event system already exists when the controller is
  // spawned.
  Handle<Node> events = Spawn("EventSystem: {}");
  Handle<TransitionController> fades = Spawn("TransitionController: {}").Get<TransitionController>();
};

TEST_F(TransitionsTest, CoversInAFixedTimeAndBlocksInputUntilClearAgain) {
  std::string heard;
  fades->EndFadeIn.Add([&] { heard += "in "; });
  fades->EndFadeOut.Add([&] { heard += "out "; });
  // The callback must find the screen wholly covered, and starts the fade out from within, so the
  // two fades form one chain.
  fades->FadeIn(5, [&] {
    heard += Threshold() == 1 ? "covered " : "early ";
    fades->FadeOut(1, [&] { heard += "clear"; });
  });
  // Half covered after 12 frames means about 24 in all, although 5 is passed. The fade out starts
  // about two frames after these 14, and reaches its half 30 frames later, so it takes about 60.
  Frames(12);
  EXPECT_NEAR(Threshold(), 0.5f, 0.05f);
  Frames(14 + 30);
  EXPECT_NEAR(Threshold(), 0.5f, 0.05f);

  // The limit of 40 frames makes a fade that never ends fail rather than hang. Input is still
  // blocked in the frame of the last callback and returns one frame later.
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
  // The screen was mostly covered when the new fade began. A low value shows that it started from
  // clear and did not carry on from there.
  EXPECT_LT(Threshold(), 0.1f);
  Wait(1);
  EXPECT_EQ(Threshold(), 1);
  EXPECT_TRUE(TakesInput());
}

TEST_F(TransitionsTest, InputComesBackToOneEventSystemEvenIfTheCallbackFails) {
  Handle<Node> merged;
  ExpectError("no scene");
  fades->FadeOut(9, [&] {
    // A second event system appears during the wipe, as when a new scene brings its own. One of
    // the two has to go, and the older one is kept.
    merged = Spawn("EventSystem: {}");
    throw std::runtime_error("no scene");
  });
  Frames(2);
  EXPECT_TRUE(events->IsActive());
  // The handle was set and is now empty, so the node was made and then destroyed; an empty handle
  // alone would also fit a callback that never ran.
  EXPECT_TRUE(merged.Ref().WasSet() && !merged);
}

TEST_F(TransitionsTest, ArtThatWhatChangedBehindTheWipeLeftUndrawnGoesAtOnce) {
  const auto page = [](const char* name) {
    return Texture::FromFile(Files::ResourceFolder() / "atlas" / name);
  };
  const auto left = page("hud-0.pixels"), shown = page("ui-0.pixels");
  Node::Create("Camera").Add<Camera>().GetNode().SetPosition({0, 0, -27});
  const auto draw = [](const std::shared_ptr<Texture>& texture) {
    Node& node = Node::Create("Art");
    node.Add<SpriteView>().SetSprite(Sprite::FromTexture(texture));
    return Handle<Node>(node);
  };
  // Covering alone, or covering to change nothing, keeps what is no longer drawn for a while.
  for (const bool changes : {false, true}) {
    SCOPED_TRACE(changes);
    Handle<Node> before = draw(left);
    // Drawing a frame is what uploads the texture. Once its node is switched off below, it is
    // uploaded but no longer drawn.
    Screen::Capture();
    ASSERT_TRUE(left->IsUploaded());
    before->SetActive(false);
    Handle<Node> after;
    if (changes)
      fades->FadeIn(1, [&] {
        before->Destroy();
        after = draw(shown);
      });
    else
      fades->FadeIn(1);
    Wait(1);
    Screen::Capture();
    EXPECT_EQ(left->IsUploaded(), !changes);
    // The second picture must not have been drawn yet when no change is made, so that pass has to
    // come first.
    EXPECT_EQ(shown->IsUploaded(), changes);
    fades->FadeOut(0);
    Frames(2);
  }
}

}  // namespace
