#pragma once

#include <gtest/gtest.h>

#include "platform/run_state.h"

// A test that starts with no run state and leaves none.
class FreshRun : public testing::Test {
 protected:
  FreshRun() { EndRunState(); }
  ~FreshRun() override { EndRunState(); }
};
