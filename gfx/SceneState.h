#pragma once

// What a frame shows besides the pictures themselves: the state of the
// screen and its controls, which the input handling keeps, and the position
// as the screen shows it, which the frame update writes. The application
// owns both; the scene reads them and decides nothing.

#include <array>
#include <cstdint>
#include <optional>

#include "game/PieceCode.h"
#include "gfx/ScreenLayout.h"

namespace kelvaro {

enum class CursorShape : std::uint8_t {
    Arrow,     // over nothing that reacts to a click
    Pointing,  // over a control or a board square
};

enum class GameMode : std::uint8_t { AgainstComputer, TwoPlayers };
enum class FirstPlayer : std::uint8_t { Human, Computer };

// The banner over the board once a game is over, in the order of the
// banner pictures after None: "Game over", "You win!", "Draw".
enum class ShownResult : std::uint8_t { None, HumanLost, HumanWon, Draw };

struct BoardSquare {
    int row = 0;
    int col = 0;
    friend constexpr bool operator==(const BoardSquare&, const BoardSquare&) = default;
};

// The choices of a new game: the running game's, or the copy the new-game
// dialog edits until Start.
struct GameOptions {
    GameMode mode = GameMode::AgainstComputer;
    FirstPlayer firstPlayer = FirstPlayer::Human;
    friend constexpr bool operator==(const GameOptions&, const GameOptions&) = default;
};

struct UiState {
    ScreenPoint cursor{ScreenWidth / 2, ScreenHeight / 2};
    CursorShape cursorShape = CursorShape::Arrow;
    std::optional<BoardSquare> hoverSquare;
    std::optional<int> hoverControl;  // a control row (see ScreenLayout.h)
    std::optional<BoardSquare> selected;
    // The control the left button went down on, while it is held.
    std::optional<int> pressedControl;
    bool dialogOpen = false;
    // The running game's options, and the copy the dialog shows and edits:
    // it takes effect only when Start is pressed.
    GameMode mode = GameMode::AgainstComputer;
    FirstPlayer firstPlayer = FirstPlayer::Human;
    GameOptions dialogChoice;
    // Picture choices: indexes into the asset table's groups.
    int difficulty = 1;  // 0..DifficultyCount - 1
    int pieceSet = 0;
    int boardPicture = 0;
    int background = 0;
    ShownResult result = ShownResult::None;
};

// BoardView cell values besides the face-up kinds 1..KindCount.
inline constexpr std::uint8_t BoardViewFaceDown = 0;
inline constexpr std::uint8_t BoardViewEmpty = 255;

// Which side the marker in the side panel shows, and as what: against the
// computer the side the player plays, between two players the side to move.
enum class SideRole : std::uint8_t { YouPlay, ToMove };
struct SideMarker {
    int side = -1;  // -1 or +1
    SideRole role = SideRole::YouPlay;
    friend constexpr bool operator==(const SideMarker&, const SideMarker&) = default;
};

// The squares the last action touched: where a piece left and where it went,
// or the flipped square as both.
struct LastAction {
    BoardSquare from;
    BoardSquare to;
    bool IsFlip() const { return from == to; }
    friend constexpr bool operator==(const LastAction&, const LastAction&) = default;
};

struct BoardView {
    // Per square, row by row: BoardViewFaceDown, a face-up kind or BoardViewEmpty.
    std::array<std::uint8_t, Squares> cells{};
    // Entry kind - 1: pieces of that kind off the board.
    std::array<std::int8_t, KindCount> captured{};
    // None until the first flip has chosen the sides.
    std::optional<SideMarker> sideMarker;
    // None at the deal.
    std::optional<LastAction> lastAction;
};

}  // namespace kelvaro
