#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/data/enum_info.h"

class Evaluator;
class RotateCylinder;

// The totem puzzle. It scrambles the columns and names a kind of face; once the player has turned that face
// to the front on all of them, it starts again. It pays nothing and stores nothing.
class TotemManager : public Component {
 public:
  // Each face's node is named after its kind.
  enum class TotemFace { None, typeA, typeB, typeC, typeD };

  static void Describe(Type<TotemManager>& type);

  void SetGame(float delay);
  void ClearData();
  void SetSolution();
  void SetCorrectAnswer();
  void BlockRotation();
  void StartAgain() { SetGame(4); }

  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  Routine RandomizeColumns(float delay);
  void PlaceButton();

  std::vector<Handle<RotateCylinder>> rotateCylinder;
  Handle<Evaluator> evaluator;
  Handle<Node> evaluateButton;
  Handle<Node> fakeCanvas;
  Handle<Node> buttonGO;
  TotemFace solution = TotemFace::None;
  // Optional. Of its children, the one named like the solution is shown.
  Handle<Node> clues;
  Event<> onSolved;
};
DESCRIBE_ENUM(TotemManager::TotemFace, None, typeA, typeB, typeC, typeD);
