#pragma once

// Field-by-field comparison of two positions, to show what an analysis left
// changed behind it.

#include <gtest/gtest.h>

#include "game/Position.h"

namespace kelvaro::testing {

// Every field of the position, named in the message when it differs.
inline void ExpectSamePosition(const Position& expected, const Position& actual) {
    ForEachPositionField([&](const char* name, auto member) {
        EXPECT_EQ(expected.*member, actual.*member) << name;
    });
}

}  // namespace kelvaro::testing
