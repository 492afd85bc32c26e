#pragma once

#include "engine/core/component.h"

// The base of short-lived things that ObjectPooler hands out. Each is put away and used again, never
// destroyed.
class PooledObject : public Component {
 public:
  static void Describe(Type<PooledObject>& type);

  // Just after the pool has activated it.
  virtual void OnSpawn() {}
  // Just before it is deactivated.
  virtual void OnDespawn() {}
  void Despawn();

  int amountToPool = 0;
};
