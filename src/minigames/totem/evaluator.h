#pragma once

#include "minigames/totem/totem_manager.h"

class FaceProperties;
class SetCylinderFaces;

// A box in front of the totem that counts the faces of the solution's kind inside it. The engine's contacts
// ignore depth, so it looks for their centres itself.
class Evaluator : public Component {
 public:
  static void Describe(Type<Evaluator>& type);

  void SetSolution(TotemManager::TotemFace kind) { solution = kind; }
  void CheckIfCorrect();
  void CorrectAnswer();
  void ClearData();
  int Count() const { return cont; }

  void OnFixedStep() override;

  std::vector<Handle<SetCylinderFaces>> cylinderFaces;
  Vec3 size{1};

 private:
  bool Contains(const Node& face) const;
  bool Matches(const FaceProperties& face) const;
  void OnInside(FaceProperties& face);
  void OnLeaving(FaceProperties& face);

  TotemManager::TotemFace solution = TotemManager::TotemFace::None;
  Handle<TotemManager> totemManager;
  int cont = 0;
  // The faces that were inside at the last step.
  std::vector<Handle<FaceProperties>> inside;
};
