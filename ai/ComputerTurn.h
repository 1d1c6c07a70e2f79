#pragma once

#include "game/Game.h"

namespace kelvaro {

// Plays one turn for computerSide: one flip or one move, chosen between the
// search's best move, the best flip and, in the endgame, a positional step.
// Returns false when nothing could be played (no face-down square left to
// fall back on); the game then ends with the human as winner.
bool ComputerTurn(Game& game);

enum class TurnChoice { Flip, BestMove, EndgameStep };

// The decision between moving and flipping, from the search's gain over the
// threat, the best flip's score and the pieces on the board. bestMoveLegal is
// false when the search found no move or only its flip placeholder.
TurnChoice DecideAction(bool bestMoveLegal, int gain, int flipScore, int piecesOnBoard);

}  // namespace kelvaro
