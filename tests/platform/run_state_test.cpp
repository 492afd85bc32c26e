/*
 * Checks that run state is kept within a run and made anew after EndRunState.
 */
#include "platform/run_state.h"

#include <gtest/gtest.h>

namespace {

struct Tally {
  int count = 0;
};

TEST(RunState, StartsAfreshInTheNextRun) {
  RunState<Tally>().count = 3;
  EXPECT_EQ(RunState<Tally>().count, 3);
  EndRunState();
  // Looks without creating, unlike RunState.
  EXPECT_EQ(RunStateIfAny<Tally>(), nullptr);
  EXPECT_EQ(RunState<Tally>().count, 0);
  EndRunState();
}

}  // namespace
