/*
 * Tests the computer's turn at three levels. The first is DecideAction's rule table. The second is
 * whole turns through ComputerTurn, run on crafted positions, on every start of the shared
 * self-play corpus and on random boards. The third is CarryOutChoice, driven through
 * PlayTurnChoice. Most whole-turn tests pin the clock with SetClockOverride first, so their
 * results repeat. They judge a turn by comparing boards: a flip changes one square, a move exactly
 * two, and a turn that plays nothing must leave the board as it was.
 */
#include "ai/ComputerTurn.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <random>

#include "ai/FlipChoice.h"
#include "game/Random.h"
#include "tests/ai/SelfPlayCorpus.h"
#include "tests/game/CaseName.h"
#include "tests/game/Invariants.h"
#include "tests/game/Positions.h"

namespace kelvaro {
namespace {

using testing::CheckInvariants;
using testing::LoadedGame;
using testing::MakePosition;
using testing::SharedCorpus;

// The clock value pinned before a turn; the random-boards test adds the trial number so each trial
// sees its own value.
constexpr std::uint32_t kClock = 1700004321u;

// One row of the rule table: DecideAction's four arguments in call order, the choice it must
// return, and a name for the report.
struct DecisionCase {
    const char* name;
    bool bestMoveLegal;
    int gain;
    int flipScore;
    int piecesOnBoard;
    TurnChoice expected;
};

// GoogleTest calls this to print a parameter, so a failing row is reported by its name.
void PrintTo(const DecisionCase& decision, std::ostream* out) {
    *out << decision.name;
}

class DecideActionTable : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(DecideActionTable, FollowsTheFirstRuleThatApplies) {
    const DecisionCase& c = GetParam();
    EXPECT_EQ(c.expected, DecideAction(c.bestMoveLegal, c.gain, c.flipScore, c.piecesOnBoard));
}

// Short names keep each table row on one line.
constexpr TurnChoice kFlip = TurnChoice::Flip;
constexpr TurnChoice kMove = TurnChoice::BestMove;
constexpr TurnChoice kStep = TurnChoice::EndgameStep;

// Neighbouring rows sit on both sides of a boundary. With gain -1 and flip score -20, 11 pieces
// moves and 10 steps. At 11 pieces a flip score of -16 moves and -15 flips. At 10 pieces, -11
// steps and -10 flips. The first row flips despite gain 50 because its best move is not legal.
INSTANTIATE_TEST_SUITE_P(
    Rules, DecideActionTable,
    ::testing::Values(
        DecisionCase{"NoLegalBestMoveFlips", false, 50, -10000, 20, kFlip},
        DecisionCase{"GainOneMovesWhateverTheFlip", true, 1, 1000, 20, kMove},
        DecisionCase{"GainOneMovesInTheEndgame", true, 1, -9000, 4, kMove},
        DecisionCase{"GainZeroFlipZeroFlips", true, 0, 0, 20, kFlip},
        DecisionCase{"GainZeroBeatsANegativeFlip", true, 0, -1, 20, kMove},
        DecisionCase{"GainMinusOneFlipMinus21Moves", true, -1, -21, 20, kMove},
        DecisionCase{"GainMinusOneFlipMinus20At11PiecesMoves", true, -1, -20, 11, kMove},
        DecisionCase{"GainMinusOneFlipMinus20At10PiecesSteps", true, -1, -20, 10, kStep},
        DecisionCase{"FlipMinus16At11PiecesMoves", true, -3, -16, 11, kMove},
        DecisionCase{"FlipMinus15At11PiecesFlips", true, -3, -15, 11, kFlip},
        DecisionCase{"FlipMinus11At10PiecesSteps", true, -3, -11, 10, kStep},
        DecisionCase{"FlipMinus10At10PiecesFlips", true, -3, -10, 10, kFlip},
        DecisionCase{"FlipMinus9999Steps", true, -500, -9999, 3, kStep},
        DecisionCase{"NothingFaceDownMoves", true, -200, NotFaceDownScore, 3, kMove}),
    testing::CaseName{});

// The computer plays +1 in the crafted positions below.

TEST(ComputerTurn, OpensAGameByFlippingAndTakingTheFlippedPiecesSide) {
    SetClockOverride(kClock);
    auto game = std::make_unique<Game>();
    game->Deal();
    // ChooseFlip works on a copy, so the dealt game reaches ComputerTurn untouched and the
    // predicted square can be compared with the one it flips.
    auto chooser = std::make_unique<Game>(*game);
    const FlipChoice choice = ChooseFlip(*chooser);
    const int row = choice.row, col = choice.col;
    // The side comes from the still face-down piece on the predicted square; the flip must give
    // the computer that side and pass the move to the other.
    const int side = SideOfKind(KindOf(game->board[row][col]));

    ComputerMemory memory;
    ASSERT_EQ(Action::Flip(row, col), ComputerTurn(*game, memory));
    EXPECT_TRUE(IsFaceUpCode(game->board[row][col]));
    // Expects a fresh deal to hold Squares face-down pieces, and one fewer after the flip.
    EXPECT_EQ(Squares - 1, game->faceDownCount);
    EXPECT_FALSE(game->sidesUndecided);
    EXPECT_EQ(side, game->computerSide);
    EXPECT_EQ(-side, game->sideToMove);
    EXPECT_EQ(3, game->cannonWeight);
}

TEST(ComputerTurn, WithNothingFaceDownAndNoLegalMoveReturnsFalse) {
    // The computer's Soldier in the corner cannot take the kind-2 pieces.
    auto game = MakePosition({"14 2 . . . . . .", "2 . . . . . . .", "", ""}, +1);
    // Kept to show that a turn with nothing to play leaves the board untouched.
    const Board before = game->board;
    ComputerMemory memory;
    EXPECT_TRUE(ComputerTurn(*game, memory).IsNone());
    EXPECT_EQ(before, game->board);
}

TEST(ComputerTurn, WithNothingFaceDownPlaysALegalBestMove) {
    // With nothing face down the turn must move the piece out of (0,0) and pass the move to the
    // human.
    auto game = MakePosition({"12 . . . . . . .", "", "", ". . . . . . 7 ."}, +1);
    ComputerMemory memory;
    ASSERT_EQ(ActionKind::Move, ComputerTurn(*game, memory).kind);
    EXPECT_FALSE(IsOccupied(game->board[0][0]));
    EXPECT_EQ(-1, game->sideToMove);
}

TEST(ComputerTurn, TakesAPieceForFreeRatherThanFlipping) {
    // The computer's kind 2 beside the human's kind 3, nothing to protect it.
    SetClockOverride(kClock);
    // The d-prefixed codes are face-down pieces, as the PlayTurnChoice tests show, so a flip is
    // open, yet the capture from (2,2) to (2,3) must be chosen.
    auto game = MakePosition({"d1 d2 d3 d4 d5 d6 d7 d7", ". . . . . . . .", ". . 9 3 . . . .",
                              "d8 d10 d11 d12 d13 d14 d14 d14"},
                             +1);
    // The human's kind 3 is counted at index 2, so the capture must lower it by one.
    const int kind3Before = game->remainingMinus[2];
    ComputerMemory memory;
    ASSERT_EQ(Action::Move(2, 2, 2, 3), ComputerTurn(*game, memory));
    EXPECT_EQ(FaceUpCode(9), game->board[2][3]);
    EXPECT_EQ(kind3Before - 1, game->remainingMinus[2]);
}

TEST(ComputerTurn, PlaysExactlyOneLegalActionAndKeepsTheCounters) {
    for (const TurnStart& start : SharedCorpus()) {
        auto game = LoadedGame(start);
        const auto before = std::make_unique<Game>(*game);
        SetClockOverride(kClock);
        // Each corpus start is loaded afresh with its own copy of the memory.
        ComputerMemory memory = start.memory;
        if (ComputerTurn(*game, memory).IsNone()) {
            EXPECT_EQ(before->board, game->board);
            continue;
        }
        ASSERT_TRUE(CheckInvariants(*game));
        EXPECT_EQ(-game->computerSide, game->sideToMove);
        // Counts squares whose code changed; a flip is told apart from a move by faceDownCount
        // dropping by exactly one.
        int changed = 0;
        for (int row = 0; row < Rows; ++row) {
            for (int col = 0; col < Cols; ++col) {
                changed += before->board[row][col] != game->board[row][col] ? 1 : 0;
            }
        }
        if (game->faceDownCount == before->faceDownCount - 1) {
            EXPECT_EQ(1, changed) << "a flip turns over one square";
        } else {
            EXPECT_EQ(before->faceDownCount, game->faceDownCount);
            EXPECT_EQ(2, changed) << "a move changes its two squares";
        }
        // Stops at the first failing start so one fault is not reported across the whole corpus.
        if (HasFailure()) return;
    }
}

TEST(ChooseComputerAction, DecidesWithoutPlayingWhatComputerTurnThenPlays) {
    for (const TurnStart& start : SharedCorpus()) {
        // Two games loaded from the same start: one only chooses, the other plays a whole turn.
        auto chooser = LoadedGame(start);
        auto player = LoadedGame(start);
        ComputerMemory chooserMemory = start.memory, playerMemory = start.memory;
        SetClockOverride(kClock);
        const Action chosen = ChooseComputerAction(*chooser, chooserMemory);
        // Choosing may put the computer to move but must change nothing else in the start
        // position.
        Position expected = start.position;
        expected.sideToMove = expected.computerSide;
        EXPECT_TRUE(expected == *chooser) << "choosing changed the position";

        // Pinned again so the turn sees the clock the choice saw and must pick the same action.
        SetClockOverride(kClock);
        EXPECT_EQ(chosen, ComputerTurn(*player, playerMemory));
        // Playing the chosen action on the chooser must give the player's position, compared as
        // Position only, and both memories must then match.
        chooser->PlayAction(chosen, true);
        EXPECT_TRUE(static_cast<const Position&>(*chooser) == *player);
        EXPECT_EQ(chooserMemory, playerMemory);
        if (HasFailure()) return;
    }
}

// The square a turn turned face up, or the move it played, read off the
// board; false when the board shows neither.
bool FindAction(const Board& before, const Board& after, int& action, int (&squares)[4]) {
    // Assumes a move until a face-down square turns face up. A square left empty is the move's
    // origin (squares 0 and 1), and one still occupied is its target (squares 2 and 3). For a move
    // from (0,0) to (1,0), (0,0) ends empty and (1,0) holds the piece, so changed is 2.
    int changed = 0;
    action = ActionMove;
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            if (before[row][col] == after[row][col]) continue;
            ++changed;
            if (IsFaceDownCode(before[row][col]) && IsFaceUpCode(after[row][col])) {
                action = ActionFlip;
                squares[0] = row, squares[1] = col;
            } else if (!IsOccupied(after[row][col])) {
                squares[0] = row, squares[1] = col;
            } else {
                squares[2] = row, squares[3] = col;
            }
        }
    }
    // A flip must change exactly one square and a move exactly two; any other count is not a
    // single action.
    return action == ActionFlip ? changed == 1 : changed == 2;
}

