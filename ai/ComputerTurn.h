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
//
// While a square is face down the gain is never negative (the computer's
// search may answer with the flip placeholder, behind which lies the very
// tree of the threat search), so in play the rules for a poor flip (more than
// 10 pieces: move; at most 10: the endgame step) are never reached: a gain
// of 0 already moves when the best flip scores below 0.
TurnChoice DecideAction(bool bestMoveLegal, int gain, int flipScore, int piecesOnBoard);

struct BoardMove {
    int fromRow = 0, fromCol = 0, toRow = 0, toCol = 0;
};

// Carries out a decision: the best move, or the endgame step if it is legal,
// else the flip of (flipRow, flipCol) if that square is face down. Returns
// whether something was played.
bool PlayTurnChoice(Game& game, TurnChoice choice, const BoardMove& bestMove, int flipRow,
                    int flipCol);

}  // namespace kelvaro
