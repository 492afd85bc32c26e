/*
 * Puts an actor on show and then has the base class say the line. OnEnter copies the authored
 * staging, finds the actor in the company or the scene, and stages them: transition, place, scale,
 * pose, and the others hidden if asked. The text follows in a routine, DelayedSay, which waits,
 * enters the base command and then styles the window. Lines share the ActorLines of the run, which
 * remember the window last styled and whether the first entrance has been dealt with. ShowFace
 * undoes what Animate sets up for a frame, so one has to follow the other even when the line is
 * cut short.
 */
#include "dialogue/stage/vesk_actor_say.h"

#include "dialogue/activity/spawned_activity.h"
#include "dialogue/say/vesk_say_dialog.h"
#include "dialogue/stage/n_stage_controller.h"
#include "dialogue/stage/stage_company.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/data/describe.h"
#include "flowchart/flowchart.h"
#include "narrative/records/n_activity_data.h"
#include "narrative/records/n_activity_database.h"
#include "narrative/registry/narrative_assets.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "platform/number_text.h"
#include "platform/run_state.h"
#include "platform/text_tools.h"
#include "services/localisation/localisation.h"

REGISTER_TYPE(VeskActorSay);

namespace {

// Added to an actor's position by Animate and taken off again by ShowFace, so both must use the
// same value.
const Vec3 kOutOfView(100);
constexpr double kSecondsAfterNarrator = 0.5;

struct ActorLines {
  std::string CurrentStoryName;
  Event<> onActorSay;
  Handle<VeskSayDialog> enabledVeskDialog;
  bool actorPositionSet = false;
};

// From the first "{%" to the last "}" of its line.
std::string KeyIn(const std::string& text) {
  // The first line of text with a marker wins. "{%intro_01} Hello" gives "intro_01", but since the
  // last brace counts, "{%a} and {b}" gives "a} and {b".
  for (const std::string& line : TextTools::Split(text, '\n')) {
    const size_t open = line.find("{%");
    const size_t close = line.rfind('}');
    // A missing "{%" gives npos, the largest size_t, so the comparison fails for it too. When it
    // holds, the brace is at least two characters after open, so the length cannot go below zero:
    // "{%}" gives an empty key.
    if (close != std::string::npos && open < close) return line.substr(open + 2, close - open - 2);
  }
  return "";
}

bool HasUnknownKey(const std::string& text) {
  for (size_t open = text.find("{%"); open != std::string::npos; open = text.find("{%", open + 1)) {
    const size_t end = text.find_first_of(":{} \t\r\n", open + 2);
    // Only a name closed directly by a brace is looked up. "{%key:", "{%two words}" and "{%}" are
    // passed over, as is a marker that the text ends in the middle of.
    const bool isMarker = end != std::string::npos && end > open + 2 && text[end] == '}';
    if (isMarker && !Localisation::KeyExist(text.substr(open + 2, end - open - 2))) return true;
  }
  return false;
}

bool IsActor(const NActivityData* activity) { return activity && activity->Type() == NActivityType::Actor; }

void SetFaceWeight(Animator& animator, float weight) {
  // Layer 0, the body, is left alone. An animator with two layers has only layer 1 changed, and
  // one with a single layer is untouched.
  for (int layer = 1; layer <= 2 && layer < animator.LayerCount(); ++layer) animator.SetWeight(layer, weight);
}

}  // namespace

void VeskActorSay::Describe(Type<VeskActorSay>& type) {
  using Self = VeskActorSay;
  type.Base<VeskSay>();
  type.Field("callActorMode", &Self::callActorMode).Field("actorIdVariable", &Self::actorIdVariable);
  type.Field("actorActivity", &Self::actorActivity).Names("activity id");
  type.Field("animType", &Self::animType).Field("animationName", &Self::animationName);
  type.Field("animationTrigger", &Self::animationTrigger).Field("faceExpression", &Self::faceExpression);
  type.Field("faceExpressionTrigger", &Self::faceExpressionTrigger);
  type.Field("transitionCallType", &Self::transitionCallType);
  type.Field("transitionAnimation", &Self::transitionAnimation)
      .Field("triggerFeeling", &Self::triggerFeeling);
  type.Field("waitForChange", &Self::waitForChange).Field("turnOrientation", &Self::turnOrientation);
  type.Field("positionAlign", &Self::positionAlign).Field("textWaitTime", &Self::textWaitTime);
  type.Field("hideOther", &Self::hideOther).Field("enableActor", &Self::enableActor);
  type.Field("scaleOverride", &Self::scaleOverride).Field("useScaleOverride", &Self::useScaleOverride);
  type.Field("positionOffset", &Self::positionOffset).Field("customDialogName", &Self::customDialogName);
  type.Field("autoFill", &Self::autoFill).Field("defaultNameVariable", &Self::defaultNameVariable);
  type.Field("userNameVariable", &Self::userNameVariable);
  type.Field("companyActor", &Self::companyActor).Field("directed", &Self::directed);
}

