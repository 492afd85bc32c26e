#pragma once

#include "engine/core/geometry.h"
#include "utility/pool/pooled_object.h"

class TextView;

// Points that float up from where they were earned, and fade.
class PopupScore : public PooledObject {
 public:
  static void Describe(Type<PopupScore>& type);

  void LerpColor(Color colorStep);

  void OnSpawn() override;
  void OnDespawn() override;

  Handle<TextView> score;
};
