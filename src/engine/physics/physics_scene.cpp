/*
 * Runs a fixed step: the bodies move, the overlaps are found, and then handlers are told of ends,
 * of begins or stays, and of bumps. The previous step's lists tell what is new from what goes on.
 */
#include "engine/physics/physics_scene.h"

#include "engine/core/frame_time.h"
#include "engine/physics/body.h"
#include "engine/physics/contact_handler.h"
#include "engine/physics/solver.h"

PhysicsScene::PhysicsScene() = default;
PhysicsScene::~PhysicsScene() = default;

void PhysicsScene::Step() {
  const std::vector<Contact> oldBumps = std::exchange(bumps, MoveBodies());
  const std::vector<Contact> oldOverlaps = std::exchange(overlaps, triggerFinder.Find(colliders, overlaps));

  for (const Contact& contact : oldOverlaps)
    if (!contact.IsAmong(overlaps)) contact.TellBoth(&ContactHandler::OnOverlapEnd);
  // The list is emptied and filled again as contacts are told. One that had already begun stays in
  // it even if just undone, so the next step can still tell its end.
  for (const Contact& contact : std::exchange(overlaps, {})) {
    const bool began = !contact.IsAmong(oldOverlaps);
    // One that an earlier handler undid before it was announced has no end to announce either.
    if (!began || contact.IsCurrent()) overlaps.push_back(contact);
    if (contact.IsCurrent())
      contact.TellBoth(began ? &ContactHandler::OnOverlapBegin : &ContactHandler::OnOverlapStay);
  }
  for (const Contact& contact : bumps)
    if (!contact.IsAmong(oldBumps) && contact.IsCurrent()) contact.TellBoth(&ContactHandler::OnBump);
}

void PhysicsScene::ShowBetweenSteps() { Show(FrameTime::FixedStepShare()); }

void PhysicsScene::Show(float share) {
  for (Body* body : bodies) body->Show(share);
}

std::vector<Contact> PhysicsScene::MoveBodies() {
  if (bodies.empty()) {
    solver.reset();
    return {};
  }
  if (!solver) solver = std::make_unique<Solver>();
  // The solver reads collider outlines from the nodes, which may still stand between two steps.
  ShowLatestStep();
  std::vector<Contact> touching = solver->Step(bodies, colliders);
  // Moves the nodes on, so the trigger search that follows sees where the step left them.
  ShowLatestStep();
  return touching;
}
