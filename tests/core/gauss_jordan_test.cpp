/*
 * Runs the Gauss-Jordan solver through its different entries: the class that hands out its
 * matrices, the array classes filled element by element, and the free invert and solve functions.
 * Input is written as zero-based row lists and copied into one-based matrices, which the solver
 * overwrites with the inverse and the solutions, so the tests keep their own copy to compare with.
 * Failures are judged by the return value, the singular flag, the determinant and the exact
 * message texts. ScopedScriptedMessages collects those texts, so it has to exist before the solver
 * call whose messages are wanted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/gauss_jordan.h"
#include "platform/scripted_messages.h"

namespace {

using Rows = std::vector<std::vector<double>>;

// Shifts the zero-based row list into the one-based matrix, so rows[0][1] lands in m(1, 2).
// Elements beyond the list keep what the default constructor gave them. Nothing here checks the
// size, so a list has to stay within nine rows and nine columns.
tMatrix9x9 MatrixOf(const Rows& rows) {
  tMatrix9x9 m;
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) m(static_cast<int>(r + 1), static_cast<int>(c + 1)) = rows[r][c];
  return m;
}

// Holds copies of everything one run produced, so a test can read the results after the solver's
// own matrices have been handed back.
struct Inversion {
  bool ok = false;
  bool singular = false;
  double det = 0.0;
  tMatrix9x9 a, b;
};

// Runs one complete Init, process and Done cycle. The order n is the number of rows, so the rows
// must form a square matrix; m counts the right-hand sides, and 0 asks for the inverse alone. An
// empty rightSides leaves *b as Init set it up.
Inversion Invert(const Rows& rows, bool showMessages = false, const Rows& rightSides = {}, int m = 0) {
  tGaussJordan solver;
  tMatrix9x9 *a = nullptr, *b = nullptr;
  // Both pointers are null until Init fills them, so nothing may be written through them earlier.
  // The name given here returns in the messages as "locate the Test".
  solver.Init(a, b, "Test");
  *a = MatrixOf(rows);
  if (!rightSides.empty()) *b = MatrixOf(rightSides);
  Inversion result;
  result.ok = solver.ProcessGaussJordan(*a, *b, result.det, static_cast<int>(rows.size()), m, result.singular,
                                        showMessages, false);
  // The matrices have to be copied out before Done, which takes the pointers back and leaves a
  // null.
  result.a = *a;
  result.b = *b;
  solver.Done(a, b);
  // An EXPECT is needed here: the ASSERT macros return without a value, which does not compile in
  // a function that returns one.
  EXPECT_EQ(a, nullptr);
  return result;
}

}  // namespace

// The exchange case shows the sign rule: both pivots are 1, and the one row exchange turns the
// product into -1. In the general case the determinant is 4*6 - 7*2 = 10 and the inverse is {{6,
// -7}, {-2, 4}} divided by 10. The pivot 0.00002 is still accepted, while a later test has
// 0.000009 refused, so the limit lies between the two.
TEST(GaussJordan, InvertsWithDeterminantAndRowExchangeSign) {
  struct Case {
    const char* name;
    Rows matrix;
    Rows inverse;
    double det;
  };
  const Case cases[] = {
      {"identity", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 1.0},
      {"exchange", {{0, 1}, {1, 0}}, {{0, 1}, {1, 0}}, -1.0},
      {"pivot just large enough", {{2, 0}, {0, 0.00002}}, {{0.5, 0}, {0, 50000}}, 0.00004},
      {"general", {{4, 7}, {2, 6}}, {{0.6, -0.7}, {-0.2, 0.4}}, 10.0},
      {"3x3", {{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}}, {{0.75, 0.5, 0.25}, {0.5, 1, 0.5}, {0.25, 0.5, 0.75}}, 4.0},
  };
  for (const auto& c : cases) {
    platform::ScopedScriptedMessages script;
    const Inversion r = Invert(c.matrix, true);
    EXPECT_TRUE(r.ok) << c.name;
    EXPECT_FALSE(r.singular) << c.name;
    // The tolerance is relative, because one determinant is only 0.00004; a fixed 1e-12 would be
    // far looser there than the 4e-17 this gives.
    EXPECT_NEAR(r.det, c.det, 1e-12 * std::fabs(c.det)) << c.name;
    for (size_t i = 0; i < c.inverse.size(); ++i)
      for (size_t j = 0; j < c.inverse.size(); ++j)
        EXPECT_NEAR(r.a(int(i + 1), int(j + 1)), c.inverse[i][j], 1e-9) << c.name << " " << i << "," << j;
    // Messages were switched on for this run, so an empty list proves that a successful inversion
    // reports nothing.
    EXPECT_TRUE(script->Texts().empty()) << c.name;
  }
}

// The solutions x are chosen first and b is computed from them, so the expected answer is known
// without a second solver.
TEST(GaussJordan, SolvesSeveralRightHandSidesInOnePass) {
  // A x = b for three columns of b at once; A's inverse is checked by its products.
  const Rows a = {{3, 1, -2}, {1, 4, 1}, {2, -1, 5}};
  const Rows x = {{1, 0, 2}, {2, 1, -1}, {-1, 3, 0.5}};
  Rows b(3, std::vector<double>(3, 0.0));
  // Plain matrix product: b[0][0] = 3*1 + 1*2 + (-2)*(-1) = 7.
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k)
      for (int j = 0; j < 3; ++j) b[i][k] += a[i][j] * x[j][k];
  // One, two and more columns take different routes through the elimination.
  for (int m = 1; m <= 3; ++m) {
    const Inversion r = Invert(a, true, b, m);
    ASSERT_TRUE(r.ok) << m;
    // Only the first m columns may be replaced by solutions; the others must come back as they
    // went in. With m = 1, r.b(1, 2) is still b[0][1] = 3*0 + 1*1 - 2*3 = -5 and not the solution
    // 0.
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(r.b(i + 1, k + 1), k < m ? x[i][k] : b[i][k], 1e-12) << m;
  }
}

// Nine is the full size of tMatrix9x9, so an index slip at the last row or column would show here.
// No inverse is written down; the product of the untouched input and the result has to be the
// identity instead.
TEST(GaussJordan, NineByNineInverseTimesMatrixIsIdentity) {
  Rows a(9, std::vector<double>(9));
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j) a[i][j] = std::sin(1.3 * i + 0.7 * j * j) + (i == j ? 4.0 : 0.0);
  const Inversion r = Invert(a);
  ASSERT_TRUE(r.ok);
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j) {
      double sum = 0.0;
      for (int k = 0; k < 9; ++k) sum += a[i][k] * r.a(k + 1, j + 1);
      EXPECT_NEAR(sum, i == j ? 1.0 : 0.0, 1e-12);
    }
}

// The largest element, 2, is the first pivot and makes the running determinant 2. The remaining
// 0.000009 is then refused before it is multiplied in, so the messages still show 2.000000. The
// matrix display has three decimals, which is why that element appears there as 0.000.
TEST(GaussJordan, VerySmallPivotFailsWithItsMessageAndTheProblemMatrix) {
  platform::ScopedScriptedMessages script;
  const Inversion r = Invert({{2, 0}, {0, 0.000009}}, true);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.singular);
  // The running product 2 appears in the messages only; the caller is left with 0.
  EXPECT_EQ(r.det, 0.0);
  EXPECT_EQ(script->Messages(), (std::vector<std::string>{
                                    "ERROR: The solver inversion has a very small pivot=9E-6 and can not be inverted.\n"
                                    "The solver is attempting to locate the Test\n"
                                    "Determinant        2.000000\n"
                                    "O_Solver: ProcessGaussJordan pivot",
                                    "O_Solver  tGaussJorden.Process  ShowOriginalMatrix  PROBLEM\n"
                                    "row 1     2.000    0.000 \n"
                                    "row 2     0.000    0.000 \n"
                                    "Can not invert this matrix.\n"
                                    "Determinant is        2.000000",
                                }));
}

// Covers both ways to fail, a pivot that is too small and a column left without a pivot, with
// showMessages at its default of false.
TEST(GaussJordan, FailuresAreSilentWithoutShowMessages) {
  platform::ScopedScriptedMessages script;
  EXPECT_FALSE(Invert({{2, 0}, {0, 0.000009}}).ok);
  EXPECT_FALSE(Invert({{1, 2}, {1, 2}}).ok);
  EXPECT_TRUE(script->Texts().empty());
}

// The elements are so small that the matrix counts as all zeroes, yet that report does not end the
// run. The elimination goes on, takes 0.000002 as the larger element and fails on it, hence the
// 2E-6 in the second text.
TEST(GaussJordan, TinyMatrixShowsAllZeroesThenFailsOnItsFirstPivot) {
  platform::ScopedScriptedMessages script;
  const Inversion r = Invert({{0.000001, 0}, {0, 0.000002}}, true);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.singular);
  const auto texts = script->Messages();
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[0],
            "ERROR: The solver derivative matrix is all zeroes. It is not valid.\n"
            "The solver is attempting to locate the Test\n"
            "Determinant       0.000000\n"
            "O_Solver: ProcessGaussJordan");
  // Searching backwards from position 0 can only match at the start, so a result of 0 means the
  // text begins with this phrase.
  EXPECT_EQ(texts[1].rfind("ERROR: The solver inversion has a very small pivot=2E-6 and", 0), 0u) << texts[1];
}

// By the time of the report the working rows have been exchanged and reduced, so the display must
// come from a saved copy of the input. The determinant is the pivot 3 with its sign turned by the
// one exchange, -3.
TEST(GaussJordan, ProblemDisplayShowsTheMatrixAsHandedInAfterRowsWereExchanged) {
  platform::ScopedScriptedMessages script;
  // The first pivot (3) moves row 1 down; then nothing is left to pivot on.
  const Inversion r = Invert({{0.5, 3}, {0, 0}}, true);
  EXPECT_FALSE(r.ok);
  ASSERT_EQ(script->Messages().size(), 2u);
  EXPECT_EQ(script->Messages()[1],
            "O_Solver  tGaussJorden.Process  ShowOriginalMatrix  PROBLEM\n"
            "row 1     0.500    3.000 \n"
            "row 2     0.000    0.000 \n"
            "Can not invert this matrix.\n"
            "Determinant is       -3.000000");
}

// Nothing is set after Init, so the elements count as zero. The determinant goes in as 5 so that
// its appearance in the first message shows that the zero check reports before the value is reset.
// The run then continues to the singular report.
TEST(GaussJordan, ZeroMatrixNamesTheDeterminantHandedInAndFails) {
  platform::ScopedScriptedMessages script;
  tGaussJordanArray solver;
  solver.Init("Zero");
  double det = 5.0;
  bool singular = false;
  EXPECT_FALSE(solver.ProcessGaussJordan(det, 2, 1, singular, true, false));
  EXPECT_TRUE(singular);
  ASSERT_GE(script->Messages().size(), 2u);
  EXPECT_EQ(script->Messages()[0],
            "ERROR: The solver derivative matrix is all zeroes. It is not valid.\n"
            "The solver is attempting to locate the Zero\n"
            "Determinant       5.000000\n"
            "O_Solver: ProcessGaussJordan");
  EXPECT_EQ(script->Messages()[1].rfind("ERROR: The solver derivative matrix is singular", 0), 0u);
}

// The first 2 is the pivot, at row 1 and column 2, and its row exchange makes the determinant -2.
// Subtracting the reduced row clears the other row, so column 1 finds no pivot. In the index table
// the first two numbers of a line are that stage's pivot row and column; the third marks whether
// the column with the line's number has been used, here 0 for column 1 and 1 for column 2.
TEST(GaussJordan, EqualRowsAreSingularAndNameTheColumnWithoutPivot) {
  platform::ScopedScriptedMessages script;
  const Inversion r = Invert({{1, 2}, {1, 2}}, true);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.singular);
  ASSERT_EQ(script->Messages().size(), 2u);
  EXPECT_EQ(script->Messages()[0],
            "ERROR: The solver derivative matrix is singular and can not be inverted.\n"
            "The solver is attempting to locate the Test\n"
            "K=1 of N=2\n"
            "Index[K,3] = 0\n"
            "Determinant      -2.000000\n"
            "Index[K,3] = 1=1 2 0\n"
            " 2=0 0 1\n"
            "O_Solver: ProcessGaussJordan point two");
}

// The generic lambda drives two unrelated classes that share method names. Both fail on the same
// pivot, but only the current one adds determinant lines to its texts.
TEST(GaussJordan, ArrayAndOlderCopiesWordTheirMessagesApart) {
  auto smallPivotTexts = [](auto& solver) {
    platform::ScopedScriptedMessages script;
    solver.Init("Plane");
    solver.SetElement(1, 1, 2.0);
    solver.SetElement(2, 2, 0.000009);
    double det = 0.0;
    bool singular = false;
    EXPECT_FALSE(solver.ProcessGaussJordan(det, 2, 1, singular, true, false));
    EXPECT_TRUE(singular);
    // The lambda returns by value, so the texts are copied before the script object goes out of
    // scope.
    return script->Messages();
  };
  tGaussJordanArray current;
  EXPECT_EQ(smallPivotTexts(current),
            (std::vector<std::string>{"ERROR: The solver inversion has a very small pivot=9E-6 and can not be inverted.\n"
                                      "The solver is attempting to locate the Plane\n"
                                      "Determinant       2.000000\n"
                                      "O_Solver: ProcessGaussJordan pivot",
                                      "O_Solver  tGaussJorden.Process  ShowOriginalMatrix  PROBLEM\n"
                                      "row 1     2.000    0.000 \n"
                                      "row 2     0.000    0.000 \n"
                                      "Can not invert this matrix.\n"
                                      "Determinant       2.000000"}));
  O_GaussJordan::tGaussJordanArray older;
  EXPECT_EQ(smallPivotTexts(older),
            (std::vector<std::string>{"ERROR: The solver inversion has a very small pivot=9E-6 and can not be inverted.\n"
                                      "The solver is attempting to locate the Plane\n"
                                      "O_Solver: ProcessGaussJordan pivot",
                                      "O_Solver  tGaussJorden.Process  ShowOriginalMatrix  PROBLEM\n"
                                      "row 1     2.000    0.000 \n"
                                      "row 2     0.000    0.000 \n"
                                      "Can not invert this matrix."}));
}

// A call before Init returns false and also clears the singular flag, so a caller can tell a
// refusal from a singular matrix. The system solved afterwards is x + y = 5 and x - y = 1, giving
// x = 3, y = 2 and the determinant -1 - 1 = -2.
TEST(GaussJordan, ArraySolvesThroughElementsAndRefusesBeforeInit) {
  tGaussJordanArray solver;
  double det = 0.0;
  bool singular = true;
  EXPECT_FALSE(solver.ProcessGaussJordan(det, 1, 1, singular, true, false));
  EXPECT_FALSE(singular);
  solver.Init("Two");
  solver.SetElement(1, 1, 1.0);
  solver.SetElement(1, 2, 1.0);
  solver.SetElement(2, 1, 1.0);
  solver.SetElement(2, 2, -1.0);
  solver.SetRhsElement(1, 1, 5.0);
  solver.SetRhsElement(2, 1, 1.0);
  // Row 10 lies just past the last one. Had the value been stored over some element of the 2x2
  // system, the results below would change.
  solver.SetElement(10, 1, 99.0);  // ignored
  ASSERT_TRUE(solver.ProcessGaussJordan(det, 2, 1, singular, true, false));
  EXPECT_DOUBLE_EQ(solver.GetResult(1, 1), 3.0);
  EXPECT_DOUBLE_EQ(solver.GetResult(2, 1), 2.0);
  EXPECT_DOUBLE_EQ(det, -2.0);
}

TEST(GaussJordan, FormatRealWithExponentKeepsSmallValuesReadable) {
  struct Case {
    int width, decimals;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {12, 7, 1.25e-5, "   0.1250E-4"},
      {12, 6, 0.0, "    0.000000"},
      {12, 6, 0.5, "    0.500000"},
      {12, 7, -1.25e-5, "  -0.1250E-4"},
      {12, 7, 1e-12, "   0.0010E-9"},  // the scale stops at 9
      {14, 8, 0.002, "    0.00200000"},
      {14, 8, 3.5e-4, "    0.35000E-3"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatRealWithExponent(c.width, c.decimals, c.value), c.text) << c.value;
}

TEST(GaussJordan, SolvingAloneGivesTheSameRightHandSidesDeterminantAndMessagesAsInverting) {
  // Full pivoting with row exchanges, equal magnitudes (the first of them wins), a tiny
  // pivot, a singular matrix, and one, two and three right-hand sides.
  struct Case {
    const char* name;
    Rows matrix;
    int sides;
    bool solvable;
  };
  Rows general(6, std::vector<double>(6));
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) general[i][j] = std::sin(1.3 * i + 0.7 * j * j) + (i == 5 - j ? 2.0 : 0.0);
  const Case cases[] = {
      {"general 6x6, two sides", general, 2, true},
      {"general 6x6, one side", general, 1, true},
      {"ties and exchanges", {{0, 1, 0, 0}, {1, 0, 0, -1}, {0, 0, -1, 0}, {0.25, 1, 0.5, 1}}, 3, true},
      {"tiny pivot", {{2, 0, 1}, {0, 0.000009, 0}, {1, 0, 3}}, 2, false},
      {"equal rows", {{1, 2, 3}, {1, 2, 3}, {0, 1, 1}}, 2, false},
  };
  // Six rows serve every case: a smaller system uses the first n of them, and sides selects the
  // leading columns.
  const Rows rightSides = {{1, -2, 0.5}, {3, 0.25, -1}, {-4, 1, 2}, {0.5, 7, -3}, {2, -1, 1}, {-1, 3, 6}};
  struct Run {
    bool ok = false, singular = false;
    // Starts at a value other than 0, so that a determinant left unwritten by one function and
    // cleared by the other shows up as a difference.
    double det = 3.0;
    tMatrix9x9 b;
    std::vector<std::string> messages;
  };
  for (const auto& c : cases) {
    const int n = static_cast<int>(c.matrix.size());
    const auto run = [&](bool inverse) {
      platform::ScopedScriptedMessages script;
      // Each run needs a fresh matrix, because the call works in place.
      tMatrix9x9 a = MatrixOf(c.matrix);
      Run r;
      r.b = MatrixOf(rightSides);
      r.ok = (inverse ? GaussJordanInvert : GaussJordanSolve)(a, r.b, r.det, n, c.sides, r.singular, true, false,
                                                               "Test", tGaussJordanStyle{});
      r.messages = script->Messages();
      return r;
    };
    const Run inverted = run(true), solved = run(false);
    EXPECT_EQ(inverted.ok, c.solvable) << c.name;
    EXPECT_EQ(solved.ok, inverted.ok) << c.name;
    EXPECT_EQ(solved.singular, inverted.singular) << c.name;
    EXPECT_EQ(solved.det, inverted.det) << c.name;
    // Compared exactly and for the unsolvable cases too, so even the half-reduced right-hand sides
    // must match. Both functions have to do the same arithmetic on them in the same order.
    for (int r = 1; r <= n; ++r)
      for (int m = 1; m <= c.sides; ++m) EXPECT_EQ(solved.b(r, m), inverted.b(r, m)) << c.name << " " << r << "," << m;
    EXPECT_EQ(solved.messages, inverted.messages) << c.name;
  }
}

TEST(GaussJordan, PivotsAreTakenInTheirOrderAmongEqualMagnitudes) {
  // Singular matrices report every stage's pivot row and column: the first element of the
  // largest magnitude left, by rows and then by columns, is taken, however the ties fall
  // (in a row, across rows, of either sign). Solving alone takes the same pivots.
  struct Case {
    const char* name;
    Rows matrix;
    // One entry per stage as "stage=row column mark". Rows are counted as they stand after the
    // earlier exchanges, and the mark tells whether the column with the stage's number was used.
    const char* pivots;
  };
  // In the first case -2 at row 1, column 2 is taken first. Reducing with it leaves -3 at row 3,
  // column 4 as the largest, then two elements of magnitude 2/3 in rows 1 and 3, of which row 1
  // wins. Column 1 is left with zeroes.
  const Case cases[] = {
      {"ties in the first row and below it",
       {{-1, -2, 2, 2}, {-1, -1, 2, 2}, {0, -2, 1, -1}, {0, -1, 0, 0}},
       "Index[K,3] = 1=1 2 0\n 2=3 4 1\n 3=1 3 1\n 4=0 0 1\n"},
      {"ties along the last row",
       {{2, -2, -2, 2}, {-2, 0, -1, 1}, {1, 2, 1, 1}, {-4, 4, 4, -4}},
       "Index[K,3] = 1=4 1 1\n 2=2 3 0\n 3=2 4 1\n 4=0 0 1\n"},
  };
  for (const auto& c : cases) {
    for (const bool inverse : {true, false}) {
      platform::ScopedScriptedMessages script;
      tMatrix9x9 a = MatrixOf(c.matrix), b;
      double det = 0.0;
      bool singular = false;
      const int n = static_cast<int>(c.matrix.size());
      EXPECT_FALSE((inverse ? GaussJordanInvert : GaussJordanSolve)(a, b, det, n, 1, singular, true, false, "Test",
                                                                    tGaussJordanStyle{}))
          << c.name;
      ASSERT_FALSE(script->Messages().empty()) << c.name;
      const std::string text = script->Messages()[0];
      // Only the pivot table is searched for, so the wording around it may change without failing
      // this test.
      EXPECT_NE(text.find(c.pivots), std::string::npos) << c.name << "\n" << text;
    }
  }
}
