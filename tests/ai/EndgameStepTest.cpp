#include "ai/EndgameStep.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "tests/ai/GameFields.h"
#include "tests/ai/SelfPlayCorpus.h"
#include "tests/game/CaseName.h"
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

struct StepCase {
    const char* name;
    testing::BoardRows rows;
    std::array<int, 4> fieldsBefore;  // the flip square and 100, 100 left by the flip choice
    std::array<int, 4> expected;      // from row, from col, to row, to col
};

class ChooseEndgameStepCase : public ::testing::TestWithParam<StepCase> {};

TEST_P(ChooseEndgameStepCase, LeavesTheExpectedStep) {
    const StepCase& c = GetParam();
    auto game = MakePosition(c.rows, +1);
    SetMoveFields(*game, c.fieldsBefore[0], c.fieldsBefore[1], c.fieldsBefore[2],
                  c.fieldsBefore[3]);
    ChooseEndgameStep(*game);
    const std::array<int, 4> chosen = {game->moveFromRow, game->moveFromCol, game->moveToRow,
                                       game->moveToCol};
    EXPECT_EQ(c.expected, chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ChooseEndgameStepCase,
    ::testing::Values(
        // Without a face-up enemy every candidate scores 0: the first piece's
        // first empty neighbour wins.
        StepCase{"WithoutFaceUpEnemiesTheFirstCandidate",
                 {"12 . . . . . . .", ". . . 9 . . . .", "", ". . . . . . . d3"},
                 {3, 7, 100, 100},
                 {0, 0, 1, 0}},
        // Taking the human's kind 3 would be best, but a step is never a capture.
        StepCase{"OnlyOntoEmptySquares",
                 {"9 3 . . . . . .", ". . . . . . . .", "", ""},
                 {0, 2, 100, 100},
                 {0, 0, 1, 0}},
        // The General on (1,1) goes down towards the human's kind 3 on (3,1),
        // not right towards the human's Soldier on (1,4), which takes it.
        StepCase{"TowardsWhatItTakesAwayFromWhatTakesIt",
                 {"", ". 8 . . 7 . . .", "", ". 3 . . . . . ."},
                 {0, 0, 100, 100},
                 {1, 1, 2, 1}},
        // The computer's only piece is walled in: the fields stay as they were.
        StepCase{"WithoutCandidatesLeavesTheFields",
                 {"9 d3 . . . . . .", "d4 . . . . . . 5", "", ""},
                 {0, 1, 100, 100},
                 {0, 1, 100, 100}}),
    testing::CaseName());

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
