/*
 * Finds or creates the window for a speaker, has its Writer type the line, and fades the window in
 * and out. Say opens the window and starts the line; from then on OnAfterUpdate compares the
 * writer's state with fadeWhenDone and the cool-down in every frame. Once the window has faded out
 * it deactivates itself, and the next Say opens it again.
 */
#include "flowchart/dialogs/say_dialog.h"

#include <map>

#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "flowchart/character.h"
#include "flowchart/dialogs/custom_tag.h"
#include "flowchart/dialogs/writer_audio.h"
#include "flowchart/script_host.h"
#include "flowchart/string_substituter.h"
#include "platform/run_state.h"

REGISTER_TYPE(SayDialog);

namespace {

constexpr float kCoolDownSeconds = 0.1f;

struct SayDialogs {
  Handle<SayDialog> active;
  // Only used when no layer above hands out the windows.
  std::map<std::string, Handle<SayDialog>> copies;
};

}  // namespace

void SpokenLine::Cancel() const {
  if (writer && writer->IsWriting() && writer->LineNumber() == number) writer->Reset();
}

void SayDialog::Describe(Type<SayDialog>& type) {
  type.Field("fadeDuration", &SayDialog::fadeDuration).Field("namePlate", &SayDialog::namePlate);
  type.Field("nameText", &SayDialog::nameText).Field("characterImage", &SayDialog::characterImage);
  type.Field("continueMark", &SayDialog::continueMark);
}

SayDialog* SayDialog::ActiveSayDialog() { return RunState<SayDialogs>().active.Get(); }

void SayDialog::SetActiveSayDialog(SayDialog* dialog) { RunState<SayDialogs>().active = dialog; }

std::string SayDialog::NameFor(const Character* character) {
  const SayDialog* own = character ? character->GetSayDialog() : nullptr;
  return own ? own->GetNode().Name() : "_DefaultSay_";
}

SayDialog* SayDialog::For(const Character* character) {
  if (const auto provide = ScriptHost::Get().sayDialog) return provide(NameFor(character));
  // Characters without a dialog of their own share one copy. The entry is a reference, so a
  // missing or destroyed copy is replaced in place; if no template loads, it stays empty and the
  // result is null.
  Handle<SayDialog>& copy = RunState<SayDialogs>().copies[NameFor(character)];
  if (copy) return copy.Get();
  const SayDialog* original = character ? character->GetSayDialog() : nullptr;
  if (!original) original = Resources::Load<SayDialog>("Prefabs/SayDialog");
  if (original) copy = Instantiate(*original);
  return copy.Get();
}

Writer& SayDialog::GetWriter() const { return GetNode().GetOrAdd<Writer>(); }

CanvasGroup& SayDialog::GetCanvasGroup() const { return GetNode().GetOrAdd<CanvasGroup>(); }

void SayDialog::OnWake() {
  // Saved before SetCharacter can tint the plate, as the color for characters without one.
  if (namePlate) plateColor = namePlate->GetColor();
  // A line that is cut short lets the window close, even if its options said to keep it open.
  GetWriter().onReset.Add(this, &SayDialog::FadeWhenDone);
}

void SayDialog::OnEnable() {
  GetCanvasGroup().alpha = 0;
  targetAlpha = 1;
  fadeCoolDownTimer = kCoolDownSeconds;
}

void SayDialog::SetActive(bool value) { GetNode().SetActive(value); }

void SayDialog::SetCharacter(Character* character) {
  SetCharacterName(character ? character->NameText() : "");
  if (namePlate) namePlate->SetColor(character ? character->nameColor.value_or(plateColor) : plateColor);
  if (WriterAudio* audio = GetNode().Get<WriterAudio>())
    audio->SetPitch(character ? character->voicePitch : 1);
}

void SayDialog::SetCharacterName(const std::string& name) {
  std::string shown = name;
  StringSubstituter().Substitute(shown);
  // Judged after substitution, so a name that turns out empty hides the plate too.
  if (namePlate) namePlate->GetNode().SetActive(!shown.empty());
  if (nameText) nameText->SetText(std::move(shown));
}

void SayDialog::SetCharacterImage(const Sprite& portrait) {
  if (!characterImage) return;
  characterImage->SetSprite(portrait);
  characterImage->GetNode().SetActive(static_cast<bool>(portrait));
}

SpokenLine SayDialog::Say(const std::string& text, const SayOptions& options, Action onComplete) {
  SetActive(true);
  SetActiveSayDialog(this);
  // Set anew for each line, which overrides a FadeWhenDone left over from an earlier one.
  fadeWhenDone = options.fadeWhenDone;
  Writer& writer = GetWriter();
  // The tags inside a translated text only come to light once its key has been filled in.
  writer.Write(CustomTag::ReplaceAll(text), options, std::move(onComplete));
  return {writer, writer.LineNumber()};
}

void SayDialog::OnAfterUpdate() {
  if (continueMark) continueMark->SetActive(GetWriter().IsWaitingForInput());
  UpdateAlpha();
}

// With frames of 0.04 seconds, the cool-down of 0.1 goes to 0.06, 0.02 and 0 after writing ends,
// and the fourth frame sets the target to 0. A line that begins before then keeps the window open.
// Without fadeWhenDone the target is left as it is.
void SayDialog::UpdateTargetAlpha() {
  if (GetWriter().IsWriting()) {
    targetAlpha = 1;
    fadeCoolDownTimer = kCoolDownSeconds;
  } else if (fadeWhenDone && fadeCoolDownTimer <= 0) {
    targetAlpha = 0;
  } else {
    fadeCoolDownTimer = std::max(0.0f, fadeCoolDownTimer - FrameTime::Delta());
  }
}

void SayDialog::UpdateAlpha() {
  UpdateTargetAlpha();
  float& alpha = GetCanvasGroup().alpha;
  // A fade of 0.15 seconds with frames of 0.03 moves alpha by 0.2 a frame. A duration of zero
  // jumps straight to the target.
  alpha = fadeDuration > 0 ? MoveTowards(alpha, targetAlpha, FrameTime::Delta() / fadeDuration) : targetAlpha;
  // Both are checked because a window that has just opened also has an alpha of 0, but a target of
  // 1.
  if (alpha <= 0 && targetAlpha <= 0) SetActive(false);
}
