#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "KRVBaseUnknown.h"
#include "KRVJournal.h"

// What the benchmarks report beside their time: the host calls a run makes per item
// (interface queries, show writes) and its time as a multiple of a floor case's on the same
// scene, the floor doing only what any implementation must do through the same interfaces.

// The host calls one run of `run` makes, per item.
struct KRVBenchCalls {
  double _Queries = 0;
  double _ShowWrites = 0;
};

template <class Run>
KRVBenchCalls KRVBenchCountCalls(Run& run, int items) {
  KRVJournal::Clear();
  const long long before = KRVQueryCount();
  run();
  KRVBenchCalls calls{
      static_cast<double>(KRVQueryCount() - before) / items,
      static_cast<double>(KRVJournal::Of("SetShow").size() + KRVJournal::Of("ShowNoShow").size()) /
          items};
  KRVJournal::Clear();
  return calls;
}

// The time of one run, in seconds.
template <class Run>
double KRVBenchSeconds(Run& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  KRVJournal::Clear();
  return took.count();
}

// The best times of `run` and `floor` over several rounds, a run of each per round, so that a
// change of the machine's load touches both alike.
template <class Run, class Floor>
std::pair<double, double> KRVBenchBestSeconds(Run& run, Floor& floor) {
  double seconds = 1e30, floorSeconds = 1e30;
  for (int round = 0; round < 7; ++round) {
    seconds = std::min(seconds, KRVBenchSeconds(run));
    floorSeconds = std::min(floorSeconds, KRVBenchSeconds(floor));
  }
  return {seconds, floorSeconds};
}

// Reports the calls of both cases and the ratio of their best times.
template <class Run, class Floor>
void KRVBenchReportAgainstFloor(benchmark::State& state, Run run, Floor floor, int items) {
  const KRVBenchCalls calls = KRVBenchCountCalls(run, items);
  const KRVBenchCalls floorCalls = KRVBenchCountCalls(floor, items);
  const auto [seconds, floorSeconds] = KRVBenchBestSeconds(run, floor);
  state.counters["queries/annot"] = calls._Queries;
  state.counters["shows/annot"] = calls._ShowWrites;
  state.counters["floor queries/annot"] = floorCalls._Queries;
  state.counters["floor shows/annot"] = floorCalls._ShowWrites;
  state.counters["ns/annot"] = seconds * 1e9 / items;
  state.counters["floor ns/annot"] = floorSeconds * 1e9 / items;
  state.counters["x floor"] = seconds / floorSeconds;
}
