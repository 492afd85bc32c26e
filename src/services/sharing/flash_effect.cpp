#include "services/sharing/flash_effect.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "platform/run_state.h"

REGISTER_TYPE(FlashEffect);

void FlashEffect::Describe(Type<FlashEffect>& type) {
  type.Field("spriteIMG", &FlashEffect::spriteIMG).Operation("MakeFlash", &FlashEffect::MakeFlash);
}

Handle<FlashEffect> FlashEffect::instance() { return RunState<Handle<FlashEffect>>(); }

void FlashEffect::OnFirstFrame() {
  RunState<Handle<FlashEffect>>() = this;
  if (!spriteIMG) spriteIMG = GetNode().Get<Image>();
}

// The flash runs here, so it still goes if whoever waits for it is switched off.
Routine FlashEffect::MakeFlashCo() {
  const RoutineHandle flash = Start(Flash());
  co_await flash;
}

Routine FlashEffect::Flash() {
  spriteIMG->SetEnabled(true);
  co_await NextFrame();
  co_await NextFrame();
  spriteIMG->SetEnabled(false);
}
