// kelvaro-cli run as a program: deals, legal listings, and the answer to
// every kind of bad input (status 2, nothing on stdout, the key on stderr).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <string>

#include "tests/tools/cli/CliProcess.h"

namespace kelvaro {
namespace {

using nlohmann::json;
using testing::CliResult;
using testing::RunCli;

// Checks what every successful command shares: status 0, empty stderr, and output ending at its
// first newline. It then parses without throwing, so bad JSON comes back as a discarded value that
// fails the callers' own checks instead of aborting the test.
json ParseOutput(const CliResult& result) {
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(result.err.empty()) << result.err;
    EXPECT_EQ(result.out.find('\n'), result.out.size() - 1) << "one line: " << result.out;
    return json::parse(result.out, nullptr, false);
}

TEST(CliDeal, TheSameClockGivesTheSameDealWithFullQuotas) {
    const CliResult first = RunCli({"deal", "--clock", "1700000000"});
    const json state = ParseOutput(first);
    ASSERT_TRUE(state.is_object()) << first.out;
    EXPECT_EQ(RunCli({"deal", "--clock", "1700000000"}).out, first.out);
    EXPECT_NE(RunCli({"deal", "--clock", "1700000001"}).out, first.out);

    // Counts cells by their low four bits, indexes 0 to 14. Each cell must read 32 plus a kind,
    // which the check below calls face down.
    std::array<int, 15> dealt{};
    for (const json& row : state["board"]) {
        for (const json& cell : row) {
            const int code = cell.get<int>();
            ASSERT_EQ(code & ~15, 32) << "face down";
            ++dealt[code & 15];
        }
    }
    // Two sets of seven kinds, each 1 + 2+2+2+2+2 + 5 = 16 pieces, so all 32 cells are filled and
    // index 0 never occurs.
    EXPECT_EQ(dealt, (std::array<int, 15>{0, 1, 2, 2, 2, 2, 2, 5, 1, 2, 2, 2, 2, 2, 5}));
    EXPECT_EQ(state["sidesUndecided"], true);
    EXPECT_EQ(state["faceDownCount"], 32);
    EXPECT_EQ(state["piecesOnBoard"], 32);
    EXPECT_EQ(state["recentMoves"], json::array());
    // The clock is a command option for deal and is not carried into the printed state.
    EXPECT_FALSE(state.contains("clock"));
    // With no move made yet, the last-move fields are all zero.
    for (const char* key : {"moveFromRow", "moveFromCol", "moveToRow", "moveToCol"}) {
        EXPECT_EQ(state[key], 0) << key;
    }
}

// Pins the exact board for clock 0, so any change to how a clock becomes a deal shows here.
TEST(CliDeal, ClockZeroGivesTheKnownArrangement) {
    const json state = ParseOutput(RunCli({"deal", "--clock", "0"}));
    EXPECT_EQ(state["board"], json::parse("[[40,41,45,39,37,39,42,37],[42,44,35,34,43,34,38,44],"
                                          "[38,33,39,35,45,39,39,36],[43,41,36,46,46,46,46,46]]"));
}

TEST(CliLegal, ADealtStateHasOnlyFlipsInBoardOrder) {
    // The deal's output is fed straight back as legal's input. With all 32 cells face down nothing
    // can move, and every square may be turned, listed row by row: square 9 gives [1, 1].
    const json result = ParseOutput(RunCli({"legal"}, RunCli({"deal", "--clock", "5"}).out));
    EXPECT_EQ(result["moves"], json::array());
    ASSERT_EQ(result["flips"].size(), 32u);
    for (int square = 0; square < 32; ++square) {
        EXPECT_EQ(result["flips"][square], json::array({square / 8, square % 8}));
    }
}

// Side -1: a Cannon at (1, 0) with a face-down screen at (1, 2) before an
// enemy kind 9 at (1, 4); kind 2 at (2, 0). Side +1: a Soldier at (3, 7).
json CraftedState() {
    // Five pieces: face-up 22, 25, 18 and 30 and the face-down 35. Side -1 moves and side 1 is the
    // computer.
    return json::parse(R"({
        "board": [[0, 0, 0, 0, 0, 0, 0, 0],
                  [22, 0, 35, 0, 25, 0, 0, 0],
                  [18, 0, 0, 0, 0, 0, 0, 0],
                  [0, 0, 0, 0, 0, 0, 0, 30]],
        "sideToMove": -1, "computerSide": 1})");
}

// Each round is four plies as [fromRow, fromCol, toRow, toCol, kind]. Kind 2 steps (2, 0) to (2,
// 1) and back, and the Soldier steps (3, 7) to (3, 6) and back. Two rounds give eight entries, the
// most the NineRecentMoves case allows.
json ShuttleMoves(int times) {
    json moves = json::array();
    for (int i = 0; i < times; ++i) {
        moves.push_back({2, 0, 2, 1, 2});
        moves.push_back({3, 7, 3, 6, 14});
        moves.push_back({2, 1, 2, 0, 2});
        moves.push_back({3, 6, 3, 7, 14});
    }
    return moves;
}

TEST(CliLegal, ListsStepsAndTheCannonJumpAndRefusesAThirdRepetition) {
    json state = CraftedState();
    // After one round kind 2 has entered (2, 1) once, so stepping there again is still listed.
    state["recentMoves"] = ShuttleMoves(1);
    EXPECT_EQ(ParseOutput(RunCli({"legal"}, state.dump()))["moves"],
              json::parse("[[1,0,0,0],[1,0,1,1],[1,0,1,4],[2,0,2,1],[2,0,3,0]]"));

    // After two rounds it has entered (2, 1) twice, so [2,0,2,1] drops out. The Cannon's jump over
    // the face-down screen, [1,0,1,4], stays.
    state["recentMoves"] = ShuttleMoves(2);
    const json result = ParseOutput(RunCli({"legal"}, state.dump()));
    EXPECT_EQ(result["moves"], json::parse("[[1,0,0,0],[1,0,1,1],[1,0,1,4],[2,0,3,0]]"));
    // The face-down 35 at (1, 2) is the only square that can be turned.
    EXPECT_EQ(result["flips"], json::parse("[[1,2]]"));

    // For side +1, kind 9 at (1, 4) has all four neighbours open.
    state["sideToMove"] = 1;
    EXPECT_EQ(ParseOutput(RunCli({"legal"}, state.dump()))["moves"],
              json::parse("[[1,4,0,4],[1,4,1,3],[1,4,1,5],[1,4,2,4],[3,7,2,7]]"))
        << "(3, 6) is refused: the Soldier went there twice";
}

TEST(CliState, FillsTheCountersFromTheBoardAndKeepsGivenOnes) {
    json state = CraftedState();
    // No counters are given, so state derives every one of them from the board.
    const json full = ParseOutput(RunCli({"state"}, state.dump()));
    EXPECT_EQ(full["faceDownCount"], 1);
    EXPECT_EQ(full["piecesOnBoard"], 5);
    // Each array holds a side's seven kinds in order. Side -1's kinds 2 (18), 3 (the face-down 35)
    // and 6 (22) fill indexes 1, 2 and 5, so face-down pieces count too.
    EXPECT_EQ(full["remainingMinus"], json::parse("[0,1,1,0,0,1,0]"));
    // Side +1: kind 9 (25) at index 1 and kind 14 (30) at index 6.
    EXPECT_EQ(full["remainingPlus"], json::parse("[0,1,0,0,0,0,1]"));
    EXPECT_EQ(full["cannonWeight"], 1);
    EXPECT_EQ(full["sidesUndecided"], false);

    // A taken-back board keeps the counters it had: they need not agree.
    state["piecesOnBoard"] = 4;
    state["cannonWeight"] = 3;
    const json kept = ParseOutput(RunCli({"state"}, state.dump()));
    EXPECT_EQ(kept["piecesOnBoard"], 4);
    EXPECT_EQ(kept["cannonWeight"], 3);
    EXPECT_EQ(ParseOutput(RunCli({"state"}, kept.dump())), kept) << "a printed state reads back";
}

// One row of the result table: a board as JSON text, who moves, the computer's side, the quiet
// plies given, and the result code state must print.
struct ResultCase {
    const char* name;
    const char* board;
    int sideToMove;
    int computerSide;
    int quietPlies;
    int result;
};

class CliStateResult : public ::testing::TestWithParam<ResultCase> {};

// `state` prints the result with every end rule applied, keeps the count of
// quiet plies, and reads its own output back.
TEST_P(CliStateResult, PrintsTheResultAndTheQuietPlies) {
    const ResultCase& c = GetParam();
    json state;
    state["board"] = json::parse(c.board);
    state["sideToMove"] = c.sideToMove;
    state["computerSide"] = c.computerSide;
    state["quietPlies"] = c.quietPlies;
    // Only the board, the sides and the quiet plies are given; the counters come from the board.
    const json printed = ParseOutput(RunCli({"state"}, state.dump()));
    EXPECT_EQ(printed["result"], c.result);
    EXPECT_EQ(printed["quietPlies"], c.quietPlies);
    EXPECT_EQ(ParseOutput(RunCli({"state"}, printed.dump())), printed);
}

// Side -1's Soldier (23) in the corner beside kinds 9 (25) and 10 (26) it
// cannot take; side +1 has its General (24) free.
constexpr const char* kHemmedIn =
    "[[23, 25, 0, 0, 0, 0, 0, 0], [26, 0, 0, 0, 0, 0, 0, 0],"
    " [0, 0, 0, 0, 0, 0, 0, 0], [0, 0, 0, 0, 0, 0, 0, 24]]";
// A Cannon of each side (22 and 29) and nothing else.
constexpr const char* kTwoCannons =
    "[[22, 0, 0, 0, 0, 0, 0, 0], [0, 0, 0, 0, 0, 0, 0, 0],"
    " [0, 0, 0, 0, 0, 29, 0, 0], [0, 0, 0, 0, 0, 0, 0, 0]]";
// The same with a face-down Soldier (39) as a third piece to jump over.
constexpr const char* kTwoCannonsAndAScreen =
    "[[22, 0, 0, 0, 0, 0, 0, 0], [0, 0, 0, 0, 0, 0, 0, 0],"
    " [0, 0, 0, 0, 0, 29, 0, 0], [0, 0, 0, 0, 0, 0, 0, 39]]";

// The hemmed-in board gives 1 when the stuck side to move is not the computer's and 2 when it is;
// with side +1 to move it gives 0. Quiet plies 179 leave a game going that 180 ends with 3, the
// same code as the two-Cannon dead position. Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Table, CliStateResult,
    ::testing::Values(ResultCase{"HumanHemmedIn", kHemmedIn, -1, 1, 0, 1},
                      ResultCase{"ComputerHemmedIn", kHemmedIn, -1, -1, 0, 2},
                      ResultCase{"HemmedInSideNotToMove", kHemmedIn, 1, 1, 12, 0},
                      ResultCase{"DeadPosition", kTwoCannons, 1, 1, 0, 3},
                      ResultCase{"ThirdPieceFaceDown", kTwoCannonsAndAScreen, 1, 1, 179, 0},
                      ResultCase{"QuietLimit", kTwoCannonsAndAScreen, 1, 1, 180, 3}),
    [](const ::testing::TestParamInfo<ResultCase>& caseInfo) { return caseInfo.param.name; });

