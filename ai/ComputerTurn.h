#pragma once

#include "ai/ComputerMemory.h"
#include "ai/FlipChoice.h"
#include "game/Action.h"
#include "game/Game.h"

namespace kelvaro {

enum class TurnChoice { Flip, BestMove, EndgameStep };

// The decision between moving and flipping, from the search's gain over the
// threat, the best flip's score and the pieces on the board. bestMoveLegal is
// false when the search found no move or only its flip placeholder.
//
// While a square is face down the gain is never negative (the computer's
// search may answer with the flip placeholder, behind which lies the very
// tree of the threat search), so in play the rules for a poor flip (more than
// 10 pieces: move; at most 10: the endgame step) are never reached: a gain
// of 0 already moves when the best flip scores below 0.
TurnChoice DecideAction(bool bestMoveLegal, int gain, int flipScore, int piecesOnBoard);

// What one decision of the computer found on the way to its action.
struct TurnDecision {
    Action action;       // what the computer plays; ActionKind::None: nothing
    FlipChoice flip;     // the best flip and the score of every square
    Action endgameStep;  // the endgame rating's step when the choice asked for
                         // one and it found a candidate, else ActionKind::None
};

// Decides one turn for computerSide without playing it: the human's best in
// three plies (the threat), the computer's best move in four, the best flip
// and, where the choice calls for it, the endgame step. The turn is the
// computer's: sideToMove is set to computerSide; nothing else of the game
// changes. The endgame rating leaves its lasting divisor in memory.
TurnDecision DecideComputerTurn(Game& game, ComputerMemory& memory);

// The action of DecideComputerTurn alone.
Action ChooseComputerAction(Game& game, ComputerMemory& memory);

// Chooses and plays one turn for computerSide: one flip or one move. Returns
// what it played; ActionKind::None when nothing could be played (no
// face-down square left to fall back on), and the game then ends with the
// human as winner.
Action ComputerTurn(Game& game, ComputerMemory& memory);

// Carries a choice out into decision.action: the best move; or the endgame
// step (chosen now, and kept in decision.endgameStep) if it is legal; else
// the flip of decision.flip's square if that square is face down; else
// nothing.
void CarryOutChoice(Game& game, ComputerMemory& memory, TurnChoice choice, const Action& bestMove,
                    TurnDecision& decision);

}  // namespace kelvaro
