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

using testing::ExpectSamePosition;
using testing::LoadedGame;
using testing::MakePosition;
using testing::SharedCorpus;

int Rate(Game& game, ComputerMemory& memory, const std::vector<PieceSpot>& own,
         const std::vector<PieceSpot>& opposing) {
    return RatePlacement(game, memory, own.data(), static_cast<int>(own.size()), opposing.data(),
                         static_cast<int>(opposing.size()));
}

// The computer plays +1 throughout.

TEST(RatePlacement, WithoutOpposingPiecesIsZero) {
    auto game = MakePosition({"9 . . . . . . .", "", "", ". . . . . . . d3"}, +1);
    ComputerMemory memory;
    EXPECT_EQ(0, Rate(*game, memory, {{9, 0, 0}}, {}));
}

TEST(RatePlacement, APieceBesideAnEnemyThatTakesItCountsItsLossOverTwo) {
    // The human's kind 2 takes the computer's kind 5 (value 3), not back.
    auto game = MakePosition({"", ". 12 2 . . . . .", "", ""}, +1);
    ComputerMemory memory;
    EXPECT_EQ((-3 * 5000) / 2, Rate(*game, memory, {{12, 1, 1}}, {{2, 1, 2}}));
    EXPECT_EQ(2, memory.distanceDivisor[0]);
}

TEST(RatePlacement, APieceBesideAnEnemyItTakesCountsTheGainOverNine) {
    // The computer's kind 2 takes the human's kind 3 (value 5), not back.
    auto game = MakePosition({"", ". 9 3 . . . . .", "", ""}, +1);
    ComputerMemory memory;
    EXPECT_EQ((5 * 5000) / 9, Rate(*game, memory, {{9, 1, 1}}, {{3, 1, 2}}));
    EXPECT_EQ(9, memory.distanceDivisor[0]);
}

TEST(RatePlacement, AnEnemyCannonLineCostsThePieceOverFive) {
    // The human's Cannon on (0,0) has a screen on (0,2) before the computer's
    // kind 3 on (0,3) (value 5).
    auto game = MakePosition({"6 . d7 10 . . . .", "", "", ""}, +1);
    ComputerMemory memory;
    EXPECT_EQ((-5 * 5000) / 5, Rate(*game, memory, {{10, 0, 3}}, {{6, 0, 0}}));
    EXPECT_EQ(1, memory.distanceDivisor[0]);
}

TEST(RatePlacement, ACannonLineToAPieceListedLaterCostsTheEarlierPiece) {
    // The first own piece (kind 2, value 6, off the line) pays for the line
    // to the second (kind 3, value 5): -6 and -5, each over 5.
    auto game = MakePosition({"6 . d7 10 . . . .", "", ". . . . . 9 . .", ""}, +1);
    ComputerMemory memory;
    EXPECT_EQ((-6 * 5000) / 5 + (-5 * 5000) / 5,
              Rate(*game, memory, {{9, 2, 5}, {10, 0, 3}}, {{6, 0, 0}}));
}

TEST(RatePlacement, APairWithoutInteractionRepeatsTheLastChangeAtItsDistance) {
    // The human's kind 2 at distance 3 threatens the computer's kind 5
    // (-3 over distanceDivisor[2] = 20) and leaves entry 0 at 2; the human's
    // kind 5 at distance 1 is a mutual threat, so the -3 is repeated over
    // entry 0, now 2 instead of 1.
    auto game = MakePosition({"", ". 12 5 . 2 . . .", "", ""}, +1);
    ComputerMemory memory;
    EXPECT_EQ((-3 * 5000) / 20 + (-3 * 5000) / 2,
              Rate(*game, memory, {{12, 1, 1}}, {{2, 1, 4}, {5, 1, 2}}));
}

struct StepCase {
    const char* name;
    testing::BoardRows rows;
    Action expected;
};

class ChooseEndgameStepCase : public ::testing::TestWithParam<StepCase> {};

TEST_P(ChooseEndgameStepCase, ChoosesTheExpectedStep) {
    const StepCase& c = GetParam();
    auto game = MakePosition(c.rows, +1);
    ComputerMemory memory;
    EXPECT_EQ(c.expected, ChooseEndgameStep(*game, memory));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ChooseEndgameStepCase,
    ::testing::Values(
        // Without a face-up enemy every candidate scores 0: the first piece's
        // first empty neighbour wins.
        StepCase{"WithoutFaceUpEnemiesTheFirstCandidate",
                 {"12 . . . . . . .", ". . . 9 . . . .", "", ". . . . . . . d3"},
                 Action::Move(0, 0, 1, 0)},
        // Taking the human's kind 3 would be best, but a step is never a capture.
        StepCase{"OnlyOntoEmptySquares",
                 {"9 3 . . . . . .", ". . . . . . . .", "", ""},
                 Action::Move(0, 0, 1, 0)},
        // The General on (1,1) goes down towards the human's kind 3 on (3,1),
        // not right towards the human's Soldier on (1,4), which takes it.
        StepCase{"TowardsWhatItTakesAwayFromWhatTakesIt",
                 {"", ". 8 . . 7 . . .", "", ". 3 . . . . . ."},
                 Action::Move(1, 1, 2, 1)},
        // The computer's only piece is walled in: no step at all.
        StepCase{
            "WithoutCandidatesNone", {"9 d3 . . . . . .", "d4 . . . . . . 5", "", ""}, Action{}}),
    testing::CaseName());

TEST(ChooseEndgameStep, LeavesThePositionAndAllButTheFirstDivisorAsItFoundThem) {
    int endgames = 0;
    for (const TurnStart& start : SharedCorpus()) {
        if (start.position.piecesOnBoard > 10) continue;
        ++endgames;
        auto game = LoadedGame(start);
        auto before = std::make_unique<Game>(*game);
        ComputerMemory memory = start.memory;
        ChooseEndgameStep(*game, memory);
        ExpectSamePosition(*before, *game);
        for (std::size_t d = 1; d < memory.distanceDivisor.size(); ++d) {
            EXPECT_EQ(start.memory.distanceDivisor[d], memory.distanceDivisor[d]);
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(endgames, 0) << "the corpus holds no endgame position";
}

}  // namespace
}  // namespace kelvaro
