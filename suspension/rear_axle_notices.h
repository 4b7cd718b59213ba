#pragma once
// The messages of the solid-axle evaluators. A condition that holds at one trial of a
// solution holds at most of its trials, so each kind is shown once a run (from the goals
// of its first position) and, at every position where it was met, listed in the
// position's problem list: a bad geometry gives one message and flagged positions,
// never a train of message boxes.

#include <array>
#include <string>
#include <vector>

enum class tRearAxleNotice {
  NoLateralWithTwist,
  RightHubOnWrongSide,
  LeftHubOnWrongSide,
  WattsNotSymmetrical,
  WattsOutOfReach,
  WattsAxisUnusable,
  WattsWithSteering,
  CrossTieUndefined,
  KnuckleOutOfReach,
  Count
};

class tRearAxleNotices {
public:
  // A new run: every kind may be shown again.
  void Reset() { *this = tRearAxleNotices{}; }
  // A new position: nothing met yet.
  void StartPosition() { met_.clear(), metKinds_ = {}; }
  // Meets a condition; `text` is called only when the text is needed (the first time of
  // the run for the message, the first time of the position for the list).
  template <class MakeText>
  void Meet(tRearAxleNotice kind, MakeText&& text) {
    const auto k = static_cast<std::size_t>(kind);
    if (shown_[k] && metKinds_[k]) return;
    const std::string line = text();
    if (!shown_[k]) Show(line), shown_[k] = true;
    if (!metKinds_[k]) met_.push_back(line), metKinds_[k] = true;
  }
  // The texts of the conditions met since StartPosition, in the order met.
  const std::vector<std::string>& Met() const { return met_; }

private:
  static void Show(const std::string& text);
  static constexpr std::size_t kKinds = static_cast<std::size_t>(tRearAxleNotice::Count);
  std::array<bool, kKinds> shown_{};
  std::array<bool, kKinds> metKinds_{};
  std::vector<std::string> met_;
};

// The notices of the run in progress (program state), one a thread: the workers of a
// sweep list what their positions meet in their own positions' lists.
extern thread_local tRearAxleNotices RearAxleNotices;
