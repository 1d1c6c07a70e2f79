// The strong level's turn at its default budget over the same corpus: time
// per turn (the median and the worst position), both on the wall clock and
// in this thread's processor time, which a machine shared with other work
// does not inflate, and search nodes per processor second. StrongSlices runs
// the same searches one root action a step, as a page without threads runs
// them between frames, and gives how long the steps take.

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

strong::PublicBoard TurnBoard(const TurnStart& start) {
    Position position = start.position;
    if (!position.sidesUndecided) position.sideToMove = position.computerSide;
    return strong::BuildPublicBoard(position);
}

void StrongTurn(benchmark::State& state, Phase phase) {
    const std::vector<TurnStart>& corpus = CorpusFor(phase);
    strong::StrongSearch search;
    std::vector<double> wall, processor;
    std::int64_t nodes = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const strong::PublicBoard board = TurnBoard(corpus[next]);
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

// Every step of a search taken one root action at a time (the finest slice):
// the median and the longest step in processor time and nodes, the longest
// step on the wall clock, and how many steps a search takes. The iteration
// time is the whole sliced search's, to set beside StrongTurn's.
void StrongSlices(benchmark::State& state, Phase phase) {
    const std::vector<TurnStart>& corpus = CorpusFor(phase);
    strong::StrongSearch search;
    std::vector<double> stepSeconds, stepNodes, steps;
    double worstWall = 0.0;
    std::size_t next = 0;
    for (auto _ : state) {
        const strong::PublicBoard board = TurnBoard(corpus[next]);
        next = (next + 1) % corpus.size();
        if (board.sidesUndecided) {
            state.SetIterationTime(0.0);
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        search.Begin(board, kTurnClock, DefaultStrongBudget);
        int count = 0;
        for (bool done = search.Done(); !done; ++count) {
            const std::int64_t nodesBefore = search.NodesSearched();
            const double cpuStart = ThreadSeconds();
            const auto wallStart = std::chrono::steady_clock::now();
            done = search.Step(1);
            const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
            worstWall = std::max(worstWall, wall.count());
            stepSeconds.push_back(ThreadSeconds() - cpuStart);
            stepNodes.push_back(static_cast<double>(search.NodesSearched() - nodesBefore));
        }
        strong::Move move;
        benchmark::DoNotOptimize(search.Result(move));
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        steps.push_back(count);
    }
    state.counters["positions"] = static_cast<double>(corpus.size());
    state.counters["steps_median"] = MedianOf(steps);
    state.counters["step_cpu_median_ms"] = MedianOf(stepSeconds) * 1e3;
    state.counters["step_cpu_worst_ms"] =
        *std::max_element(stepSeconds.begin(), stepSeconds.end()) * 1e3;
    state.counters["step_worst_ms"] = worstWall * 1e3;
    state.counters["step_nodes_median"] = MedianOf(stepNodes);
    state.counters["step_nodes_worst"] = *std::max_element(stepNodes.begin(), stepNodes.end());
}

void RegisterStrong() {
    for (const Phase phase : {Phase::Opening, Phase::MiddleGame, Phase::Endgame}) {
        const std::string name = "StrongTurn/" + std::string(PhaseName(phase));
        benchmark::RegisterBenchmark(name.c_str(), StrongTurn, phase)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(static_cast<std::int64_t>(CorpusFor(phase).size()));
        const std::string sliced = "StrongSlices/" + std::string(PhaseName(phase));
        benchmark::RegisterBenchmark(sliced.c_str(), StrongSlices, phase)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(static_cast<std::int64_t>(CorpusFor(phase).size()));
    }
}

const bool registered = (RegisterStrong(), true);

}  // namespace
}  // namespace kelvaro::bench
