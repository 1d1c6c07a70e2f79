// The levels on crafted positions: what each must see, the endgame the
// strong level must convert, the match arithmetic, and that level 1 is the
// computer of ComputerTurn.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ai/ComputerTurn.h"
#include "ai/LevelMatch.h"
#include "ai/strong/PublicView.h"
#include "game/GameEnd.h"
#include "game/Random.h"
#include "game/Rules.h"
#include "tests/ai/SelfPlayCorpus.h"
#include "tests/game/Positions.h"

namespace kelvaro {
namespace {

constexpr int kNoLevel = -1;

struct ChoiceCase {
    const char* name;
    std::array<int, 2> levels;  // kNoLevel for none
    testing::BoardRows rows;
    Action expected;
    int quietPlies = 0;  // plies already played without a flip or a capture
};

// Each position has one action the levels named must find.
const ChoiceCase kChoiceCases[] = {
    {"EveryLevelTakesAHangingPiece",
     {LevelEasy, LevelStrong},
     {"d1 d2 d3 d4 d5 d6 d7 d7", ".", ". . 9 3", "d7 d7 d7 d3 d4 d5 d6 d6"},
     Action::Move(2, 2, 2, 3)},
    {"StrongJumpsOntoTheGeneral",
     {LevelStrong, kNoLevel},
     {"d2 d2 d3 d4 d5 d6 d7 d7", "13 d7 . 1", ".", "d7 d7 d7 d3 d4 d5 d6 d3"},
     Action::Move(1, 0, 1, 3)},
    {"StrongTakesTheGeneralWithASoldier",
     {LevelStrong, kNoLevel},
     {".", ". 14 1 . . . 2 12", ".", "."},
     Action::Move(1, 1, 1, 2)},
    // One ply before the quiet-ply limit every plain move draws; far ahead,
    // the strong level makes progress with the one flip (its own Soldier).
    {"StrongFlipsRatherThanDrawAtTheQuietLimit",
     {LevelStrong, kNoLevel},
     {"8 9", ".", ".", "3 . . . . . . d14"},
     Action::Flip(3, 7),
     QuietPlyLimit - 1},
};

class LevelChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LevelChoice, FindsTheAction) {
    const ChoiceCase& c = GetParam();
    LevelEngines engines;
    for (const int level : c.levels) {
        if (level == kNoLevel) continue;
        const auto game = testing::MakePosition(c.rows, +1);
        game->quietPlies = c.quietPlies;
        ComputerMemory memory;
        SetClockOverride(4242);
        EXPECT_EQ(PlayLevelTurn(*game, memory, {level, 50'000}, engines), c.expected)
            << "level " << level;
    }
    ClearClockOverride();
}

INSTANTIATE_TEST_SUITE_P(Positions, LevelChoice, ::testing::ValuesIn(kChoiceCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Neither level 0 nor the strong level steps a piece beside an enemy that can
// take it: the kind 10 at (3,3) must not go to (2,3) or (3,4), beside the
// enemy kind 2 at (2,4).
TEST(Levels, NeitherEasyNorStrongStepsIntoACapture) {
    const testing::BoardRows rows = {"d1 d2 d3 d4 d5 d6 d7 d7", ".", ". . . . 2",
                                     ". . . 10 . d6 d7 d7"};
    for (std::uint32_t clock = 0; clock < 20; ++clock) {
        for (const int level : {LevelEasy, LevelStrong}) {
            const auto game = testing::MakePosition(rows, +1);
            LevelEngines engines;
            ComputerMemory memory;
            SetClockOverride(clock);
            const Action action = PlayLevelTurn(*game, memory, {level, 20'000}, engines);
            EXPECT_NE(action, Action::Move(3, 3, 2, 3)) << "level " << level << " clock " << clock;
            EXPECT_NE(action, Action::Move(3, 3, 3, 4)) << "level " << level << " clock " << clock;
        }
    }
    ClearClockOverride();
}

// The endgame a lead must turn into a win: the General (8) and a kind 9
// against a lone kind 3 that can take neither, nothing face down.
// Against the normal computer defending, the strong level wins under every
// end rule: it takes the last piece, or the defender finds no move it would
// play (it resigns); it does so even when the game starts with most of the
// quiet plies before a draw already used up.
TEST(Levels, StrongConvertsALeadAgainstTheNormalComputer) {
    const testing::BoardRows rows = {".", ". 8", ". . 9 . . . . 3", "."};
    for (const int quietAtStart : {0, QuietPlyLimit - 40}) {
        const auto game = testing::MakePosition(rows, +1);
        game->quietPlies = quietAtStart;
        LevelEngines engines;
        ComputerMemory memory;
        int ply = 0;
        bool defenderGaveUp = false;
        for (; ply < 120 && JudgeGame(*game).end == GameEnd::None && !defenderGaveUp; ++ply) {
            SetClockOverride(static_cast<std::uint32_t>(ply));
            game->computerSide = game->sideToMove;
            const int level = game->sideToMove == +1 ? LevelStrong : LevelNormal;
            const Action played =
                PlayLevelTurn(*game, memory, {level, DefaultStrongBudget}, engines);
            ASSERT_TRUE(!played.IsNone() || level == LevelNormal) << "the strong side always plays";
            defenderGaveUp = played.IsNone();
        }
        EXPECT_TRUE(defenderGaveUp || game->remainingMinus[2] == 0)
            << "quiet plies at start " << quietAtStart << ", after " << ply << " plies, "
            << game->quietPlies << " quiet";
    }
    ClearClockOverride();
}

// Level 1 is ComputerTurn: the same action, game and memory afterwards.
TEST(Levels, LevelOneIsTheNormalComputerTurn) {
    LevelEngines engines;
    for (const TurnStart& start : testing::SharedCorpus()) {
        const auto viaLevel = testing::LoadedGame(start);
        const auto direct = testing::LoadedGame(start);
        ComputerMemory levelMemory = start.memory, directMemory = start.memory;
        SetClockOverride(77);
        const Action played = ComputerTurn(*direct, directMemory);
        SetClockOverride(77);
        EXPECT_EQ(PlayLevelTurn(*viaLevel, levelMemory, {LevelNormal}, engines), played);
        EXPECT_EQ(static_cast<const Position&>(*viaLevel), static_cast<const Position&>(*direct));
        EXPECT_EQ(levelMemory, directMemory);
    }
    ClearClockOverride();
}

struct ScoreCase {
    int wins, draws, losses;
    double score, elo, eloLow, eloHigh;
};

TEST(MatchScore, ScoreEloAndTheirInterval) {
    // eloLow/eloHigh of 0 mark an unbounded end in these cases.
    const ScoreCase cases[] = {
        {75, 0, 25, 0.75, 190.849, 119.21, 281.52},
        {50, 0, 50, 0.5, 0.0, -69.0, 69.0},
        {10, 80, 10, 0.5, 0.0, -30.53, 30.53},
        {20, 0, 0, 1.0, 0.0, 0.0, 0.0},
    };
    for (const ScoreCase& c : cases) {
        const MatchScore score = ScoreMatch(c.wins, c.draws, c.losses);
        EXPECT_DOUBLE_EQ(score.score, c.score);
        EXPECT_EQ(score.eloBounded, c.score > 0.0 && c.score < 1.0);
        EXPECT_EQ(score.lowBounded, c.eloLow != 0.0);
        if (score.eloBounded) {
            EXPECT_NEAR(score.elo, c.elo, 0.01);
        }
        if (score.lowBounded) {
            EXPECT_NEAR(score.eloLow, c.eloLow, 0.5);
        }
        if (score.highBounded) {
            EXPECT_NEAR(score.eloHigh, c.eloHigh, 0.5);
        }
    }
}

}  // namespace
}  // namespace kelvaro
