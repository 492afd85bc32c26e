#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/physics/outline.h"

class Body;

// A flat area that follows its node, facing along z. While it runs it takes taps and queries, and either
// blocks dynamic bodies or, as a trigger, only notices what overlaps it. Contacts ignore z.
class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);

  // These follow the node at once, whether or not the collider is running.
  virtual Outline WorldOutline() const = 0;
  Vec3 WorldCentre() const;
  Rect WorldBounds() const { return WorldOutline().Bounds(); }
  bool Contains(Vec2 worldPoint) const { return WorldOutline().Contains(worldPoint); }

  // The nearest running one on its node or above; may be null.
  Body* FindBody() const;

  // Triggers notice whatever lay on the way since the previous step. Call this after a jump that has no
  // "way".
  void ForgetMotion() { previous.reset(); }

  // Differs each time it is enabled, so a pooled object that comes back is a stranger to what it touched.
  int Activation() const { return activation; }

  Vec2 offset{0};
  bool isTrigger = false;

 private:
  friend class TriggerFinder;

  void OnEnable() override;
  void OnDisable() override;

  int activation = 0;
  // Where the previous step saw it.
  std::optional<Outline> previous;
};

class BoxCollider final : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  Outline WorldOutline() const override;

  Vec2 size{1};
};

// Stays round: the larger of its node's x and y scales counts.
class CircleCollider final : public Collider {
 public:
  static void Describe(Type<CircleCollider>& type);

  Outline WorldOutline() const override;

  float radius = 0.5f;
};
