#include "game/Game.h"

#include <algorithm>
#include <cstdlib>

#include "game/Random.h"

namespace kelvaro {

void Game::SetFullMaterial() {
    for (int kind = 1; kind <= KindCount; ++kind) *RemainingCountOf(kind) = kKindCount[kind - 1];
}

void Game::Deal() {
    SetFullMaterial();
    SeedRandomFromClock();
    recentCount = 0;
    quietPlies = 0;

    // Every kind with room left is equally likely at every square, drawn in
    // board order; kinds whose quota is full are drawn again.
    std::array<int, KindCount + 1> dealt{};
    for (auto& row : board) {
        for (PieceCode& cell : row) {
            int kind = 0;
            do {
                kind = NextRandom() % 15;
            } while (kind == 0 || dealt[kind] >= kKindCount[kind - 1]);
            ++dealt[kind];
            cell = FaceDownCode(kind);
        }
    }

    sidesUndecided = true;
    faceDownCount = Squares;
    piecesOnBoard = Squares;
}

bool Game::IsFaceDown(int row, int col) const {
    return IsFaceDownCode(board[row][col]);
}

int Game::OccupiedBetween(int fromRow, int fromCol, int toRow, int toCol) const {
    int count = 0;
    if (fromRow == toRow) {
        const int lo = std::min(fromCol, toCol), hi = std::max(fromCol, toCol);
        for (int c = lo + 1; c < hi; ++c) count += IsOccupied(board[fromRow][c]) ? 1 : 0;
    } else {
        const int lo = std::min(fromRow, toRow), hi = std::max(fromRow, toRow);
        for (int r = lo + 1; r < hi; ++r) count += IsOccupied(board[r][fromCol]) ? 1 : 0;
    }
    return count;
}

int Game::LineRelation(int fromRow, int fromCol, int toRow, int toCol) const {
    if (fromRow == toRow) {
        if (std::abs(fromCol - toCol) == 1) return 2;
    } else if (fromCol == toCol) {
        if (std::abs(fromRow - toRow) == 1) return 2;
    } else {
        return 0;
    }
    return OccupiedBetween(fromRow, fromCol, toRow, toCol) == 1 ? 3 : 0;
}

bool Game::RepeatedTooOften(int fromRow, int fromCol, int toRow, int toCol) const {
    // A plain move may be played at most twice within the window.
    const RecentMove candidate{fromRow, fromCol, toRow, toCol, KindOf(board[fromRow][fromCol])};
    int repeats = 0;
    const int inWindow = std::clamp(recentCount, 0, RecentWindow);
    for (int i = 0; i < inWindow; ++i) repeats += recentMoves[i] == candidate ? 1 : 0;
    return repeats >= 2;
}

bool Game::IsLegalMove(int fromRow, int fromCol, int toRow, int toCol) const {
    if (!OnBoard(fromRow, fromCol) || !OnBoard(toRow, toCol)) return false;
    return !RepeatedTooOften(fromRow, fromCol, toRow, toCol) &&
           FollowsMoveRules(fromRow, fromCol, toRow, toCol);
}

bool Game::RefusedForRepetition(int fromRow, int fromCol, int toRow, int toCol) const {
    if (!OnBoard(fromRow, fromCol) || !OnBoard(toRow, toCol)) return false;
    return RepeatedTooOften(fromRow, fromCol, toRow, toCol) &&
           FollowsMoveRules(fromRow, fromCol, toRow, toCol);
}

bool Game::FollowsMoveRules(int fromRow, int fromCol, int toRow, int toCol) const {
    const PieceCode source = board[fromRow][fromCol];
    const int kind = KindOf(source);

    // Only the side to move may move; a square without a real kind (empty,
    // or a malformed cell) never holds a movable piece.
    if (kind < 1 || kind > KindCount || SideOfKind(kind) != sideToMove) return false;

    if (!IsFaceUpCode(source)) return false;
    const PieceCode target = board[toRow][toCol];
    const int victim = KindOf(target);

    switch (LineRelation(fromRow, fromCol, toRow, toCol)) {
        case 2:
            if (!IsOccupied(target)) return true;
            return IsFaceUpCode(target) && CaptureRule(kind, victim) == 1;
        case 3:
            return IsFaceUpCode(target) && IsCannonKind(kind) && CaptureRule(kind, victim) == 2;
        default:
            return false;
    }
}

int Game::CaptureRule(int attacker, int victim) {
    if (attacker < 1 || attacker > KindCount || victim < 1 || victim > KindCount) return 0;
    return kCaptureTable[attacker - 1][victim - 1];
}

void Game::TakeSidesOnFirstFlip(int row, int col, bool computerFlips) {
    if (!sidesUndecided) return;
    const int flipperSide = SideOfKind(KindOf(board[row][col]));
    sideToMove = flipperSide;
    computerSide = computerFlips ? flipperSide : -flipperSide;
    sidesUndecided = false;
}

void Game::PlayAction(const Action& action, bool computerActs) {
    switch (action.kind) {
        case ActionKind::Flip:
            TakeSidesOnFirstFlip(action.fromRow, action.fromCol, computerActs);
            MakeMove(ActionFlip, action.fromRow, action.fromCol, action.toRow, action.toCol, false);
            break;
        case ActionKind::Move:
            MakeMove(ActionMove, action.fromRow, action.fromCol, action.toRow, action.toCol, false);
            break;
        case ActionKind::None:
            return;
    }
    UpdateCannonWeight();
}

void Game::RecordRecentMove(const RecentMove& move) {
    if (recentCount >= 0 && recentCount < RecentWindow) {
        recentMoves[recentCount++] = move;
        return;
    }
    // Full: the oldest entry leaves the window.
    for (int i = 1; i < RecentWindow; ++i) recentMoves[i - 1] = recentMoves[i];
    recentMoves[RecentWindow - 1] = move;
    recentCount = RecentWindow;
}

// Unapproved input (never given by the game itself) is kept harmless: a move
// from a square without a piece and a flip of a square that is not face down
// change nothing but the turn, and a victim is only counted off when it is a
// real kind. For every approved action this is exactly the rule.
void Game::MakeMove(int action, int fromRow, int fromCol, int toRow, int toCol, bool inSearch) {
    if (action == ActionMove && IsOccupied(board[fromRow][fromCol])) {
        PieceCode& source = board[fromRow][fromCol];
        PieceCode& target = board[toRow][toCol];
        const int kind = KindOf(source);
        const int victim = KindOf(target);
        source &= ~PieceCode{0xff};
        target = (target & ~PieceCode{0xff}) | FaceUpCode(kind);
        if (victim != 0) {
            // The victim's own side loses it; for a legal capture that is the
            // side not to move, whose array the rule names.
            if (std::int32_t* left = RemainingCountOf(victim)) --*left;
            --piecesOnBoard;
            if (!inSearch) quietPlies = 0;
        } else if (!inSearch) {
            RecordRecentMove({fromRow, fromCol, toRow, toCol, kind});
            // Held at the limit: the game is drawn there and plays no further.
            quietPlies = std::min(quietPlies + 1, QuietPlyLimit);
        }
    } else if (action == ActionFlip && IsFaceDownCode(board[fromRow][fromCol])) {
        PieceCode& cell = board[fromRow][fromCol];
        cell = (cell & ~PieceCode{0xe0}) | PieceCode{0x10};
        --faceDownCount;
        if (!inSearch) quietPlies = 0;
    }
    sideToMove = OtherSide(sideToMove);
}

int Game::Evaluate() const {
    const KindCounts& plusLeft = remainingPlus;
    const KindCounts& minusLeft = remainingMinus;
    int plus = 0;
    int minus = 0;
    for (int i = 0; i < KindsPerSide; ++i) {
        plus += kKindValue[i] * plusLeft[i];
        minus += kKindValue[i] * minusLeft[i];
    }
    // A General loses half a point per enemy Soldier, rounded down overall.
    plus -= (plusLeft[0] * minusLeft[6]) / 2;
    minus -= (minusLeft[0] * plusLeft[6]) / 2;
    plus += plusLeft[5] * cannonWeight;
    minus += minusLeft[5] * cannonWeight;
    return computerSide == +1 ? plus - minus : minus - plus;
}

void Game::UpdateCannonWeight() {
    int faceUp = 0;
    int faceDown = 0;
    for (const auto& row : board) {
        for (PieceCode cell : row) {
            faceUp += IsFaceUpCode(cell) ? 1 : 0;
            faceDown += IsFaceDownCode(cell) ? 1 : 0;
        }
    }
    if (faceDown >= (3 * faceUp) / 2) {
        cannonWeight = 3;
    } else if (faceDown <= faceUp / 2) {
        cannonWeight = 1;
    } else {
        cannonWeight = 2;
    }
}

int Game::GameResult() const {
    if (sidesUndecided) return ResultOngoing;
    int minusPieces = 0;
    int plusPieces = 0;
    for (const auto& row : board) {
        for (PieceCode cell : row) {
            const int kind = KindOf(cell);
            if (kind >= 1 && kind <= 7) ++minusPieces;
            if (kind >= 8 && kind <= 14) ++plusPieces;
        }
    }
    if (minusPieces == 0 && computerSide == -1) return ResultHumanWon;
    if (plusPieces == 0 && computerSide == +1) return ResultHumanWon;
    if (minusPieces == 0 && computerSide == +1) return ResultHumanLost;
    if (plusPieces == 0 && computerSide == -1) return ResultHumanLost;
    return ResultOngoing;
}

void Game::RecountPieces() {
    faceDownCount = 0;
    piecesOnBoard = 0;
    remainingPlus.fill(0);
    remainingMinus.fill(0);
    for (const auto& row : board) {
        for (PieceCode cell : row) {
            if (!IsOccupied(cell)) continue;
            const int kind = KindOf(cell);
            ++piecesOnBoard;
            faceDownCount += IsFaceDownCode(cell) ? 1 : 0;
            if (std::int32_t* count = RemainingCountOf(kind)) ++*count;
        }
    }
}

}  // namespace kelvaro
