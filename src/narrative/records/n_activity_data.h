#pragma once

#include "narrative/records/n_activity_type.h"
#include "narrative/rules/n_exclusion_dependencies.h"
#include "services/camera/focus_settings.h"

namespace Quenlow::NarrativeEngine {

class NActivityController;
class NSceneData;

// Something that a scene can show: a character, an animal, an object. Its id is the scene's times 1000 plus
// its local one. See docs/activities.md.
class NActivityData : public Record {
 public:
  using Axes = Cameras::Drag::FocusAxis;
  static constexpr int kIdsPerScene = 1000;
  static constexpr std::string_view kTemplatePath = "Prefabs/ActivityEditor/ActivityTemplate";

  static void Describe(::Type<NActivityData>& type);
  NActivityData(const NActivityData&) = delete;
  static Node* ActivityTemplate() { return Resources::Load<Node>(kTemplatePath); }

  int Id() const { return id; }
  int LocalId() const { return localId; }
  const std::string& DataName() const { return dataName; }
  // "(1005) ZukiReads"
  std::string FullDataName() const;
  const NActivityType& Type() const { return *type; }
  NSceneData* Scene() const;
  const ::FocusSettings& FocusSettings() const { return focusSettings; }
  const NExclusionDependencies& ExclusionDependencies() const { return exclusions; }
  // The template to spawn, loaded on first use. Null when the path names none.
  template <class Controller = NActivityController>
  Controller* ActivityController() const {
    return Template<Controller>(activityController.Path()).Get();
  }

  bool Interactable() const { return interactable; }
  float FocusZoomPercent() const { return focusZoomPercent; }
  Axes FocusAxis() const { return focusAxis; }
  Axes FocusResetAxis() const { return focusResetAxis; }
  virtual NRequiredActivityInfo RequiredSubclassInfo() const = 0;

 protected:
  explicit NActivityData(const NActivityType& type) : type(&type) {}

 private:
  void Check(Checker& check) const;

  int id = 0;
  int localId = 0;
  std::string dataName;
  const NActivityType* type;
  Handle<NSceneData> scene;
  ::FocusSettings focusSettings{0.0f};
  NExclusionDependencies exclusions{this};
  Template<> activityController;
  bool interactable = false;
  bool showInteractionIcon = false;
  float focusZoomPercent = 50;
  Axes focusAxis = Axes::Everything;
  Axes focusResetAxis = Axes::Everything;
};

// An activity with nobody in it.
class NBasicActivityData : public NActivityData {
 public:
  NBasicActivityData() : NActivityData(NActivityType::Basic) {}
  NRequiredActivityInfo RequiredSubclassInfo() const override;
};

}  // namespace Quenlow::NarrativeEngine

using Quenlow::NarrativeEngine::NActivityData;
