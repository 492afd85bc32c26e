// The script commands for the camera, the HUD and the shells that fly to it.

#include "dialogue/activity/activity_command.h"
#include "dialogue/activity/spawned_activity.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "game/hud/menu_controller.h"
#include "game/rewards/shell_burst.h"
#include "platform/log.h"
#include "services/audio/tool_audio_manager.h"
#include "services/camera/camera_drag.h"
#include "services/hub/vesk.h"

using Quenlow::Cameras::Drag::CameraDrag;

// Only the show: the script adds the shells itself. They leave from the middle of the screen if the activity
// is not there.
class ShellParticlesCommand : public ActivityCommand {
 public:
  static void Describe(Type<ShellParticlesCommand>& type) {
    type.Base<ActivityCommand>();
    type.Field("amount", &ShellParticlesCommand::amount);
  }

  CommandInfo Info() const override {
    return {"Quenlow/Zuki", "Shell Particles", "Emmits shell particles towards the HUD"};
  }
  std::string GetSummary() const override {
    return amount < 1 ? "Error: can't emmit less than 1 particle" : fmt::format("Emitting {} shells", amount);
  }

 private:
  void Act() override {
    const Camera* camera = Camera::Main();
    // Below one shell, or without a main camera to place them by, there is neither a burst nor a
    // sound.
    if (amount < 1 || !camera) return;
    const NActivityController* activity = SpawnedActivity(activityId);
    // Both choices are points on the screen, so the next step treats them alike. On a screen of
    // 1920 by 1080 the fallback is (960, 540).
    const Vec2 point =
        activity ? Vec2(camera->WorldToScreen(activity->GetNode().Position())) : camera->ScreenSize() / 2.f;
    // Going back from the screen with a fixed depth of 1 starts the burst equally near the camera,
    // however far away the activity stands.
    SpawnShellBurst(camera->ScreenToWorld(point, 1), amount);
    Vesk::AudioManager()->PlaySoundFromCollection(ACollectionType::SFX, "SHELLS_COLLECT");
  }

  int amount = 10;
};
REGISTER_TYPE(ShellParticlesCommand);

// The world takes no taps from here until the camera is reset.
class CameraFocusCommand : public ActivityCommand {
 public:
  CommandInfo Info() const override {
    return {"Quenlow/Zuki", "Focus Camera", "Focuses camera on activity with id"};
  }

 private:
  void Act() override {
    // When the activity isn't spawned, the camera stays as it is and the log alone tells of it.
    if (NActivityController* activity = SpawnedActivity(activityId))
      Vesk::CameraDrag()->FocusSmoothly(*activity, true, {});
    else
      Log::Error("CameraFocusCommand -> activityController null, won focus activity");
  }
};
REGISTER_TYPE(CameraFocusCommand);

// Without restrictBounds it jumps back and leaves dragging off: follow it with `BlockCamera: false`.
class CameraResetCommand : public Command {
 public:
  static void Describe(Type<CameraResetCommand>& type) {
    type.Field("axisToReset", &CameraResetCommand::axisToReset)
        .Field("restrictBounds", &CameraResetCommand::restrictBounds);
  }

  CommandInfo Info() const override { return {"Quenlow/Zuki", "Reset Camera", "Reset camera"}; }

  void OnEnter() override {
    const auto camera = Vesk::CameraDrag();
    // Set before the camera moves, because the move back has to run under the chosen rule.
    camera->SetRestrictPositionInsideBounds(restrictBounds);
    if (restrictBounds) {
      // Continue follows directly below, so the script doesn't wait here for the smooth movement
      // to end.
      camera->ResetToStateBeforeFocusSmoothly(axisToReset, {});
    } else {
      camera->ResetToStateBeforeFocus(axisToReset);
      // The bounds are off for the jump alone. Without this line they would stay off after the
      // command, whereas the smooth branch has them on from the start.
      camera->SetRestrictPositionInsideBounds(true);
    }
    Continue();
  }

 private:
  CameraDrag::FocusAxis axisToReset = CameraDrag::FocusAxis::Everything;
  bool restrictBounds = true;
};
REGISTER_TYPE(CameraResetCommand);

// Switches the dragging of the camera off or on. The setting outlasts the command, so a script
// that blocks the camera has to free it again later.
class BlockCamera : public Command {
 public:
  static void Describe(Type<BlockCamera>& type) {
    type.Field("blockCamera", &BlockCamera::blockCamera).Shorthand("blockCamera");
  }

  CommandInfo Info() const override { return {"Quenlow", "Block camera", ""}; }

  void OnEnter() override {
    using Direction = CameraDrag::DragDirection;
    // All or nothing: a drag limited to certain directions before this command is not restored, as
    // unblocking allows every direction.
    Vesk::CameraDrag()->SetDraggableDirection(blockCamera ? Direction::None : Direction::All);
    Continue();
  }

 private:
  bool blockCamera = false;
};
REGISTER_TYPE(BlockCamera);

// Shows or hides one part of the HUD, if the scene has one.
class HudCommand : public Command {
 public:
  static void Describe(Type<HudCommand>& type) { type.Field("show", &HudCommand::show).Shorthand("show"); }

  // Final, so that a subclass only says which part it switches. The script continues even when the
  // scene has no HUD.
  void OnEnter() final {
    if (const auto hud = MenuController::instance()) Toggle(*hud);
    Continue();
  }

 protected:
  // Called only with a HUD that exists. Implementations read `show` for the state to set, and
  // leave Continue to OnEnter.
  virtual void Toggle(MenuController& hud) = 0;

  // False hides, so a command placed without any setting hides its part of the HUD.
  bool show = false;
};

// Its overrides can be private, because they are reached through the virtual functions of the base
// classes.
class ToggleMapUICommand : public HudCommand {
  CommandInfo Info() const override { return {"Quenlow/Zuki", "Toggle Map UI", "Hides or shows Map UI"}; }
  // The map button has one method for each state, where the other parts take `show` as an
  // argument.
  void Toggle(MenuController& hud) override { show ? hud.ShowMapButton() : hud.HideMapButton(); }
};
REGISTER_TYPE(ToggleMapUICommand);

class ToggleMenuButtonCommand : public HudCommand {
  CommandInfo Info() const override { return {"Quenlow/Zuki", "Toggle Menu UI", "Hides or shows Menu UI"}; }
  void Toggle(MenuController& hud) override { hud.ToggleMenu(show); }
};
REGISTER_TYPE(ToggleMenuButtonCommand);

class ToggleShellsUICommand : public HudCommand {
  CommandInfo Info() const override {
    return {"Quenlow/Zuki", "Toggle Shell UI", "Hides or shows Shells UI"};
  }
  // The HUD treats the shells as its currency, so their counter goes by that name there.
  void Toggle(MenuController& hud) override { hud.ToggleCurrency(show); }
};
REGISTER_TYPE(ToggleShellsUICommand);

class ToggleUIPinsCommand : public HudCommand {
  CommandInfo Info() const override { return {"Quenlow/Zuki", "Toggle Pins UI", "Hides or shows Pins UI"}; }
  void Toggle(MenuController& hud) override { hud.TooglePins(show); }
};
REGISTER_TYPE(ToggleUIPinsCommand);
