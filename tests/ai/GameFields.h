#pragma once

// Field-by-field comparison of two games, to show what an analysis left
// changed behind it.

#include <gtest/gtest.h>

#include "game/Game.h"

namespace kelvaro::testing {

enum IgnoredFields : unsigned {
    kCompareAll = 0,
    kIgnoreMoveFields = 1u << 0,  // moveFromRow .. moveToCol
    kIgnoreFlipTables = 1u << 1,  // flipScore and the four census arrays
    kIgnoreDistanceDivisor = 1u << 2,
};

// Every field of the position, named in the message when it differs.
inline void ExpectSamePosition(const Position& expected, const Position& actual) {
    ForEachPositionField([&](const char* name, auto member) {
        EXPECT_EQ(expected.*member, actual.*member) << name;
    });
}

inline void ExpectSameFields(const Game& expected, const Game& actual, unsigned ignored) {
    ExpectSamePosition(expected, actual);
    if ((ignored & kIgnoreMoveFields) == 0) {
        EXPECT_EQ(expected.moveFromRow, actual.moveFromRow);
        EXPECT_EQ(expected.moveFromCol, actual.moveFromCol);
        EXPECT_EQ(expected.moveToRow, actual.moveToRow);
        EXPECT_EQ(expected.moveToCol, actual.moveToCol);
    }
    if ((ignored & kIgnoreDistanceDivisor) == 0) {
        EXPECT_EQ(expected.distanceDivisor, actual.distanceDivisor);
    }
    if ((ignored & kIgnoreFlipTables) == 0) {
        EXPECT_EQ(expected.flipScore, actual.flipScore);
        EXPECT_EQ(expected.faceUpPlus, actual.faceUpPlus);
        EXPECT_EQ(expected.faceDownPlus, actual.faceDownPlus);
        EXPECT_EQ(expected.faceUpMinus, actual.faceUpMinus);
        EXPECT_EQ(expected.faceDownMinus, actual.faceDownMinus);
    }
}

}  // namespace kelvaro::testing
