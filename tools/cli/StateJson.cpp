#include "tools/cli/StateJson.h"

#include <array>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

#include "game/Random.h"
#include "tools/cli/Options.h"

namespace kelvaro::cli {
namespace {

// Every key a state may hold, in the order a written state carries them
// ("clock" is never written).
constexpr std::array<std::string_view, 17> kStateKeys = {
    "board",         "sideToMove",    "computerSide",   "sidesUndecided", "faceDownCount",
    "piecesOnBoard", "cannonWeight",  "moveFromRow",    "moveFromCol",    "moveToRow",
    "moveToCol",     "remainingPlus", "remainingMinus", "recentMoves",    "distanceDivisor",
    "flipScore",     "clock"};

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

// Both sides have the same number of pieces of each rank.
bool ReadRemaining(const Json& value, std::string_view path, KindCounts& out, std::string& error) {
    if (!CheckArray(value, path, KindsPerSide, error)) return false;
    for (int i = 0; i < KindsPerSide; ++i) {
        const int most = kKindCount[i];
        if (!ReadInt32(value[i], ElementPath(path, i), 0, most, out[i], error)) return false;
    }
    return true;
}

bool ReadRecentMoves(const Json& value, Position& game, std::string& error) {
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

// The range of every whole-number key; sideToMove and computerSide are
// sides, read with ReadSide.
struct NumberRange {
    std::string_view key;
    std::int32_t min;
    std::int32_t max;
};

constexpr NumberRange kNumberRanges[] = {
    {"faceDownCount", 0, Squares},
    {"piecesOnBoard", 0, Squares},
    {"cannonWeight", 1, 3},
    {"moveFromRow", kInt32Min, kInt32Max},
    {"moveFromCol", kInt32Min, kInt32Max},
    {"moveToRow", kInt32Min, kInt32Max},
    {"moveToCol", kInt32Min, kInt32Max},
};

bool ReadNumber(const Json& value, std::string_view key, std::int32_t& out, std::string& error) {
    if (key == "sideToMove" || key == "computerSide") return ReadSide(value, key, out, error);
    for (const NumberRange& range : kNumberRanges) {
        if (range.key == key) return ReadInt32(value, key, range.min, range.max, out, error);
    }
    error = std::string(key) + ": no range known";
    return false;
}

const Json* Find(const Json& state, std::string_view key) {
    const auto it = state.find(key);
    return it == state.end() ? nullptr : &*it;
}

// A state is checked in this order, so that the first fault named stays the
// same: the board (the defaults come from it), then the whole numbers, then
// the flags, then the arrays, each group in the order of kStateKeys.
enum class ReadGroup { Numbers, Flags, Arrays };

template <typename Field>
constexpr ReadGroup GroupOf() {
    if constexpr (std::is_same_v<Field, std::int32_t>) return ReadGroup::Numbers;
    if constexpr (std::is_same_v<Field, bool>) return ReadGroup::Flags;
    return ReadGroup::Arrays;
}

bool ReadField(const Json& value, std::string_view key, std::int32_t& out, std::string& error) {
    return ReadNumber(value, key, out, error);
}
bool ReadField(const Json& value, std::string_view key, bool& out, std::string& error) {
    return ReadBool(value, key, out, error);
}
bool ReadField(const Json& value, std::string_view key, KindCounts& out, std::string& error) {
    return ReadRemaining(value, key, out, error);
}

// Reads the keys of the position's fields that belong to one group. The
// board is read before, and the repetition window's count comes with its
// moves.
bool ReadPositionGroup(const Json& state, ReadGroup group, Position& position, std::string& error) {
    bool ok = true;
    ForEachPositionField([&](std::string_view key, auto member) {
        using Field = std::remove_reference_t<decltype(position.*member)>;
        const Json* value = Find(state, key);
        if (!ok || value == nullptr || GroupOf<Field>() != group) return;
        if constexpr (std::is_same_v<Field, std::array<RecentMove, RecentWindow>>) {
            ok = ReadRecentMoves(*value, position, error);
        } else if constexpr (!std::is_same_v<Field, Board>) {
            ok = ReadField(*value, key, position.*member, error);
        }
    });
    return ok;
}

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

// The scratch fields of the computer that a state carries besides the
// position.
bool ReadScratchNumbers(const Json& state, Game& game, std::string& error) {
    const std::pair<std::string_view, std::int32_t*> fields[] = {{"moveFromRow", &game.moveFromRow},
                                                                 {"moveFromCol", &game.moveFromCol},
                                                                 {"moveToRow", &game.moveToRow},
                                                                 {"moveToCol", &game.moveToCol}};
    for (const auto& [key, field] : fields) {
        const Json* value = Find(state, key);
        if (value && !ReadNumber(*value, key, *field, error)) return false;
    }
    return true;
}

bool ReadScratchArrays(const Json& state, Game& game, std::string& error) {
    const char* key = "distanceDivisor";
    if (const Json* v = Find(state, key);
        v && !ReadInt32Array(*v, key, 1, kInt32Max, game.distanceDivisor, error)) {
        return false;
    }
    if (const Json* v = Find(state, "flipScore"); v && !ReadFlipScore(*v, game, error)) {
        return false;
    }
    return true;
}

Json RecentMovesJson(const Position& position) {
    Json recent = Json::array();
    for (int i = 0; i < position.recentCount; ++i) {
        const RecentMove& m = position.recentMoves[i];
        recent.push_back({m.fromRow, m.fromCol, m.toRow, m.toCol, m.kind});
    }
    return recent;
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
    game.SetFullMaterial();
    if (!ReadBoard(state["board"], game, error)) return false;
    SetDefaultsFromBoard(game);
    if (!ReadPositionGroup(state, ReadGroup::Numbers, game, error) ||
        !ReadScratchNumbers(state, game, error) ||
        !ReadPositionGroup(state, ReadGroup::Flags, game, error) ||
        !ReadPositionGroup(state, ReadGroup::Arrays, game, error) ||
        !ReadScratchArrays(state, game, error)) {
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
    Json fields;
    ForEachPositionField([&](const char* key, auto member) {
        if constexpr (std::is_same_v<decltype(member), decltype(&Position::recentMoves)>) {
            fields[key] = RecentMovesJson(game);
        } else if (std::string_view(key) != "recentCount") {
            fields[key] = game.*member;
        }
    });
    fields["moveFromRow"] = game.moveFromRow;
    fields["moveFromCol"] = game.moveFromCol;
    fields["moveToRow"] = game.moveToRow;
    fields["moveToCol"] = game.moveToCol;
    fields["distanceDivisor"] = game.distanceDivisor;
    fields["flipScore"] = game.flipScore;

    Json state;
    for (std::string_view key : kStateKeys) {
        if (const Json* value = Find(fields, key)) state[std::string(key)] = *value;
    }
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
