// The developer scene "Camera": a cove to drag about, with things to tap that the camera goes to.

#include "engine/data/describe.h"
#include "engine/input/pointer_event.h"
#include "services/audio/zuki_audio_controller.h"
#include "services/camera/camera_drag.h"
#include "services/camera/focus_settings.h"
#include "services/hub/vesk.h"

namespace {

// Enters the place as a scene change would.
class CameraDemo : public Component {
 public:
  static void Describe(Type<CameraDemo>& type) {
    type.Field("settings", &CameraDemo::settings);
    type.Operation("Return", &CameraDemo::Return).Operation("PlayScene", &CameraDemo::PlayScene);
  }

  // The camera gets its settings before Setup, and both come before the event that announces the
  // scene, so its listeners find the camera prepared.
  void OnFirstFrame() override {
    Vesk::CameraDrag()->Initialize(settings);
    Vesk::CameraDrag()->Setup();
    PlayScene(1);
  }
  void Return() { Vesk::CameraDrag()->ResetToStateBeforeFocusSmoothly(); }
  // Raises the event that stands for the end of a scene's loading; no scene is loaded here.
  void PlayScene(int id) { SceneMusicCues::Get().onSceneLoadEnd.Raise(id); }

 private:
  CameraSettings settings;
};

// Is itself the target it hands to the camera, so a tap needs no other object.
class CameraDemoSight : public Component, public FocusTarget, public PointerClickHandler {
 public:
  static void Describe(Type<CameraDemoSight>& type) {
    type.Field("focus", &CameraDemoSight::focus).Field("onFocused", &CameraDemoSight::onFocused);
  }

  // Read from the node at each call, so a sight that has moved gives its present place.
  Vec3 FocusPosition() const override { return GetNode().Position(); }
  const FocusSettings& GetFocusSettings() const override { return focus; }
  void OnPointerClick(PointerEvent&) override {
    const auto camera = Vesk::CameraDrag();
    // A tap during a running focus is dropped, not queued. onFocused is raised from the callback,
    // not by the tap itself.
    if (!camera->ProcessingFocus()) camera->FocusSmoothly(*this, true, {this, [this] { onFocused.Raise(); }});
  }

 private:
  FocusSettings focus;
  Event<> onFocused;
};

}  // namespace

REGISTER_TYPE(CameraDemo);
REGISTER_TYPE(CameraDemoSight);
