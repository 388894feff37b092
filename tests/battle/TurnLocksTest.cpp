/*
 * Checks that a release drops only the oldest hold of its name, and that an unknown name changes
 * nothing.
 */
#include "battle/TurnLocks.h"

#include <gmock/gmock.h>

TEST(TurnLocks, EachHoldNeedsItsOwnReleaseAndStrangersAreIgnored)
{
    TurnLocks locks;
    for (const char* name : {"Input", "Turn", "Input"})
        locks.take(name);
    locks.release("Motion");
    locks.release("Input");
    EXPECT_THAT(locks.names(), testing::ElementsAre("Turn", "Input"));
}
