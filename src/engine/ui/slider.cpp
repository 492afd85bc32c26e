/*
 * Turns a pointer position along the track into a share, the share into a value, and the value
 * into the place of the knob and the fill. Pointer input ends in SetValue, which raises the event,
 * while waking uses the silent path through the same rounding and clamping.
 */
#include "engine/ui/slider.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "platform/number_text.h"

REGISTER_TYPE(Slider);

void Slider::Describe(Type<Slider>& type) {
  type.Base<Widget>().Field("min", &Slider::min).Field("max", &Slider::max).Field("value", &Slider::value);
  type.Field("wholeNumbers", &Slider::wholeNumbers).Field("fill", &Slider::fill).Field("knob", &Slider::knob);
  type.Field("onValueChanged", &Slider::onValueChanged).Field("onPointerUp", &Slider::onPointerUp);
  type.Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueSilently(newValue);
  // Compared after rounding and clamping, so a drag within one whole step raises nothing.
  if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueSilently(float newValue) {
  // Rounded before the clamp, so the bounds have the last word: with a max of 2.5, 2.8 becomes 3
  // and then 2.5.
  if (wholeNumbers) newValue = static_cast<float>(RoundHalfToEven(newValue));
  value = std::max(min, std::min(newValue, max));
  Show();
}

void Slider::OnPointerDown(PointerEvent& event) {
  Widget::OnPointerDown(event);
  if (!Accepts(event)) return;
  held = true;
  Follow(event.position);
}

void Slider::OnDrag(PointerEvent& event) {
  if (Accepts(event)) Follow(event.position);
}

void Slider::OnPointerUp(PointerEvent& event) {
  Widget::OnPointerUp(event);
  // Only a press that was accepted set held, so other releases raise nothing.
  if (event.button == MouseButton::Left && std::exchange(held, false)) onPointerUp.Raise(value);
}

const UiRect* Slider::Knob() const { return knob.Get(); }

const UiRect* Slider::Track() const {
  const Node* holder = knob ? knob->GetNode().Parent() : &GetNode();
  return holder ? holder->Get<UiRect>() : nullptr;
}

void Slider::Follow(Vec2 pixel) {
  if (const UiRect* track = Track())
    SetShare(InverseLerp(track->LocalRect().min.x, track->LocalRect().max.x, track->ScreenToLocal(pixel).x));
}

void Slider::Show() const {
  // Both anchors get the same x, so the knob keeps its width.
  if (knob) knob->SetAnchors({Share(), knob->AnchorMin().y}, {Share(), knob->AnchorMax().y});
  if (!fill) return;
  Image* image = fill->GetNode().Get<Image>();
  if (image && image->fill != ImageFill::None)
    image->SetFillAmount(Share());
  else
    fill->SetAnchors(fill->AnchorMin(), {Share(), fill->AnchorMax().y});
}