// The top-level help only has to mention each command somewhere, while each command's own help
// must show the full usage form.
TEST(CliHelp, ListsTheCommandsAndExplainsEachOne) {
    const CliResult help = RunCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* name : {"deal", "legal", "state"}) {
        EXPECT_NE(help.out.find(name), std::string::npos) << name;
        const CliResult usage = RunCli({name, "--help"});
        EXPECT_EQ(usage.exitCode, 0);
        EXPECT_NE(usage.out.find(std::string("kelvaro-cli ") + name), std::string::npos);
    }
}

// A rejected input: the arguments, a maker for stdin, and the key.
struct BadInput {
    const char* name;
    std::vector<std::string> args;
    std::function<std::string()> input;
    const char* key;  // what the message must name
};

// The lambda holds its own copy of the text, so the case keeps it as long as the table lives.
std::function<std::string()> Raw(std::string text) {
    return [text] { return text; };
}

// The crafted state with one change.
std::function<std::string()> Changed(std::function<void(json&)> change) {
    // Builds a fresh crafted state on each call, so no change leaks from one case into another.
    return [change] {
        json state = CraftedState();
        change(state);
        return state.dump();
    };
}

class BadInputs : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, ExitWithStatus2AndAOneLineMessageNamingTheKey) {
    const BadInput& c = GetParam();
    // A null maker means empty stdin.
    const CliResult result = RunCli(c.args, c.input ? c.input() : std::string());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(c.key), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
}

