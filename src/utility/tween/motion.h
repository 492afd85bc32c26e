#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/geometry.h"
#include "utility/tween/easings.h"

class Node;

// Ready-made tweens of a node, on scaled time:
//
//   Motion::ScaleFrom(icon, Vec3(0), 0.75f, {.ease = Motion::Ease::EaseOutElastic});
//   Motion::RotateTo(wheel, -1080, 4, {.then = {this, &Wheel::OnSpinComplete}});
//
// A node has one move, one scale, one rotation and one shake at a time: a new one replaces the old, whose
// `then` is not called. Each ends exactly on its target. They go on while the node is inactive, and end
// silently when it is destroyed.
namespace Motion {

using Ease = Vadu_Framework::Easings::All;

struct Options {
  Ease ease = Ease::EaseOutExpo;
  // For Stop.
  std::string name;
  // Called once, after the last step.
  Action then;
};

void MoveTo(Node& node, Vec3 position, float seconds, Options options = {});
void MoveToLocal(Node& node, Vec3 localPosition, float seconds, Options options = {});
// Adds the offset bit by bit, in world space, so the node may still be placed after the call.
void MoveBy(Node& node, Vec3 offset, float seconds, Options options = {});
// Along a smooth curve from where the node is through each of the points.
void MoveAlong(Node& node, std::vector<Vec3> points, float seconds, Options options = {});
void MoveAlongLocal(Node& node, std::vector<Vec3> localPoints, float seconds, Options options = {});

void ScaleTo(Node& node, Vec3 scale, float seconds, Options options = {});
// Takes that scale at once, and goes back to the one it had.
void ScaleFrom(Node& node, Vec3 scale, float seconds, Options options = {});

// To local angles, from the present ones taken within 0 to 360, and never by the short way: 720 is two turns.
void RotateTo(Node& node, Vec3 degrees, float seconds, Options options = {});
// About z alone.
void RotateTo(Node& node, float degrees, float seconds, Options options = {});

// Jolts the node by up to `amount` either way on each axis, ever less. However it ends, the node is left at
// rest.
void Shake(Node& node, Vec3 amount, float seconds, Options options = {.ease = Ease::Linear});

// Hands each value on the way to `step`. These replace one another only under the same name.
void Value(Node& node, float from, float to, float seconds, Callback<void(float)> step, Options options = {});
void Value(Node& node, Color from, Color to, float seconds, Callback<void(Color)> step, Options options = {});

// Leaves the node where it has got to, and calls no `then`.
void Stop(Node& node);
void Stop(Node& node, std::string_view name);

}  // namespace Motion
