/*
 * Reports the pairs of colliders, at least one of them a trigger and one heard by a running
 * handler, that overlap during the step. It hangs the outline of this step on the collider itself,
 * where the next call picks it up as the start of the sweep, so `Find` belongs once in a step,
 * with its own last answer as `before`. Pairs pass a cheap test of their bounds first and are
 * sampled along the way only after that.
 */
#include "engine/physics/trigger_finder.h"

#include <map>

#include "engine/core/node.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_handler.h"

namespace {

// A ceiling on the cost of one pair. With two outlines 0.1 thick the stride is 0.05, so 256
// samples cover a travel of 12.8; beyond that the samples lie further apart than the stride.
constexpr float kMostSamples = 256;

// One collider's way through a step.
struct Sweep {
  Collider* collider;
  Outline from, to;
  Rect bounds;
};

// The colliders of one body, or of one node without a body, never touch each other.
const Node* OwnerOf(const Collider& collider) {
  const Body* body = collider.FindBody();
  return body ? &body->GetNode() : &collider.GetNode();
}

// On a body's node a handler hears the colliders below it too, except those that a nearer body
// owns. The test against the handler's own node lets one on a child without a body hear the
// collider beside it, though the body above owns that collider. Duplicates do no harm, as the list
// is only searched.
std::vector<const Collider*> HeardBy(const std::vector<Component*>& handlers) {
  std::vector<const Collider*> heard;
  for (const Component* handler : handlers) {
    const Node& node = handler->GetNode();
    for (const Collider* collider :
         node.Get<Body>() ? node.GetAllInChildren<Collider>() : node.GetAll<Collider>())
      if (&collider->GetNode() == &node || OwnerOf(*collider) == &node) heard.push_back(collider);
  }
  return heard;
}

bool MayMeet(const Sweep& one, const Sweep& other) {
  if (!one.collider->isTrigger && !other.collider->isTrigger) return false;
  // Bounds that just touch share a size of 0 and pass; a negative size means a gap.
  const Vec2 shared = one.bounds.Intersection(other.bounds).Size();
  return shared.x >= 0 && shared.y >= 0 && OwnerOf(*one.collider) != OwnerOf(*other.collider);
}

// How far through the step they first overlap. Sampling copes with turning and growing as well as with
// moving.
std::optional<float> MeetingTime(const Sweep& one, const Sweep& other) {
  if (one.to.IsFlat() || other.to.IsFlat()) return std::nullopt;
  const float travel = one.from.FarthestShiftTo(one.to) + other.from.FarthestShiftTo(other.to);
  // A quarter of the combined thickness, so the pair can't pass through each other between two
  // samples. Thicknesses of 1 and 1 give a stride of 0.5, and a travel of 3 then takes 6 samples.
  // Without travel the clamp leaves one, at the end of the step.
  const float stride = (one.to.Thickness() + other.to.Thickness()) / 4;
  const float samples = std::clamp(std::ceil(travel / stride), 1.f, kMostSamples);
  // Starts at 1, since time 0 is where the previous step ended. The last sample falls exactly on
  // time 1.
  for (float sample = 1; sample <= samples; ++sample) {
    const float time = sample / samples;
    if (Outline::Between(one.from, one.to, time).Overlaps(Outline::Between(other.from, other.to, time)))
      return time;
  }
  return std::nullopt;
}

}  // namespace

std::vector<Contact> TriggerFinder::Find(const std::vector<Collider*>& colliders,
                                         const std::vector<Contact>& before) {
  const std::vector<const Collider*> heard = HeardBy(ContactHandler::AllRunning());
  // Outlines are stored only in steps with a handler. After a gap they are out of date, and
  // sweeping from them would report triggers along a way covered long ago.
  const bool knowsPrevious = std::exchange(followedPreviousStep, !heard.empty());
  if (heard.empty()) return {};

  std::vector<Sweep> sweeps;
  for (Collider* collider : colliders) {
    const Outline to = collider->WorldOutline();
    // Must be read before the next line overwrites it. A collider without a stored outline starts
    // where it is, so it has no travel.
    const Outline from = knowsPrevious ? collider->previous.value_or(to) : to;
    collider->previous = to;
    sweeps.push_back({collider, from, to, from.Bounds().Union(to.Bounds())});
  }
  // With the heard ones first, each pair that matters comes up once.
  const auto isHeard = [&](const Sweep& sweep) {
    return std::ranges::find(heard, sweep.collider) != heard.end();
  };
  // With A and B heard and C and D not, the loops below try AB, AC, AD, BC and BD, and leave out
  // CD, which nobody hears.
  const auto unheard = std::stable_partition(sweeps.begin(), sweeps.end(), isHeard);

  std::multimap<float, Contact> byTime;
  for (auto one = sweeps.begin(); one != unheard; ++one) {
    for (auto other = one + 1; other != sweeps.end(); ++other) {
      if (!MayMeet(*one, *other)) continue;
      const Contact contact(*one->collider, *other->collider);
      // A pair that was touching counts only if it still overlaps at the end, and comes first, at
      // time 0. A new pair counts even if it has parted again by then. Pairs with equal times keep
      // the order in which they were found.
      if (contact.IsAmong(before)) {
        if (one->to.Overlaps(other->to)) byTime.emplace(0, contact);
      } else if (const auto time = MeetingTime(*one, *other)) {
        byTime.emplace(*time, contact);
      }
    }
  }

  std::vector<Contact> contacts;
  for (const auto& [time, contact] : byTime) contacts.push_back(contact);
  return contacts;
}
