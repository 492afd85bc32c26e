#pragma once

#include <map>
#include <string>
#include <vector>

#include "utility/pool/pooled_object.h"

// Keeps inactive copies of templates, so that play does not have to make and destroy them. Pools go by the
// name of the template's node. The copies are destroyed with the pooler.
class ObjectPooler : public Component {
 public:
  // The first to wake; null when there is none.
  static ObjectPooler* Instance();

  // Takes the place of any pool of that name, whose copies are left in the scene.
  void CreatePool(const PooledObject& pooledObject);
  // Activates the first free copy, or one more if all are in use. Throws when the pool was never created.
  Node& Spawn(const PooledObject& objectToSpawn);
  // Destroys the copies, in use or not.
  void ClearPool(const PooledObject& pooledObject);
  void ClearAllPools();

  void OnWake() override;
  void OnDestroy() override { ClearAllPools(); }

 private:
  std::map<std::string, std::vector<Handle<Node>>> poolsDictionary;
};
