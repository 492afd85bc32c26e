#pragma once

// Recipes by which a tool can start a new activity. The game never reads them.

#include "engine/data/resources.h"
#include "narrative/records/n_activity_type.h"
#include "utility/debug/asset_creation.h"

namespace Quenlow::NarrativeEngine {

class NActivityControllerAssetCreationInfo {
 public:
  static void Describe(Type<NActivityControllerAssetCreationInfo>& type);

  // The plain activity controller when none is named; null for a name that no class has.
  const TypeInfo* ControllerType() const;
  Node* ContentTemplate() const { return contentTemplate.Get(); }

 private:
  std::string controllerType;
  Template<> contentTemplate;
};

class NActivityAssetCreationInfo : public Vadu_Framework::AssetCreationInfo {
 public:
  static void Describe(Type<NActivityAssetCreationInfo>& type);

  const NActivityType& ActivityType() const { return activityType; }
  const NActivityControllerAssetCreationInfo& ControllerInfo() const { return controllerInfo; }

 private:
  NActivityType activityType;
  NActivityControllerAssetCreationInfo controllerInfo;
};

// Marks a template as starting content for one kind of activity.
class NActivityContentTemplate : public Component {
 public:
  static void Describe(Type<NActivityContentTemplate>& type);

  const NActivityType& ActivityType() const { return activityType; }

 private:
  NActivityType activityType;
};

}  // namespace Quenlow::NarrativeEngine
