/*
 * Brings actors from their templates onto the stage and sends them off again. Admit settles on a
 * place, makes or reuses the copy, clears that place and puts the speaker last in onStage, so the
 * list runs in order of speaking. StayFor records the line and window that OnAfterUpdate watches.
 * It has to follow Admit before the next update, or a newcomer with nothing else holding the stage
 * is dismissed at once.
 */
#include "dialogue/stage/stage_company.h"

#include "dialogue/say/vesk_say_dialog.h"
#include "dialogue/stage/n_stage_controller.h"
#include "dialogue/stage/vesk_actor_say.h"
#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "narrative/registry/vesk_flowchart.h"

REGISTER_TYPE(StageCompany);

StageCompany* StageCompany::Current() {
  const NStageController* stage = NStageController::Current();
  return stage ? stage->GetNode().Get<StageCompany>() : nullptr;
}

StageCompany::Actor* StageCompany::TemplateFor(const std::string& name) {
  return Resources::Load<Actor>(std::string(VeskFlowchart::kActorsFolder) + name);
}

StageCompany::Actor& StageCompany::CopyOf(const Actor& original) {
  // A template met for the first time gets an empty handle here, and the reference lets the new
  // copy be stored straight into the map.
  Handle<Actor>& copy = copies[&original];
  if (copy) return *copy;
  copy = Instantiate(original, &GetNode());
  copy->GetNode().SetName(original.GetNode().Name());
  return *copy;
}

ScreenAlign StageCompany::PlaceOf(const Actor& original) const {
  const auto copy = copies.find(&original);
  if (copy == copies.end()) return ScreenAlign::None;
  for (const Standing& standing : onStage)
    if (standing.actor.Get() == copy->second.Get()) return standing.place;
  return ScreenAlign::None;
}

ScreenAlign StageCompany::ChoosePlace() const {
  for (const ScreenAlign side : {ScreenAlign::Left, ScreenAlign::Right})
    if (std::ranges::count(onStage, side, &Standing::place) == 0) return side;
  // Both sides are taken by now, so onStage cannot be empty. With Center, Left and Right filled in
  // that order, the newcomer gets Center.
  return onStage.front().place;
}

void StageCompany::Dismiss(const auto& leaves) {
  for (const Standing& standing : onStage)
    if (standing.actor && leaves(standing)) standing.actor->DoFadeAnimation(VeskActorSay::ActorExit);
  std::erase_if(onStage, leaves);
}

ScreenAlign StageCompany::Admit(const Actor& original, ScreenAlign wanted) {
  if (wanted == ScreenAlign::None) wanted = PlaceOf(original);
  if (wanted == ScreenAlign::None) wanted = ChoosePlace();
  Actor& actor = CopyOf(original);
  // The actor's old entry goes before Dismiss runs. Otherwise one who keeps their place would be
  // told to leave it.
  std::erase_if(onStage, [&](const Standing& standing) { return standing.actor.Get() == &actor; });
  Dismiss([&](const Standing& standing) { return standing.place == wanted; });
  onStage.push_back({actor, wanted});
  return wanted;
}

void StageCompany::DismissAllBut(const Actor* kept) {
  Dismiss([&](const Standing& standing) { return standing.actor.Get() != kept; });
}

void StageCompany::StayFor(Command& speaking, VeskSayDialog* shownIn) {
  line = speaking;
  window = shownIn;
}

void StageCompany::OnAfterUpdate() {
  const bool talking = (line && line->IsExecuting()) || (window && window->IsOpen());
  if (!talking) DismissAllBut(nullptr);
  if (Animator* lights = GetNode().Get<Animator>()) lights->SetFlag("occupied", !onStage.empty());
}
