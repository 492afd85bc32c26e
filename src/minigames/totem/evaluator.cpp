#include "minigames/totem/evaluator.h"

#include <glm/vector_relational.hpp>

#include <algorithm>

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "minigames/totem/rotate_cylinder.h"
#include "minigames/totem/totem_faces.h"

namespace {
constexpr int kColumns = 3;
}

REGISTER_TYPE(Evaluator);

void Evaluator::Describe(Type<Evaluator>& type) {
  type.Field("totemManager", &Evaluator::totemManager).Field("cylinderFaces", &Evaluator::cylinderFaces);
  type.Field("size", &Evaluator::size).Operation("CheckIfCorrect", &Evaluator::CheckIfCorrect);
}

// A face is counted while it is inside, and takes one off as it leaves.
void Evaluator::OnFixedStep() {
  for (const Handle<SetCylinderFaces>& column : cylinderFaces) {
    for (const Handle<FaceProperties>& face : column->sides) {
      const auto known = std::ranges::find(inside, face);
      if (Contains(face->GetNode())) {
        if (known == inside.end()) inside.push_back(face);
        OnInside(*face);
      } else if (known != inside.end()) {
        inside.erase(known);
        OnLeaving(*face);
      }
    }
  }
}

bool Evaluator::Contains(const Node& face) const {
  return glm::all(glm::lessThanEqual(glm::abs(GetNode().ToLocal(face.Position())), size / 2.f));
}

bool Evaluator::Matches(const FaceProperties& face) const {
  return face.GetNode().Name() == EnumName(solution);
}

// A face that comes to rest inside at the end of a scramble is counted then.
void Evaluator::OnInside(FaceProperties& face) {
  if (face.isEvaluated || !Matches(face) || face.GetNode().GetInParents<RotateCylinder>()->IsRotating())
    return;
  face.isEvaluated = true;
  ++cont;
}

// Even a face that was not counted, as it only spun past, takes one off.
void Evaluator::OnLeaving(FaceProperties& face) {
  if (Matches(face) && cont > 0) --cont;
  face.isEvaluated = false;
}

void Evaluator::CheckIfCorrect() {
  if (cont == kColumns) CorrectAnswer();
}

void Evaluator::CorrectAnswer() {
  ClearData();
  totemManager->SetCorrectAnswer();
}

void Evaluator::ClearData() {
  solution = TotemManager::TotemFace::None;
  cont = 0;
}
