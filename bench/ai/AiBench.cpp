// Time per call of the computer's turn and of its analyses over a fixed
// corpus of self-play positions. Each call is timed on its own: the counters
// give the median over the positions and the worst position (each position's
// own time being the median of its repeats), and the search nodes per second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "ai/ComputerTurn.h"
#include "ai/FlipChoice.h"
#include "ai/Search.h"
#include "bench/ai/BenchCorpus.h"
#include "game/Random.h"
#include "tests/ai/ReferenceSearch.h"

namespace kelvaro::bench {
namespace {

constexpr std::uint32_t kTurnClock = 1660000000u;
constexpr int kRepeatsPerPosition = 15;

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

using NodeCounter = std::uint64_t (*)();

// Runs call once per iteration on the corpus positions in turn, each time
// from a freshly loaded position; countNodes, when given, reads the node
// counter of the search that call runs.
template <typename Call>
void TimeOverCorpus(benchmark::State& state, Phase phase, Call call,
                    NodeCounter countNodes = nullptr) {
    const std::vector<TurnStart>& corpus = CorpusFor(phase);
    Game game;
    ComputerMemory memory;
    std::vector<std::vector<double>> seconds(corpus.size());
    double total = 0.0;
    const std::uint64_t nodesBefore = countNodes != nullptr ? countNodes() : 0;
    std::size_t next = 0;
    for (auto _ : state) {
        static_cast<Position&>(game) = corpus[next].position;
        memory = corpus[next].memory;
        SetClockOverride(kTurnClock);
        const auto start = std::chrono::steady_clock::now();
        call(game, memory);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        seconds[next].push_back(spent.count());
        total += spent.count();
        next = (next + 1) % corpus.size();
    }
    std::vector<double> perPosition;
    for (const auto& repeats : seconds) {
        if (!repeats.empty()) perPosition.push_back(Median(repeats));
    }
    state.counters["positions"] = static_cast<double>(corpus.size());
    state.counters["median_us"] = Median(perPosition) * 1e6;
    state.counters["worst_us"] =
        perPosition.empty() ? 0.0 : *std::max_element(perPosition.begin(), perPosition.end()) * 1e6;
    if (countNodes != nullptr && total > 0.0) {
        state.counters["nodes_per_s"] = static_cast<double>(countNodes() - nodesBefore) / total;
    }
}

void ComputerTurnCall(benchmark::State& state, Phase phase) {
    TimeOverCorpus(
        state, phase,
        [](Game& game, ComputerMemory& memory) {
            benchmark::DoNotOptimize(ComputerTurn(game, memory));
        },
        SearchNodeCount);
}

void SearchDepth4(benchmark::State& state, Phase phase) {
    TimeOverCorpus(
        state, phase,
        [](Game& game, ComputerMemory&) {
            benchmark::DoNotOptimize(Search(game, SearchUnbounded, 0, 4));
        },
        SearchNodeCount);
}

void PlainSearchDepth4(benchmark::State& state, Phase phase) {
    TimeOverCorpus(
        state, phase,
        [](Game& game, ComputerMemory&) {
            benchmark::DoNotOptimize(reference::Search(game, SearchUnbounded, 0, 4));
        },
        reference::NodeCount);
}

void ChooseFlipCall(benchmark::State& state, Phase phase) {
    TimeOverCorpus(state, phase,
                   [](Game& game, ComputerMemory&) { benchmark::DoNotOptimize(ChooseFlip(game)); });
}

std::int64_t Iterations(Phase phase, int repeats) {
    return static_cast<std::int64_t>(CorpusFor(phase).size()) * repeats;
}

void RegisterAll() {
    for (const Phase phase : {Phase::Opening, Phase::MiddleGame, Phase::Endgame}) {
        const std::string suffix = "/" + std::string(PhaseName(phase));
        const auto add = [&](const char* name, void (*function)(benchmark::State&, Phase),
                             int repeats) {
            benchmark::RegisterBenchmark((name + suffix).c_str(), function, phase)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond)
                ->Iterations(Iterations(phase, repeats));
        };
        add("ComputerTurn", ComputerTurnCall, kRepeatsPerPosition);
        add("SearchDepth4", SearchDepth4, kRepeatsPerPosition);
        add("PlainSearchDepth4", PlainSearchDepth4, 3);
        add("ChooseFlip", ChooseFlipCall, kRepeatsPerPosition);
    }
}

const bool registered = (RegisterAll(), true);

}  // namespace
}  // namespace kelvaro::bench