// The reference is to the shared string itself, so a caller who keeps it sees the name change with
// the next SetLastStoryName.
const std::string& VeskActorSay::LastStoryName() { return RunState<ActorLines>().CurrentStoryName; }

void VeskActorSay::SetLastStoryName(std::string name) {
  RunState<ActorLines>().CurrentStoryName = std::move(name);
}

Event<>& VeskActorSay::onActorSay() { return RunState<ActorLines>().onActorSay; }

void VeskActorSay::NewComponent(int actorID, const std::string& pose, const std::string& emotion,
                                const std::string& text, const std::string& transition, PointerSide pointer,
                                ScreenAlign position, ScreenAlign turn, const std::string& dialogName) {
  actorActivity = actorID;
  animationName = pose;
  faceExpression = emotion;
  storyText = text;
  transitionAnimation = transition;
  triggerFeeling = pointer;
  positionAlign = position;
  turnOrientation = turn;
  customDialogName = dialogName;
  // With autoFill on, the pose and emotion given above become fallbacks, played when the text
  // table has no value for the line's key.
  autoFill = true;
}

NActivityData* VeskActorSay::ActorActivity() const {
  // Zero or less means that no activity was chosen, and gives null without a lookup.
  return actorActivity > 0 ? NActivityDatabase::GetActivityById(actorActivity) : nullptr;
}

bool VeskActorSay::ReadSpeaker(const std::string& name, Reader& reader) {
  companyActor = StageCompany::TemplateFor(name);
  // These stand until ReadDirection replaces them, so a speaker written without a pose or emotion
  // talks calmly.
  animationName = "talk";
  faceExpression = "calm";
  waitForChange = false;
  return VeskSay::ReadSpeaker(name, reader);
}

bool VeskActorSay::ReadDirection(const std::string& direction) {
  if (!companyActor || !companyActor->characterAnimator) return false;
  const Animator& animator = *companyActor->characterAnimator;
  directed = true;
  // The order settles clashes. The placing words come before the animator's states, and a face
  // before a pose, so a word that names a state in both layers changes only the face.
  if (direction == "left")
    positionAlign = ScreenAlign::Left;
  else if (direction == "center")
    positionAlign = ScreenAlign::Center;
  else if (direction == "right")
    positionAlign = ScreenAlign::Right;
  else if (direction == "alone")
    hideOther = true;
  else if (animator.HasState("Face." + direction))
    faceExpression = direction;
  else if (animator.HasState("Base Layer." + direction))
    animationName = direction;
  else
    return false;
  return true;
}

void VeskActorSay::OnEnter() {
  // This has to come before the search for the actor, since ActorId and PlayState look up the
  // table by this key.
  if (autoFill) varCommand = KeyIn(storyText);
  // A fresh copy for this saying. CallFromCompany changes it, and writing to the authored fields
  // instead would carry one entrance over into the next time the line is said.
  staging = {transitionAnimation, positionAlign, turnOrientation, triggerFeeling};
  ctrl = companyActor && actorActivity == 0 ? CallFromCompany() : FindInScene();
  if (ctrl) Stage(*ctrl);
  Start(DelayedSay());
  onActorSay().Raise();
}

void VeskActorSay::OnStopExecuting() {
  VeskSay::OnStopExecuting();
  // The routine that would have done this has ended with the block.
  ShowFace();
}

std::optional<int> VeskActorSay::ActorId() const {
  if (callActorMode == CallActorMode::ManualId && autoFill) {
    // If the table's id is missing, is no number or belongs to something other than an actor, the
    // answer falls to actorIdVariable. The authored actorActivity is used only without autoFill.
    const auto id = NumberText::ParseInt(Localisation::GetCommand(varCommand, "ActorID").value_or(""));
    if (id && IsActor(NActivityDatabase::GetActivityById(*id))) return id;
  } else if (callActorMode == CallActorMode::ManualId && actorActivity > 0) {
    return actorActivity;
  }
  return actorIdVariable ? std::optional(actorIdVariable->Value()) : std::nullopt;
}

