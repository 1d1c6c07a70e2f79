#include "ai/strong/Evaluation.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "ai/strong/Moves.h"

namespace kelvaro::strong {
namespace {

constexpr int kBodyWorth = 8;   // a piece that can capture nothing left
constexpr int kHuntHidden = 4;  // both sides hunt once this few pieces are face down
constexpr int kGeneral = 1, kCannon = 6, kSoldier = 7;
constexpr int kHuntReach = 10;   // the longest distance on the board, plus one
constexpr int kTradeBonus = 24;  // a lead grows by its 24th for every piece captured

// A set of squares, bit n for square n.
using SquareSet = std::uint32_t;

constexpr std::array<SquareSet, Squares> MakeNeighbourSets() {
    std::array<SquareSet, Squares> sets{};
    for (int square = 0; square < Squares; ++square) {
        for (const int next : kNeighbours[square]) {
            if (next >= 0) sets[square] |= SquareSet{1} << next;
        }
    }
    return sets;
}

inline constexpr auto kNeighbourSets = MakeNeighbourSets();

struct FaceUpPieces {
    std::array<std::int8_t, Squares> square{};
    int count = 0;
};

int Distance(int a, int b) {
    return std::abs(RowOf(a) - RowOf(b)) + std::abs(ColOf(a) - ColOf(b));
}

int Mobility(const FaceUpPieces& pieces, SquareSet empty) {
    int room = 0;
    for (int i = 0; i < pieces.count; ++i) {
        room += std::popcount(kNeighbourSets[pieces.square[i]] & empty);
    }
    return room;
}

// One side's hunt. Every enemy face-up piece that some hunter can take is
// worth pursuing: the two nearest such hunters are drawn to it, and each
// empty square it could flee to that no such hunter guards (stands next to)
// counts against the hunt. A prey with no safe square left is lost; pressing
// it into a corner or an edge is how a lead becomes a win, and how a side
// behind wins back what it lost from an opponent that leaves its weaker
// pieces unguarded.
int Hunt(const PublicBoard& board, const FaceUpPieces& hunters, const FaceUpPieces& prey,
         SquareSet empty) {
    int score = 0;
    for (int j = 0; j < prey.count; ++j) {
        const int at = prey.square[j], kind = board.cells[at];
        int nearest = kHuntReach, second = kHuntReach;
        SquareSet guarded = 0;
        for (int i = 0; i < hunters.count; ++i) {
            const int from = hunters.square[i];
            if (CaptureKind(board.cells[from], kind) != 1) continue;
            const int distance = Distance(from, at);
            second = std::min(second, std::max(nearest, distance));
            nearest = std::min(nearest, distance);
            guarded |= kNeighbourSets[from];
        }
        if (nearest == kHuntReach) continue;
        const int safeRoom = std::popcount(kNeighbourSets[at] & empty & ~guarded);
        score += (kHuntReach - nearest) + (kHuntReach - second) / 2 + 2 * (4 - safeRoom);
    }
    return score;
}

}  // namespace

int PieceWorth(const PublicBoard& board, int rank, int side, const WorthTable& worths) {
    const int kind = KindOfRank(rank, side);
    int threats = 0;
    for (int other = 1; other <= KindsPerSide; ++other) {
        const int enemy = KindOfRank(other, -side);
        threats += CaptureKind(enemy, kind) != 0 ? board.alive[enemy] : 0;
    }
    if (!CanStillCapture(board, rank, side)) return kBodyWorth;
    const int pieces = board.sidePieces[0] + board.sidePieces[1];
    int worth = worths.byRank[rank];
    if (rank == kGeneral) worth -= 4 * board.alive[KindOfRank(kSoldier, -side)];
    if (rank == kSoldier && board.alive[KindOfRank(kGeneral, -side)] > 0) worth += 2;
    if (rank == kCannon) worth = worths.cannonFixed + (pieces * worths.cannonPerFivePieces) / 5;
    // Nothing left can capture it: it hunts without risk.
    if (threats == 0) worth += worth / 4;
    return worth;
}

bool CanStillCapture(const PublicBoard& board, int rank, int side) {
    const int kind = KindOfRank(rank, side);
    // A Cannon needs a screen and a target: at least three pieces in all.
    if (rank == kCannon && board.sidePieces[0] + board.sidePieces[1] < 3) return false;
    for (int other = 1; other <= KindsPerSide; ++other) {
        const int enemy = KindOfRank(other, -side);
        if (board.alive[enemy] > 0 && CaptureKind(kind, enemy) != 0) return true;
    }
    return false;
}

std::array<int, 2> Material(const PublicBoard& board, const WorthTable& worths) {
    std::array<int, 2> material{};
    for (const int side : {-1, +1}) {
        for (int rank = 1; rank <= KindsPerSide; ++rank) {
            const int count = board.alive[KindOfRank(rank, side)];
            if (count > 0) {
                material[SideIndex(side)] += count * PieceWorth(board, rank, side, worths);
            }
        }
    }
    return material;
}

namespace {

bool AnyCaptureLeft(const PublicBoard& board) {
    for (const int side : {-1, +1}) {
        for (int rank = 1; rank <= KindsPerSide; ++rank) {
            if (board.alive[KindOfRank(rank, side)] > 0 && CanStillCapture(board, rank, side)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

const Evaluator::CacheEntry& Evaluator::Lookup(const PublicBoard& board) {
    std::uint64_t low = 0, high = 0;
    std::memcpy(&low, board.alive.data(), sizeof low);
    std::memcpy(&high, board.alive.data() + sizeof low, sizeof high);
    const std::uint64_t mixed = (low ^ (high * 0x9e3779b97f4a7c15ull)) * 0xbf58476d1ce4e5b9ull;
    CacheEntry& entry = cache_[(mixed >> 32) % cache_.size()];
    if (entry.low != low || entry.high != high) {
        entry = {low, high, Material(board), AnyCaptureLeft(board)};
    }
    return entry;
}

bool Evaluator::IsDead(const PublicBoard& board) {
    return board.poolTotal == 0 && board.sidePieces[0] > 0 && board.sidePieces[1] > 0 &&
           !Lookup(board).capturesLeft;
}

int Evaluator::Evaluate(const PublicBoard& board) {
    const CacheEntry& entry = Lookup(board);
    std::array<FaceUpPieces, 2> pieces;
    SquareSet empty = 0;
    for (int square = 0; square < Squares; ++square) {
        const int cell = board.cells[square];
        if (cell == 0) empty |= SquareSet{1} << square;
        if (!IsPieceCell(cell)) continue;
        FaceUpPieces& list = pieces[SideIndex(SideOfKind(cell))];
        list.square[list.count++] = static_cast<std::int8_t>(square);
    }
    const int us = SideIndex(board.side), them = 1 - us;
    int score = entry.material[us] - entry.material[them];
    // A lead counts for more the fewer pieces are left: the side ahead trades
    // evenly and the side behind keeps its pieces, so that a lead becomes a
    // won ending rather than a long shuffle.
    const int captured = Squares - board.sidePieces[0] - board.sidePieces[1];  // dealt full
    score += score * captured / kTradeBonus;
    // Both sides hunt, whatever the material: a side that only defends once
    // it is behind lets a careless leader shuffle on until the game is drawn.
    if (board.hiddenTotal <= kHuntHidden) {
        score += Hunt(board, pieces[us], pieces[them], empty) -
                 Hunt(board, pieces[them], pieces[us], empty);
    }
    return score + Mobility(pieces[us], empty) - Mobility(pieces[them], empty);
}

}  // namespace kelvaro::strong
