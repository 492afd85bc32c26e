/*
 * Ends one use of a pooled node by deactivating it, which is what makes it free for ObjectPooler.
 */
#include "utility/pool/pooled_object.h"

#include "engine/data/describe.h"

REGISTER_TYPE(PooledObject);

void PooledObject::Describe(Type<PooledObject>& type) {
  type.Field("amountToPool", &PooledObject::amountToPool).Operation("Despawn", &PooledObject::Despawn);
}

void PooledObject::Despawn() {
  OnDespawn();
  GetNode().SetActive(false);
}
