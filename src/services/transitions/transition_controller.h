#pragma once

#include <limits>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/render/sprite.h"

class Material;

namespace Quenlow::CentrilizedManager {

// Hides the screen behind the wipe and shows it again, and keeps every pointer out meanwhile. A new fade
// replaces the running one, whose callback then never runs.
class TransitionController : public Component {
 public:
  static constexpr std::string_view kMaterialPath = "FadeMaterial/TransitionShaderWithTexture";
  static constexpr float kFadeInSeconds = 0.4f;

  static void Describe(Type<TransitionController>& type);

  // Covers the screen, always in kFadeInSeconds. It stays covered until a FadeOut.
  void FadeIn(float speed, Action finished = {});
  // Uncovers it in `speed` seconds.
  void FadeOut(float speed, Action finished = {});
  // Covers it at once.
  void ForceTransition() { SetFadeValue(1); }
  // 0 is clear and 1 is covered.
  float FadeValue() const { return fadeValue; }

  // Each setter also writes to the material.
  Handle<Material> FadeMaterial() const { return fadeMaterial; }
  void SetFadeMaterial(Handle<Material> value);
  const Sprite& TransitionTexture() const { return transitionTexture; }
  void SetTransitionTexture(Sprite value);
  const Sprite& PatternTexture() const { return patternTexture; }
  void SetPatternTexture(Sprite value);
  float FadeBorder() const { return fadeBorder; }
  void SetFadeBorder(float value);
  bool Negative() const { return negative; }
  void SetNegative(bool value);
  Color TransitionColor() const { return transitionColor; }
  void SetTransitionColor(Color value);
  bool UseColor() const { return useColor; }
  void SetUseColor(bool value);

  void OnWake() override;

  Event<> EndFadeIn;
  Event<> EndFadeOut;

 private:
  enum class Direction { In, Out };

  void StartFade(Direction direction, float seconds, Action finished);
  Routine Fade(Direction direction, float seconds, Action finished, double asked);
  void SetFadeValue(float value);
  void BlockInput();
  void AllowInput();

  RoutineHandle fading;
  float fadeValue = 0;
  Handle<Node> eventSystemObj;
  Handle<Material> fadeMaterial;
  Sprite textureToStartWith;
  // Uncovers by playing the cover backwards, where it would otherwise carry on in the same direction.
  bool pingPong = false;
  Sprite transitionTexture;
  Sprite patternTexture;
  float fadeBorder = 0;
  bool negative = false;
  Color transitionColor;
  bool useColor = false;
  // When the fade for the last change behind the wipe was asked for; what came before the first belongs to
  // it.
  double lastChange = -std::numeric_limits<double>::infinity();
};

}  // namespace Quenlow::CentrilizedManager

using Quenlow::CentrilizedManager::TransitionController;
