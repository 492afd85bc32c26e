#pragma once

#include "engine/core/component.h"
#include "engine/input/pointer_event.h"
#include "engine/render/sprite.h"
#include "services/audio/audio_kinds.h"

class Image;
class Slider;

// Makes the slider on its node the volume of one group. The change is heard at once, and stored when the
// finger lifts.
class AudioSliderControl : public Component, public PointerUpHandler {
 public:
  static void Describe(Type<AudioSliderControl>& type);

  void OnSlideValueChange(float value);
  void updateStatusIcon();

  void OnFirstFrame() override;
  void OnPointerUp(PointerEvent& eventData) override;

 private:
  ACollectionGroup _audioChannel = ACollectionGroup::MUSIC;
  Handle<Image> statusImage;
  Sprite onSprite;
  Sprite offSprite;
  Handle<Slider> _slider;
};
