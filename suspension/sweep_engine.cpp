#include "suspension/sweep_engine.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <thread>

#include "core/data_array.h"
#include "core/difference_matrix.h"
#include "core/kept_answers.h"
#include "core/sweep_options.h"
#include "core/trace_ring.h"
#include "core/vector_state.h"
#include "core/worker_pool.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "platform/program_state.h"
#include "platform/progress_sink.h"
#include "suspension/corner_solution.h"
#include "suspension/model_preparation.h"
#include "suspension/position_failure.h"
#include "suspension/solve_position.h"
#include "suspension/solver_model.h"
#include "suspension/solver_setup.h"

tSweepSettings SweepSettings;

namespace {

constexpr std::size_t kStride = kResultsVectorLast + 1;
// A worker's copy costs about as much as this many positions: fewer a worker would
// spend more on its copy than it saves.
constexpr std::int64_t kFewestPositionsPerWorker = 8;
// The blocks of a run each worker takes in turn.
constexpr std::int64_t kBlocksPerWorker = 4;
// How often the program's thread looks after the progress (and a request to stop)
// while the workers solve, and into how many parts the progress is shown at least.
constexpr auto kProgressTick = std::chrono::milliseconds(20);
constexpr std::int64_t kProgressParts = 16;

// The corners' poses at a position: what it started from, what it left.
using tPosePair = std::array<tCornerPose, 2>;

// What one position of a run left.
struct tPositionOutcome {
  bool Problem = false;
  std::array<bool, 2> Open{};  // the corners that did not close
  tPosePair Start{}, Reached{};
  std::unique_ptr<tSweptProblem> Failure;
};

// A worker's own copy of the record, with its results names and its trace ring.
struct tWorkerCopy {
  TSuspensionGeometryRecord Record;
  std::shared_ptr<tZepRealDataArray> Names;
  tTraceState Trace;
};

// The drag's memory: the poses each position of the last run of a record reached.
struct tDragMemory {
  const TSuspensionGeometryRecord* Record = nullptr;
  std::vector<tRunPosition> Positions;
  bool ScalesParts = false;
  std::vector<tPosePair> Poses;  // a corner that did not close: not valid
};

// The engine's program state: the pool, the workers' copies, the drag and its memory.
struct tEngineState {
  std::unique_ptr<tWorkerPool> Pool;
  std::vector<std::unique_ptr<tWorkerCopy>> Copies;
  int Drags = 0;
  int Running = 0;
  tDragMemory Memory;

