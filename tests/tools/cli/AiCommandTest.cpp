// kelvaro-cli turn and selfplay run as a program: the computer's turn on a
// state, whole games against the random player, and bad arguments.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

#include "tests/tools/cli/CliProcess.h"

namespace kelvaro {
namespace {

using nlohmann::json;
using testing::CliResult;
using testing::RunCli;

// A state with the computer (+1) to move on the given board.
std::string ComputerToMove(const char* board) {
    // The clock is fixed, so every run on the same board gets the same state text. The side to
    // move and the computer's side are both +1, so `turn` plays for the computer.
    json state;
    // The board text must be valid JSON; in the tests it is four rows of eight cell codes. A
    // malformed string makes `json::parse` throw here, before the CLI is run.
    state["board"] = json::parse(board);
    state["sideToMove"] = 1;
    state["computerSide"] = 1;
    state["clock"] = 12345;
    return state.dump();
}

// The JSON object a successful run prints (checked for being one line by
// the other command tests).
json Output(const CliResult& result) {
    // A non-zero exit fails the test and shows stderr, but the output is still parsed.
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // With exceptions turned off, output that is not JSON comes back as a discarded value instead
    // of throwing. The callers' `is_object` checks and field comparisons then fail on it.
    return json::parse(result.out, nullptr, false);
}

// Counts cells whose high nibble is 0x20 (32) over every row. Elsewhere a revealed piece has high
// nibble 16; for example, 25 is 0x19.
int CountFaceDown(const json& board) {
    int count = 0;
    for (const json& row : board) {
        for (const json& cell : row) count += (cell.get<int>() & 0xf0) == 32 ? 1 : 0;
    }
    return count;
}

// A freshly dealt game with a fixed clock: the computer's first turn must flip, and a flip has the
// same cell as `from` and `to`.
TEST(CliTurn, OpensADealtGameWithAFlipAndTakesThatPiecesSide) {
    const std::string dealt = RunCli({"deal", "--clock", "1700000000"}).out;
    const CliResult first = RunCli({"turn"}, dealt);
    const json turn = Output(first);
    ASSERT_TRUE(turn.is_object()) << first.out;
    EXPECT_EQ(turn["played"], true);
    EXPECT_EQ(turn["action"], "flip");
    EXPECT_EQ(turn["from"], turn["to"]);
    const json& state = turn["state"];
    const int row = turn["from"][0], col = turn["from"][1];
    const int code = state["board"][row][col];
    // The low nibble gives the side: 8 and above is +1, below is -1. Code 25 has low nibble 9, so
    // +1; code 19 has low nibble 3, so -1.
    const int side = (code & 15) >= 8 ? 1 : -1;
    EXPECT_EQ(code & 0xf0, 16);
    EXPECT_EQ(state["sidesUndecided"], false);
    EXPECT_EQ(state["computerSide"], side);
    EXPECT_EQ(state["sideToMove"], -side);
    // One flip leaves 31 face-down cells, so the deal had all 32 cells (4 by 8) face down.
    EXPECT_EQ(state["faceDownCount"], 31);
    EXPECT_EQ(CountFaceDown(state["board"]), 31);
    // Two runs on the same dealt state must print identical bytes.
    EXPECT_EQ(RunCli({"turn"}, dealt).out, first.out) << "the state's clock decides every tie";
}

// Worked case: code 25 at (2,2) is the computer's kind 9, and 19 at (2,3) is the human's kind 3.
// After the capture, (2,3) holds 25, (2,2) is empty and the move passes to -1.
TEST(CliTurn, TakesAnUnprotectedPiece) {
    // The computer (+1) has kind 9 at (2,2) beside the human's kind 3 at (2,3).
    const json turn =
        Output(RunCli({"turn"}, ComputerToMove("[[33, 34, 35, 36, 37, 38, 39, 39],"
                                               " [0, 0, 0, 0, 0, 0, 0, 0],"
                                               " [0, 0, 25, 19, 0, 0, 0, 0],"
                                               " [40, 42, 43, 44, 45, 46, 46, 46]]")));
    EXPECT_EQ(turn["action"], "move");
    EXPECT_EQ(turn["from"], json::array({2, 2}));
    EXPECT_EQ(turn["to"], json::array({2, 3}));
    EXPECT_EQ(turn["state"]["board"][2][3], 25);
    EXPECT_EQ(turn["state"]["board"][2][2], 0);
    EXPECT_EQ(turn["state"]["sideToMove"], -1);
}

// Code 30 (low nibble 14) is +1; both 18s (low nibble 2) are -1. With no legal play, `played` is
// false, there are no `from`/`to` keys and the board comes back unchanged.
TEST(CliTurn, WithNothingToPlayReportsNone) {
    // The computer's Soldier (+1) in the corner cannot take the kind-2 pieces.
    const char* board =
        "[[30, 18, 0, 0, 0, 0, 0, 0], [18, 0, 0, 0, 0, 0, 0, 0],"
        " [0, 0, 0, 0, 0, 0, 0, 0], [0, 0, 0, 0, 0, 0, 0, 0]]";
    const json turn = Output(RunCli({"turn"}, ComputerToMove(board)));
    EXPECT_EQ(turn["played"], false);
    EXPECT_EQ(turn["action"], "none");
    EXPECT_FALSE(turn.contains("from"));
    EXPECT_FALSE(turn.contains("to"));
    EXPECT_EQ(turn["state"]["board"], json::parse(board));
}

// The seed and clock are fixed, and up to 2 of the 24 games may be lost or drawn.
TEST(CliSelfPlay, AgainstTheRandomPlayerTheComputerWinsNearlyAll) {
    constexpr int kGames = 24;
    const json result = Output(RunCli({"selfplay", "--games", std::to_string(kGames), "--clock",
                                       "1700000000", "--opponent", "random", "--seed", "3"}));
    ASSERT_EQ(result["games"].size(), static_cast<std::size_t>(kGames));
    int computerWins = 0;
    for (std::size_t g = 0; g < result["games"].size(); ++g) {
        const json& game = result["games"][g];
        // Against an opponent, `computer` names the computer's side and must not be 0.
        EXPECT_NE(game["computer"], 0);
        if (game["winner"] == game["computer"]) ++computerWins;
    }
    const json& summary = result["summary"];
    EXPECT_EQ(summary["computerWins"], computerWins);
    // Every game is counted once, as a computer win, an opponent win or a draw.
    EXPECT_EQ(summary["computerWins"].get<int>() + summary["opponentWins"].get<int>() +
                  summary["draws"].get<int>(),
              kGames);
    EXPECT_GE(computerWins, kGames - 2);
    EXPECT_GT(summary["computerTurnsPerSecond"].get<double>(), 0.0);
}

// With no opponent, `computer` is 0 because the engine plays both sides. A game stopped by the
// 30-ply cap must be a draw.
TEST(CliSelfPlay, AgainstItselfPlaysBothSidesUpToThePlyLimit) {
    const json result =
        Output(RunCli({"selfplay", "--games", "2", "--clock", "99", "--max-plies", "30"}));
    for (const json& game : result["games"]) {
        EXPECT_EQ(game["computer"], 0);
        EXPECT_LE(game["plies"].get<int>(), 30);
        if (game["reason"] == "max-plies") {
            EXPECT_EQ(game["winner"], 0);
        }
    }
    EXPECT_GT(result["summary"]["meanPlies"].get<double>(), 0.0);
}

// A state with the computer (+1) to move: its kind 9 beside the human's
// kind 3, which it can take.
const char* kHangingPieceBoard =
    "[[33, 34, 35, 36, 37, 38, 39, 39], [0, 0, 0, 0, 0, 0, 0, 0],"
    " [0, 0, 25, 19, 0, 0, 0, 0], [40, 42, 43, 44, 45, 46, 46, 46]]";

// Levels 0, 1 and 2, each given a budget of 20000, must all make the same capture as the default
// turn.
TEST(CliTurn, EveryLevelTakesAHangingPiece) {
    for (const char* level : {"0", "1", "2"}) {
        const json turn = Output(RunCli({"turn", "--level", level, "--budget", "20000"},
                                        ComputerToMove(kHangingPieceBoard)));
        EXPECT_EQ(turn["action"], "move") << "level " << level;
        EXPECT_EQ(turn["from"], json::array({2, 2})) << "level " << level;
        EXPECT_EQ(turn["to"], json::array({2, 3})) << "level " << level;
        EXPECT_EQ(turn["state"]["sideToMove"], -1) << "level " << level;
    }
}

// Without --level the turn is level 1's, byte for byte, and the strong level
// repeats itself for the same state and clock.
TEST(CliTurn, LevelOneIsTheDefaultAndEveryLevelRepeatsItself) {
    // Walks six computer turns from one deal, checking at each state that the default equals
    // `--level 1` and that levels 0 and 2 repeat themselves.
    std::string state = RunCli({"deal", "--clock", "1700000007"}).out;
    for (int ply = 0; ply < 6; ++ply) {
        const CliResult plain = RunCli({"turn"}, state);
        EXPECT_EQ(RunCli({"turn", "--level", "1"}, state).out, plain.out);
        for (const char* level : {"0", "2"}) {
            const std::vector<std::string> args = {"turn", "--level", level, "--budget", "5000"};
            EXPECT_EQ(RunCli(args, state).out, RunCli(args, state).out) << "level " << level;
        }
        json next = Output(plain)["state"];
        // Gives the move back to the computer so the next `turn` plays again. Without this, the
        // run would be the human's turn.
        next["sideToMove"] = next["computerSide"];
        // A new clock each ply, so each turn is checked on a clock of its own.
        next["clock"] = 1700000007 + ply;
        state = next.dump();
    }
}

// Player A is level 0 and B the random player. `sideOfA` must be ±1 in each game.
TEST(CliSelfPlay, BetweenLevelsNamesTheSideOfPlayerA) {
    const json result = Output(RunCli({"selfplay", "--games", "4", "--clock", "31", "--levels",
                                       "0,random", "--max-plies", "400"}));
    int winsA = 0, winsB = 0, draws = 0;
    for (const json& game : result["games"]) {
        const int sideOfA = game["sideOfA"];
        EXPECT_TRUE(sideOfA == 1 || sideOfA == -1);
        const int winner = game["winner"];
        (winner == 0 ? draws : winner == sideOfA ? winsA : winsB) += 1;
    }
    EXPECT_EQ(result["summary"]["winsA"], winsA);
    EXPECT_EQ(result["summary"]["winsB"], winsB);
    EXPECT_EQ(result["summary"]["draws"], draws);
}

TEST(CliMatch, CountsTheGamesAndScoresThem) {
    const json match = Output(RunCli({"match", "--games", "6", "--clock", "1700000000", "--levels",
                                      "0,random", "--max-plies", "600"}));
    // Wins, draws and losses are from player A's (level 0's) view, and together they make the 6
    // games.
    const int wins = match["wins"], draws = match["draws"], losses = match["losses"];
    EXPECT_EQ(wins + draws + losses, 6);
    // A draw counts half: 4 wins and 2 draws give (4 + 1) / 6.
    EXPECT_DOUBLE_EQ(match["score"].get<double>(), (wins + draws / 2.0) / 6.0);
    EXPECT_EQ(match["players"], json::array({"0", "random"}));
    EXPECT_GT(match["thinking"][0]["turns"].get<int>(), 0);
    EXPECT_EQ(match["thinking"][1]["turns"], 0) << "the random player is not timed";
    // Six wins out of six has no finite Elo, so `elo` is null. Otherwise the lower bound must not
    // exceed the estimate.
    if (wins == 6) {
        EXPECT_TRUE(match["elo"].is_null()) << "a perfect score has no finite Elo";
    } else {
        EXPECT_LE(match["eloLow"].get<double>(), match["elo"].get<double>());
    }
}

// A fit over a few quick games (a win, two draws and a loss): every position
// after the first flip is counted, and the worths come by rank with no entry
// for the Cannon, whose worth has its own two parts.
TEST(CliFitWorths, FitsTheWorthsOfEveryRankButTheCannon) {
    // Level 0 plays itself over 4 games; `positions` must be more than 20 per game.
    const json fit = Output(RunCli({"fit-worths", "--games", "4", "--clock", "1700000000",
                                    "--levels", "0,0", "--max-plies", "600"}));
    EXPECT_EQ(fit["players"], json::array({"0", "0"}));
    EXPECT_EQ(fit["games"], 4);
    EXPECT_GT(fit["positions"].get<int>(), 4 * 20);
    const json& byRank = fit["worths"]["byRank"];
    ASSERT_EQ(byRank.size(), 7u);
    for (std::size_t rank = 0; rank < byRank.size(); ++rank) {
        // Seven ranks, with only index 5 (printed as rank 6) left null; that rank's worth is
        // reported as `cannonFixed`.
        EXPECT_EQ(byRank[rank].is_null(), rank == 5) << "rank " << rank + 1;
    }
    EXPECT_TRUE(fit["worths"]["cannonFixed"].is_number());
    // The fit must not raise the log loss it started from.
    EXPECT_LE(fit["logLossAfter"].get<double>(), fit["logLossBefore"].get<double>());
}

// With no cap given, the six self-play games must end by a rule within 2000 plies.
TEST(CliSelfPlay, AgainstItselfGamesEndByTheRules) {
    constexpr int kGames = 6;
    const json result =
        Output(RunCli({"selfplay", "--games", std::to_string(kGames), "--clock", "1700000000"}));
    const json& summary = result["summary"];
    int draws = 0;
    for (const json& game : result["games"]) {
        const std::string reason = game["reason"];
        EXPECT_NE(reason, "max-plies") << "a game ran to the ply limit";
        EXPECT_LT(game["plies"].get<int>(), 2000);
        // Only `no-progress` and `dead-position` are draws; every other reason must have a winner.
        const bool drawn = reason == "no-progress" || reason == "dead-position";
        EXPECT_EQ(game["winner"] == 0, drawn) << reason;
        draws += drawn ? 1 : 0;
        // Each game's reason must appear in the summary's `ends` table, and the table's counts
        // must add up to the game count.
        EXPECT_GE(summary["ends"][reason].get<int>(), 1) << reason;
    }
    EXPECT_EQ(summary["draws"], draws);
    int ended = 0;
    for (const auto& [reason, count] : summary["ends"].items()) ended += count.get<int>();
    EXPECT_EQ(ended, kGames);
}

// One bad command line and the text its error message must contain.
struct BadArguments {
    const char* name;
    std::vector<std::string> args;
    const char* key;  // what the message must name
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const BadArguments& arguments, std::ostream* out) {
    *out << arguments.name;
}

class SelfPlayBadArguments : public ::testing::TestWithParam<BadArguments> {};

// A rejected command must exit with 2, print nothing to stdout and name the offending option or
// text on stderr.
TEST_P(SelfPlayBadArguments, ExitWithStatus2AndOneLine) {
    const CliResult result = RunCli(GetParam().args);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(GetParam().key), std::string::npos) << result.err;
    // The first newline must be the last character, so the message is exactly one line.
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
}

// The lambda names each instance after its case, such as `Table/SelfPlayBadArguments.NoGames`. The
// last case expects "ended alike" because a single game gives every position the same result.
INSTANTIATE_TEST_SUITE_P(
    Table, SelfPlayBadArguments,
    ::testing::Values(
        BadArguments{"NoGames", {"selfplay", "--clock", "1"}, "--games"},
        BadArguments{"NoClock", {"selfplay", "--games", "1"}, "--clock"},
        BadArguments{"ZeroGames", {"selfplay", "--games", "0", "--clock", "1"}, "--games"},
        BadArguments{"ZeroPlies",
                     {"selfplay", "--games", "1", "--clock", "1", "--max-plies", "0"},
                     "--max-plies"},
        BadArguments{"PliesNotANumber",
                     {"selfplay", "--games", "1", "--clock", "1", "--max-plies", "many"},
                     "--max-plies"},
        BadArguments{"UnknownOpponent",
                     {"selfplay", "--games", "1", "--clock", "1", "--opponent", "human"},
                     "--opponent"},
        BadArguments{
            "SeedNegative", {"selfplay", "--games", "1", "--clock", "1", "--seed", "-4"}, "--seed"},
        BadArguments{"UnknownOption",
                     {"selfplay", "--games", "1", "--clock", "1", "--depth", "5"},
                     "--depth"},
        BadArguments{"TurnTakesNoClockOption", {"turn", "--clock", "1"}, "--clock"},
        BadArguments{"TurnLevelOutOfRange", {"turn", "--level", "3"}, "--level"},
        BadArguments{"TurnBudgetZero", {"turn", "--level", "2", "--budget", "0"}, "--budget"},
        BadArguments{"LevelsWithOneLevel",
                     {"selfplay", "--games", "1", "--clock", "1", "--levels", "1"},
                     "--levels"},
        BadArguments{"LevelsUnknownLevel",
                     {"selfplay", "--games", "1", "--clock", "1", "--levels", "3,1"},
                     "--levels"},
        BadArguments{
            "LevelsWithAnOpponent",
            {"selfplay", "--games", "1", "--clock", "1", "--levels", "0,1", "--opponent", "random"},
            "--opponent"},
        BadArguments{"BudgetWithoutLevels",
                     {"selfplay", "--games", "1", "--clock", "1", "--budget", "5"},
                     "--budget"},
        BadArguments{"MatchNoGames", {"match", "--clock", "1"}, "--games"},
        BadArguments{"MatchBadLevels",
                     {"match", "--games", "1", "--clock", "1", "--levels", "2;1"},
                     "--levels"},
        BadArguments{"FitWorthsNoClock", {"fit-worths", "--games", "1"}, "--clock"},
        BadArguments{"FitWorthsBudgetZero",
                     {"fit-worths", "--games", "1", "--clock", "1", "--budget", "0"},
                     "--budget"},
        // One game's positions all share its result: nothing to fit.
        BadArguments{"FitWorthsOneGame",
                     {"fit-worths", "--games", "1", "--clock", "1700000000", "--levels", "0,1"},
                     "ended alike"}),
    [](const ::testing::TestParamInfo<BadArguments>& caseInfo) { return caseInfo.param.name; });

}  // namespace
}  // namespace kelvaro