VeskActorSay::Actor* VeskActorSay::FindInScene() const {
  const std::optional<int> id = ActorId();
  // An activity that is spawned but is of another kind also gives null, and the line is then said
  // with nobody staged.
  return id ? dynamic_cast<Actor*>(SpawnedActivity(*id)) : nullptr;
}

VeskActorSay::Actor* VeskActorSay::CallFromCompany() {
  StageCompany* company = StageCompany::Current();
  if (!company) return nullptr;
  // Asked before Admit, which puts the actor on stage and would make the answer true for a
  // newcomer as well.
  const bool onStage = company->PlaceOf(*companyActor) != ScreenAlign::None;
  // Somebody off stage whose line has no directions speaks unseen. One already on stage goes on to
  // Admit even without directions, and so becomes the latest speaker.
  if (!onStage && !directed) return nullptr;

  staging.position = company->Admit(*companyActor, positionAlign);
  const bool onTheRight = staging.position == ScreenAlign::Right;
  if (!onStage) staging.transition = ActorEnter;
  // Unless the line says otherwise, an actor on the right faces left, and one on the left or in
  // the center faces right.
  if (staging.turn == ScreenAlign::None) staging.turn = onTheRight ? ScreenAlign::Left : ScreenAlign::Right;
  if (staging.pointer == PointerSide::none)
    staging.pointer = onTheRight ? PointerSide::right : PointerSide::left;
  // The window is not known yet. Holding the stage with the line alone keeps the actor there
  // through the waits in DelayedSay, which calls this again with the window.
  company->StayFor(*this, nullptr);
  return &company->CopyOf(*companyActor);
}

void VeskActorSay::Stage(Actor& actor) {
  actor.GetNode().SetActive(enableActor);
  if (!staging.transition.empty()) {
    const std::string eventName =
        GetFlowchart().GetName() + ":" + ParentBlock().BlockName() + "-CharacterEnter";
    actor.DoFadeAnimation(staging.transition, eventName);
  }
  if (actor.character) character = actor.character;
  // Placing comes before animating, because Animate may shift the actor out of view and a position
  // set afterwards would wipe out that shift.
  Place(actor);
  if (actor.characterAnimator) Animate(*actor.characterAnimator);
  if (hideOther) HideOthers();
}

void VeskActorSay::Place(Actor& actor) const {
  Node& node = actor.GetNode();
  // With no place asked for, stage stays null, and both the position and the anchor's scale are
  // left out of it.
  const NStageController* stage =
      staging.position == ScreenAlign::None ? nullptr : NStageController::Current();
  if (stage) node.SetPosition(stage->GetStagePosition(staging.position));

  // Turning starts from the original scale, not the current one, so facing right twice does not
  // mirror the actor back. Left keeps the sign of x and Right flips it.
  const Vec3 original = actor.OriginalScale();
  if (staging.turn == ScreenAlign::Left) node.SetLocalScale({original.x, original.y, 1});
  if (staging.turn == ScreenAlign::Right) node.SetLocalScale({-original.x, original.y, 1});
  // An override or an absolute anchor replaces the turned scale altogether, so the sign of its own
  // x then decides which way the actor faces. A relative anchor multiplies it and keeps the turn.
  if (useScaleOverride)
    node.SetLocalScale(scaleOverride);
  else if (stage && stage->IsPointUsingAbsoluteScale(staging.position))
    node.SetLocalScale(stage->GetStagePositionScale(staging.position));
  else if (stage)
    node.SetLocalScale(node.LocalScale() * stage->GetStagePositionScale(staging.position));

  if (positionOffset != Vec3(0)) node.SetPosition(node.Position() + positionOffset);
}

void VeskActorSay::Animate(Animator& animator) {
  // The run's first entrance spends a frame out of view, while its animator settles.
  const bool enters = !staging.transition.empty() && !TextTools::Contains(staging.transition, "Out");
  if (enters && !actorHasOffset && !RunState<ActorLines>().actorPositionSet) {
    actorHasOffset = true;
    ctrl->GetNode().SetPosition(ctrl->GetNode().Position() + kOutOfView);
  }
  // The face layers are silent while the new states start, and ShowFaceAfterFrame brings them back
  // at the end of the frame.
  SetFaceWeight(animator, 0);
  if (animType == ActorAnimPlayType::ByTriggerName) {
    if (!animationTrigger.empty()) animator.Trigger(animationTrigger);
    if (!faceExpressionTrigger.empty()) animator.Trigger(faceExpressionTrigger);
  } else {
    PlayState(animator, "POSE", animationName);
    PlayState(animator, "EMOTION", faceExpression);
  }
  Start(ShowFaceAfterFrame());
}