// legal reads a state from stdin, so the cases about the state's keys go through it.
const std::vector<std::string> kLegal = {"legal"};

// Messages name the offending key with its indexes, such as board[1] for a row cut to seven cells
// or recentMoves[0][4] for a kind 0. Rules over the whole board, such as piece counts, name just
// board.
INSTANTIATE_TEST_SUITE_P(
    Table, BadInputs,
    ::testing::Values(
        BadInput{"NotJson", kLegal, Raw("{\"board\": "), "input"},
        BadInput{"Empty", kLegal, Raw(""), "input"},
        BadInput{"NotAnObject", kLegal, Raw("[1, 2]"), "input"},
        BadInput{"UnknownKey", kLegal, Changed([](json& s) { s["sideToMov"] = 1; }), "sideToMov"},
        BadInput{"MissingBoard", kLegal, Changed([](json& s) { s.erase("board"); }), "board"},
        BadInput{"MissingSide", kLegal, Changed([](json& s) { s.erase("sideToMove"); }),
                 "sideToMove"},
        BadInput{"MissingComputerSide", kLegal, Changed([](json& s) { s.erase("computerSide"); }),
                 "computerSide"},
        BadInput{"SideAsString", kLegal, Changed([](json& s) { s["sideToMove"] = "1"; }),
                 "sideToMove"},
        BadInput{"SideZero", kLegal, Changed([](json& s) { s["sideToMove"] = 0; }), "sideToMove"},
        BadInput{"ComputerSideTwo", kLegal, Changed([](json& s) { s["computerSide"] = 2; }),
                 "computerSide"},
        BadInput{"BoardNotArray", kLegal, Changed([](json& s) { s["board"] = 5; }), "board"},
        BadInput{"ThreeRows", kLegal, Changed([](json& s) { s["board"].erase(3); }), "board"},
        BadInput{"SevenCells", kLegal, Changed([](json& s) { s["board"][1].erase(7); }),
                 "board[1]"},
        BadInput{"Code48", kLegal, Changed([](json& s) { s["board"][0][3] = 48; }), "board[0][3]"},
        BadInput{"FaceUpKind0", kLegal, Changed([](json& s) { s["board"][0][3] = 16; }),
                 "board[0][3]"},
        BadInput{"Kind15", kLegal, Changed([](json& s) { s["board"][2][2] = 47; }), "board[2][2]"},
        BadInput{"BareKind", kLegal, Changed([](json& s) { s["board"][2][2] = 5; }), "board[2][2]"},
        BadInput{"NegativeCode", kLegal, Changed([](json& s) { s["board"][0][0] = -1; }),
                 "board[0][0]"},
        BadInput{"FractionalCode", kLegal, Changed([](json& s) { s["board"][0][0] = 17.5; }),
                 "board[0][0]"},
        BadInput{"TwoGenerals", kLegal, Changed([](json& s) {
                     // 17 is face-up and 33 face-down, but both have low bits 1, so the face-down
                     // one counts as a second kind-1 piece.
                     s["board"][0][0] = 17;
                     s["board"][0][1] = 33;
                 }),
                 "board"},
        BadInput{"SixSoldiers", kLegal,
                 Changed([](json& s) { s["board"][0] = {23, 23, 23, 23, 23, 39, 0, 0}; }), "board"},
        BadInput{"UndecidedNotBool", kLegal, Changed([](json& s) { s["sidesUndecided"] = 1; }),
                 "sidesUndecided"},
        BadInput{"FaceDownCount33", kLegal, Changed([](json& s) { s["faceDownCount"] = 33; }),
                 "faceDownCount"},
        BadInput{"PiecesNegative", kLegal, Changed([](json& s) { s["piecesOnBoard"] = -1; }),
                 "piecesOnBoard"},
        BadInput{"RemainingShort", kLegal,
                 Changed([](json& s) { s["remainingPlus"] = {1, 2, 2, 2, 2, 2}; }),
                 "remainingPlus"},
        BadInput{"TwoGeneralsLeft", kLegal,
                 Changed([](json& s) { s["remainingMinus"] = {2, 2, 2, 2, 2, 2, 5}; }),
                 "remainingMinus[0]"},
        BadInput{"CannonWeight0", kLegal, Changed([](json& s) { s["cannonWeight"] = 0; }),
                 "cannonWeight"},
        BadInput{"QuietPlies181", kLegal, Changed([](json& s) { s["quietPlies"] = 181; }),
                 "quietPlies"},
        BadInput{"QuietPliesNegative", kLegal, Changed([](json& s) { s["quietPlies"] = -1; }),
                 "quietPlies"},
        BadInput{"Result4", kLegal, Changed([](json& s) { s["result"] = 4; }), "result"},
        BadInput{"NineRecentMoves", kLegal, Changed([](json& s) {
                     // Two rounds give eight entries; this ninth one goes past the limit.
                     s["recentMoves"] = ShuttleMoves(2);
                     s["recentMoves"].push_back({0, 0, 0, 1, 2});
                 }),
                 "recentMoves"},
        BadInput{"RecentRowOff", kLegal, Changed([](json& s) {
                     // Row 4 is past the board's four rows, 0 to 3.
                     s["recentMoves"] = {{4, 0, 3, 0, 2}};
                 }),
                 "recentMoves[0][0]"},
        BadInput{"RecentKind0", kLegal, Changed([](json& s) {
                     // Index 4 is the kind, and kind 0 is refused here as it is on the board.
                     s["recentMoves"] = {{0, 0, 0, 1, 0}};
                 }),
                 "recentMoves[0][4]"},
        BadInput{"RecentShort", kLegal, Changed([](json& s) {
                     // Four numbers instead of five, so the message names the whole entry.
                     s["recentMoves"] = {{0, 0, 0, 1}};
                 }),
                 "recentMoves[0]"},
        BadInput{"DivisorZero", kLegal, Changed([](json& s) {
                     // A zero divisor is refused, and the message names the element by its index.
                     s["distanceDivisor"] = {0, 10, 20, 22, 35, 38, 45, 55, 65, 75, 85, 95};
                 }),
                 "distanceDivisor[0]"},
        BadInput{"ClockTooLarge", kLegal, Changed([](json& s) { s["clock"] = 4294967296; }),
                 "clock"},
        BadInput{"ClockNegative", kLegal, Changed([](json& s) { s["clock"] = -1; }), "clock"},
        BadInput{"FlipScoreRow", kLegal, Changed([](json& s) { s["flipScore"] = {{0}}; }),
                 "flipScore"},
        BadInput{"LegalTakesNoOption", {"legal", "--clock", "1"}, Raw("{}"), "--clock"},
        BadInput{"DealWithoutClock", {"deal"}, nullptr, "--clock"},
        BadInput{"DealClockTooLarge", {"deal", "--clock", "4294967296"}, nullptr, "--clock"},
        BadInput{"DealClockNegative", {"deal", "--clock", "-1"}, nullptr, "--clock"},
        BadInput{"DealClockNotANumber", {"deal", "--clock", "12x"}, nullptr, "--clock"},
        BadInput{"DealClockMissingValue", {"deal", "--clock"}, nullptr, "--clock"},
        BadInput{"DealUnknownOption", {"deal", "--clock", "1", "--seed", "2"}, nullptr, "--seed"},
        BadInput{"UnknownCommand", {"shuffle"}, nullptr, "shuffle"},
        BadInput{"UnknownOption", {"--verbose"}, nullptr, "--verbose"}),
    [](const ::testing::TestParamInfo<BadInput>& caseInfo) { return caseInfo.param.name; });

}  // namespace
}  // namespace kelvaro
