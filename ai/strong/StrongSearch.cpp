#include "ai/strong/StrongSearch.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "ai/strong/Evaluation.h"
#include "game/Rules.h"

namespace kelvaro::strong {
namespace {

constexpr int kInfinity = Win + 1;
constexpr int kMateZone = Win - 1000;  // scores beyond this are forced wins
constexpr int kMaxDepth = 40;
// Below the root a node looks at only a few flips: the squares with the most
// face-up neighbours (where a flip changes something at once) and one quiet
// square (a flip that is nearly a pass); and only with depth to spare, each
// such flip searched one ply shallower than a move.
constexpr int kInteriorFlips = 1;
constexpr int kFlipMinDepth = 3;
// At the root every flip beside a face-up piece is searched, but of the quiet
// flips (nothing face up beside them), which differ little from one another,
// only the first few in the clock's order.
constexpr int kRootQuietFlips = 2;
constexpr int kInteriorFlipReduction = 1;

// A draw is worth a little less than nothing to the side the search plays
// for: against a weaker opponent it plays on rather than settle.
constexpr int kContempt = 15;
// A game left to run into the quiet-ply limit while pieces are still face
// down is worth far less to it: a flip could still have decided the game,
// so it flips before the limit unless it is this far behind. (Once nothing
// is face down a stall is a plain draw: no flip is left to avoid it, and a
// large penalty there would only buy captures that throw pieces away.)
constexpr int kStallContempt = 400;
// Once this many plies have passed without a flip or a capture, a score
// shrinks towards the draw as the quiet-ply limit comes nearer, so that the
// side ahead makes progress while it still can.
constexpr int kQuietGrace = 40;

constexpr int kTableMoveOrder = 1 << 30;
constexpr int kCaptureOrder = 1'000'000;
constexpr int kKillerOrder = 900'000;
constexpr int kFlipOrder = 400'000;
constexpr int kHistoryCap = 300'000;

// Worth by rank for ordering captures (most valuable victim first, then the
// least valuable attacker).
constexpr std::array<int, 8> kOrderWorth = {0, 10, 6, 5, 4, 3, 4, 2};

int ToTable(int score, int ply) {
    if (score >= kMateZone) return score + ply;
    if (score <= -kMateZone) return score - ply;
    return score;
}

int FromTable(int score, int ply) {
    if (score >= kMateZone) return score - ply;
    if (score <= -kMateZone) return score + ply;
    return score;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
    return -FloorDiv(-a, b);
}

// How much a flip on the square changes at once: its face-up neighbours.
int FlipInterest(const PublicBoard& board, int square) {
    int interest = 0;
    for (int d = 0; d < 4; ++d) {
        const int next = Neighbour(square, d);
        interest += next >= 0 && IsPieceCell(board.cells[next]) ? 1 : 0;
    }
    return interest;
}

// A small generator for the clock-seeded shuffle of the root actions.
std::uint64_t NextRandom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

void Shuffle(MoveList& moves, int count, std::uint32_t clock) {
    std::uint64_t state = clock;
    for (int i = count - 1; i > 0; --i) {
        const int j = static_cast<int>(NextRandom(state) % static_cast<std::uint64_t>(i + 1));
        std::swap(moves[i], moves[j]);
    }
}

// Drops all but the first kRootQuietFlips quiet flips from the list.
int KeepFewQuietFlips(const PublicBoard& board, MoveList& moves, int count) {
    int kept = 0, quiet = 0;
    for (int i = 0; i < count; ++i) {
        const bool isQuiet =
            moves[i].type == MoveType::Flip && FlipInterest(board, moves[i].from) == 0;
        if (isQuiet && quiet++ >= kRootQuietFlips) continue;
        moves[kept++] = moves[i];
    }
    return kept;
}

// Orders root actions by their last score, the best first.
constexpr auto HigherScore = [](const auto& a, const auto& b) { return a.score > b.score; };

// Brings the entry with the highest order score to position i.
void PickNext(MoveList& list, std::array<int, MaxActions>& order, int i, int count) {
    int best = i;
    for (int j = i + 1; j < count; ++j) {
        if (order[j] > order[best]) best = j;
    }
    std::swap(list[i], list[best]);
    std::swap(order[i], order[best]);
}

}  // namespace

StrongSearch::StrongSearch(int tableBits) : table_(tableBits) {}

void StrongSearch::ResetTables() {
    table_.Clear();
    for (auto& slots : killers_) slots = {NoMove, NoMove};
    for (auto& side : history_) {
        for (auto& from : side) from.fill(0);
    }
    nodes_ = 0;
    chanceCuts_ = 0;
    aborted_ = false;
    mayAbort_ = false;
}

bool StrongSearch::OutOfNodes() {
    ++nodes_;
    if (mayAbort_ && (nodes_ > budget_ || stopRequested_.load(std::memory_order_relaxed))) {
        aborted_ = true;
    }
    return aborted_;
}

bool StrongSearch::Repeats(std::uint64_t key, int ply) const {
    for (int earlier = ply - 2; earlier >= 0; earlier -= 2) {
        if (pathKeys_[earlier] == key) return true;
    }
    return false;
}

int StrongSearch::OrderScore(const PublicBoard& board, const Move& move, std::uint16_t ttMove,
                             int ply) const {
    if (Pack(move) == ttMove) return kTableMoveOrder;
    switch (move.type) {
        case MoveType::Capture:
            return kCaptureOrder + 16 * kOrderWorth[RankOf(board.cells[move.to])] -
                   kOrderWorth[RankOf(board.cells[move.from])];
        case MoveType::Flip:
            return kFlipOrder + FlipInterest(board, move.from);
        case MoveType::Plain:
            break;
    }
    if (Pack(move) == killers_[ply][0]) return kKillerOrder;
    if (Pack(move) == killers_[ply][1]) return kKillerOrder - 1;
    return std::min(history_[SideIndex(board.side)][move.from][move.to], kHistoryCap);
}

int StrongSearch::PickInteriorFlips(const PublicBoard& board, MoveList& list, int count,
                                    int depth) const {
    int kept = 0, bestFlip = -1, quietFlip = -1;
    std::array<int, MaxActions> interest{};
    for (int i = 0; i < count; ++i) {
        if (list[i].type != MoveType::Flip) {
            list[kept++] = list[i];
            continue;
        }
        interest[i] = FlipInterest(board, list[i].from);
        if (bestFlip < 0 || interest[i] > interest[bestFlip]) bestFlip = i;
        if (quietFlip < 0 && interest[i] == 0) quietFlip = i;
    }
    if (bestFlip < 0) return kept;
    const bool roomForFlips = depth >= kFlipMinDepth;
    if (!roomForFlips && kept > 0) return kept;
    // The flips with the most face-up neighbours, then one quiet flip.
    const MoveList all = list;
    const int moves = kept;
    for (int pass = 0; pass < (roomForFlips ? kInteriorFlips : 1); ++pass) {
        int pick = -1;
        for (int i = 0; i < count; ++i) {
            if (all[i].type == MoveType::Flip && interest[i] >= 0 &&
                (pick < 0 || interest[i] > interest[pick])) {
                pick = i;
            }
        }
        if (pick < 0) break;
        if (pick == quietFlip) quietFlip = -1;
        list[kept++] = all[pick];
        interest[pick] = -1;
    }
    if (roomForFlips && quietFlip >= 0 && kept - moves < kInteriorFlips + 1) {
        list[kept++] = all[quietFlip];
    }
    return kept;
}

void StrongSearch::NoteCutoff(const PublicBoard& board, const Move& move, int depth, int ply) {
    if (move.type != MoveType::Plain) return;
    const std::uint16_t packed = Pack(move);
    if (killers_[ply][0] != packed) {
        killers_[ply][1] = killers_[ply][0];
        killers_[ply][0] = packed;
    }
    int& score = history_[SideIndex(board.side)][move.from][move.to];
    score = std::min(score + depth * depth, kHistoryCap);
}

int StrongSearch::SearchAction(const PublicBoard& board, const Move& move, int depth, int alpha,
                               int beta, int ply) {
    if (move.type == MoveType::Flip) {
        const int reduction = ply > 0 ? kInteriorFlipReduction : 0;
        return ChanceValue(board, move.from, depth - 1 - reduction, alpha, beta, ply);
    }
    PublicBoard child = board;
    PlayMove(child, move);
    return -Negamax(child, depth - 1, -beta, -alpha, ply + 1);
}

int StrongSearch::SearchInWindow(const PublicBoard& board, const Move& move, bool first, int depth,
                                 int alpha, int beta, int ply) {
    if (first) return SearchAction(board, move, depth, alpha, beta, ply);
    const int value = SearchAction(board, move, depth, alpha, alpha + 1, ply);
    if (value > alpha && value < beta && !aborted_) {
        return SearchAction(board, move, depth, alpha, beta, ply);
    }
    return value;
}

std::optional<int> StrongSearch::ProbeTable(std::uint64_t key, int depth, int alpha, int beta,
                                            int ply, std::uint16_t& tableMove) const {
    const TableEntry* entry = table_.Probe(key);
    if (!entry) return std::nullopt;
    tableMove = entry->move;
    const int score = FromTable(entry->score, ply);
    const bool decides = entry->bound == Bound::Exact ||
                         (entry->bound == Bound::Lower && score >= beta) ||
                         (entry->bound == Bound::Upper && score <= alpha);
    if (entry->depth >= depth && decides) return score;
    return std::nullopt;
}

int StrongSearch::ChanceValue(const PublicBoard& board, int square, int depth, int alpha, int beta,
                              int ply) {
    if (OutOfNodes()) return 0;
    // The kinds that may turn up, the most likely first.
    std::array<int, KindCount> kinds{};
    int kindCount = 0;
    for (int kind = 1; kind <= KindCount; ++kind) {
        if (board.pool[kind] <= 0) continue;
        int at = kindCount++;
        while (at > 0 && board.pool[kinds[at - 1]] < board.pool[kind]) {
            kinds[at] = kinds[at - 1];
            --at;
        }
        kinds[at] = kind;
    }
    const std::int64_t total = board.poolTotal, low = -Win, high = Win;
    std::int64_t sum = 0, rest = total;
    for (int i = 0; i < kindCount; ++i) {
        const int kind = kinds[i];
        const std::int64_t weight = board.pool[kind];
        rest -= weight;
        // The outcome's window: below lo the mean stays at or below alpha even
        // if every later outcome scores the most; above hi it reaches beta
        // even if every later one scores the least.
        const std::int64_t lo = FloorDiv(total * alpha - sum - rest * high, weight);
        const std::int64_t hi = CeilDiv(total * beta - sum - rest * low, weight);
        if (lo >= high || hi <= low) {
            ++chanceCuts_;
            return lo >= high ? alpha : beta;
        }
        const int childAlpha = static_cast<int>(std::max<std::int64_t>(lo, -kInfinity));
        const int childBeta = static_cast<int>(std::min<std::int64_t>(hi, kInfinity));
        PublicBoard child = board;
        RevealFlip(child, square, kind);
        const int value = -Negamax(child, depth, -childBeta, -childAlpha, ply + 1);
        if (aborted_) return 0;
        if (value <= lo || value >= hi) {
            ++chanceCuts_;
            return value <= lo ? alpha : beta;
        }
        sum += weight * value;
    }
    return static_cast<int>(FloorDiv(2 * sum + total, 2 * total));
}

int StrongSearch::DrawValue(const PublicBoard& board) const {
    return board.side == rootSide_ ? -kContempt : kContempt;
}

int StrongSearch::StallValue(const PublicBoard& board) const {
    if (board.hiddenTotal == 0) return DrawValue(board);
    return board.side == rootSide_ ? -kStallContempt : kStallContempt;
}

int StrongSearch::Judge(const PublicBoard& board) {
    if (evaluator_.IsDead(board)) return DrawValue(board);
    const int draw = StallValue(board);
    const int score = evaluator_.Evaluate(board);
    if (board.quietPlies <= kQuietGrace) return score;
    const int left = std::max(QuietPlyLimit - board.quietPlies, 0);
    return draw + (score - draw) * left / (QuietPlyLimit - kQuietGrace);
}

int StrongSearch::Quiesce(const PublicBoard& board, int alpha, int beta, int ply) {
    if (OutOfNodes()) return 0;
    if (board.sidePieces[SideIndex(board.side)] == 0) return -(Win - ply);
    const int standPat = Judge(board);
    if (standPat >= beta || ply >= MaxPly - 1) return standPat;
    alpha = std::max(alpha, standPat);
    MoveList list;
    std::array<int, MaxActions> order;
    const int count = GenerateActions(board, Generate::Captures, list);
    for (int i = 0; i < count; ++i) order[i] = OrderScore(board, list[i], NoMove, ply);
    int best = standPat;
    for (int i = 0; i < count; ++i) {
        PickNext(list, order, i, count);
        PublicBoard child = board;
        PlayMove(child, list[i]);
        const int value = -Quiesce(child, -beta, -alpha, ply + 1);
        if (aborted_) return 0;
        if (value > best) {
            best = value;
            alpha = std::max(alpha, value);
            if (value >= beta) break;
        }
    }
    return best;
}

int StrongSearch::Negamax(const PublicBoard& board, int depth, int alpha, int beta, int ply) {
    if (board.sidePieces[SideIndex(board.side)] == 0) return -(Win - ply);
    if (board.quietPlies >= QuietPlyLimit) return StallValue(board);
    if (evaluator_.IsDead(board)) return DrawValue(board);
    pathKeys_[ply] = board.positionKey;
    if (Repeats(board.positionKey, ply)) return DrawValue(board);
    if (depth <= 0 || ply >= MaxPly - 1) return Quiesce(board, alpha, beta, ply);
    if (OutOfNodes()) return 0;

    const std::uint64_t key = SearchKey(board);
    std::uint16_t tableMove = NoMove;
    if (const auto known = ProbeTable(key, depth, alpha, beta, ply, tableMove)) return *known;

    MoveList list;
    const int generated = GenerateActions(board, Generate::All, list);
    const int count = PickInteriorFlips(board, list, generated, depth);
    if (count == 0) return -(Win - ply);  // nothing to play: that side loses
    std::array<int, MaxActions> order;
    for (int i = 0; i < count; ++i) order[i] = OrderScore(board, list[i], tableMove, ply);

    const int alphaAtStart = alpha;
    int best = -kInfinity;
    Move bestMove = list[0];
    if (count < generated) {
        // Flips left out: one of them is still there to play, nearly a pass.
        best = Judge(board);
        if (best >= beta) return best;
        alpha = std::max(alpha, best);
    }
    for (int i = 0; i < count; ++i) {
        PickNext(list, order, i, count);
        const Move& move = list[i];
        const int value = SearchInWindow(board, move, i == 0, depth, alpha, beta, ply);
        if (aborted_) return 0;
        if (value > best) {
            best = value;
            bestMove = move;
            if (value > alpha) {
                alpha = value;
                if (value >= beta) {
                    NoteCutoff(board, move, depth, ply);
                    break;
                }
            }
        }
    }
    const Bound bound = best >= beta          ? Bound::Lower
                        : best > alphaAtStart ? Bound::Exact
                                              : Bound::Upper;
    table_.Store(key, depth, ToTable(best, ply), bound, Pack(bestMove));
    return best;
}

bool StrongSearch::Choose(const PublicBoard& root, std::uint32_t clock, std::int64_t nodeBudget,
                          Move& chosen, SearchReport* report) {
    Begin(root, clock, nodeBudget);
    while (!Step(WholeSearch)) {
    }
    return Result(chosen, report);
}

bool StrongSearch::Begin(const PublicBoard& root, std::uint32_t clock, std::int64_t nodeBudget) {
    ResetTables();
    budget_ = nodeBudget;
    rootSide_ = root.side;
    root_ = root;
    pathKeys_[0] = root.positionKey;
    done_ = {};
    MoveList moves;
    int count = GenerateActions(root, Generate::All, moves);
    hasAction_ = count > 0;
    finished_ = true;
    if (!hasAction_) return false;
    // Equal actions are tried in an order the clock decides.
    Shuffle(moves, count, clock);
    count = KeepFewQuietFlips(root, moves, count);
    for (int i = 0; i < count; ++i) entries_[i] = {moves[i], OrderScore(root, moves[i], NoMove, 0)};
    std::stable_sort(entries_.begin(), entries_.begin() + count, HigherScore);
    chosen_ = entries_[0].move;
    count_ = count;
    // A lone action needs no search.
    if (count_ > 1) {
        StartIteration(1);
        finished_ = false;
    } else {
        Finish();
    }
    return true;
}

bool StrongSearch::Step(std::int64_t nodeSlice) {
    const std::int64_t start = nodes_;
    while (!finished_) {
        SearchNextRootAction();
        if (nodes_ - start >= nodeSlice) break;
    }
    return finished_;
}

bool StrongSearch::Result(Move& chosen, SearchReport* report) const {
    if (!hasAction_) return false;
    chosen = chosen_;
    if (report) *report = done_;
    return true;
}

void StrongSearch::StartIteration(int depth) {
    depth_ = depth;
    next_ = 0;
    alpha_ = -kInfinity;
    bestIndex_ = -1;
}

void StrongSearch::SearchNextRootAction() {
    const int i = next_++;
    const Move move = entries_[i].move;
    const int value = SearchInWindow(root_, move, i == 0, depth_, alpha_, kInfinity, 0);
    if (aborted_) {
        // A move that beat the previous best at the new depth is better.
        if (bestIndex_ > 0) chosen_ = entries_[bestIndex_].move;
        Finish();
        return;
    }
    entries_[i].score = value;
    if (value > alpha_) {
        alpha_ = value;
        bestIndex_ = i;
    }
    if (next_ == count_) EndIteration();
}

void StrongSearch::EndIteration() {
    done_.depth = depth_;
    done_.score = entries_[bestIndex_].score;
    // The best first, the rest by their scores, for the next iteration.
    std::swap(entries_[0], entries_[bestIndex_]);
    std::stable_sort(entries_.begin() + 1, entries_.begin() + count_, HigherScore);
    chosen_ = entries_[0].move;
    mayAbort_ = true;
    if (nodes_ >= budget_ || std::abs(done_.score) >= kMateZone || depth_ == kMaxDepth) {
        Finish();
        return;
    }
    StartIteration(depth_ + 1);
}

void StrongSearch::Finish() {
    done_.nodes = nodes_;
    done_.chanceCuts = chanceCuts_;
    finished_ = true;
}

}  // namespace kelvaro::strong
