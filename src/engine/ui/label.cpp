/*
 * Fits a label's rectangle to its text and notices when that has to be done again. Running labels
 * with a fit are kept in a shared list, which they join when enabled or given a fit and leave when
 * disabled. NoticeChanges compares each one's format with the copy from its last arrangement.
 */
#include "engine/ui/label.h"

#include "engine/data/describe.h"
#include "engine/ui/ui_rect.h"
#include "platform/run_state.h"

REGISTER_TYPE(Label);

namespace {

struct FittedLabels {
  std::vector<Label*> all;
};

}  // namespace

void Label::Describe(Type<Label>& type) {
  DescribeText(type);
  type.Field("fit", &Label::fit).Field("takesPointer", &Label::takesPointer);
}

void Label::NoticeChanges() {
  for (Label* label : RunState<FittedLabels>().all)
    if (label->fitted != static_cast<const TextFormat&>(*label)) label->MarkStale();
}

void Label::SetFit(Fit value) {
  fit = value;
  std::vector<Label*>& all = RunState<FittedLabels>().all;
  // Erased first, so that setting a fit twice never lists a label twice.
  std::erase(all, this);
  if (fit == Fit::None || !IsRunning()) return;
  all.push_back(this);
  MarkStale();
}

void Label::OnWake() { GetNode().GetOrAdd<UiRect>(); }

// The list holds plain pointers, so a label must not stay in it after it stops.
void Label::OnDisable() { std::erase(RunState<FittedLabels>().all, this); }

void Label::Arrange() {
  if (fit == Fit::None) return;
  // Copies only the TextFormat part of the label, the part that NoticeChanges compares.
  fitted = *this;
  UiRect& rect = *GetNode().Get<UiRect>();
  // Rounded up, since a box a hair too narrow would wrap the last word.
  const Vec2 wanted = glm::ceil(PreferredSize(Fits(fit, 0) ? 0 : rect.Size().x));
  for (int axis = 0; axis < 2; ++axis)
    if (Fits(fit, axis)) rect.SetLength(axis, wanted[axis]);
}
