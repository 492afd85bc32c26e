#pragma once

#include "engine/render/sprite.h"
#include "flowchart/dialogs/writer.h"

class CanvasGroup;
class Character;
class Image;

// A line that was given to a dialog.
struct SpokenLine {
  // Does nothing once it is complete, or another line has taken its place.
  void Cancel() const;

  Handle<Writer> writer;
  int number = 0;
};

// The window in which lines are said. Closed, its node is inactive, and the world's taps depend on that.
class SayDialog : public Component {
 public:
  static void Describe(Type<SayDialog>& type);

  // The one that was last chosen or spoken in. It may be a template.
  static SayDialog* ActiveSayDialog();
  static void SetActiveSayDialog(SayDialog* dialog);
  // "_DefaultSay_", unless the character has a dialog of its own.
  static std::string NameFor(const Character* character);
  // The live window for that character's lines.
  static SayDialog* For(const Character* character);

  void SetActive(bool value);
  // Null hides the name plate.
  virtual void SetCharacter(Character* character);
  void SetCharacterName(const std::string& name);
  void SetCharacterImage(const Sprite& portrait);

  // Opens the window if need be.
  SpokenLine Say(const std::string& text, const SayOptions& options, Action onComplete);
  // Lets the window close as soon as nothing is being written.
  void FadeWhenDone() { fadeWhenDone = true; }
  Writer& GetWriter() const;

  void OnWake() override;
  void OnEnable() override;
  void OnAfterUpdate() override;

 protected:
  // After each frame: fades in while there is writing, then out, and closes the window.
  virtual void UpdateAlpha();
  // The first half of that, which sets targetAlpha. The cool-down bridges the gap between two lines.
  void UpdateTargetAlpha();
  CanvasGroup& GetCanvasGroup() const;

  float fadeDuration = 0.15f;
  float targetAlpha = 0;
  float fadeCoolDownTimer = 0;
  bool fadeWhenDone = true;

 private:
  Handle<Image> namePlate;
  Handle<TextView> nameText;
  Handle<Image> characterImage;
  // Shown while the writer waits for a tap.
  Handle<Node> continueMark;
  Color plateColor;
};
