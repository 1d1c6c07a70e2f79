#include "tools/cli/StateJson.h"

#include <array>
#include <limits>
#include <string_view>

#include "game/Random.h"
#include "tools/cli/Options.h"

namespace kelvaro::cli {
namespace {

constexpr std::array<std::string_view, 17> kStateKeys = {
    "board",           "sideToMove",    "computerSide",   "sidesUndecided", "faceDownCount",
    "piecesOnBoard",   "remainingPlus", "remainingMinus", "cannonWeight",   "recentMoves",
    "distanceDivisor", "clock",         "moveFromRow",    "moveFromCol",    "moveToRow",
    "moveToCol",       "flipScore"};

constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

bool IsPieceCode(std::int64_t code) {
    const std::int64_t kind = code & 15;
    return code == 0 ||
           (kind >= 1 && kind <= KindCount && (code == 16 + kind || code == 32 + kind));
}

// The board, checked cell by cell and then kind by kind against the counts
// of a full set.
bool ReadBoard(const Json& value, Game& game, std::string& error) {
    if (!CheckArray(value, "board", Rows, error)) return false;
    std::array<int, KindCount + 1> onBoard{};
    for (int row = 0; row < Rows; ++row) {
        const std::string rowPath = ElementPath("board", row);
        if (!CheckArray(value[row], rowPath, Cols, error)) return false;
        for (int col = 0; col < Cols; ++col) {
            const std::string path = ElementPath(rowPath, col);
            std::int64_t code = 0;
            if (!ReadInt(value[row][col], path, kInt32Min, kInt32Max, code, error)) return false;
            if (!IsPieceCode(code)) {
                error = path + ": " + std::to_string(code) +
                        " is not a piece code (0, 16 + kind or 32 + kind, kind 1 to 14)";
                return false;
            }
            game.board[row][col] = static_cast<PieceCode>(code);
            ++onBoard[KindOf(game.board[row][col])];
        }
    }
    for (int kind = 1; kind <= KindCount; ++kind) {
        if (onBoard[kind] > kKindCount[kind - 1]) {
            error = "board: " + std::to_string(onBoard[kind]) + " pieces of kind " +
                    std::to_string(kind) + ", a side has only " +
                    std::to_string(kKindCount[kind - 1]);
            return false;
        }
    }
    return true;
}

bool ReadRemaining(const Json& value, std::string_view path, int firstKind, KindCounts& out,
                   std::string& error) {
    if (!CheckArray(value, path, KindsPerSide, error)) return false;
    for (int i = 0; i < KindsPerSide; ++i) {
        const int most = kKindCount[firstKind - 1 + i];
        if (!ReadInt32(value[i], ElementPath(path, i), 0, most, out[i], error)) return false;
    }
    return true;
}

bool ReadRecentMoves(const Json& value, Game& game, std::string& error) {
    if (!value.is_array() || value.size() > RecentWindow) {
        error = "recentMoves: expected an array of at most 8 moves";
        return false;
    }
    game.recentMoves = {};
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string path = ElementPath("recentMoves", i);
        std::array<std::int32_t, 5> fields{};
        if (!CheckArray(value[i], path, fields.size(), error)) return false;
        const std::array<std::int32_t, 5> most = {Rows - 1, Cols - 1, Rows - 1, Cols - 1,
                                                  KindCount};
        const std::array<std::int32_t, 5> least = {0, 0, 0, 0, 1};
        for (std::size_t f = 0; f < fields.size(); ++f) {
            if (!ReadInt32(value[i][f], ElementPath(path, f), least[f], most[f], fields[f],
                           error)) {
                return false;
            }
        }
        game.recentMoves[i] = {fields[0], fields[1], fields[2], fields[3], fields[4]};
    }
    game.recentCount = static_cast<std::int32_t>(value.size());
    return true;
}

bool ReadFlipScore(const Json& value, Game& game, std::string& error) {
    if (!CheckArray(value, "flipScore", Rows, error)) return false;
    for (int row = 0; row < Rows; ++row) {
        if (!ReadInt32Array(value[row], ElementPath("flipScore", row), kInt32Min, kInt32Max,
                            game.flipScore[row], error)) {
            return false;
        }
    }
    return true;
}

// The plain integer fields a state may set, with their ranges.
struct IntField {
    const char* key;
    std::int32_t Game::*field;
    std::int32_t min;
    std::int32_t max;
};

constexpr IntField kIntFields[] = {
    {"faceDownCount", &Game::faceDownCount, 0, Squares},
    {"piecesOnBoard", &Game::piecesOnBoard, 0, Squares},
    {"cannonWeight", &Game::cannonWeight, 1, 3},
    {"moveFromRow", &Game::moveFromRow, kInt32Min, kInt32Max},
    {"moveFromCol", &Game::moveFromCol, kInt32Min, kInt32Max},
    {"moveToRow", &Game::moveToRow, kInt32Min, kInt32Max},
    {"moveToCol", &Game::moveToCol, kInt32Min, kInt32Max},
};

// What a state leaves out: the counters and the Cannon weight follow the
// board, the scratch fields are 0.
void SetDefaultsFromBoard(Game& game) {
    game.RecountPieces();
    game.UpdateCannonWeight();
    game.sidesUndecided = false;
    game.recentCount = 0;
    game.recentMoves = {};
    game.moveFromRow = game.moveFromCol = game.moveToRow = game.moveToCol = 0;
    game.flipScore = {};
}

const Json* Find(const Json& state, const char* key) {
    const auto it = state.find(key);
    return it == state.end() ? nullptr : &*it;
}

}  // namespace

