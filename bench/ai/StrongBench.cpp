// The strong level's turn at its default budget over the same corpus: time
// per turn (the median and the worst position), both on the wall clock and
// in this thread's processor time, which a machine shared with other work
// does not inflate, and search nodes per processor second.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ai/Levels.h"
#include "ai/strong/PublicView.h"
#include "bench/ai/BenchCorpus.h"

namespace kelvaro::bench {
namespace {

constexpr std::uint32_t kTurnClock = 1660000000u;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double MedianOf(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void StrongTurn(benchmark::State& state, Phase phase) {
    const std::vector<TurnStart>& corpus = CorpusFor(phase);
    strong::StrongSearch search;
    std::vector<double> wall, processor;
    std::int64_t nodes = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        Position position = corpus[next].position;
        if (!position.sidesUndecided) position.sideToMove = position.computerSide;
        const strong::PublicBoard board = strong::BuildPublicBoard(position);
        strong::SearchReport report;
        const double cpuStart = ThreadSeconds();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(
            ChooseStrongAction(search, board, kTurnClock, DefaultStrongBudget, &report));
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        wall.push_back(spent.count());
        processor.push_back(ThreadSeconds() - cpuStart);
        nodes += report.nodes;
        next = (next + 1) % corpus.size();
    }
    double cpuTotal = 0.0;
    for (const double seconds : processor) cpuTotal += seconds;
    state.counters["positions"] = static_cast<double>(corpus.size());
    state.counters["median_ms"] = MedianOf(wall) * 1e3;
    state.counters["worst_ms"] = *std::max_element(wall.begin(), wall.end()) * 1e3;
    state.counters["cpu_median_ms"] = MedianOf(processor) * 1e3;
    state.counters["cpu_worst_ms"] = *std::max_element(processor.begin(), processor.end()) * 1e3;
    state.counters["nodes_per_cpu_s"] = cpuTotal > 0.0 ? static_cast<double>(nodes) / cpuTotal : 0;
}

void RegisterStrong() {
    for (const Phase phase : {Phase::Opening, Phase::MiddleGame, Phase::Endgame}) {
        const std::string name = "StrongTurn/" + std::string(PhaseName(phase));
        benchmark::RegisterBenchmark(name.c_str(), StrongTurn, phase)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(static_cast<std::int64_t>(CorpusFor(phase).size()));
    }
}

const bool registered = (RegisterStrong(), true);

}  // namespace
}  // namespace kelvaro::bench
