#include "ai/EndgameStep.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/ai/GameFields.h"
#include "tests/ai/SelfPlayCorpus.h"
#include "tests/game/Positions.h"

namespace kelvaro {
namespace {

using testing::ExpectSameFields;
using testing::LoadedGame;
using testing::MakePosition;
using testing::SharedCorpus;

int Rate(Game& game, const std::vector<PieceSpot>& own, const std::vector<PieceSpot>& opposing) {
    return RatePlacement(game, own.data(), static_cast<int>(own.size()), opposing.data(),
                         static_cast<int>(opposing.size()));
}

void SetMoveFields(Game& game, int fromRow, int fromCol, int toRow, int toCol) {
    game.moveFromRow = fromRow;
    game.moveFromCol = fromCol;
    game.moveToRow = toRow;
    game.moveToCol = toCol;
}

// The computer plays +1 throughout.

TEST(RatePlacement, WithoutOpposingPiecesIsZero) {
    auto game = MakePosition({"9 . . . . . . .", "", "", ". . . . . . . d3"}, +1);
    EXPECT_EQ(0, Rate(*game, {{9, 0, 0}}, {}));
}

TEST(RatePlacement, APieceBesideAnEnemyThatTakesItCountsItsLossOverTwo) {
    // The human's kind 2 takes the computer's kind 5 (value 3), not back.
    auto game = MakePosition({"", ". 12 2 . . . . .", "", ""}, +1);
    EXPECT_EQ((-3 * 5000) / 2, Rate(*game, {{12, 1, 1}}, {{2, 1, 2}}));
    EXPECT_EQ(2, game->distanceDivisor[0]);
}

TEST(RatePlacement, APieceBesideAnEnemyItTakesCountsTheGainOverNine) {
    // The computer's kind 2 takes the human's kind 3 (value 5), not back.
    auto game = MakePosition({"", ". 9 3 . . . . .", "", ""}, +1);
    EXPECT_EQ((5 * 5000) / 9, Rate(*game, {{9, 1, 1}}, {{3, 1, 2}}));
    EXPECT_EQ(9, game->distanceDivisor[0]);
}

TEST(RatePlacement, AnEnemyCannonLineCostsThePieceOverFive) {
    // The human's Cannon on (0,0) has a screen on (0,2) before the computer's
    // kind 3 on (0,3) (value 5).
    auto game = MakePosition({"6 . d7 10 . . . .", "", "", ""}, +1);
    EXPECT_EQ((-5 * 5000) / 5, Rate(*game, {{10, 0, 3}}, {{6, 0, 0}}));
    EXPECT_EQ(1, game->distanceDivisor[0]);
}

TEST(RatePlacement, ACannonLineToAPieceListedLaterCostsTheEarlierPiece) {
    // The first own piece (kind 2, value 6, off the line) pays for the line
    // to the second (kind 3, value 5): -6 and -5, each over 5.
    auto game = MakePosition({"6 . d7 10 . . . .", "", ". . . . . 9 . .", ""}, +1);
    EXPECT_EQ((-6 * 5000) / 5 + (-5 * 5000) / 5, Rate(*game, {{9, 2, 5}, {10, 0, 3}}, {{6, 0, 0}}));
}

TEST(RatePlacement, APairWithoutInteractionRepeatsTheLastChangeAtItsDistance) {
    // The human's kind 2 at distance 3 threatens the computer's kind 5
    // (-3 over distanceDivisor[2] = 20) and leaves entry 0 at 2; the human's
    // kind 5 at distance 1 is a mutual threat, so the -3 is repeated over
    // entry 0, now 2 instead of 1.
    auto game = MakePosition({"", ". 12 5 . 2 . . .", "", ""}, +1);
    EXPECT_EQ((-3 * 5000) / 20 + (-3 * 5000) / 2,
              Rate(*game, {{12, 1, 1}}, {{2, 1, 4}, {5, 1, 2}}));
}

TEST(ChooseEndgameStep, WithoutFaceUpEnemiesTakesTheFirstPiecesFirstEmptyNeighbour) {
    auto game = MakePosition({"12 . . . . . . .", ". . . 9 . . . .", "", ". . . . . . . d3"}, +1);
    SetMoveFields(*game, 3, 7, 100, 100);
    ChooseEndgameStep(*game);
    EXPECT_EQ(0, game->moveFromRow);
    EXPECT_EQ(0, game->moveFromCol);
    EXPECT_EQ(1, game->moveToRow);
    EXPECT_EQ(0, game->moveToCol);
}

TEST(ChooseEndgameStep, StepsOnlyOntoEmptySquares) {
    // Taking the human's kind 3 would be best, but the step is not a capture.
    auto game = MakePosition({"9 3 . . . . . .", ". . . . . . . .", "", ""}, +1);
    ChooseEndgameStep(*game);
    EXPECT_EQ(0, game->moveFromRow);
    EXPECT_EQ(0, game->moveFromCol);
    EXPECT_EQ(1, game->moveToRow);
    EXPECT_EQ(0, game->moveToCol);
}

TEST(ChooseEndgameStep, WalksTowardsWhatItCanTakeAndAwayFromWhatTakesIt) {
    // The computer's General on (1,1) can go down towards the human's kind 3
    // on (3,1) or right towards the human's Soldier on (1,4), which takes it.
    auto game = MakePosition({"", ". 8 . . 7 . . .", "", ". 3 . . . . . ."}, +1);
    ChooseEndgameStep(*game);
    EXPECT_EQ(1, game->moveFromRow);
    EXPECT_EQ(1, game->moveFromCol);
    EXPECT_EQ(2, game->moveToRow);
    EXPECT_EQ(1, game->moveToCol);
}

TEST(ChooseEndgameStep, WithoutCandidatesLeavesTheMoveFields) {
    // The computer's only piece is walled in by pieces.
    auto game = MakePosition({"9 d3 . . . . . .", "d4 . . . . . . 5", "", ""}, +1);
    SetMoveFields(*game, 0, 1, 100, 100);
    ChooseEndgameStep(*game);
    EXPECT_EQ(0, game->moveFromRow);
    EXPECT_EQ(1, game->moveFromCol);
    EXPECT_EQ(100, game->moveToRow);
    EXPECT_EQ(100, game->moveToCol);
}

TEST(ChooseEndgameStep, LeavesTheGameButTheMoveFieldsAndDivisorEntryAsItFoundIt) {
    int endgames = 0;
    for (const SavedPosition& position : SharedCorpus()) {
        if (position.piecesOnBoard > 10) continue;
        ++endgames;
        auto game = LoadedGame(position);
        auto before = std::make_unique<Game>(*game);
        ChooseEndgameStep(*game);
        ExpectSameFields(*before, *game,
                         testing::kIgnoreMoveFields | testing::kIgnoreDistanceDivisor);
        for (std::size_t d = 1; d < game->distanceDivisor.size(); ++d) {
            EXPECT_EQ(before->distanceDivisor[d], game->distanceDivisor[d]);
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(endgames, 0) << "the corpus holds no endgame position";
}

}  // namespace
}  // namespace kelvaro
