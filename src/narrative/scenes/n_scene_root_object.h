#pragma once

#include "engine/core/component.h"

namespace Quenlow::NarrativeEngine {

class NSceneData;

// The root of one of the templates that a scene is built from.
class NSceneRootObject : public Component {
 public:
  static void Describe(Type<NSceneRootObject>& type);
  NSceneData* SceneData() const;

 protected:
  NSceneRootObject() = default;

 private:
  Handle<NSceneData> sceneData;
};

// Scenery, with no behaviour of its own.
class NGenericSceneRootObject : public NSceneRootObject {};

// For authoring only; no load makes one.
class NEditorSceneActivitiesController : public NSceneRootObject {};

}  // namespace Quenlow::NarrativeEngine