  // The threads and copies stay for the next run, and the drags that live count
  // themselves; what a run may read of another goes.
  void Reset() { Memory = {}; }
};

// Never destroyed: a drag held by a program-wide object may end after the statics of
// this file, and the workers wait for the next run until the program ends.
tEngineState& Engine() {
  static tEngineState* const engine = new tEngineState;
  return *engine;
}

[[maybe_unused]] const bool registered = platform::RegisterProgramState([] {
  SweepSettings.Reset();
  Engine().Reset();
});

bool SamePose(const tCornerPose& a, const tCornerPose& b) {
  if (!a.Valid || !b.Valid) return a.Valid == b.Valid;
  return std::memcmp(&a.Input, &b.Input, sizeof a.Input) == 0 &&
         std::memcmp(a.Values.data(), b.Values.data(), sizeof a.Values) == 0;
}

// Whether a corner's solution at a position is the one a run in turn would store: it
// started where that run starts it (from the pose `inTurn`), or it closed within one
// step of both its start and that pose.
bool AsInTurn(const TSuspensionGeometryRecord& g, const tPositionOutcome& o, int corner, const tCornerPose& inTurn) {
  const auto c = static_cast<std::size_t>(corner);
  if (SamePose(o.Start[c], inTurn)) return true;
  if (o.Open[c]) return false;
  return WithinOneStep(g, o.Start[c], o.Reached[c]) && WithinOneStep(g, inTurn, o.Reached[c]);
}

// Says nothing: what a worker says outside its positions (its copy's preparation, the
// goals it measures) the run has said once already on the program's thread. Questions
// are asked on the program's thread (through the pool), or passed on to the handler in
// effect before.
class tWorkerMessages : public platform::MessageHandler {
public:
  explicit tWorkerMessages(tWorkerPool* pool) : pool_(pool), passOn_(platform::CurrentMessageHandler()) {}
  void Show(platform::MessageKind, const std::string&) override {}
  void ShowWithDetails(platform::MessageKind, const std::string&, const std::string&) override {}
  void ShowWhenRead(platform::MessageKind, const std::function<std::string()>&) override {}
  platform::Answer Ask(const std::string& text, platform::Buttons buttons, platform::Answer safeAnswer) override {
    if (!pool_) return passOn_.Ask(text, buttons, safeAnswer);
    platform::Answer answer = safeAnswer;
    pool_->CallOnCaller([&] { answer = platform::AskQuestion(text, buttons, safeAnswer); });
    return answer;
  }
  platform::Answer AskWithDetails(const std::string& text, const std::string& details, platform::Buttons buttons,
                                  platform::Answer safeAnswer) override {
    if (!pool_) return passOn_.AskWithDetails(text, details, buttons, safeAnswer);
    platform::Answer answer = safeAnswer;
    pool_->CallOnCaller(
        [&] { answer = platform::CurrentMessageHandler().AskWithDetails(text, details, buttons, safeAnswer); });
    return answer;
  }

private:
  tWorkerPool* pool_;
  platform::MessageHandler& passOn_;
};

// Writes a position into a record.
void PlacePosition(TSuspensionGeometryRecord& g, const tSweepJob& job, const tRunPosition& p) {
  g.Current_Ride = p.Ride, g.Current_Roll = p.Roll, g.Steer_Posit = p.Steer, g.Steer_Angle = p.SteerAngle;
  if (job.ScalesParts) {
    ScalePartPosition(job.SavedRight, g.PartPositionRight, p.Factor);
    ScalePartPosition(job.SavedLeft, g.PartPositionLeft, p.Factor);
  }
}

// The goals as a first position measures them, saying nothing of what that position's
// list would show: a worker's first position shows it for the run.
void MeasureGoalsQuietly(TSuspensionGeometryRecord& g) {
  tWorkerMessages quiet(nullptr);
  const platform::ScopedMessageRoute route(quiet);
  MeasureGoals(g);
}

tPosePair PosesOf(const TSuspensionGeometryRecord& g) {
  return g.Model ? g.Model->CornerPoses.LastGood : tPosePair{};
}

// One run: its positions, what each left, and where their vectors go.
class tRun {
public:
  tRun(TSuspensionGeometryRecord& g, const tSweepJob& job, bool& firstTime, const tFailedPositionReport& report)
      : g_(g), job_(job), firstTime_(firstTime), report_(report), count_(static_cast<std::int64_t>(job.Positions.size())) {}

  tSweepOutcome Execute();

private:
  // Solves position p on a record from the poses `start` (none: where its corners stand);
  // its vector to the run's results.
  void Solve(TSuspensionGeometryRecord& r, std::int64_t p, bool& firstTime, const tPosePair* start, bool listing);
  // The poses a position starts from during a drag: the last run's at the same position,
  // for each corner that closed there.
  void StartFromMemory(TSuspensionGeometryRecord& r, std::int64_t p) const;
  bool InTurn(std::int64_t p, const tPosePair& inTurn) const;

  bool SolveHere();
  bool SolveOnWorkers(int workers);
  void Prepare(tWorkerCopy& copy) const;
  void CheckInTurn(TSuspensionGeometryRecord& r);
  void Remember();
  tSweepOutcome Finish(std::int64_t last, tSweepOutcome::tEnd end);

