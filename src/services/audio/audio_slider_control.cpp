/*
 * Ties a slider to one group's mixer volume. The first frame hooks up the listener, then sets the
 * slider from the stored level; later changes go to the mixer in decibels and pick the icon. The
 * preference key is the group's enum name, the same that VolumeLevels::Stored reads.
 */
#include "services/audio/audio_slider_control.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "platform/log.h"
#include "services/audio/tool_audio_manager.h"
#include "services/audio/volume_levels.h"
#include "services/hub/vesk.h"

REGISTER_TYPE(AudioSliderControl);

void AudioSliderControl::Describe(Type<AudioSliderControl>& type) {
  type.Field("_audioChannel", &AudioSliderControl::_audioChannel)
      .Field("statusImage", &AudioSliderControl::statusImage)
      .Field("onSprite", &AudioSliderControl::onSprite)
      .Field("offSprite", &AudioSliderControl::offSprite);
}

void AudioSliderControl::OnFirstFrame() {
  _slider = GetNode().Get<Slider>();
  if (!_slider) return;
  _slider->onValueChanged.Add(this, &AudioSliderControl::OnSlideValueChange);

  if (const std::string key = EnumName(_audioChannel); !Preferences::HasKey(key)) {
    Preferences::SetFloat(key, 1);
    Log::Info("The value: {}", 1);
  }
  _slider->SetValue(VolumeLevels::Stored(_audioChannel));
  // Applies the level and the icon even where setting the slider raised no event.
  OnSlideValueChange(_slider->Value());
}

void AudioSliderControl::OnSlideValueChange(float value) {
  Vesk::AudioManager()->SetVolumeLevelForTrack(_audioChannel, VolumeLevels::ToDecibels(value), 0);
  updateStatusIcon();
}

void AudioSliderControl::OnPointerUp(PointerEvent&) {
  if (_slider) Preferences::SetFloat(EnumName(_audioChannel), _slider->Value());
}

void AudioSliderControl::updateStatusIcon() {
  // Only exactly 0 shows offSprite; 0.01 already shows onSprite.
  if (_slider && statusImage && onSprite && offSprite)
    statusImage->SetSprite(_slider->Value() == 0 ? offSprite : onSprite);
}
