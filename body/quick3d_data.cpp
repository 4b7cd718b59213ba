/*
 * Fills the bounded tables shown in the quick 3-D view, passes them to whichever hook is
 * installed, and collects the geometry trace. A table must be sized by Init before points or lines
 * are added, since the default one has no room. The hook and the trace are program-wide state, put
 * back to their defaults by registered resets.
 */
#include "body/quick3d_data.h"

#include <algorithm>
#include <limits>

#include "core/numeric_text.h"
#include "platform/program_state.h"

tGeometryTrace GeometryTrace;

namespace {

constexpr std::size_t kQuickNameLength = 24;

Quick3dViewHook& Hook() {
  // A local static is built on first use, so it exists even if another file's start-up code calls
  // in before this file's globals are set up.
  static Quick3dViewHook hook;
  return hook;
}

// The program starts without the view: the forms library installs it.
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { Hook() = {}; });
[[maybe_unused]] const bool traceRegistered = platform::RegisterProgramState([] { GeometryTrace.Reset(); });

constexpr int kTraceNumberLength = 5;

}  // namespace

void tQuick3dData::Init(std::int32_t maxPoints, std::int32_t maxLines) {
  // The floor of -1 keeps the table size below at zero or more: a request for -5 gives an empty
  // table.
  MaxPoints = std::max(maxPoints, -1);
  MaxLines = std::max(maxLines, -1);
  Points.assign(static_cast<std::size_t>(MaxPoints + 1), tQuickPoint{});
  Lines.assign(static_cast<std::size_t>(MaxLines + 1), tQuickLine{});
  NumberPoints = NumberLines = -1;
  TextLines.clear();
}

void tQuick3dData::AddPoint(char label, std::string_view name, double x, double y, double z) {
  // NumberPoints is the last index used. With MaxPoints at 7, the eighth point lands in slot 7 and
  // a ninth is dropped.
  if (NumberPoints >= MaxPoints) return;
  Points[++NumberPoints] = {x, y, z, label, std::string(name.substr(0, kQuickNameLength))};
}

void tQuick3dData::AddLine(std::int32_t point1, std::int32_t point2, std::int32_t color, std::int32_t extra) {
  if (NumberLines >= MaxLines) return;
  Lines[++NumberLines] = {point1, point2, color, extra};
}

void tQuick3dData::Done() {
  // Back to the empty data, capacities included: full tables ignore what comes after.
  *this = tQuick3dData{};
}

Quick3dViewHook InstallQuick3dViewHook(Quick3dViewHook hook) {
  auto previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

void ShowQuick3dView(const tQuick3dData& data) {
  if (Hook()) Hook()(data);
}

void AddGeometryTrace(std::int32_t level, std::string_view text) {
  tGeometryTrace& trace = GeometryTrace;
  if (!trace.GeometryTraceOn) return;
  // The count stops at the largest integer, so it cannot overflow and fall back under the cap.
  if (trace.GeometryTraceCount < std::numeric_limits<std::int32_t>::max()) ++trace.GeometryTraceCount;
  // At a maximum of 1000, call 1000 adds this notice and then its own text; call 1001 is only
  // counted.
  if (trace.GeometryTraceCount == trace.GeometryTraceMaximum)
    trace.pGeometryTrace.push_back("Reached pGeometryTrace maximum of " +
                                   CutText(std::to_string(trace.GeometryTraceCount), kTraceNumberLength));
  if (trace.GeometryTraceCount > trace.GeometryTraceMaximum) return;
  if (level <= 1) trace.pGeometryTrace.emplace_back();
  trace.pGeometryTrace.push_back(CutText(std::to_string(level), kTraceNumberLength) + "  " + std::string(text));
}
