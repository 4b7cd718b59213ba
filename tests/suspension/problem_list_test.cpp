// A position's diagnostics made only when read: a list that is written (a listed position,
// one that met a problem, a trial of an external solve) must be the list the texts made at
// once would give, line for line; a position nobody reads never makes them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "suspension/problem_list.h"

namespace {

// One step of a position's log.
struct Step {
  enum Kind { Pass, Success, Diagnostic, Problem } kind;
  std::string text;  // a diagnostic's or problem's text
};

// The log of the steps with every diagnostic said through the message route, made at once
// (`whenRead` false) or only when read; `made` counts the texts made.
std::vector<std::string> Log(const std::vector<Step>& steps, bool listing, bool keepUnread, bool whenRead,
                             int& made) {
  std::vector<std::string> list{"left from the last position"};
  tProblemLog log;
  log.Start(list, listing, keepUnread);
  {
    tPositionDiagnostics diagnostics(log);
    for (const Step& step : steps) {
      switch (step.kind) {
        case Step::Pass: log.AddPass(1.5, -0.25, 0.0); break;
        case Step::Success: log.AddSuccess("tSolverRight success Accuracy is ", 1e-9); break;
        case Step::Problem: log.AddProblem(step.text); break;
        case Step::Diagnostic:
          if (whenRead) {
            platform::ShowMessageWhenRead([&made, text = step.text] {
              ++made;
              return text;
            });
          } else {
            ++made;
            platform::ShowMessage(step.text);
          }
      }
    }
  }
  log.Finish();
  return list;
}

std::vector<Step> Repeated(const std::vector<Step>& steps, int times) {
  std::vector<Step> all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), steps.begin(), steps.end());
  return all;
}

TEST(ProblemList, DiagnosticsMadeWhenReadListAsTheTextsMadeAtOnce) {
  const Step pass{Step::Pass, ""}, success{Step::Success, ""}, lines{Step::Diagnostic, "Parallel lines\nxA= 1"},
      other{Step::Diagnostic, "Another \x01 text"}, problem{Step::Problem, "pSolverRight did not close"};
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const std::vector<Case> cases = {
      {"a diagnostic, then a problem", {pass, success, lines, pass, success, problem}},
      {"a problem, then diagnostics", {pass, problem, lines, lines, other}},
      {"the same text twice, then a problem", {pass, lines, success, lines, other, problem}},
      {"diagnostics among many lines, then a problem", [&] {
         auto steps = Repeated({pass, lines, success, other}, 3);
         steps.push_back(problem);
         return steps;
       }()},
      {"more kept lines than the store holds", [&] {
         auto steps = Repeated({pass, success}, 40);
         steps.insert(steps.begin() + 3, lines);
         steps.push_back(problem);
         return steps;
       }()},
      {"a full store, then a diagnostic", [&] {
         auto steps = Repeated({pass, success}, 40);
         steps.push_back(other);
         steps.push_back(problem);
         return steps;
       }()},
  };
  for (const Case& c : cases) {
    for (const bool listing : {false, true}) {
      int madeAtOnce = 0, madeWhenRead = 0;
      const auto expected = Log(c.steps, listing, false, false, madeAtOnce);
      EXPECT_EQ(Log(c.steps, listing, false, true, madeWhenRead), expected) << c.name << (listing ? ", listed" : "");
      EXPECT_GE(expected.size(), 2u) << c.name;
    }
  }
  // Past the listed number only a count is listed.
  std::vector<Step> many;
  for (int i = 0; i < tProblemLog::kListedDiagnostics + 5; ++i)
    many.push_back({Step::Diagnostic, "text " + std::to_string(i)});
  many.push_back(problem);
  int made = 0;
  const auto atOnce = Log(many, false, false, false, made);
  EXPECT_EQ(Log(many, false, false, true, made), atOnce);
  EXPECT_EQ(atOnce.back(), "O_RivUze  SolveGeometry  5 more diagnostics not listed");
}

TEST(ProblemList, APositionNobodyReadsNeverMakesItsDiagnostics) {
  const std::vector<Step> steps = {{Step::Pass, ""}, {Step::Diagnostic, "Parallel lines"}, {Step::Success, ""}};
  int made = 0;
  EXPECT_TRUE(Log(steps, false, false, true, made).empty());
  EXPECT_EQ(made, 0);
  // A trial of an external solve may show its list without a problem: made at once.
  int madeAtOnce = 0;
  EXPECT_EQ(Log(steps, false, true, true, made), Log(steps, false, true, false, madeAtOnce));
  EXPECT_EQ(made, 1);
  // Outside a position the text is shown at once, made once.
  made = 0;
  platform::GatheredMessages said;
  {
    platform::ScopedMessageRoute into(said);
    platform::ShowMessageWhenRead([&made] {
      ++made;
      return std::string("Parallel \x02lines");
    });
  }
  EXPECT_EQ(made, 1);
  ASSERT_EQ(said.Texts().size(), 1u);
  EXPECT_EQ(said.Texts()[0], "Parallel ?lines");
}

}  // namespace
