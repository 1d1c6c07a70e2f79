#include "ai/WorthFit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace kelvaro {
namespace {

// The fitted worths, then what being player A is worth.
constexpr int kParameters = FittedWorthCount + 1;
constexpr int kAdvantage = FittedWorthCount;
using Vector = std::array<double, kParameters>;  // the same as WorthFit::Parameters
using Matrix = std::array<Vector, kParameters>;

// Each worth's share of a position's material is measured by raising it by
// this much: enough that PieceWorth's rounding (a quarter more for a piece
// nothing can take, the Cannon's part per five pieces) is lost in the step.
constexpr int kProbeStep = 1000;

// The scales tried when choosing the odds per unit of material.
constexpr int kScaleSteps = 100;
constexpr double kScaleStep = 0.0005;

constexpr int kNewtonIterations = 50;
constexpr double kNewtonDone = 1e-6;  // the largest change that ends the iterations
constexpr double kRidge = 1e-9;       // keeps a worth no position shows solvable
// A fit whose material foretells nearly every result (real games' fits lose
// about 0.44 a position) has found worths that separate the wins from the
// losses of a few games; pushed further they would only grow.
constexpr double kForetoldLoss = 0.1;

int& FittedWorth(strong::WorthTable& table, int index) {
    if (index < static_cast<int>(FittedRanks.size())) return table.byRank[FittedRanks[index]];
    return index == FittedCannonFixed ? table.cannonFixed : table.cannonPerFivePieces;
}

// The material of side +1 less that of side -1.
double MaterialOfPlus(const strong::PublicBoard& board, const strong::WorthTable& worths) {
    const std::array<int, 2> material = strong::Material(board, worths);
    return material[strong::SideIndex(+1)] - material[strong::SideIndex(-1)];
}

double Logistic(double z) {
    return 1.0 / (1.0 + std::exp(-z));
}

// Solves a x = b by Gaussian elimination with partial pivoting; false when a
// is singular.
bool Solve(Matrix a, Vector b, Vector& x) {
    for (int column = 0; column < kParameters; ++column) {
        int pivot = column;
        for (int row = column + 1; row < kParameters; ++row) {
            if (std::abs(a[row][column]) > std::abs(a[pivot][column])) pivot = row;
        }
        if (a[pivot][column] == 0.0) return false;
        std::swap(a[column], a[pivot]);
        std::swap(b[column], b[pivot]);
        for (int row = column + 1; row < kParameters; ++row) {
            const double factor = a[row][column] / a[column][column];
            for (int k = column; k < kParameters; ++k) a[row][k] -= factor * a[column][k];
            b[row] -= factor * b[column];
        }
    }
    for (int row = kParameters - 1; row >= 0; --row) {
        double sum = b[row];
        for (int k = row + 1; k < kParameters; ++k) sum -= a[row][k] * x[k];
        x[row] = sum / a[row][row];
    }
    return true;
}

}  // namespace

WorthFit::WorthFit(const strong::WorthTable& start) : start_(start) {
    strong::WorthTable table = start;
    for (int i = 0; i < FittedWorthCount; ++i) startWorths_[i] = FittedWorth(table, i);
}

void WorthFit::AddPosition(const strong::PublicBoard& board) {
    Sample sample;
    const double material = MaterialOfPlus(board, start_);
    double linear = 0.0;
    for (int i = 0; i < FittedWorthCount; ++i) {
        strong::WorthTable raised = start_;
        FittedWorth(raised, i) += kProbeStep;
        sample.slope[i] = (MaterialOfPlus(board, raised) - material) / kProbeStep;
        linear += sample.slope[i] * startWorths_[i];
    }
    sample.rest = material - linear;
    samples_.push_back(sample);
}