// Boards no game reaches, with counters that may disagree with them: the
// turn must stay inside every array (the sanitizer build checks that) and
// whatever it plays must be legal.
TEST(ComputerTurn, PlaysOnlyLegalActionsOnArbitraryBoards) {
    // A fixed seed gives the same 300 boards on every run.
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> kind(1, 14), state(0, 2), side(0, 1), count(0, 5),
        square(0, 3), weight(1, 3);
    auto game = std::make_unique<Game>();
    for (int trial = 0; trial < 300; ++trial) {
        game->SetFullMaterial();
        for (auto& row : game->board) {
            for (PieceCode& cell : row) {
                // State 0 empties the square, 1 places a face-up piece of a random kind, 2 a
                // face-down one.
                const int s = state(rng);
                cell = s == 0 ? 0u : (s == 1 ? FaceUpCode(kind(rng)) : FaceDownCode(kind(rng)));
            }
        }
        // The counters first match the board; odd trials then overwrite them with small random
        // values that may disagree with it.
        game->RecountPieces();
        if (trial % 2 == 1) {
            for (auto& left : game->remainingPlus) left = count(rng);
            for (auto& left : game->remainingMinus) left = count(rng);
            game->faceDownCount = count(rng);
            game->piecesOnBoard = count(rng) * 3;
        }
        // Every tenth trial leaves the sides undecided.
        game->sidesUndecided = trial % 10 == 0;
        game->computerSide = game->sideToMove = side(rng) ? +1 : -1;
        game->cannonWeight = weight(rng);
        ComputerMemory memory;
        memory.distanceDivisor[0] = trial % 3 == 0 ? 2 : 9;
        game->recentCount = count(rng);
        // Recent moves get rows and columns 0 to 3 and random kinds, so the repetition history is
        // arbitrary too.
        for (RecentMove& move : game->recentMoves) {
            move = {square(rng), square(rng), square(rng), square(rng), kind(rng)};
        }
        const auto before = std::make_unique<Game>(*game);
        SetClockOverride(kClock + trial);
        if (ComputerTurn(*game, memory).IsNone()) {
            EXPECT_EQ(before->board, game->board);
            continue;
        }
        int action = 0;
        int squares[4] = {};
        // Whatever was played must read off the board as one flip or one move.
        ASSERT_TRUE(FindAction(before->board, game->board, action, squares)) << "trial " << trial;
        if (action == ActionMove) {
            // A move must have been legal before it was played; a flip is only checked as a
            // face-down square turning face up.
            EXPECT_TRUE(before->IsLegalMove(squares[0], squares[1], squares[2], squares[3]))
                << "trial " << trial;
        }
    }
}

