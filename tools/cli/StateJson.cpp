/*
 * Converts between the JSON form of a state and an EngineState. ReadState checks the keys, reads
 * the board, derives the counters from it, then reads the number, flag and array fields in a fixed
 * order, so any key given explicitly replaces the derived default. WriteState walks the same
 * position fields back out in kStateKeys order. LoadStateFromInput and ReadStateCommandInput wrap
 * reading for the commands, and TurnNotes::Of turns a search decision into the move fields and
 * flip scores a state carries.
 */
#include "tools/cli/StateJson.h"

#include <array>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

#include "game/GameEnd.h"
#include "game/Random.h"
#include "tools/cli/Options.h"

namespace kelvaro::cli {
namespace {

// Every key a state may hold, in the order a written state carries them
// ("clock" is never written; "result" is what `state` adds, read only to be
// checked, since it follows from the rest).
constexpr std::array<std::string_view, 19> kStateKeys = {
    "board",           "sideToMove",    "computerSide",   "sidesUndecided", "faceDownCount",
    "piecesOnBoard",   "cannonWeight",  "moveFromRow",    "moveFromCol",    "moveToRow",
    "moveToCol",       "remainingPlus", "remainingMinus", "recentMoves",    "quietPlies",
    "distanceDivisor", "flipScore",     "clock",          "result"};

// The target the move fields show for a chosen flip: never a square.
constexpr std::int32_t kFlipTargetMarker = 100;

constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// The low four bits name the kind, and the code must be exactly 16 or 32 above that kind. For
// example, 21 (16 + 5) passes, while 53 has kind 5 but is neither 21 nor 37 and fails; 0 also
// passes.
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
            // Each cell is first read as any 32-bit integer, so a non-integer or out-of-range
            // value fails here with ReadInt's message, before the piece-code check runs.
            if (!ReadInt(value[row][col], path, kInt32Min, kInt32Max, code, error)) return false;
            if (!IsPieceCode(code)) {
                error = path + ": " + std::to_string(code) +
                        " is not a piece code (0, 16 + kind or 32 + kind, kind 1 to 14)";
                return false;
            }
            // The board is written into game as it is read, so after a failure game holds a partly
            // filled board.
            game.board[row][col] = static_cast<PieceCode>(code);
            ++onBoard[KindOf(game.board[row][col])];
        }
    }
    for (int kind = 1; kind <= KindCount; ++kind) {
        // kKindCount is indexed from 0 while kinds start at 1, hence kind - 1. The count is taken
        // over the whole board.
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
    // Clears every slot first, so slots beyond the given moves are value-initialized rather than
    // left over from before.
    game.recentMoves = {};
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string path = ElementPath("recentMoves", i);
        std::array<std::int32_t, 5> fields{};
        if (!CheckArray(value[i], path, fields.size(), error)) return false;
        // Each entry is [fromRow, fromCol, toRow, toCol, kind], with the squares on the board and
        // the kind from 1 to KindCount.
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
    // recentCount follows the array length, so the recentMoves key alone sets the window's count.
    game.recentCount = static_cast<std::int32_t>(value.size());
    return true;
}