void WorthFit::EndGame(int winner, int sideOfA) {
    const auto first = samples_.begin() + static_cast<std::ptrdiff_t>(gameStart_);
    if (sideOfA == 0) {
        samples_.erase(first, samples_.end());
        return;
    }
    const double result = winner == 0 ? 0.5 : (winner == sideOfA ? 1.0 : 0.0);
    for (auto sample = first; sample != samples_.end(); ++sample) {
        for (double& slope : sample->slope) slope *= sideOfA;
        sample->rest *= sideOfA;
        sample->result = result;
    }
    gameStart_ = samples_.size();
}

double WorthFit::Predicted(const Sample& sample, const Vector& theta, double scale) {
    double material = sample.rest + theta[kAdvantage];
    for (int i = 0; i < FittedWorthCount; ++i) material += sample.slope[i] * theta[i];
    return Logistic(scale * material);
}

double WorthFit::MeanLoss(const Vector& theta, double scale) const {
    constexpr double kTiny = 1e-12;
    double loss = 0.0;
    for (std::size_t s = 0; s < gameStart_; ++s) {
        const Sample& sample = samples_[s];
        const double p = std::clamp(Predicted(sample, theta, scale), kTiny, 1.0 - kTiny);
        loss -= sample.result * std::log(p) + (1.0 - sample.result) * std::log(1.0 - p);
    }
    return loss / static_cast<double>(gameStart_);
}

// Newton's method on the mean log-loss: A's advantage alone, or the worths
// too.
bool WorthFit::Newton(Vector& theta, double scale, bool worthsToo) const {
    const int first = worthsToo ? 0 : kAdvantage;
    for (int iteration = 0; iteration < kNewtonIterations; ++iteration) {
        Vector gradient{};
        Matrix hessian{};
        for (std::size_t s = 0; s < gameStart_; ++s) {
            const Sample& sample = samples_[s];
            const double p = Predicted(sample, theta, scale);
            const double error = p - sample.result, weight = p * (1.0 - p) * scale * scale;
            Vector x{};
            std::copy(sample.slope.begin(), sample.slope.end(), x.begin());
            x[kAdvantage] = 1.0;
            for (int i = first; i < kParameters; ++i) {
                gradient[i] += scale * error * x[i];
                for (int j = first; j < kParameters; ++j) hessian[i][j] += weight * x[i] * x[j];
            }
        }
        const double ridge = kRidge * static_cast<double>(gameStart_);
        for (int i = 0; i < kParameters; ++i) hessian[i][i] += i < first ? 1.0 : ridge;
        Vector step{};
        if (!Solve(hessian, gradient, step)) return false;
        double largest = 0.0;
        for (int i = first; i < kParameters; ++i) {
            theta[i] -= step[i];
            largest = std::max(largest, std::abs(step[i]));
        }
        if (largest < kNewtonDone) return true;
    }
    return false;
}

bool WorthFit::ResultsVary() const {
    for (std::size_t s = 1; s < gameStart_; ++s) {
        if (samples_[s].result != samples_[0].result) return true;
    }
    return false;
}

WorthFitResult WorthFit::Fit() const {
    WorthFitResult result;
    result.positions = static_cast<int>(gameStart_);
    result.resultsVary = ResultsVary();
    if (!result.resultsVary) return result;
    Vector start{};
    std::copy(startWorths_.begin(), startWorths_.end(), start.begin());
    // The scale that best explains the results with the starting worths.
    double bestLoss = std::numeric_limits<double>::infinity();
    for (int step = 1; step <= kScaleSteps; ++step) {
        const double scale = kScaleStep * step;
        Vector theta = start;
        Newton(theta, scale, false);
        const double loss = MeanLoss(theta, scale);
        if (loss < bestLoss) {
            bestLoss = loss;
            result.scale = scale;
            start[kAdvantage] = theta[kAdvantage];
        }
    }
    result.lossBefore = bestLoss;
    Vector theta = start;
    const bool converged = Newton(theta, result.scale, true);
    result.lossAfter = MeanLoss(theta, result.scale);
    result.settled = converged && result.lossAfter >= kForetoldLoss;
    std::copy(theta.begin(), theta.begin() + FittedWorthCount, result.worths.begin());
    result.advantage = theta[kAdvantage];
    return result;
}

}  // namespace kelvaro
