#pragma once

// Fits the strong level's piece worths to game results: a logistic
// regression of each game's result on the material of its positions, the
// material counted by the strong level's own rules (what a piece can still
// take, what can take it, a Cannon's screens) with the worths as the
// coefficients. Positions of the same game are far from independent, so
// many games are needed; fits from two clocks show how far to trust one.

#include <array>
#include <vector>

#include "ai/strong/Evaluation.h"
#include "ai/strong/PublicBoard.h"

namespace kelvaro {

// The worths a fit adjusts, in this order: ranks 1, 2, 3, 4, 5 and 7
// (FittedRanks), then the Cannon's fixed part and its part per five pieces.
inline constexpr std::array<int, 6> FittedRanks = {1, 2, 3, 4, 5, 7};
constexpr int FittedCannonFixed = 6;
constexpr int FittedCannonPerFivePieces = 7;
constexpr int FittedWorthCount = 8;

struct WorthFitResult {
    int positions = 0;
    std::array<double, FittedWorthCount> worths{};
    // The odds of a result per unit of material: A's expected result is
    // 1 / (1 + exp(-scale * (material of A - material of B + advantage))).
    double scale = 0.0;
    double advantage = 0.0;   // what being player A is worth, in worth units
    double lossBefore = 0.0;  // mean log-loss with the starting worths
    double lossAfter = 0.0;   // and with the fitted ones
    // False when every game with positions ended alike: such results say
    // nothing about the worths, and the fit is not run.
    bool resultsVary = false;
    // False when Newton's method did not settle, or when the fitted material
    // foretells nearly every result (a mean log-loss under 0.1): the worths
    // then separate the wins from the losses of too few games and say
    // nothing about the pieces.
    bool settled = false;
};

class WorthFit {
  public:
    explicit WorthFit(const strong::WorthTable& start = strong::PlayingWorths);

    // A position of the game being played, once the sides are decided.
    void AddPosition(const strong::PublicBoard& board);
    // Ends the game whose positions were added since the last call: the
    // winner's side (0 for a draw) and the side player A played (0 when
    // nobody flipped: the game's positions are dropped).
    void EndGame(int winner, int sideOfA);

    WorthFitResult Fit() const;

  private:
    // A position's material for A against B, as a linear function of the
    // fitted worths: slope . worths + rest.
    struct Sample {
        std::array<double, FittedWorthCount> slope{};
        double rest = 0.0;
        double result = 0.0;  // A's: 1 won, 1/2 drawn, 0 lost
    };

    // The fitted worths, then A's advantage.
    using Parameters = std::array<double, FittedWorthCount + 1>;

    static double Predicted(const Sample& sample, const Parameters& theta, double scale);
    double MeanLoss(const Parameters& theta, double scale) const;
    // Returns whether the steps became negligible.
    bool Newton(Parameters& theta, double scale, bool worthsToo) const;
    bool ResultsVary() const;

    strong::WorthTable start_;
    std::array<double, FittedWorthCount> startWorths_{};
    std::vector<Sample> samples_;
    std::size_t gameStart_ = 0;  // the first sample of the game being played
};

}  // namespace kelvaro