bool ReadFlipScore(const Json& value, SquareScores& flipScore, std::string& error) {
    if (!CheckArray(value, "flipScore", Rows, error)) return false;
    for (int row = 0; row < Rows; ++row) {
        if (!ReadInt32Array(value[row], ElementPath("flipScore", row), kInt32Min, kInt32Max,
                            flipScore[row], error)) {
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

// The move fields take any 32-bit value because a chosen flip stores kFlipTargetMarker in them
// instead of a square.
constexpr NumberRange kNumberRanges[] = {
    {"faceDownCount", 0, Squares},
    {"piecesOnBoard", 0, Squares},
    {"cannonWeight", 1, 3},
    {"quietPlies", 0, QuietPlyLimit},
    {"moveFromRow", kInt32Min, kInt32Max},
    {"moveFromCol", kInt32Min, kInt32Max},
    {"moveToRow", kInt32Min, kInt32Max},
    {"moveToCol", kInt32Min, kInt32Max},
};

bool ReadNumber(const Json& value, std::string_view key, std::int32_t& out, std::string& error) {
    // Sides are handled before the table. Any other int32 key must appear in kNumberRanges, or
    // reading fails with "no range known".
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
    // int32 fields belong to Numbers and bool fields to Flags; everything else, such as the board,
    // the counts and the recent moves, belongs to Arrays.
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
    // The visitor cannot stop the walk, so ok is kept and every field after the first failure
    // returns at once, leaving error with the first fault.
    bool ok = true;
    ForEachPositionField([&](std::string_view key, auto member) {
        using Field = std::remove_reference_t<decltype(position.*member)>;
        const Json* value = Find(state, key);
        // Absent keys keep their current values, which is how the defaults derived from the board
        // survive. recentCount is not among kStateKeys; ReadRecentMoves sets it instead.
        if (!ok || value == nullptr || GroupOf<Field>() != group) return;
        if constexpr (std::is_same_v<Field, std::array<RecentMove, RecentWindow>>) {
            ok = ReadRecentMoves(*value, position, error);
        } else if constexpr (!std::is_same_v<Field, Board>) {
            ok = ReadField(*value, key, position.*member, error);
        }
    });
    return ok;
}

// What a state leaves out of the position: the counters and the Cannon
// weight follow the board.
void SetDefaultsFromBoard(Game& game) {
    // Runs after the board and before every other key, so any counter or cannonWeight key in the
    // state replaces what is computed here.
    game.RecountPieces();
    game.UpdateCannonWeight();
}

// The move fields of the notes, by key.
std::array<std::pair<std::string_view, std::int32_t*>, 4> MoveFields(TurnNotes& notes) {
    // These are pointers into notes, so the returned array is usable only while notes lives.
    return {{{"moveFromRow", &notes.moveFromRow},
             {"moveFromCol", &notes.moveFromCol},
             {"moveToRow", &notes.moveToRow},
             {"moveToCol", &notes.moveToCol}}};
}

bool ReadNoteNumbers(const Json& state, TurnNotes& notes, std::string& error) {
    for (const auto& [key, field] : MoveFields(notes)) {
        const Json* value = Find(state, key);
        if (value && !ReadNumber(*value, key, *field, error)) return false;
    }
    return true;
}

// The arrays beside the position: the memory's divisors and the notes' flip
// scores.
bool ReadOtherArrays(const Json& state, EngineState& engine, std::string& error) {
    const char* key = "distanceDivisor";
    if (const Json* v = Find(state, key);
        v && !ReadInt32Array(*v, key, 1, kInt32Max, engine.memory.distanceDivisor, error)) {
        return false;
    }
    if (const Json* v = Find(state, "flipScore");
        v && !ReadFlipScore(*v, engine.notes.flipScore, error)) {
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

TurnNotes TurnNotes::Of(const TurnDecision& decision) {
    TurnNotes notes;
    const Action& step = decision.endgameStep;
    // With no endgame step the decision was a flip: the flip's square goes into the source fields,
    // and both target fields get kFlipTargetMarker.
    if (step.IsNone()) {
        notes.moveFromRow = decision.flip.row;
        notes.moveFromCol = decision.flip.col;
        notes.moveToRow = notes.moveToCol = kFlipTargetMarker;
    } else {
        notes.moveFromRow = step.fromRow;
        notes.moveFromCol = step.fromCol;
        notes.moveToRow = step.toRow;
        notes.moveToCol = step.toCol;
    }
    notes.flipScore = decision.flip.scores;
    return notes;
}

bool ReadState(const Json& state, EngineState& engine, std::string& error) {
    Game& game = engine.game;
    if (!CheckKnownKeys(state, kStateKeys, error)) return false;
    // board, sideToMove and computerSide have no default, so each must be present.
    for (const char* key : {"board", "sideToMove", "computerSide"}) {
        if (!state.contains(key)) {
            error = std::string(key) + ": missing (required)";
            return false;
        }
    }
    if (!ReadBoard(state["board"], game, error)) return false;
    SetDefaultsFromBoard(game);
    // Reads the position's numbers, then the notes' move fields, then the flags, the position
    // arrays and the other arrays; the first failure stops the chain.
    if (!ReadPositionGroup(state, ReadGroup::Numbers, game, error) ||
        !ReadNoteNumbers(state, engine.notes, error) ||
        !ReadPositionGroup(state, ReadGroup::Flags, game, error) ||
        !ReadPositionGroup(state, ReadGroup::Arrays, game, error) ||
        !ReadOtherArrays(state, engine, error)) {
        return false;
    }
    std::int64_t clockReading = 0, result = 0;
    if (const Json* v = Find(state, "clock");
        v && !ReadInt(*v, "clock", 0, 0xffffffffLL, clockReading, error)) {
        return false;
    }
    // result is only range-checked between ResultOngoing and ResultDraw and is then discarded.
    if (const Json* v = Find(state, "result");
        v && !ReadInt(*v, "result", ResultOngoing, ResultDraw, result, error)) {
        return false;
    }
    engine.clock = static_cast<std::uint32_t>(clockReading);
    return true;
}

Json WriteState(const EngineState& engine) {
    const Game& game = engine.game;
    Json fields;
    ForEachPositionField([&](const char* key, auto member) {
        // recentMoves is written as its used prefix and recentCount is left out, because reading
        // restores the count from the length of that array.
        if constexpr (std::is_same_v<decltype(member), decltype(&Position::recentMoves)>) {
            fields[key] = RecentMovesJson(game);
        } else if (std::string_view(key) != "recentCount") {
            fields[key] = game.*member;
        }
    });
    // A copy, because MoveFields needs a non-const TurnNotes.
    TurnNotes notes = engine.notes;
    for (const auto& [key, field] : MoveFields(notes)) fields[std::string(key)] = *field;
    fields["distanceDivisor"] = engine.memory.distanceDivisor;
    fields["flipScore"] = notes.flipScore;

    Json state;
    // Keys of fields not in kStateKeys are dropped, and the rest are copied in kStateKeys order.
    for (std::string_view key : kStateKeys) {
        if (const Json* value = Find(fields, key)) state[std::string(key)] = *value;
    }
    return state;
}

bool LoadStateFromInput(std::istream& in, EngineState& engine, std::string& error) {
    Json state;
    if (!ReadJsonObject(in, state, error) || !ReadState(state, engine, error)) return false;
    // Only a fully read state sets the clock override, so a failed read leaves the override as it
    // was.
    SetClockOverride(engine.clock);
    return true;
}

// Options are parsed only to reject arguments outside known. Any failure of parsing or reading is
// reported through Fail, and the caller gets nullopt.
std::optional<EngineState> ReadStateCommandInput(const CommandContext& context,
                                                 std::span<const std::string_view> known) {
    Options options;
    std::string error;
    EngineState engine;
    if (!options.Parse(context.args, known, error) ||
        !LoadStateFromInput(context.in, engine, error)) {
        Fail(context, error);
        return std::nullopt;
    }
    return engine;
}

}  // namespace kelvaro::cli
