#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>

#include "ai/strong/Evaluation.h"
#include "ai/strong/Moves.h"
#include "ai/strong/PublicBoard.h"
#include "ai/strong/TransTable.h"

namespace kelvaro::strong {

// What one search did, for tools and benchmarks.
struct SearchReport {
    std::int64_t nodes = 0;       // positions entered, quiescence included
    int depth = 0;                // the deepest iteration completed
    int score = 0;                // its value for the side to move
    std::int64_t chanceCuts = 0;  // chance nodes cut off early by their bounds
};

// Expectimax search over the public board. A flip is a chance node: the
// face-down piece is each kind still in the pool with probability by its
// count, and the node's value is the weighted mean of its outcomes. Move
// nodes are alpha-beta (principal variation search) with a transposition
// table, the table's move first, then captures by most valuable victim and
// least valuable attacker, killer moves and history; leaves are resolved by
// a quiescence search over captures. Chance nodes narrow each outcome's
// window from the bounds of the mean (Ballard's Star1), so a flip whose
// outcomes so far already decide the comparison stops early.
//
// Iterative deepening runs until the node budget is spent; the work is
// counted in nodes, not time, so the same board, clock and budget always
// give the same action. The clock seeds the order in which equal actions are
// tried, the one source of variety. One object owns its tables (allocated
// once); it is not shared between threads, and nothing else is shared.
class StrongSearch {
  public:
    explicit StrongSearch(int tableBits = 19);

    // Asks a search running on another thread to end soon; its choice is then
    // whatever it had found. The next Choose clears the request.
    void RequestStop() { stopRequested_.store(true, std::memory_order_relaxed); }
    // Called by whoever starts a search before it starts (not by Choose
    // itself): a stop asked for before the search reached its first node
    // must not be forgotten.
    void ClearStopRequest() { stopRequested_.store(false, std::memory_order_relaxed); }

    // The action for the side to move, or false when it has none: Begin,
    // Step until done, Result.
    bool Choose(const PublicBoard& root, std::uint32_t clock, std::int64_t nodeBudget, Move& chosen,
                SearchReport* report = nullptr);

    // The same search in slices, for a thread that must do other work in
    // between (a page without threads draws its frames). Begin sets the
    // search up (a copy of `root` is kept) and searches nothing; each Step
    // searches whole root actions of the iterations, in the order Choose
    // does, until at least `nodeSlice` nodes are spent or the search is done
    // (a slice of 0 or 1 is one root action). Slicing never changes the
    // work: Result gives the action, score, nodes and depth that Choose
    // gives for the same board, clock and budget, however it is sliced.
    // Begin returns false when the side to move has no action.
    bool Begin(const PublicBoard& root, std::uint32_t clock, std::int64_t nodeBudget);
    // True once the search is done (at once when there is nothing to search).
    bool Step(std::int64_t nodeSlice);
    bool Done() const { return finished_; }
    // Nodes searched so far by the search under way.
    std::int64_t NodesSearched() const { return nodes_; }
    // The action of a finished search, as Choose gives it.
    bool Result(Move& chosen, SearchReport* report = nullptr) const;
    // A slice that runs a search to its end.
    static constexpr std::int64_t WholeSearch = std::numeric_limits<std::int64_t>::max();

  private:
    static constexpr int MaxPly = 64;

    int Negamax(const PublicBoard& board, int depth, int alpha, int beta, int ply);
    int ChanceValue(const PublicBoard& board, int square, int depth, int alpha, int beta, int ply);
    int Quiesce(const PublicBoard& board, int alpha, int beta, int ply);
    // A drawn game's value for the side to move: a little below nothing for
    // the side the search chooses for.
    int DrawValue(const PublicBoard& board) const;
    // The value of a game drawn at the quiet-ply limit: DrawValue once
    // nothing is face down, far below it while a flip could still decide.
    int StallValue(const PublicBoard& board) const;
    // The static value of a leaf: the evaluation, drawn towards StallValue as
    // the quiet-ply limit nears, and DrawValue itself in a dead position.
    int Judge(const PublicBoard& board);
    int SearchAction(const PublicBoard& board, const Move& move, int depth, int alpha, int beta,
                     int ply);
    // Principal variation search of one action of a node: the first with the
    // whole window, each later one with a null window, searched again with
    // the whole window only when it beats alpha.
    int SearchInWindow(const PublicBoard& board, const Move& move, bool first, int depth, int alpha,
                       int beta, int ply);
    // The table's entry for the key: its move (for ordering) into tableMove,
    // and its score when it is deep enough and its bound decides the window.
    std::optional<int> ProbeTable(std::uint64_t key, int depth, int alpha, int beta, int ply,
                                  std::uint16_t& tableMove) const;
    struct RootEntry {
        Move move;
        int score = 0;
    };
    using RootList = std::array<RootEntry, MaxActions>;
    // The iterations over the root actions, one root action at a time.
    void StartIteration(int depth);
    void SearchNextRootAction();
    void EndIteration();
    void Finish();
    bool Repeats(std::uint64_t key, int ply) const;
    bool OutOfNodes();
    void ResetTables();
    int OrderScore(const PublicBoard& board, const Move& move, std::uint16_t ttMove, int ply) const;
    // Leaves the moves and the flips an inner node looks at; returns their count.
    int PickInteriorFlips(const PublicBoard& board, MoveList& list, int count, int depth) const;
    void NoteCutoff(const PublicBoard& board, const Move& move, int depth, int ply);

    TransTable table_;
    Evaluator evaluator_;
    std::array<std::array<std::uint16_t, 2>, MaxPly> killers_{};
    std::array<std::array<std::array<int, Squares>, Squares>, 2> history_{};
    std::array<std::uint64_t, MaxPly + 1> pathKeys_{};
    std::int64_t nodes_ = 0;
    std::int64_t budget_ = 0;
    std::int64_t chanceCuts_ = 0;
    std::atomic<bool> stopRequested_{false};
    int rootSide_ = +1;
    bool mayAbort_ = false;
    bool aborted_ = false;

    // The search under way, kept between steps.
    PublicBoard root_{};
    RootList entries_{};
    int count_ = 0;        // root actions searched
    int depth_ = 0;        // the iteration under way
    int next_ = 0;         // its next root action
    int alpha_ = 0;        // its best score so far
    int bestIndex_ = -1;   // the root action that scored it
    Move chosen_{};        // the action to play if the search ended now
    SearchReport done_{};  // the last iteration completed
    bool hasAction_ = false;
    bool finished_ = true;
};

}  // namespace kelvaro::strong
