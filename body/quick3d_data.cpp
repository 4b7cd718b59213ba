#include "body/quick3d_data.h"

#include <algorithm>

#include "platform/program_state.h"

namespace {

constexpr std::size_t kQuickNameLength = 24;

Quick3dViewHook& Hook() {
  static Quick3dViewHook hook;
  return hook;
}

// The program starts without the view: the forms library installs it.
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { Hook() = {}; });

}  // namespace

void tQuick3dData::Init(std::int32_t maxPoints, std::int32_t maxLines) {
  MaxPoints = std::max(maxPoints, -1);
  MaxLines = std::max(maxLines, -1);
  Points.assign(static_cast<std::size_t>(MaxPoints + 1), tQuickPoint{});
  Lines.assign(static_cast<std::size_t>(MaxLines + 1), tQuickLine{});
  NumberPoints = NumberLines = -1;
  TextLines.clear();
}

void tQuick3dData::AddPoint(char label, std::string_view name, double x, double y, double z) {
  if (NumberPoints >= MaxPoints) return;
  Points[++NumberPoints] = {x, y, z, label, std::string(name.substr(0, kQuickNameLength))};
}

void tQuick3dData::AddLine(std::int32_t point1, std::int32_t point2, std::int32_t color, std::int32_t extra) {
  if (NumberLines >= MaxLines) return;
  Lines[++NumberLines] = {point1, point2, color, extra};
}

void tQuick3dData::Done() {
  Points = {};
  Lines = {};
  TextLines = {};
  NumberPoints = NumberLines = -1;
}

Quick3dViewHook InstallQuick3dViewHook(Quick3dViewHook hook) {
  auto previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

void ShowQuick3dView(const tQuick3dData& data) {
  if (Hook()) Hook()(data);
}
