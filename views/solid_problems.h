#pragma once
// What one call of a solid-shape generator found wrong with its input, said in one
// message when the call ends. A generator meets the same fault at every line, station
// or member it builds; the user hears each kind of fault once, with the first case's
// figures. A generator that builds from others passes its own collector down, so that a
// whole member says its problems in one message.
//
// The solid model is generated again at every paint of a picture that shows it: what a
// generator finds while a paint is in progress goes to the trace, never into a box.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class tShapeProblems {
 public:
  tShapeProblems() = default;
  tShapeProblems(const tShapeProblems&) = delete;
  tShapeProblems& operator=(const tShapeProblems&) = delete;
  // Says everything collected, in the order it was found, as one message (SayShapeProblem).
  ~tShapeProblems();

  // Keeps the text unless a problem of the same kind was kept already.
  void Add(std::string_view kind, std::string text);
  bool Any() const { return !said_.empty(); }

 private:
  std::vector<std::pair<std::string, std::string>> said_;  // kind, text
};

// A solid shape's problem: one error message, or a line of the trace while a paint is in
// progress.
void SayShapeProblem(const std::string& text);