  TSuspensionGeometryRecord& g_;
  const tSweepJob& job_;
  bool& firstTime_;
  const tFailedPositionReport& report_;
  const std::int64_t count_;
  std::vector<double> results_;
  std::vector<tPositionOutcome> outcomes_;
  tPosePair before_{};  // where the record's corners stood before the run
  const tDragMemory* memory_ = nullptr;
  std::int64_t last_ = -1;  // the last position kept
};

void tRun::StartFromMemory(TSuspensionGeometryRecord& r, std::int64_t p) const {
  if (!memory_ || !r.Model) return;
  const tPosePair& remembered = memory_->Poses[static_cast<std::size_t>(p)];
  for (std::size_t c = 0; c < 2; ++c)
    if (remembered[c].Valid) r.Model->CornerPoses.LastGood[c] = remembered[c];
}

void tRun::Solve(TSuspensionGeometryRecord& r, std::int64_t p, bool& firstTime, const tPosePair* start, bool listing) {
  const auto k = static_cast<std::size_t>(p);
  PlacePosition(r, job_, job_.Positions[k]);
  if (job_.BeforeEach) job_.BeforeEach(r);
  if (start && r.Model) r.Model->CornerPoses.LastGood = *start;
  tPositionOutcome& o = outcomes_[k];
  o.Start = PosesOf(r);
  bool problem = false;
  SolveGeometry(r, firstTime, problem, {listing, false, job_.Final, 0});
  std::copy_n(r.Results_Vector.begin(), std::min(kStride, r.Results_Vector.size()), results_.begin() + static_cast<std::ptrdiff_t>(k * kStride));
  o.Problem = problem;
  o.Reached = PosesOf(r);
  o.Open = r.Model ? r.Model->CornerOpen : std::array<bool, 2>{true, true};
  o.Failure.reset();
  if (problem)
    o.Failure = std::make_unique<tSweptProblem>(
        tSweptProblem{r.Model ? FailureSentence(r.Model->Failure) : std::string(), r.tListProblem});
}

bool tRun::InTurn(std::int64_t p, const tPosePair& inTurn) const {
  const tPositionOutcome& o = outcomes_[static_cast<std::size_t>(p)];
  return AsInTurn(g_, o, 0, inTurn[0]) && AsInTurn(g_, o, 1, inTurn[1]);
}

// The poses a run in turn carries past a position: each corner's where it closed there.
void CarryPast(tPosePair& inTurn, const tPositionOutcome& o) {
  for (std::size_t c = 0; c < 2; ++c)
    if (!o.Open[c] && o.Reached[c].Valid) inTurn[c] = o.Reached[c];
}

// One worker: every position in turn on the record itself, each failed one reported as
// it comes (the run stops there when asked to), the progress shown after each.
bool tRun::SolveHere() {
  platform::ProgressSink* progress = job_.Progress;
  // A drag's positions start from its last step's poses, which measuring the goals at
  // the first position would forget.
  if (memory_ && firstTime_) MeasureGoalsQuietly(g_), firstTime_ = false;
  tPosePair inTurn = before_;
  for (std::int64_t p = 0; p < count_; ++p) {
    if (progress && p > 0 && progress->CancelRequested()) return false;
    if (progress) progress->SetPosition(static_cast<int>(p));
    const bool listing = p == count_ - 1;
    StartFromMemory(g_, p);
    Solve(g_, p, firstTime_, nullptr, listing);
    // A drag's start that led elsewhere than a run in turn would go: solved from there.
    if (memory_ && !InTurn(p, inTurn)) Solve(g_, p, firstTime_, &inTurn, listing);
    const tPositionOutcome& o = outcomes_[static_cast<std::size_t>(p)];
    CarryPast(inTurn, o);
    last_ = p;
    if (o.Problem && !report_(p, *o.Failure, p < count_ - 1)) return true;
  }
  return true;
}

void tRun::Prepare(tWorkerCopy& copy) const {
  TSuspensionGeometryRecord& r = copy.Record;
  r = g_;
  // Its own model and results names; no solid model, which nobody sees of a worker.
  r.Model.reset();
  r.tResults = copy.Names;
  r.Prime3D_Wanted = r.Candy3D_Wanted = r.Tutor3D_Wanted = false;
  r.NeedsPrepare = true, r.ModelPrepared = false;
  PrepareGeometry(r, true);
  PrepareSolver(r, 0, g_.DoDerivativePass, true);
}

// The positions in the run's order: each that did not start where a run in turn would,
// and does not stand where that run would have put it, is solved again from there.
void tRun::CheckInTurn(TSuspensionGeometryRecord& r) {
  tPosePair inTurn = before_;
  bool firstTime = false;
  for (std::int64_t p = 0; p < count_; ++p) {
    if (!InTurn(p, inTurn)) Solve(r, p, firstTime, &inTurn, false);
    CarryPast(inTurn, outcomes_[static_cast<std::size_t>(p)]);
  }
}

bool tRun::SolveOnWorkers(int workers) {
  tEngineState& e = Engine();
  if (!e.Pool || e.Pool->Workers() < workers) {
    e.Pool.reset();
    e.Pool = std::make_unique<tWorkerPool>(workers);
  }
  while (static_cast<int>(e.Copies.size()) < workers) {
    auto copy = std::make_unique<tWorkerCopy>();
    MakeResultsStore(copy->Record);
    copy->Names = copy->Record.tResults;
    e.Copies.push_back(std::move(copy));
  }
  tWorkerPool& pool = *e.Pool;
  // The goals of the record itself, measured as its first position would (worker 0
  // measures them there, with what they show, for the first position's list).
  if (firstTime_) MeasureGoalsQuietly(g_);
  const bool firstPositionMeasures = firstTime_ && !memory_;
  firstTime_ = false;

  tSolverAnswers* answers = KeptSolverAnswers();
  std::atomic<bool> stop{false};
  std::atomic<std::int64_t> solved{0};
  std::atomic<int> prepared{0};
  const std::int64_t part = std::max<std::int64_t>(1, count_ / kProgressParts);
  // The run in blocks of neighbouring positions, dealt out in turn: a stretch where the
  // car cannot reach (long walks that fail) is shared out among the workers.
  const std::int64_t block = (count_ + workers * kBlocksPerWorker - 1) / (workers * kBlocksPerWorker);
  const auto task = [&](int w) {
    tWorkerCopy& copy = *e.Copies[static_cast<std::size_t>(w)];
    const tScopedTraceRing ring(copy.Trace);
    tWorkerMessages said(&pool);
    const platform::ScopedMessageRoute route(said);
    std::optional<tKeepSolverAnswers> keep;
    if (answers) keep.emplace(*answers);
    ClearWideVectorState();
    try {
      Prepare(copy);
    } catch (...) {
      ++prepared;
      throw;
    }
    ++prepared;
    TSuspensionGeometryRecord& r = copy.Record;
    bool firstTime = w == 0 && firstPositionMeasures;
    if (!firstTime) MeasureGoalsQuietly(r);
    if (r.Model) r.Model->CornerPoses.LastGood = before_;
    try {
      for (std::int64_t start = w * block; start < count_ && !stop; start += workers * block)
        for (std::int64_t p = start; p < std::min(count_, start + block) && !stop; ++p) {
          StartFromMemory(r, p);
          Solve(r, p, firstTime, nullptr, false);
          if (++solved % part == 0) pool.Nudge();
        }
    } catch (...) {
      stop = true;
      throw;
    }
  };
  platform::ProgressSink* progress = job_.Progress;
  bool cancelled = false;
  // The progress in its parts, each shown once it is solved (so that the bar shows the
  // same steps however the workers went), with a request to stop looked at after each.
  // While the workers copy the record the program's thread leaves it alone.
  std::int64_t shown = 0;
  const auto between = [&] {
    if (!progress || prepared < workers) return;
    while (!cancelled && (shown + 1) * part <= solved) {
      ++shown;
      progress->SetPosition(static_cast<int>(shown * part));
      if (progress->CancelRequested()) cancelled = true, stop = true;
    }
  };
  if (progress) progress->SetPosition(0);
  std::exception_ptr error = pool.Run(workers, task, between, kProgressTick);
  if (!error && !cancelled) {
    // The run's order, on the first worker's copy (a question then is asked here too).
    error = pool.Run(1, [&](int) {
      tWorkerCopy& copy = *e.Copies[0];
      const tScopedTraceRing ring(copy.Trace);
      tWorkerMessages said(&pool);
      const platform::ScopedMessageRoute route(said);
      std::optional<tKeepSolverAnswers> keep;
      if (answers) keep.emplace(*answers);
      CheckInTurn(copy.Record);
    }, {}, kProgressTick);
  }
  if (error) std::rethrow_exception(error);
  return !cancelled;
}

// The memory of a drag's step: each position's poses where its corners closed.
void tRun::Remember() {
  tDragMemory& m = Engine().Memory;
  m.Record = &g_;
  m.Positions = job_.Positions;
  m.ScalesParts = job_.ScalesParts;
  m.Poses.assign(static_cast<std::size_t>(count_), tPosePair{});
  for (std::size_t k = 0; k < outcomes_.size(); ++k)
    for (std::size_t c = 0; c < 2; ++c)
      if (!outcomes_[k].Open[c]) m.Poses[k][c] = outcomes_[k].Reached[c];
}

tSweepOutcome tRun::Finish(std::int64_t last, tSweepOutcome::tEnd end) {
  tSweepOutcome outcome;
  outcome.End = end;
  outcome.Kept = last + 1;
  results_.resize(static_cast<std::size_t>(outcome.Kept) * kStride);
  outcome.Results = std::move(results_);
  return outcome;
}

tSweepOutcome tRun::Execute() {
  tEngineState& e = Engine();
  results_.assign(static_cast<std::size_t>(count_) * kStride, -99.0);
  outcomes_.resize(static_cast<std::size_t>(count_));
  before_ = PosesOf(g_);
  const bool nested = e.Running > 0;
  const tDragMemory& m = e.Memory;
  if (!nested && e.Drags > 0 && m.Record == &g_ && m.ScalesParts == job_.ScalesParts && m.Positions == job_.Positions)
    memory_ = &m;
  ++e.Running;
  struct tLeave {
    int& running;
    ~tLeave() { --running; }
  } leave{e.Running};

  int workers = nested || job_.BeforeEach || (e.Pool && e.Pool->Busy()) ? 1 : SweepWorkers();
  workers = static_cast<int>(std::min<std::int64_t>(workers, count_ / kFewestPositionsPerWorker));
  if (workers <= 1) {
    const bool solved = SolveHere();
    if (!solved) return Finish(-1, tSweepOutcome::tEnd::Cancelled);
    if (!nested && e.Drags > 0) Remember();
    return Finish(last_, last_ == count_ - 1 ? tSweepOutcome::tEnd::Solved : tSweepOutcome::tEnd::Stopped);
  }
  if (!SolveOnWorkers(workers)) return Finish(-1, tSweepOutcome::tEnd::Cancelled);

  // The failed positions in the run's order, up to the one the run stops at.
  std::int64_t last = count_ - 1;
  for (std::int64_t p = 0; p < count_ - 1; ++p) {
    const tPositionOutcome& o = outcomes_[static_cast<std::size_t>(p)];
    if (o.Problem && !report_(p, *o.Failure, true)) {
      last = p;
      break;
    }
  }
  // The record itself stands where that position leaves it, as a run in turn leaves it.
  tPosePair inTurn = before_;
  for (std::int64_t p = 0; p < last; ++p) CarryPast(inTurn, outcomes_[static_cast<std::size_t>(p)]);
  Solve(g_, last, firstTime_, &inTurn, last == count_ - 1);
  const tPositionOutcome& o = outcomes_[static_cast<std::size_t>(last)];
  if (last == count_ - 1 && o.Problem) report_(last, *o.Failure, false);
  if (!nested && e.Drags > 0) Remember();
  return Finish(last, last == count_ - 1 ? tSweepOutcome::tEnd::Solved : tSweepOutcome::tEnd::Stopped);
}

}  // namespace