void VeskActorSay::PlayState(Animator& animator, std::string_view column, const std::string& authored) const {
  // The authored name stands in only when the table has no value at all. A value that is present
  // but empty wins, and then nothing is played.
  const std::string state =
      autoFill ? Localisation::GetCommand(varCommand, column).value_or(authored) : authored;
  if (!state.empty()) animator.Play(state);
}

Routine VeskActorSay::ShowFaceAfterFrame() {
  co_await EndOfFrame();
  ShowFace();
}

void VeskActorSay::ShowFace() {
  if (ctrl && ctrl->characterAnimator) SetFaceWeight(*ctrl->characterAnimator, 1);
  // Both the end of the frame and the end of the command lead here. Clearing the flag while
  // reading it means that the shift is taken off once, whichever comes first.
  if (!std::exchange(actorHasOffset, false)) return;
  if (ctrl) ctrl->GetNode().SetPosition(ctrl->GetNode().Position() - kOutOfView);
  RunState<ActorLines>().actorPositionSet = true;
}

void VeskActorSay::HideOthers() const {
  // Actors of the company play their exit, while those of the scene, below, are simply switched
  // off.
  if (StageCompany* company = StageCompany::Current()) company->DismissAllBut(ctrl.Get());
  const NSceneController* scene = NSceneManager::CurrentScene();
  if (!scene) return;
  for (const Handle<NActivityController>& other : scene->GeneratedActivityControllers()) {
    const auto* actor = dynamic_cast<Actor*>(other.Get());
    if (actor && actor != ctrl.Get() && IsActor(actor->Data())) actor->GetNode().SetActive(false);
  }
}

void VeskActorSay::SetLocalSayDialog() {
  if (customDialogName.empty())
    VeskSay::SetLocalSayDialog();
  else
    sayDialog = NarrativeAssets::GetSayDialogue(customDialogName);
}

Routine VeskActorSay::DelayedSay() {
  const SayDialog* previous = SayDialog::ActiveSayDialog();
  // This wait adds to the line's own: with a textWaitTime of 1, a line after the narrator starts
  // after 1.5 seconds.
  if (previous && TextTools::Contains(previous->GetNode().Name(), "Narrator"))
    co_await Seconds(kSecondsAfterNarrator);
  co_await Seconds(textWaitTime);
  VeskSay::OnEnter();
  if (StageCompany* company = StageCompany::Current())
    company->StayFor(*this, dynamic_cast<VeskSayDialog*>(sayDialog.Get()));
  co_await StyleDialog();
}

Routine VeskActorSay::StyleDialog() {
  Handle<VeskSayDialog>& held = RunState<ActorLines>().enabledVeskDialog;
  // A window remembered from an earlier line is dropped once hidden, so that it is not styled in
  // place of the one on show.
  if (held && !held->GetNode().IsActiveInTree()) held = nullptr;
  if (waitForChange) {
    co_await NextFrame();
    co_await NextFrame();
  }
  // The line's own window comes first, since the one before it may still be closing.
  auto* own = dynamic_cast<VeskSayDialog*>(sayDialog.Get());
  if (own && own->GetNode().IsActiveInTree()) held = own;
  // The last resort, when neither this line's window nor the remembered one is showing.
  if (!held) held = World::Find<VeskSayDialog>();
  if (held) Style(*held);
  co_await NextFrame();
}

void VeskActorSay::Style(VeskSayDialog& dialog) const {
  // A speaker who stays off stage has no ctrl, so the template supplies the color instead.
  dialog.SetNameBackgroundColor(ctrl ? ctrl.Get() : companyActor.Get());
  dialog.SetDialogSide(EnumName(staging.pointer));
  // An empty user name counts as none and falls back to the default variable. With neither
  // variable set, the name is not touched here.
  if (userNameVariable && !userNameVariable->Value().empty())
    dialog.SetCharacterName(userNameVariable->Value());
  else if (defaultNameVariable)
    dialog.SetCharacterName(defaultNameVariable->Value());
}

std::string VeskActorSay::GetSummary() const {
  return (autoFill ? "Auto " : "") + SummaryPrefix() + QuotedText();
}

Color VeskActorSay::GetButtonColor() const {
  // An unknown key comes before the other colors, so it shows up in red whether or not the line
  // fills itself in.
  if (HasUnknownKey(storyText)) return Color::FromBytes(255, 0, 0);
  return autoFill ? Color::FromBytes(100, 150, 160) : Color::FromBytes(184, 210, 235);
}