// A choice carried out and played, with the flip choice's square at (3, 7).
Action PlayTurnChoice(Game& game, TurnChoice choice) {
    // Carries out the choice with (0,0) to (0,1) as the best move and (3,7) as the flip square,
    // then plays whatever action it settles on.
    ComputerMemory memory;
    TurnDecision decision;
    decision.flip.row = 3;
    decision.flip.col = 7;
    CarryOutChoice(game, memory, choice, Action::Move(0, 0, 0, 1), decision);
    game.PlayAction(decision.action, true);
    return decision.action;
}

// The endgame step is never reached through a whole turn (see DecideAction),
// so its fallback is shown on the decision's execution.
TEST(PlayTurnChoice, AnEndgameStepTheRepetitionRuleForbidsFallsBackToTheFlip) {
    // Without enemies in sight the step is (0,0) to (1,0), played twice of late.
    auto game = MakePosition({"12 . . . . . . .", "", "", ". . . . . . . d3"}, +1);
    // The history holds the step, its reverse and the step again; with it the step must give way
    // to the flip at (3,7).
    const RecentMove step{0, 0, 1, 0, 12};
    game->recentMoves = {step, RecentMove{1, 0, 0, 0, 12}, step};
    game->recentCount = 3;
    ASSERT_EQ(Action::Flip(3, 7), PlayTurnChoice(*game, TurnChoice::EndgameStep));
    // The piece stays in the corner while the face-down 3 at (3,7) turns face up.
    EXPECT_EQ(FaceUpCode(12), game->board[0][0]);
    EXPECT_EQ(FaceUpCode(3), game->board[3][7]);
    EXPECT_EQ(-1, game->sideToMove);
}

TEST(PlayTurnChoice, PlaysALegalEndgameStep) {
    auto game = MakePosition({"12 . . . . . . .", "", "", ". . . . . . . d3"}, +1);
    // Without that history the step itself is played, and it becomes the one entry counted in
    // recentCount.
    ASSERT_EQ(Action::Move(0, 0, 1, 0), PlayTurnChoice(*game, TurnChoice::EndgameStep));
    EXPECT_EQ(FaceUpCode(12), game->board[1][0]);
    EXPECT_TRUE(game->IsFaceDown(3, 7));
    EXPECT_EQ(1, game->recentCount);
}

TEST(PlayTurnChoice, AFlipOfASquareThatIsNotFaceDownPlaysNothing) {
    // Here (3,7) holds a face-up 3, so carrying out a flip yields no action and the turn does not
    // pass.
    auto game = MakePosition({"12 . . . . . . .", "", "", ". . . . . . . 3"}, +1);
    EXPECT_TRUE(PlayTurnChoice(*game, TurnChoice::Flip).IsNone());
    EXPECT_EQ(+1, game->sideToMove);
}

}  // namespace
}  // namespace kelvaro
