/*
 * Keeps a Box2D world as a mirror of the running bodies and solid colliders. Each step copies
 * poses, shapes and motion in, advances the world once, and copies the results back into the
 * bodies. Box2D bodies and fixtures are kept from step to step by instance id, and those without a
 * counterpart are destroyed.
 */
#include "engine/physics/solver.h"

#include "engine/core/frame_time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.4f;
// Box2D welds corners that are closer, and then cannot make a polygon of them.
constexpr float kLeastSolidThickness = b2_linearSlop;
// Less than this is rounding, and not worth a new fixture.
constexpr float kShapeTolerance = 1e-3f;

b2Vec2 ToBox(Vec2 vector) { return {vector.x, vector.y}; }
Vec2 FromBox(b2Vec2 vector) { return {vector.x, vector.y}; }

Outline InFrameOf(const b2Body& body, Outline outline) {
  for (Vec2& corner : outline.corners) corner = FromBox(body.GetLocalPoint(ToBox(corner)));
  return outline;
}

b2Fixture* AddFixture(b2Body& body, const Outline& outline, Collider& collider) {
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2FixtureDef definition;
  if (outline.IsCircle()) {
    circle.m_p = ToBox(outline.corners[0]);
    circle.m_radius = outline.radius;
    definition.shape = &circle;
  } else {
    std::array<b2Vec2, 4> corners;
    std::ranges::transform(outline.corners, corners.begin(), ToBox);
    polygon.Set(corners.data(), corners.size());
    definition.shape = &polygon;
  }
  // Equal for all shapes, so that area decides how the mass is spread. SetMotion then scales the
  // total.
  definition.density = 1;
  definition.friction = kFriction;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  return body.CreateFixture(&definition);
}

Collider& ColliderOf(b2Fixture* fixture) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the physics library keeps its user data as an integer.
  return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

}  // namespace

Solver::Solver() : world(ToBox(Physics::kGravity)) {
  world.SetAllowSleeping(false);
  const b2BodyDef definition;
  // A default body is static. This one holds the colliders that have no running Body.
  ground = world.CreateBody(&definition);
}

std::vector<Contact> Solver::Step(const std::vector<Body*>& bodies, const std::vector<Collider*>& colliders) {
  for (const Body* body : bodies) {
    b2Body& mirror = Mirror(*body);
    mirror.SetType(body->kinematic ? b2_kinematicBody : b2_dynamicBody);
    mirror.SetFixedRotation(body->fixedRotation);
    // The transforms must be set before MirrorColliders, which measures each shape in its holder's
    // frame.
    mirror.SetTransform(ToBox(body->current.position), body->current.angle);
  }
  MirrorColliders(colliders);
  // Comes after MirrorColliders, which destroys old fixtures through their bodies. A body
  // destroyed first would take its fixtures with it.
  DropBodiesOtherThan(bodies);
  // Comes last, because adding or removing fixtures makes Box2D work out the mass afresh.
  for (const Body* body : bodies) SetMotion(*body, Mirror(*body));

  world.Step(FrameTime::kFixedDelta, kVelocityIterations, kPositionIterations);

  for (Body* body : bodies) {
    const b2Body& mirror = Mirror(*body);
    body->previous = body->current;
    body->force = Vec2(0);
    body->velocity = FromBox(mirror.GetLinearVelocity());
    body->spin = glm::degrees(mirror.GetAngularVelocity());
    // A kinematic body at rest is left exactly where its node put it.
    if (body->kinematic && body->velocity == Vec2(0) && body->spin == 0) continue;
    body->current = {FromBox(mirror.GetPosition()), mirror.GetAngle()};
  }
  return Touching();
}

b2Body& Solver::Mirror(const Body& body) {
  b2Body*& mirror = mirrors[body.InstanceId()];
  if (!mirror) {
    const b2BodyDef definition;
    mirror = world.CreateBody(&definition);
  }
  return *mirror;
}

void Solver::MirrorColliders(const std::vector<Collider*>& colliders) {
  // Fixtures still needed are moved back out of stale, and what remains is destroyed at the end:
  // those of colliders that were disabled, became triggers or grew too thin, for example.
  std::map<int, Fixture> stale = std::exchange(fixtures, {});
  for (Collider* collider : colliders) {
    if (collider->isTrigger) continue;
    const Body* body = collider->FindBody();
    b2Body& holder = body ? Mirror(*body) : *ground;
    // Measured within the holder, a collider that only rides along with its body keeps the same
    // outline, and so its fixture.
    const Outline outline = InFrameOf(holder, collider->WorldOutline());
    if (outline.IsFlat() || outline.Thickness() < kLeastSolidThickness) continue;

    const int id = collider->InstanceId();
    const auto old = stale.find(id);
    // The outline kept is the one the fixture was built from, so slow changes add up: shifting by
    // 0.0004 a step, it is rebuilt at the third, when 0.0012 passes 0.001.
    if (old != stale.end() && old->second.fixture->GetBody() == &holder &&
        old->second.outline.FarthestShiftTo(outline) < kShapeTolerance)
      fixtures.insert(stale.extract(old));
    else
      fixtures[id] = {AddFixture(holder, outline, *collider), outline};
    // Set on kept fixtures too, as the bounciness may change while the shape does not.
    fixtures[id].fixture->SetRestitution(body ? body->bounciness : 0);
  }
  for (const auto& [id, old] : stale) old.fixture->GetBody()->DestroyFixture(old.fixture);
}

void Solver::DropBodiesOtherThan(const std::vector<Body*>& bodies) {
  std::map<int, b2Body*> stale = std::exchange(mirrors, {});
  for (const Body* body : bodies) mirrors.insert(stale.extract(body->InstanceId()));
  for (const auto& [id, mirror] : stale) world.DestroyBody(mirror);
}

void Solver::SetMotion(const Body& body, b2Body& mirror) {
  // The shapes say how the mass is spread, and the body says how much there is.
  mirror.ResetMassData();
  b2MassData massData;
  mirror.GetMassData(&massData);
  // With shapes of mass 4 and inertia 8, a body of mass 2 gets inertia 4. Without shapes there is
  // no mass to divide by, so it gets 0.
  massData.I = massData.mass > 0 ? massData.I * body.Mass() / massData.mass : 0;
  massData.mass = body.Mass();
  mirror.SetMassData(&massData);

  mirror.SetGravityScale(body.gravityScale);
  mirror.SetLinearVelocity(ToBox(body.velocity));
  mirror.SetAngularVelocity(body.fixedRotation ? 0 : glm::radians(body.spin));
  mirror.ApplyForceToCenter(ToBox(body.force), true);
}

std::vector<Contact> Solver::Touching() {
  std::vector<Contact> touching;
  // The list also holds pairs whose bounding boxes merely overlap, so each is asked whether it
  // touches.
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext())
    if (contact->IsTouching())
      touching.emplace_back(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
  return touching;
}
