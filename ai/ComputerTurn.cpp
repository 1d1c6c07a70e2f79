/*
 * Decides and plays one computer turn. The human's three-ply threat and the computer's four-ply
 * best move give a gain, and ChooseFlip rates every face-down square. DecideAction turns the gain,
 * the best flip's score and the piece count into a choice. CarryOutChoice then turns that choice
 * into an action, falling back to the chosen flip when the endgame step is not playable. The same
 * memory travels into the endgame rating, and sideToMove is left as computerSide.
 */
#include "ai/ComputerTurn.h"

#include <algorithm>

#include "ai/EndgameStep.h"
#include "ai/Search.h"

namespace kelvaro {
namespace {

constexpr int kThreatPlies = 3;
constexpr int kMovePlies = 4;
// At or below this many pieces on the board, a poor flip may lead to the endgame step instead of a
// move.
constexpr int kEndgamePieces = 10;

bool IsLegalMove(const Game& game, const Action& move) {
    return move.kind == ActionKind::Move &&
           game.IsLegalMove(move.fromRow, move.fromCol, move.toRow, move.toCol);
}

}  // namespace

TurnChoice DecideAction(bool bestMoveLegal, int gain, int flipScore, int piecesOnBoard) {
    if (!bestMoveLegal) return TurnChoice::Flip;
    // Example: gain 1 and flipScore 15 give 20 > 15, so the computer moves. Gain 0 moves whenever
    // flipScore is negative.
    if (20 * gain > flipScore) return TurnChoice::BestMove;
    if (flipScore < -15 && piecesOnBoard > kEndgamePieces) return TurnChoice::BestMove;
    if (gain > 0) return TurnChoice::BestMove;
    // A score above NotFaceDownScore means ChooseFlip found at least one face-down square.
    if (flipScore < -10 && piecesOnBoard <= kEndgamePieces && flipScore > NotFaceDownScore) {
        return TurnChoice::EndgameStep;
    }
    return TurnChoice::Flip;
}

void CarryOutChoice(Game& game, ComputerMemory& memory, TurnChoice choice, const Action& bestMove,
                    TurnDecision& decision) {
    switch (choice) {
        case TurnChoice::BestMove:
            decision.action = bestMove;
            return;
        case TurnChoice::EndgameStep:
            decision.endgameStep = ChooseEndgameStep(game, memory);
            if (IsLegalMove(game, decision.endgameStep)) {
                decision.action = decision.endgameStep;
                return;
            }
            // An endgame step that is missing or illegal falls through to the flip below.
            break;
        case TurnChoice::Flip:
            break;
    }
    // Also when the endgame step was not playable: the flip ChooseFlip chose.
    const int row = decision.flip.row, col = decision.flip.col;
    const bool flippable = OnBoard(row, col) && game.IsFaceDown(row, col);
    // Action{} is the None action, which ComputerTurn still passes to PlayAction.
    decision.action = flippable ? Action::Flip(row, col) : Action{};
}

TurnDecision DecideComputerTurn(Game& game, ComputerMemory& memory) {
    // The threat: the human's best in three plies, the human moving first.
    game.sideToMove = OtherSide(game.sideToMove);
    // The search runs with the human to move. The next line sets computerSide rather than flipping
    // the side back.
    int threat = Search(game, -SearchUnbounded, 0, kThreatPlies).value;
    game.sideToMove = game.computerSide;
    // The threat never exceeds standing still: a search value of 120 against an evaluation of 90
    // counts as 90, raising the gain.
    threat = std::min(threat, game.Evaluate());

    // The computer's best move in four plies.
    const SearchResult best = Search(game, SearchUnbounded, 0, kMovePlies);
    const int gain = best.value - threat;

    TurnDecision decision;
    // ChooseFlip must come before DecideAction, since its score feeds the choice and its square is
    // the fallback.
    decision.flip = ChooseFlip(game);
    const bool bestMoveLegal = IsLegalMove(game, best.bestMove);
    const TurnChoice choice =
        DecideAction(bestMoveLegal, gain, decision.flip.score, game.piecesOnBoard);
    CarryOutChoice(game, memory, choice, best.bestMove, decision);
    return decision;
}

Action ChooseComputerAction(Game& game, ComputerMemory& memory) {
    return DecideComputerTurn(game, memory).action;
}

Action ComputerTurn(Game& game, ComputerMemory& memory) {
    const Action action = ChooseComputerAction(game, memory);
    // The computer's first flip of a game gives it the side of that piece.
    game.PlayAction(action, true);
    return action;
}

}  // namespace kelvaro
