#include "ai/ComputerTurn.h"

#include <algorithm>

#include "ai/EndgameStep.h"
#include "ai/FlipChoice.h"
#include "ai/Search.h"

namespace kelvaro {
namespace {

constexpr int kThreatPlies = 3;
constexpr int kMovePlies = 4;
constexpr int kEndgamePieces = 10;
// Put in the move fields before the second search: a row no recorded move
// has, so it shows that the search recorded nothing.
constexpr int kNoRecordedMove = -1;

BoardMove MoveFields(const Game& game) {
    return {game.moveFromRow, game.moveFromCol, game.moveToRow, game.moveToCol};
}

bool IsLegal(const Game& game, const BoardMove& move) {
    return game.IsLegalMove(move.fromRow, move.fromCol, move.toRow, move.toCol);
}

bool PlayMove(Game& game, const BoardMove& move) {
    game.MakeMove(ActionMove, move.fromRow, move.fromCol, move.toRow, move.toCol, false);
    game.UpdateCannonWeight();
    return true;
}

bool PlayFlip(Game& game, int row, int col) {
    if (!OnBoard(row, col) || !game.IsFaceDown(row, col)) return false;
    // The computer's first flip of a game gives it the side of that piece.
    game.TakeSidesOnFirstFlip(row, col, true);
    game.MakeMove(ActionFlip, row, col, row, col, false);
    game.UpdateCannonWeight();
    return true;
}

}  // namespace

TurnChoice DecideAction(bool bestMoveLegal, int gain, int flipScore, int piecesOnBoard) {
    if (!bestMoveLegal) return TurnChoice::Flip;
    if (20 * gain > flipScore) return TurnChoice::BestMove;
    if (flipScore < -15 && piecesOnBoard > kEndgamePieces) return TurnChoice::BestMove;
    if (gain > 0) return TurnChoice::BestMove;
    if (flipScore < -10 && piecesOnBoard <= kEndgamePieces && flipScore > NotFaceDownScore) {
        return TurnChoice::EndgameStep;
    }
    return TurnChoice::Flip;
}

bool PlayTurnChoice(Game& game, TurnChoice choice, const BoardMove& bestMove, int flipRow,
                    int flipCol) {
    switch (choice) {
        case TurnChoice::BestMove:
            return PlayMove(game, bestMove);
        case TurnChoice::EndgameStep:
            ChooseEndgameStep(game);
            if (IsLegal(game, MoveFields(game))) return PlayMove(game, MoveFields(game));
            break;
        case TurnChoice::Flip:
            break;
    }
    // Also when the endgame step was not playable: the flip ChooseFlip chose.
    return PlayFlip(game, flipRow, flipCol);
}

bool ComputerTurn(Game& game) {
    // The threat: the human's best in three plies, the human moving first.
    game.sideToMove = OtherSide(game.sideToMove);
    int threat = Search(game, -SearchUnbounded, 0, kThreatPlies);
    game.sideToMove = game.computerSide;
    threat = std::min(threat, game.Evaluate());

    // The computer's best move in four plies. The threat search may have left
    // its own first move in the fields; it must not count as ours.
    game.moveFromRow = kNoRecordedMove;
    const int value = Search(game, SearchUnbounded, 0, kMovePlies);
    const bool recorded = game.moveFromRow != kNoRecordedMove;
    const BoardMove bestMove = MoveFields(game);
    const int gain = value - threat;

    const int flipScore = ChooseFlip(game);
    const int flipRow = game.moveFromRow, flipCol = game.moveFromCol;

    const bool bestMoveLegal = recorded && IsLegal(game, bestMove);
    const TurnChoice choice = DecideAction(bestMoveLegal, gain, flipScore, game.piecesOnBoard);
    return PlayTurnChoice(game, choice, bestMove, flipRow, flipCol);
}

}  // namespace kelvaro
