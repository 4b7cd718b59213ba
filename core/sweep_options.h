#pragma once
// How many workers a sweep may use (settings key "SweepWorkers"). Owner: the main window,
// which reads it from the settings file at start-up and writes it back at exit; the sweep
// engine (suspension/sweep_engine.h) reads it, clamps it to the machine and says once
// when it had to.

inline constexpr int kEveryWorker = -1;

struct tSweepOptions {
  // kEveryWorker: every hardware thread of the machine; 1: each sweep solved in turn on the
  // program's thread; another count, that many.
  int Workers = kEveryWorker;

  void Reset() { *this = tSweepOptions{}; }
};

extern tSweepOptions SweepOptions;
