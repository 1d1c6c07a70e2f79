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

inline void ExpectSameFields(const Game& expected, const Game& actual, unsigned ignored) {
    EXPECT_EQ(expected.sidesUndecided, actual.sidesUndecided);
    EXPECT_EQ(expected.faceDownCount, actual.faceDownCount);
    EXPECT_EQ(expected.piecesOnBoard, actual.piecesOnBoard);
    EXPECT_EQ(expected.board, actual.board);
    EXPECT_EQ(expected.sideToMove, actual.sideToMove);
    if ((ignored & kIgnoreMoveFields) == 0) {
        EXPECT_EQ(expected.moveFromRow, actual.moveFromRow);
        EXPECT_EQ(expected.moveFromCol, actual.moveFromCol);
        EXPECT_EQ(expected.moveToRow, actual.moveToRow);
        EXPECT_EQ(expected.moveToCol, actual.moveToCol);
    }
    EXPECT_EQ(expected.remainingPlus, actual.remainingPlus);
    EXPECT_EQ(expected.remainingMinus, actual.remainingMinus);
    EXPECT_EQ(expected.computerSide, actual.computerSide);
    EXPECT_EQ(expected.recentCount, actual.recentCount);
    EXPECT_EQ(expected.recentMoves, actual.recentMoves);
    EXPECT_EQ(expected.kindValue, actual.kindValue);
    EXPECT_EQ(expected.captureTable, actual.captureTable);
    EXPECT_EQ(expected.kindCount, actual.kindCount);
    if ((ignored & kIgnoreDistanceDivisor) == 0) {
        EXPECT_EQ(expected.distanceDivisor, actual.distanceDivisor);
    }
    EXPECT_EQ(expected.cannonWeight, actual.cannonWeight);
    if ((ignored & kIgnoreFlipTables) == 0) {
        EXPECT_EQ(expected.flipScore, actual.flipScore);
        EXPECT_EQ(expected.faceUpPlus, actual.faceUpPlus);
        EXPECT_EQ(expected.faceDownPlus, actual.faceDownPlus);
        EXPECT_EQ(expected.faceUpMinus, actual.faceUpMinus);
        EXPECT_EQ(expected.faceDownMinus, actual.faceDownMinus);
    }
}

}  // namespace kelvaro::testing
