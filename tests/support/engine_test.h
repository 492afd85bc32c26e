#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "platform/input_event.h"

// A fresh run of the engine on virtual time, with the game's cooked resources in reach. The test fails if an
// error is logged that it did not announce.
class EngineTest : public testing::Test {
 public:
  EngineTest();
  ~EngineTest() override;

  // Frames of a sixtieth of a second.
  void Frames(int count = 1);
  void Wait(double seconds);
  // Pause, Resume, Focus or Blur, followed by a frame.
  void Notice(InputEvent::Kind kind);
  // Quits properly and starts again with the same preferences, date and provided resources.
  void Restart();

  // Makes a resource exist for this test, in place of any real one. The text is what a file could hold: it
  // may extend real resources and those provided before it.
  void Provide(const std::string& path, const std::string& yaml);
  // A live copy of that template, named as its "name" says.
  Node& Spawn(const std::string& yaml, Node* parent = nullptr);

  // An error line holding this text must be logged before the test ends.
  void ExpectError(std::string text) { expectedErrors.push_back(std::move(text)); }
  // Such a line may be logged.
  void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }
  // The error lines so far that hold this text.
  int ErrorsHolding(std::string_view text) const;
  // Every warning so far.
  std::vector<std::string> warnings;

 private:
  void Boot();

  std::optional<Engine> engine;
  std::vector<std::pair<std::string, std::string>> provided;
  std::vector<std::string> errors, expectedErrors, allowedErrors;
  int spawned = 0;
};
