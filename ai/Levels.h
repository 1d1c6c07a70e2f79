#pragma once

#include <cstdint>
#include <memory>

#include "ai/ComputerMemory.h"
#include "ai/strong/PublicBoard.h"
#include "ai/strong/StrongSearch.h"
#include "game/Action.h"
#include "game/Game.h"

namespace kelvaro {

// The computer's playing strength, as the difficulty icon shows it.
constexpr int LevelEasy = 0;
constexpr int LevelNormal = 1;  // the computer of ComputerTurn, unchanged
constexpr int LevelStrong = 2;
constexpr int LevelCount = 3;

// Search nodes the strong level spends on a turn unless told otherwise. The
// search is slowest in the middle game (about 1.3 million nodes a second of
// processor time on the machine it was measured on), where this budget takes
// at most about a quarter of a second.
constexpr std::int64_t DefaultStrongBudget = 220'000;

// The working memory of the strong level: its tables, allocated once, when
// the strong level first plays. Each thread that plays owns its own.
class LevelEngines {
  public:
    strong::StrongSearch& Strong();

  private:
    std::unique_ptr<strong::StrongSearch> strong_;
};

// Level 2: the strong search's action for the side to move. It sees only the
// public board, so it may run on any thread on a copy of it.
Action ChooseStrongAction(strong::StrongSearch& search, const strong::PublicBoard& board,
                          std::uint32_t clock, std::int64_t nodeBudget,
                          strong::SearchReport* report = nullptr);
// The same action with the search in slices: StartStrongAction sets the search
// up and returns true, or returns false with the action in `atOnce` when no
// search is needed (before the first flip, or with nothing to play); once the
// search's steps are done, FinishedStrongAction is the action
// ChooseStrongAction gives.
bool StartStrongAction(strong::StrongSearch& search, const strong::PublicBoard& board,
                       std::uint32_t clock, std::int64_t nodeBudget, Action& atOnce);
Action FinishedStrongAction(const strong::StrongSearch& search,
                            strong::SearchReport* report = nullptr);

// Level 0: a clock-seeded pick among the actions that look best at a glance:
// the most valuable capture, else any flip or step that does not put the
// moving piece beside an enemy that can take it. It takes what hangs and does
// not walk into a capture, but it neither defends its threatened pieces nor
// looks at what a flip may reveal, and it plans nothing.
Action ChooseEasyAction(const strong::PublicBoard& board, std::uint32_t clock);

struct LevelOptions {
    int level = LevelNormal;
    std::int64_t strongBudget = DefaultStrongBudget;
};

// The action the level in force chooses for computerSide, with the clock
// reading that ClockSeconds gives, without playing it. Level 1 is the normal
// computer (ChooseComputerAction, which keeps its memory); levels 0 and 2
// choose on the public board alone. The turn is the computer's: sideToMove
// is set to computerSide once the sides are decided.
Action ChooseLevelAction(Game& game, ComputerMemory& memory, const LevelOptions& options,
                         LevelEngines& engines);

// Chooses as above and plays the action through Game::PlayAction, the one
// path every level's action takes. Returns it; None when the computer had
// nothing to play. At level 1 this is ComputerTurn.
Action PlayLevelTurn(Game& game, ComputerMemory& memory, const LevelOptions& options,
                     LevelEngines& engines);

}  // namespace kelvaro
