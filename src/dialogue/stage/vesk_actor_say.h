#pragma once

#include "dialogue/say/vesk_say.h"
#include "dialogue/stage/screen_align.h"
#include "flowchart/variables/variables.h"
#include "narrative/activities/n_actor_activity_controller.h"

class Animator;
class VeskSayDialog;

enum class CallActorMode { ManualId, ByVariable };
DESCRIBE_ENUM(CallActorMode, ManualId, ByVariable);
enum class ActorAnimPlayType { ByTriggerName, ByStateName };
DESCRIBE_ENUM(ActorAnimPlayType, ByTriggerName, ByStateName);
enum class PointerSide { none, left, right, center };
DESCRIBE_ENUM(PointerSide, none, left, right, center);

// A line said by an actor, who is first shown, placed, turned and posed. Written in full, it names an actor
// activity of the scene. Written as `- Zuki (wave, happy): ...`, it calls one of the StageCompany.
class VeskActorSay : public VeskSay {
 public:
  static constexpr char ActorEnter[] = "Move_In";
  static constexpr char ActorExit[] = "Move_Out";

  static void Describe(Type<VeskActorSay>& type);
  static const std::string& LastStoryName();
  static void SetLastStoryName(std::string name);
  static Event<>& onActorSay();

  using VeskSay::NewComponent;
  void NewComponent(int actorID, const std::string& pose, const std::string& emotion, const std::string& text,
                    const std::string& transition, PointerSide pointer, ScreenAlign position,
                    ScreenAlign turn, const std::string& dialogName);
  Quenlow::NarrativeEngine::NActivityData* ActorActivity() const;

  bool ReadSpeaker(const std::string& name, Reader& reader) override;
  // A pose, an emotion, "left", "center", "right" or "alone".
  bool ReadDirection(const std::string& direction) override;

  void OnEnter() override;
  void OnStopExecuting() override;
  CommandInfo Info() const override {
    return {"Tinnock", "Actor Say", "The same as Say (Vesq), but oriented to Actor Activities"};
  }
  std::string GetSummary() const override;
  Color GetButtonColor() const override;

 protected:
  void SetLocalSayDialog() override;

 private:
  using Actor = NActorActivityController;

  // What may differ each time the line is said.
  struct Staging {
    std::string transition;
    ScreenAlign position;
    ScreenAlign turn;
    PointerSide pointer;
  };

  std::optional<int> ActorId() const;
  Actor* FindInScene() const;
  Actor* CallFromCompany();
  void Stage(Actor& actor);
  void Place(Actor& actor) const;
  void Animate(Animator& animator);
  void PlayState(Animator& animator, std::string_view column, const std::string& authored) const;
  Routine ShowFaceAfterFrame();
  void ShowFace();
  void HideOthers() const;
  Routine DelayedSay();
  Routine StyleDialog();
  void Style(VeskSayDialog& dialog) const;

  CallActorMode callActorMode = CallActorMode::ManualId;
  Handle<IntegerVariable> actorIdVariable;
  // By id, so that loading a script loads no records.
  int actorActivity = 0;
  ActorAnimPlayType animType = ActorAnimPlayType::ByStateName;
  std::string animationName;
  std::string animationTrigger;
  std::string faceExpression;
  std::string faceExpressionTrigger;
  ActorAnimPlayType transitionCallType = ActorAnimPlayType::ByTriggerName;
  std::string transitionAnimation;
  PointerSide triggerFeeling = PointerSide::none;
  bool waitForChange = true;
  ScreenAlign turnOrientation = ScreenAlign::None;
  ScreenAlign positionAlign = ScreenAlign::None;
  float textWaitTime = 0;
  bool hideOther = false;
  bool enableActor = true;
  Vec3 scaleOverride{1};
  bool useScaleOverride = false;
  Vec3 positionOffset{0};
  std::string customDialogName;
  // The actor, pose and emotion come from the text table's columns for the line's key.
  bool autoFill = false;
  Handle<StringVariable> defaultNameVariable;
  Handle<StringVariable> userNameVariable;

  // The short form's speaker, as a template. Only a line with directions brings it on.
  Handle<Actor> companyActor;
  bool directed = false;

  Staging staging{};
  bool actorHasOffset = false;
  std::string varCommand;
  Handle<Actor> ctrl;
};
