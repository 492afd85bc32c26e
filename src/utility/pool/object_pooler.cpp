/*
 * Lends out copies of template nodes, made ahead by CreatePool and looked up by node name. Whether
 * a copy is active is the only record of its use: Spawn takes the first inactive one, and
 * deactivating a copy gives it back. CreatePool must come before Spawn for each name.
 */
#include "utility/pool/object_pooler.h"

#include "engine/data/describe.h"
#include "platform/log.h"
#include "platform/run_state.h"

REGISTER_TYPE(ObjectPooler);

namespace {

using Pool = std::vector<Handle<Node>>;

Node& AddCopy(Pool& pool, const PooledObject& original) {
  Node& copy = Instantiate(original.GetNode());
  copy.SetActive(false);
  pool.push_back(copy);
  return copy;
}

Node& Activate(Node& copy) {
  copy.SetActive(true);
  // The node is already active when the hook runs.
  if (auto* pooled = copy.Get<PooledObject>()) pooled->OnSpawn();
  return copy;
}

void DestroyCopies(Pool& pool) {
  // The pool is emptied before the first Destroy, so the loop walks a list that nothing else can
  // change.
  for (const Handle<Node>& copy : std::exchange(pool, {}))
    if (copy) copy->Destroy();
}

}  // namespace

ObjectPooler* ObjectPooler::Instance() { return RunState<Handle<ObjectPooler>>().Get(); }

void ObjectPooler::OnWake() {
  // A later pooler does not displace one that is still there.
  if (!Instance()) RunState<Handle<ObjectPooler>>() = this;
}

void ObjectPooler::CreatePool(const PooledObject& pooledObject) {
  const std::string& name = pooledObject.GetNode().Name();
  // This makes the entry even when amountToPool is 0; Spawn then adds copies on demand instead of
  // throwing.
  Pool& pool = poolsDictionary[name];
  if (!pool.empty())
    Log::Warning(
        "Pool of prefabs named {} already exist, previous one will be overwritten.\n"
        "Please verify that no two pooled prefabs share the same name",
        name);
  pool.clear();
  for (int i = 0; i < pooledObject.amountToPool; ++i) AddCopy(pool, pooledObject);
}

Node& ObjectPooler::Spawn(const PooledObject& objectToSpawn) {
  const std::string& name = objectToSpawn.GetNode().Name();
  const auto found = poolsDictionary.find(name);
  if (found == poolsDictionary.end()) throw std::logic_error("No pool was created for " + name);
  Pool& pool = found->second;

  // A copy goes down with whatever it was made a child of.
  std::erase(pool, nullptr);
  for (const Handle<Node>& copy : pool)
    if (!copy->IsActiveInTree()) return Activate(*copy);

  // The extra copy stays in the pool, which so grows to its peak use: 11 at once from a pool of 10
  // leaves 11.
  Node& extra = AddCopy(pool, objectToSpawn);
  Log::Warning("No more instances of {} available, allocating new ones, total pool size is now {}", name,
               pool.size());
  return Activate(extra);
}

void ObjectPooler::ClearPool(const PooledObject& pooledObject) {
  const auto found = poolsDictionary.find(pooledObject.GetNode().Name());
  // The emptied entry remains, so a later Spawn makes a new copy and does not throw.
  if (found != poolsDictionary.end()) DestroyCopies(found->second);
}

void ObjectPooler::ClearAllPools() {
  for (auto& [name, pool] : poolsDictionary) DestroyCopies(pool);
}
