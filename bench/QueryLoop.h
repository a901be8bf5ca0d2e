#pragma once
// The timed loop of a physics query benchmark: a warm-up that grows kept lists and
// caches, then one round of queries per iteration, reported as hits and allocations
// per query.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/Allocations.h"

namespace bench {

// ask(i) runs round i (queriesPerRound queries) and returns how many hits it found.
template <class Ask>
void TimeQueries(benchmark::State& state, int queriesPerRound, Ask ask, const char* hitsCounter,
                 const char* allocsCounter) {
    for (int i = 0; i < 100; ++i) ask(i);
    int64_t found = 0;
    int rounds = 0;
    long before = engine::AllocationsSoFar();
    for (auto _ : state) found += ask(rounds++);
    double queries = double(rounds) * queriesPerRound;
    state.counters[hitsCounter] = double(found) / queries;
    state.counters[allocsCounter] = double(engine::AllocationsSoFar() - before) / queries;
}

}  // namespace bench
