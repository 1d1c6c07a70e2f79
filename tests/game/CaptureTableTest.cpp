// The capture table, checked against the piece descriptions it encodes, and
// the step and jump captures IsLegalMove allows for every pair of kinds.

#include <gtest/gtest.h>

#include <set>

#include "game/Game.h"
#include "tests/game/CaseName.h"
#include "tests/game/Positions.h"

namespace kelvaro {
namespace {

using testing::MakePosition;

// What each piece captures, by rank within its side (1 General .. 7 Soldier),
// written from the piece descriptions rather than copied from the table.
const std::array<std::set<int>, 8> kStepVictims = {{
    {},
    {1, 2, 3, 4, 5, 6},  // General: all but the Soldier
    {2, 3, 4, 5, 6, 7},
    {3, 4, 5, 6, 7},
    {4, 6, 7},  // kind 4 does not take kind 5
    {4, 5, 6, 7},
    {},      // Cannon: never by a step
    {1, 7},  // Soldier: the General and Soldiers
}};

// Turns a kind into its rank within its side, so both sides' kinds share one rank set: with seven
// kinds per side, as the ±7 pairing below assumes, kind 9 gives (9 - 1) % 7 + 1 = 2, the same rank
// as kind 2.
int Rank(int kind) {
    return (kind - 1) % KindsPerSide + 1;
}

// Gives 0 for no capture, 1 for a step capture and 2 for a jump. The same-side test comes first,
// so no kind, the Cannon included, ever takes its own side. For example, attacker 4 against victim
// 12 gives ranks 4 and 5; 5 is not in {4, 6, 7}, so the rule is 0.
int ExpectedRule(int attacker, int victim) {
    if (SideOfKind(attacker) == SideOfKind(victim)) return 0;
    if (IsCannonKind(attacker)) return 2;
    return kStepVictims[Rank(attacker)].contains(Rank(victim)) ? 1 : 0;
}

// Checks every attacker and victim pair against the table. Kinds start at 1, so kind k sits at
// index k - 1.
TEST(CaptureTable, MatchesThePieceDescriptions) {
    for (int attacker = 1; attacker <= KindCount; ++attacker) {
        for (int victim = 1; victim <= KindCount; ++victim) {
            EXPECT_EQ(kCaptureTable[attacker - 1][victim - 1], ExpectedRule(attacker, victim))
                << "attacker " << attacker << ", victim " << victim;
        }
    }
}

// Pairs each attacker of kinds 1..7 against victims 8..14 with the mirrored pair seven kinds away.
// For example, attacker 1 against victim 14 must match attacker 8 against victim 7.
TEST(CaptureTable, IsTheSameForBothSides) {
    for (int attacker = 1; attacker <= KindsPerSide; ++attacker) {
        for (int victim = 8; victim <= KindCount; ++victim) {
            EXPECT_EQ(kCaptureTable[attacker - 1][victim - 1],
                      kCaptureTable[attacker + 7 - 1][victim - 7 - 1])
                << "attacker " << attacker << ", victim " << victim;
        }
    }
}

// The attacker stands face up at (1, 0). For a step the victim stands beside
// it at (1, 1); for a jump at (1, 5), behind a face-down screen at (1, 2).
bool CaptureAllowed(int attacker, int victim, bool byJump) {
    // The face-down kind 7 at (1, 2) sits beyond the victim in a step, so it is not in the way. In
    // a jump it is the single screen, with (1, 3) and (1, 4) left empty. The attacker's side is
    // the side to move, so only the capture rule decides.
    auto game = MakePosition({".", ". . d7", ".", "."}, SideOfKind(attacker));
    const int victimCol = byJump ? 5 : 1;
    game->board[1][0] = FaceUpCode(attacker);
    game->board[1][victimCol] = FaceUpCode(victim);
    // Only asks whether the move is legal; the position is not changed.
    return game->IsLegalMove(1, 0, 1, victimCol);
}

bool StepCaptureAllowed(int attacker, int victim) {
    return CaptureAllowed(attacker, victim, false);
}
bool JumpCaptureAllowed(int attacker, int victim) {
    return CaptureAllowed(attacker, victim, true);
}

// A step must be allowed exactly when the rule is 1, and a jump exactly when it is 2. So a Cannon
// never takes by a step, and no other kind ever jumps.
TEST(CaptureRules, EveryPairOfKindsStepsAndJumpsAsDescribed) {
    for (int attacker = 1; attacker <= KindCount; ++attacker) {
        for (int victim = 1; victim <= KindCount; ++victim) {
            const int rule = ExpectedRule(attacker, victim);
            EXPECT_EQ(StepCaptureAllowed(attacker, victim), rule == 1)
                << "step, attacker " << attacker << ", victim " << victim;
            EXPECT_EQ(JumpCaptureAllowed(attacker, victim), rule == 2)
                << "jump, attacker " << attacker << ", victim " << victim;
        }
    }
}

// byStep chooses the step or the jump layout of CaptureAllowed; allowed is the expected answer.
struct NamedCapture {
    const char* name;
    int attacker;
    int victim;
    bool byStep;
    bool allowed;
};

class NamedCaptures : public ::testing::TestWithParam<NamedCapture> {};

TEST_P(NamedCaptures, FollowTheRule) {
    const NamedCapture& c = GetParam();
    const bool allowed = c.byStep ? StepCaptureAllowed(c.attacker, c.victim)
                                  : JumpCaptureAllowed(c.attacker, c.victim);
    EXPECT_EQ(allowed, c.allowed);
}

// Spot checks of the boundary pairs, each case named through CaseName. For example, 1 against 14
// is the General facing the other side's rank-7 Soldier.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, NamedCaptures,
    ::testing::Values(NamedCapture{"GeneralCannotTakeSoldier", 1, 14, true, false},
                      NamedCapture{"PlusGeneralCannotTakeSoldier", 8, 7, true, false},
                      NamedCapture{"SoldierTakesGeneral", 7, 8, true, true},
                      NamedCapture{"PlusSoldierTakesGeneral", 14, 1, true, true},
                      NamedCapture{"SoldierTakesSoldier", 7, 14, true, true},
                      NamedCapture{"SoldierCannotTakeKind2", 7, 9, true, false},
                      NamedCapture{"Kind4CannotTakeKind5", 4, 12, true, false},
                      NamedCapture{"PlusKind4CannotTakeKind5", 11, 5, true, false},
                      NamedCapture{"Kind5TakesKind4", 5, 11, true, true},
                      NamedCapture{"PlusKind5TakesKind4", 12, 4, true, true},
                      NamedCapture{"CannonCannotTakeNeighbour", 6, 8, true, false},
                      NamedCapture{"CannonJumpsOntoCannon", 13, 6, false, true},
                      NamedCapture{"GeneralCannotJump", 1, 8, false, false},
                      NamedCapture{"OwnPieceNeverTaken", 2, 3, true, false},
                      NamedCapture{"CannonNeverJumpsOwnPiece", 6, 1, false, false}),
    testing::CaseName());

TEST(CaptureRules, EveryKindTakesTheEnemyPieceOfItsOwnKind) {
    for (int kind = 1; kind <= KindCount; ++kind) {
        // The enemy of the same rank is seven kinds away: 3 pairs with 10, and 13 with 6.
        const int enemy = kind <= KindsPerSide ? kind + 7 : kind - 7;
        const bool allowed =
            IsCannonKind(kind) ? JumpCaptureAllowed(kind, enemy) : StepCaptureAllowed(kind, enemy);
        EXPECT_TRUE(allowed) << "kind " << kind << " against kind " << enemy;
    }
}

}  // namespace
}  // namespace kelvaro
