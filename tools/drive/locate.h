#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"

// Finding nodes the way a script names them and a player sees them. Boxes and points are view pixels from the
// bottom left.

// Lets a later layer name nodes its own way, as in `activity:1001`.
struct NodePrefix {
  NodePrefix(std::string prefix, std::function<Node*(const std::string& rest)> find);
};

// The active nodes with that name or end of a path, in tree order. "(Clone)" may be left out.
std::vector<Node*> FindNodes(const std::string& name);
// Throws LineFailure when there is none.
std::vector<Node*> RequireNodes(const std::string& name);

// What the node and its children cover.
std::optional<Rect> ScreenBoxOf(const Node& node);
// Active, not faded away, and at least partly in view.
bool IsVisible(const Node& node);
// What the node's own text reads, without tags.
std::optional<std::string> TextOf(const Node& node);

// What a finger at that point would end up on.
Node* NodeUnder(Vec2 point);
// A point where a finger would reach the node.
std::optional<Vec2> TapPointOf(const Node& node);
// Why there is none.
std::string DescribeObstacle(const Node& node);

// The point at those shares of the box, which count from its top left as a script's pixels do.
Vec2 PointAtShares(const Rect& box, Vec2 shares);
// Whether a finger put down there lands on the node: what it reaches is the node or inside it. The camera's
// drag surface, which hands taps on to what lies behind it, counts as reached where nothing lies over it.
bool LandsOn(Vec2 point, const Node& node);
// A point on the part, the middle first, where a finger lands on the node.
std::optional<Vec2> LandingPointOn(const Node& part, const Node& node);
// Why a finger put down there does not land on the node.
std::string DescribeObstacleAt(Vec2 point, const Node& node);