int MachineWorkers() {
  const unsigned found = std::thread::hardware_concurrency();
  return found == 0 ? 1 : static_cast<int>(found);
}

void tSweepSettings::Reset() { *this = tSweepSettings{}; }

int SweepWorkers() {
  tSweepSettings& s = SweepSettings;
  const int asked = SweepOptions.Workers;
  const int machine = std::max(1, s.Machine);
  if (asked == kEveryWorker) return machine;
  if (asked >= 1 && asked <= machine) return asked;
  const int taken = asked < 1 ? 1 : machine;
  if (s.SaidFor != asked) {
    s.SaidFor = asked;
    platform::ShowMessage(platform::Lines(
        {"Sweeps are set to run on " + std::to_string(asked) + " workers; this machine has " +
             std::to_string(machine) + ".",
         "They run on " + std::to_string(taken) + (taken == 1 ? " worker." : " workers.")}));
  }
  return taken;
}

tSweepOutcome RunSweep(TSuspensionGeometryRecord& Geo, const tSweepJob& job, bool& firstTime,
                       const tFailedPositionReport& report) {
  if (job.Positions.empty()) return {};
  return tRun(Geo, job, firstTime, report).Execute();
}

tSweepDrag::tSweepDrag() { ++Engine().Drags; }

tSweepDrag::~tSweepDrag() {
  tEngineState& e = Engine();
  // The drag's memory ends with the drag: the next one starts from runs in turn.
  if (--e.Drags <= 0) e.Drags = 0, e.Memory = {};
}
