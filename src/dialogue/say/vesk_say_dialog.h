#pragma once

#include "flowchart/dialogs/say_dialog.h"

class Animator;
namespace Quenlow::NarrativeEngine {
class NActorActivityController;
}

// The island's say window. It stays opaque, and opens and closes by its animator's states "open" and "close".
// Each of the animator's operations does nothing when there is none.
class VeskSayDialog : public SayDialog {
 public:
  static void Describe(Type<VeskSayDialog>& type);

  void OnWake() override;
  void OnEnable() override;

  void PlayAnimation(const std::string& state);
  void SetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  // "left", "right", or anything else for neither.
  void SetDialogSide(const std::string& side);
  // Null gives the plate its authored colour.
  void SetNameBackgroundColor(const Quenlow::NarrativeEngine::NActorActivityController* actor);

  // Showing, and not yet on its way out.
  bool IsOpen() const;
  // The end of "close". A line that has begun in the meantime keeps the window.
  void FinishClosing();

 protected:
  void UpdateAlpha() override;

 private:
  Animator* FindAnimator();

  Handle<Image> characterNameBackground;
  Handle<Animator> UIAnimator;
  Color originalColor{1, 1, 1, 1};
  // What the alpha would be if the window faded. It only times the closing.
  float fadingValue = 0;
  bool closing = false;
};
