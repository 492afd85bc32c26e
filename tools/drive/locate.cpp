/*
 * Turns the names in a script into nodes, and nodes into screen points that a finger could reach.
 * A name is tried against the registered prefixes first, then against the ends of paths in the
 * active tree. A node's box comes from its UI rectangle or from a camera's projection, and points
 * sampled on that box are tested by raycast. The functions that describe obstacles repeat the
 * checks of the search in order to word its failure.
 */
#include "drive/locate.h"

#include <fmt/format.h>

#include "drive/script.h"
#include "engine/core/ordered_map.h"
#include "engine/core/world.h"
#include "engine/data/resource_check.h"
#include "engine/input/event_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_view.h"
#include "engine/text/text_view.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "platform/text_tools.h"

namespace {

// It lies over the whole world, and hands taps on to what is behind it.
constexpr std::string_view kDragSurface = "CameraDragEventsHandler";

// A static inside a function is made on first use. NodePrefix objects are built at namespace scope
// in other source files, whose order of construction is not fixed, so a plain global might not
// exist yet.
auto& Prefixes() {
  static OrderedMap<std::string, std::function<Node*(const std::string&)>> prefixes;
  return prefixes;
}

Rect View() { return {Vec2(0), Screen::Size()}; }

// Goes through the cameras from last to first and takes the first that draws the node's layer and
// has the box's low corner in front of it. The corners are sorted again after projection, since a
// turned camera can swap them.
std::optional<Rect> Project(const Node& node, const Rect& world) {
  const std::vector<Camera*> cameras = Camera::All();
  const Vec3 low(world.min, node.Position().z), high(world.max, node.Position().z);
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    if (!(*camera)->SeesLayer(node.Layer()) || (*camera)->DepthOf(low) <= 0) continue;
    const Vec2 a = (*camera)->WorldToScreen(low), b = (*camera)->WorldToScreen(high);
    return Rect{glm::min(a, b), glm::max(a, b)};
  }
  return std::nullopt;
}

// The first component found decides: a collider outranks a sprite, as it is what takes hits. World
// text gets a fixed box around its position, whatever its length.
std::optional<Rect> OwnBox(const Node& node) {
  if (const auto* rect = node.Get<UiRect>()) return rect->ScreenBox();
  if (const auto* collider = node.Get<Collider>()) return Project(node, collider->WorldBounds());
  if (const auto* sprite = node.Get<SpriteView>()) return Project(node, sprite->WorldBounds());
  if (node.Get<TextView>()) return Project(node, Rect::Around(node.Position(), Vec2(0.5f)));
  return std::nullopt;
}

// One faded ancestor is enough to hide the node. Each alpha is judged alone; they are not
// multiplied down the tree.
bool IsFadedAway(const Node& node) {
  const auto* group = node.Get<CanvasGroup>();
  const auto* tint = node.Get<Tint>();
  if ((group && group->alpha < 0.01f) || (tint && tint->GetColor().a < 0.01f)) return true;
  return node.Parent() && IsFadedAway(*node.Parent());
}

bool Reaches(Vec2 point, const Node& node) {
  const Node* hit = NodeUnder(point);
  if (!hit) return false;
  // A caption or an icon takes no hits itself; its button does.
  return hit->IsInside(node) ||
         (node.IsInside(*hit) && !node.Get<PointerClickHandler>() && hit->Get<PointerClickHandler>());
}

// The middle first, as a player would aim; then whatever part is left uncovered.
std::optional<Vec2> FirstPointOn(const Node& part, const std::function<bool(Vec2)>& takes) {
  constexpr float kShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
  // The box is clipped to the view before the shares are applied, so they divide the part on
  // screen: of a box 200 wide with half beyond the left edge, the middle tried is at x 50.
  const Rect box = ScreenBoxOf(part).value_or(Rect()).Intersection(View());
  if (box.IsEmpty()) return std::nullopt;
  for (float y : kShares)
    for (float x : kShares)
      if (const Vec2 point = box.min + box.Size() * Vec2(x, y); takes(point)) return point;
  return std::nullopt;
}

}  // namespace

NodePrefix::NodePrefix(std::string prefix, std::function<Node*(const std::string&)> find) {
  Prefixes()[std::move(prefix)] = std::move(find);
}

std::vector<Node*> FindNodes(const std::string& name) {
  // The first prefix that fits settles the matter. If its finder gives nothing or an inactive
  // node, the result is empty, with no second try by name.
  for (const auto& [prefix, find] : Prefixes()) {
    if (!name.starts_with(prefix)) continue;
    Node* node = find(name.substr(prefix.size()));
    return node && node->IsActiveInTree() ? std::vector{node} : std::vector<Node*>();
  }
  // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept.
  const std::string last = name.substr(name.rfind('/') + 1);
  std::vector<Node*> nodes = World::Root().Subtree(Search::Active);
  std::erase_if(nodes, [&](const Node* node) {
    if (!node->Name().starts_with(last)) return true;
    // The slash in front makes whole path steps match: "b/Bar" fits "/a/b/Bar" but not "/ab/Bar".
    const std::string path = "/" + node->Path();
    return !path.ends_with("/" + name) && !TextTools::Replace(path, "(Clone)", "").ends_with("/" + name);
  });
  return nodes;
}

