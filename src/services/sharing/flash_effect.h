#pragma once

#include "engine/core/component.h"

class Image;

// Covers the screen for two frames when a picture is taken.
class FlashEffect : public Component {
 public:
  static void Describe(Type<FlashEffect>& type);
  // The last that started.
  static Handle<FlashEffect> instance();

  void MakeFlash() { Start(Flash()); }
  // Ends when the flash is gone.
  Routine MakeFlashCo();

  void OnFirstFrame() override;

 private:
  Routine Flash();

  Handle<Image> spriteIMG;
};
