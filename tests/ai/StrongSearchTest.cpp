// The strong level's own board and search: its moves are the rules' moves,
// its keys follow the board, it finds what a search must find, and it sees
// nothing under the face-down pieces.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <thread>
#include <tuple>

#include "ai/Levels.h"
#include "ai/strong/Evaluation.h"
#include "ai/strong/PublicView.h"
#include "ai/strong/Zobrist.h"
#include "game/GameEnd.h"
#include "game/Random.h"
#include "game/Rules.h"
#include "tests/ai/SelfPlayCorpus.h"
#include "tests/game/Positions.h"

namespace kelvaro {
namespace {

using strong::BuildPublicBoard;
using strong::Generate;
using strong::MoveList;
using strong::MoveType;
using strong::PublicBoard;
using testing::LoadedGame;
using testing::SharedCorpus;

using SquarePair = std::pair<int, int>;

// Every corpus position after the first flip.
std::vector<TurnStart> DecidedPositions() {
    std::vector<TurnStart> positions;
    for (const TurnStart& position : SharedCorpus()) {
        if (!position.position.sidesUndecided) positions.push_back(position);
    }
    return positions;
}

TEST(StrongBoard, GeneratesExactlyTheMovesAndFlipsTheRulesAllow) {
    for (const TurnStart& position : DecidedPositions()) {
        const auto game = LoadedGame(position);
        const PublicBoard board = BuildPublicBoard(*game);
        MoveList list;
        const int count = strong::GenerateActions(board, Generate::All, list);
        std::set<SquarePair> moves, flips, legal, faceDown;
        for (int i = 0; i < count; ++i) {
            (list[i].type == MoveType::Flip ? flips : moves).insert({list[i].from, list[i].to});
            if (list[i].type == MoveType::Capture) {
                EXPECT_NE(board.cells[list[i].to], 0) << "a capture lands on a piece";
            }
        }
        for (int from = 0; from < Squares; ++from) {
            if (game->IsFaceDown(from / Cols, from % Cols)) faceDown.insert({from, from});
            for (int to = 0; to < Squares; ++to) {
                if (game->IsLegalMove(from / Cols, from % Cols, to / Cols, to % Cols)) {
                    legal.insert({from, to});
                }
            }
        }
        EXPECT_EQ(moves, legal);
        EXPECT_EQ(flips, faceDown);
    }
}

// Plays random actions on the public board (flips turning up a kind drawn
// from the pool) and checks that the kept-up keys and counts match a fresh
// computation after every one, and that only a plain move adds a quiet ply.
TEST(StrongBoard, KeysAndCountsFollowEveryMoveAndFlip) {
    std::mt19937 rng(7);
    for (const TurnStart& position : DecidedPositions()) {
        PublicBoard board = BuildPublicBoard(*LoadedGame(position));
        for (int ply = 0; ply < 12; ++ply) {
            MoveList list;
            const int count = strong::GenerateActions(board, Generate::All, list);
            if (count == 0) break;
            const strong::Move move = list[std::uniform_int_distribution<int>(0, count - 1)(rng)];
            const int quietBefore = board.quietPlies;
            if (move.type == MoveType::Flip) {
                int kind = 1;
                while (board.pool[kind] == 0) ++kind;
                strong::RevealFlip(board, move.from, kind);
            } else {
                strong::PlayMove(board, move);
            }
            ASSERT_EQ(board.quietPlies, move.type == MoveType::Plain ? quietBefore + 1 : 0);
            ASSERT_EQ(board.positionKey, strong::ComputePositionKey(board));
            ASSERT_EQ(board.windowKey, strong::ComputeWindowKey(board));
            std::array<int, 2> sidePieces{};
            int hidden = 0, pool = 0;
            for (int kind = 1; kind <= KindCount; ++kind) {
                int faceUp = 0;
                for (const std::int8_t cell : board.cells) faceUp += cell == kind ? 1 : 0;
                ASSERT_EQ(board.alive[kind], faceUp + board.pool[kind]) << "kind " << kind;
                sidePieces[strong::SideIndex(SideOfKind(kind))] += board.alive[kind];
                pool += board.pool[kind];
            }
            for (const std::int8_t cell : board.cells) hidden += cell == strong::Hidden ? 1 : 0;
            ASSERT_EQ(board.sidePieces[0], sidePieces[0]);
            ASSERT_EQ(board.sidePieces[1], sidePieces[1]);
            ASSERT_EQ(board.hiddenTotal, hidden);
            ASSERT_EQ(board.poolTotal, pool);
        }
    }
}

// The game with its face-down pieces dealt again among the same squares.
std::unique_ptr<Game> ShuffledFaceDown(const TurnStart& position, std::mt19937& rng) {
    auto game = LoadedGame(position);
    std::vector<PieceCode*> cells;
    for (auto& row : game->board) {
        for (PieceCode& cell : row) {
            if (IsFaceDownCode(cell)) cells.push_back(&cell);
        }
    }
    std::vector<PieceCode> codes;
    for (PieceCode* cell : cells) codes.push_back(*cell);
    std::shuffle(codes.begin(), codes.end(), rng);
    for (std::size_t i = 0; i < cells.size(); ++i) *cells[i] = codes[i];
    return game;
}

// Shuffling what lies face down never changes the choice of level 0 or 2
// (the same clock), played through the game's own turn.
TEST(PublicInformation, ShufflingTheFaceDownPiecesNeverChangesTheChoice) {
    std::mt19937 rng(11);
    LevelEngines engines;
    int positionsWithSecrets = 0;
    const auto positions = DecidedPositions();
    for (std::size_t i = 0; i < positions.size(); i += 3) {
        const TurnStart& position = positions[i];
        if (position.position.faceDownCount < 2) continue;
        ++positionsWithSecrets;
        for (const int level : {LevelEasy, LevelStrong}) {
            const LevelOptions options{level, 10'000};
            const std::uint32_t clock = 1'700'000'000u + position.position.faceDownCount;
            SetClockOverride(clock);
            const auto original = LoadedGame(position);
            original->computerSide = original->sideToMove;
            ComputerMemory memory = position.memory;
            const Action chosen = PlayLevelTurn(*original, memory, options, engines);
            for (int shuffle = 0; shuffle < 2; ++shuffle) {
                const auto shuffled = ShuffledFaceDown(position, rng);
                shuffled->computerSide = shuffled->sideToMove;
                SetClockOverride(clock);
                memory = position.memory;
                EXPECT_EQ(PlayLevelTurn(*shuffled, memory, options, engines), chosen)
                    << "level " << level;
            }
        }
    }
    ClearClockOverride();
    EXPECT_GT(positionsWithSecrets, 20);
}

// The same board, clock and budget give the same action and the same work,
// on this thread or another with its own tables.
TEST(StrongSearch, RepeatsItsChoiceExactlyOnAnyThread) {
    const auto positions = DecidedPositions();
    for (std::size_t i = 0; i < positions.size(); i += 15) {
        const PublicBoard board = BuildPublicBoard(*LoadedGame(positions[i]));
        strong::StrongSearch here(14);
        strong::SearchReport first, second, onThread;
        const Action a = ChooseStrongAction(here, board, 99, 30'000, &first);
        const Action b = ChooseStrongAction(here, board, 99, 30'000, &second);
        Action c;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        // A build without threads: a second engine with its own tables on
        // this thread stands in for the worker.
        strong::StrongSearch own(14);
        c = ChooseStrongAction(own, board, 99, 30'000, &onThread);
#else
        std::thread worker([&] {
            strong::StrongSearch own(14);
            c = ChooseStrongAction(own, board, 99, 30'000, &onThread);
        });
        worker.join();
#endif
        EXPECT_EQ(a, b);
        EXPECT_EQ(a, c);
        EXPECT_EQ(first.nodes, second.nodes);
        EXPECT_EQ(first.nodes, onThread.nodes);
    }
}

// The search in slices does exactly the work of the search in one call:
// the same action, score, depth, nodes and chance cuts whatever the slice,
// from one root action a step to slices larger than the budget, on engines
// that searched other positions before.
TEST(StrongSearch, SearchesInSlicesExactlyAsInOneCall) {
    struct Budget {
        std::int64_t nodes;
        std::int64_t slices[4];
    };
    const Budget budgets[] = {{4'000, {0, 1, 700, 50'000}},
                              {15'000, {1, 2'500, 6'000, strong::StrongSearch::WholeSearch}}};
    const auto positions = DecidedPositions();
    strong::StrongSearch whole(14), sliced(14);
    int searchedInManySlices = 0;
    for (std::size_t i = 0; i < positions.size(); i += 6) {
        const PublicBoard board = BuildPublicBoard(*LoadedGame(positions[i]));
        const std::uint32_t clock = 1000u + static_cast<std::uint32_t>(i);
        for (const Budget& budget : budgets) {
            strong::Move expected, got;
            strong::SearchReport one, many;
            const bool has = whole.Choose(board, clock, budget.nodes, expected, &one);
            for (const std::int64_t slice : budget.slices) {
                SCOPED_TRACE(::testing::Message() << "position " << i << " budget " << budget.nodes
                                                  << " slice " << slice);
                ASSERT_EQ(sliced.Begin(board, clock, budget.nodes), has);
                int steps = 0;
                while (!sliced.Step(slice)) ASSERT_LT(++steps, 100'000);
                EXPECT_TRUE(sliced.Done());
                if (slice <= 1 && steps > 10) ++searchedInManySlices;
                many = {};
                got = {};
                ASSERT_EQ(sliced.Result(got, &many), has);
                EXPECT_EQ(got, expected);
                EXPECT_EQ(many.score, one.score);
                EXPECT_EQ(many.depth, one.depth);
                EXPECT_EQ(many.nodes, one.nodes);
                EXPECT_EQ(many.chanceCuts, one.chanceCuts);
            }
        }
    }
    EXPECT_GT(searchedInManySlices, 20) << "the slices hardly split the searches";
}

// The public board's dead-position test agrees with the rules' own on every
// corpus position, and on crafted ones at its edges: a Cannon against a
// Soldier alone is dead; a third piece gives the Cannon a screen; a piece
// still face down may yet capture; a Soldier can always take a General.
TEST(StrongEvaluation, SeesDeadPositionsAsTheRulesDo) {
    strong::Evaluator evaluator;
    for (const TurnStart& position : SharedCorpus()) {
        const auto game = LoadedGame(position);
        EXPECT_EQ(evaluator.IsDead(BuildPublicBoard(*game)), IsDeadPosition(*game));
    }
    const std::pair<testing::BoardRows, bool> crafted[] = {
        {{"13 . . . . . . 7", ".", ".", "."}, true},
        {{"13 . . . . . . 7", ".", ".", "14"}, false},
        {{"13 . . . . . . 7", ".", ".", "d14"}, false},
        {{"1 . . 14", ".", ".", "."}, false},
    };
    for (const auto& [rows, dead] : crafted) {
        const auto game = testing::MakePosition(rows, +1);
        ASSERT_EQ(IsDeadPosition(*game), dead) << rows[0];
        EXPECT_EQ(evaluator.IsDead(BuildPublicBoard(*game)), dead) << rows[0];
    }
}

// A rank that can take every kind another rank can take, and that no more
// kinds can take, is never worth less than that rank, on any board. (By the
// capture table the Advisor dominates ranks 3 to 5, rank 3 ranks 4 and 5,
// rank 5 rank 4.) The Cannon, whose worth comes from the board, is left out.
TEST(StrongEvaluation, ARankThatDominatesAnotherIsWorthAtLeastAsMuch) {
    const auto takes = [](int attackerRank, int victimRank) {
        return Game::CaptureRule(strong::KindOfRank(attackerRank, +1),
                                 strong::KindOfRank(victimRank, -1)) != 0;
    };
    constexpr int kCannonRank = 6;
    std::vector<std::pair<int, int>> dominance;
    for (int stronger = 1; stronger <= KindsPerSide; ++stronger) {
        for (int weaker = 1; weaker <= KindsPerSide; ++weaker) {
            if (stronger == weaker || stronger == kCannonRank || weaker == kCannonRank) continue;
            bool dominates = true;
            for (int other = 1; other <= KindsPerSide; ++other) {
                if (takes(weaker, other) && !takes(stronger, other)) dominates = false;
                if (takes(other, stronger) && !takes(other, weaker)) dominates = false;
            }
            if (dominates) dominance.emplace_back(stronger, weaker);
        }
    }
    ASSERT_FALSE(dominance.empty());
    for (const TurnStart& position : DecidedPositions()) {
        const PublicBoard board = BuildPublicBoard(*LoadedGame(position));
        for (const int side : {-1, +1}) {
            for (const auto& [stronger, weaker] : dominance) {
                EXPECT_GE(strong::PieceWorth(board, stronger, side),
                          strong::PieceWorth(board, weaker, side))
                    << "rank " << stronger << " against rank " << weaker << ", side " << side;
            }
        }
    }
}

// A side far behind still hunts what it can take: its lone Advisor (9)
// beside the enemy's cornered Soldier (7) is worth clearly more than at the
// far corner, the same distance from the enemy General (1) and with the same
// room. (A side that only defends once behind lets a careless leader shuffle
// on to a draw; the room the Soldier loses alone is worth 1.)
TEST(StrongEvaluation, ASideBehindStillHunts) {
    const testing::BoardRows near = {". . . 1", ".", ".", ". . . . . . 9 7"};
    const testing::BoardRows far = {". . . 1", ".", ".", "9 . . . . . . 7"};
    strong::Evaluator evaluator;
    const PublicBoard nearBoard = BuildPublicBoard(*testing::MakePosition(near, +1));
    const PublicBoard farBoard = BuildPublicBoard(*testing::MakePosition(far, +1));
    const std::array<int, 2> material = strong::Material(nearBoard);
    ASSERT_LT(material[strong::SideIndex(+1)] + 40, material[strong::SideIndex(-1)]);
    EXPECT_GT(evaluator.Evaluate(nearBoard), evaluator.Evaluate(farBoard) + 4);
}

// A lead is worth nothing once the quiet-ply limit is one plain move away and
// nothing but plain moves is left: the search scores the draw, where the same
// position with the count at zero scores the lead.
TEST(StrongSearch, SeesTheQuietPlyLimit) {
    const auto game = testing::MakePosition({"8 9", ".", ".", ". . . . . . . 3"}, +1);
    strong::StrongSearch search(14);
    for (const int quietPlies : {0, QuietPlyLimit - 1}) {
        game->quietPlies = quietPlies;
        strong::SearchReport report;
        ChooseStrongAction(search, BuildPublicBoard(*game), 5, 30'000, &report);
        if (quietPlies == 0) {
            EXPECT_GT(report.score, 40);
        } else {
            EXPECT_LE(report.score, 0);
        }
    }
}

// Ahead, a side trades down: its rank-3 piece (10), attacked by one of two
// enemy rank-3 pieces (3) that guard each other, takes it and is taken back
// rather than step away, since a lead counts for more the fewer pieces are
// left to defend with.
TEST(StrongSearch, TradesEvenlyWhenAhead) {
    const auto game = testing::MakePosition({"9 12", ". . . 10 3 3", ".", ". . . . . . 4 5"}, +1);
    ASSERT_GT(strong::Material(BuildPublicBoard(*game))[strong::SideIndex(+1)],
              strong::Material(BuildPublicBoard(*game))[strong::SideIndex(-1)]);
    strong::StrongSearch search(14);
    const Action action = ChooseStrongAction(search, BuildPublicBoard(*game), 5, 30'000);
    EXPECT_EQ(std::tuple(action.fromRow, action.fromCol, action.toRow, action.toCol),
              std::tuple(1, 3, 1, 4));
}

// Behind, with a piece still face down, the search does not let the game
// run into the quiet-ply limit: one plain move from it, it flips, although
// the flip can only turn up an enemy Advisor that hunts its Soldier; with
// the count at zero it steps instead. Further behind than a stall costs (a
// lone Soldier against a General and two Advisors, few pieces left, where a
// lead counts most), it takes the draw instead.
TEST(StrongSearch, FlipsRatherThanStallUnlessFurtherBehind) {
    struct Case {
        testing::BoardRows rows;
        bool flipsAtTheLimit;
    };
    const Case cases[] = {
        {{"14", ".", ".", "d2 . . . . . . 1"}, true},
        {{"14", ".", ".", "d2 . . . . . 2 1"}, false},
    };
    for (const Case& position : cases) {
        const auto game = testing::MakePosition(position.rows, +1);
        strong::StrongSearch search(14);
        for (const int quietPlies : {0, QuietPlyLimit - 1}) {
            game->quietPlies = quietPlies;
            const Action action = ChooseStrongAction(search, BuildPublicBoard(*game), 5, 30'000);
            EXPECT_EQ(action.kind == ActionKind::Flip, quietPlies > 0 && position.flipsAtTheLimit)
                << position.rows[3] << ", quiet plies " << quietPlies;
        }
    }
}

}  // namespace
}  // namespace kelvaro