std::vector<Node*> RequireNodes(const std::string& name) {
  std::vector<Node*> nodes = FindNodes(name);
  if (!nodes.empty()) return nodes;
  std::vector<std::string> known;
  for (const Node* node : World::Root().Subtree(Search::Active)) {
    // Suggestions take the shape of what was asked for: parent and name if it held a slash, the
    // bare name otherwise.
    const bool asPath = name.find('/') != std::string::npos && node->Parent();
    known.push_back(asPath ? node->Parent()->Name() + "/" + node->Name() : node->Name());
  }
  throw LineFailure("expected an active node, found an " + UnknownName("name", name, known));
}

std::optional<Rect> ScreenBoxOf(const Node& node) {
  std::optional<Rect> box = OwnBox(node);
  if (box && !box->IsEmpty()) return box;
  // An empty box of the node's own is dropped, so that it cannot stretch the union of the
  // children's boxes.
  box.reset();
  for (const auto& child : node.ChildView())
    if (const auto inner = child->IsActive() ? ScreenBoxOf(*child) : std::nullopt)
      box = box ? box->Union(*inner) : *inner;
  return box;
}

bool IsVisible(const Node& node) {
  const auto box = node.IsActiveInTree() && !IsFadedAway(node) ? ScreenBoxOf(node) : std::nullopt;
  return box && !box->Intersection(View()).IsEmpty();
}

std::optional<std::string> TextOf(const Node& node) {
  auto* view = node.Get<TextView>();
  if (!view || !view->AsComponent().IsEnabled()) return std::nullopt;
  return view->PlainText();
}

Node* NodeUnder(Vec2 point) {
  for (const RaycastHit& hit : EventSystem::RaycastAll(point))
    if (hit.node->Name() != kDragSurface) return hit.node.Get();
  return nullptr;
}

std::optional<Vec2> TapPointOf(const Node& node) {
  if (!EventSystem::Current() || !IsVisible(node)) return std::nullopt;
  // The node itself is tried first, then those parts of it that have a collider or click handler,
  // since a container may have its middle covered or take no hits there.
  for (const Node* part : node.Subtree(Search::Active)) {
    if (part != &node && !part->Get<Collider>() && !part->Get<PointerClickHandler>()) continue;
    if (const auto point = FirstPointOn(*part, [&](Vec2 point) { return Reaches(point, node); }))
      return point;
  }
  return std::nullopt;
}

std::string DescribeObstacle(const Node& node) {
  if (!EventSystem::Current()) return "input blocked";
  if (IsFadedAway(node)) return "it faded away";
  if (!IsVisible(node)) return "it off screen";
  // The box has a value here because IsVisible has just held, so this line must stay below that
  // check.
  const Node* cover = NodeUnder(ScreenBoxOf(node)->Intersection(View()).Centre());
  return cover ? "it covered by " + cover->Path() : "nothing there that takes taps";
}

Vec2 PointAtShares(const Rect& box, Vec2 shares) {
  // The y ends are swapped to count from the top: in a box from y 100 to 300, a share of 0.25
  // gives 250. Being unclamped, shares beyond 0 to 1 give points outside the box.
  return {LerpUnclamped(box.min.x, box.max.x, shares.x), LerpUnclamped(box.max.y, box.min.y, shares.y)};
}

bool LandsOn(Vec2 point, const Node& node) {
  if (!EventSystem::Current() || !View().Contains(point)) return false;
  // The raw first hit is looked at too, because NodeUnder skips the drag surface and could never
  // report it.
  const Node* first = EventSystem::RaycastFirst(point).node.Get();
  return Reaches(point, node) || (first && first->IsInside(node));
}

std::optional<Vec2> LandingPointOn(const Node& part, const Node& node) {
  if (!EventSystem::Current() || !IsVisible(node)) return std::nullopt;
  return FirstPointOn(part, [&](Vec2 point) { return LandsOn(point, node); });
}

std::string DescribeObstacleAt(Vec2 point, const Node& node) {
  if (!EventSystem::Current()) return "input blocked";
  if (IsFadedAway(node)) return "it faded away";
  // The point is printed with y counted from the top, as the script wrote it.
  if (!View().Contains(point))
    return fmt::format("that point, {:.0f} {:.0f}, off screen", point.x, Screen::Size().y - point.y);
  const Node* cover = NodeUnder(point);
  return cover ? "it covered there by " + cover->Path() : "nothing there that takes taps";
}