bool ReadState(const Json& state, Game& game, std::uint32_t& clock, std::string& error) {
    if (!CheckKnownKeys(state, kStateKeys, error)) return false;
    for (const char* key : {"board", "sideToMove", "computerSide"}) {
        if (!state.contains(key)) {
            error = std::string(key) + ": missing (required)";
            return false;
        }
    }
    game.FillRuleTables();
    if (!ReadBoard(state["board"], game, error)) return false;
    SetDefaultsFromBoard(game);
    if (!ReadSide(state["sideToMove"], "sideToMove", game.sideToMove, error) ||
        !ReadSide(state["computerSide"], "computerSide", game.computerSide, error)) {
        return false;
    }
    for (const IntField& f : kIntFields) {
        const Json* value = Find(state, f.key);
        if (value && !ReadInt32(*value, f.key, f.min, f.max, game.*f.field, error)) return false;
    }

    const char* key = "sidesUndecided";
    if (const Json* v = Find(state, key); v && !ReadBool(*v, key, game.sidesUndecided, error)) {
        return false;
    }
    key = "remainingPlus";
    if (const Json* v = Find(state, key);
        v && !ReadRemaining(*v, key, 8, game.remainingPlus, error)) {
        return false;
    }
    key = "remainingMinus";
    if (const Json* v = Find(state, key);
        v && !ReadRemaining(*v, key, 1, game.remainingMinus, error)) {
        return false;
    }
    if (const Json* v = Find(state, "recentMoves"); v && !ReadRecentMoves(*v, game, error)) {
        return false;
    }
    key = "distanceDivisor";
    if (const Json* v = Find(state, key);
        v && !ReadInt32Array(*v, key, 1, kInt32Max, game.distanceDivisor, error)) {
        return false;
    }
    if (const Json* v = Find(state, "flipScore"); v && !ReadFlipScore(*v, game, error)) {
        return false;
    }
    std::int64_t clockReading = 0;
    if (const Json* v = Find(state, "clock");
        v && !ReadInt(*v, "clock", 0, 0xffffffffLL, clockReading, error)) {
        return false;
    }
    clock = static_cast<std::uint32_t>(clockReading);
    return true;
}

Json WriteState(const Game& game) {
    Json recent = Json::array();
    for (int i = 0; i < game.recentCount; ++i) {
        const RecentMove& m = game.recentMoves[i];
        recent.push_back({m.fromRow, m.fromCol, m.toRow, m.toCol, m.kind});
    }
    Json state;
    state["board"] = game.board;
    state["sideToMove"] = game.sideToMove;
    state["computerSide"] = game.computerSide;
    state["sidesUndecided"] = game.sidesUndecided;
    for (const IntField& f : kIntFields) state[f.key] = game.*f.field;
    state["remainingPlus"] = game.remainingPlus;
    state["remainingMinus"] = game.remainingMinus;
    state["recentMoves"] = recent;
    state["distanceDivisor"] = game.distanceDivisor;
    state["flipScore"] = game.flipScore;
    return state;
}

bool LoadStateFromInput(std::istream& in, Game& game, std::string& error) {
    Json state;
    std::uint32_t clock = 0;
    if (!ReadJsonObject(in, state, error) || !ReadState(state, game, clock, error)) return false;
    SetClockOverride(clock);
    return true;
}

std::unique_ptr<Game> ReadStateCommandInput(const CommandContext& context) {
    Options noOptions;
    std::string error;
    auto game = std::make_unique<Game>();
    if (!noOptions.Parse(context.args, {}, error) ||
        !LoadStateFromInput(context.in, *game, error)) {
        Fail(context, error);
        return nullptr;
    }
    return game;
}

}  // namespace kelvaro::cli
