/*
 * Settles stale arrangers from a shared queue. MarkStale books a running arranger once, and LayOut
 * works through the queue until nothing new is added. An Arranger must also be a Component, or the
 * casts throw.
 */
#include "engine/ui/arranger.h"

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "platform/log.h"
#include "platform/run_state.h"

namespace {

constexpr size_t kMostArrangements = 100000;

}  // namespace

void Arranger::MarkStale() {
  if (stale || !dynamic_cast<Component&>(*this).IsRunning()) return;
  stale = true;
  RunState<Ui>().stale.emplace_back(this);
}

void Arranger::Settle(const Node& node) {
  for (const auto& component : node.Components())
    if (auto* arranger = dynamic_cast<Arranger*>(component.get())) arranger->Settle();
}

// Staying stale until the end means that its own changes do not book it again.
void Arranger::Settle() {
  if (stale && dynamic_cast<Component&>(*this).IsRunning()) Arrange();
  stale = false;
}

// Canvases and labels come first, so that whatever they mark stale is settled in the same call.
void Ui::LayOut() {
  Canvas::FitAll();
  Label::NoticeChanges();
  std::vector<Handle<Arranger>>& stale = RunState<Ui>().stale;
  // Goes by index, because settling may append to the queue and move its storage.
  for (size_t i = 0; i < stale.size(); ++i) {
    Arranger* arranger = stale[i].Get();
    if (i == kMostArrangements) Log::Error("The layout does not settle: two sizes depend on each other");
    // Past the limit, the cleared mark makes Settle do nothing, so the queue runs out.
    if (i >= kMostArrangements && arranger) arranger->stale = false;
    if (arranger) arranger->Settle();
  }
  stale.clear();
}
