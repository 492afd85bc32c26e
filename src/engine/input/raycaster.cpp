/*
 * Keeps handles to the run's raycasters and merges their hits into one list, sorted front to back
 * by RankOf. Dead handles are pruned only on joining, so CastAll checks each one again.
 */
#include "engine/input/raycaster.h"

#include <tuple>

#include "engine/core/component.h"
#include "engine/core/guard.h"
#include "platform/run_state.h"

namespace {

struct Raycasters {
  std::vector<Handle<Raycaster>> all;
};

auto RankOf(const RaycastHit& hit) {
  const bool overlay = hit.surface == RaycastHit::Surface::Overlay;
  // The sort descends, so distance is negated: with all else equal, 2 away ranks as -2 and beats
  // -5.
  return std::tuple(overlay, overlay ? 0 : hit.cameraDepth, hit.surface, hit.sortingLayer, hit.sortingOrder,
                    hit.drawOrder, -hit.distance);
}

}  // namespace

void Raycaster::JoinRaycasts() {
  auto& all = RunState<Raycasters>().all;
  std::erase_if(all, [&](const Handle<Raycaster>& other) { return !other || other.Get() == this; });
  all.emplace_back(this);
}

std::vector<RaycastHit> Raycaster::CastAll(Vec2 viewPoint) {
  std::vector<RaycastHit> hits;
  // A copy, so a raycaster that joins during a cast does not upset the loop.
  const auto all = RunState<Raycasters>().all;
  for (const Handle<Raycaster>& raycaster : all) {
    const Component* component = raycaster.As<Component>();
    if (component && component->IsRunning())
      Guarded("a raycast", component, [&] { raycaster->Raycast(viewPoint, hits); });
  }
  std::ranges::stable_sort(hits, std::greater(), RankOf);
  return hits;
}
