#!/usr/bin/env python3
"""Unity batches: files that share helpers' names are batched with those names renamed for
each file alone, the batch compiles, and a name that could mean something else is never
renamed.

  unity_groups_test.py <unity_groups.py> <C++ compiler>
"""
import os
import subprocess
import sys
import tempfile
import unittest

TOOL, COMPILER = sys.argv[1], sys.argv[2]

FILES = {
    "sys/base.h": "#pragma once\nstruct Base { int n = 0; };\n",
    "lib/shape.h": """#pragma once
namespace lib {
struct Shape {
  double Width() const;
  double Height() const;
  double Scale = 1;

 private:
  friend class Builder;
  double Made = 0;
};
double Area(const Shape& s);
double Doubled(const Shape& s);
int Count();
int CountAgain();
}  // namespace lib
""",
    # a and b: the same helpers, a second constant in one declaration and a name in capitals among them.
    "lib/a.cpp": """#include "lib/shape.h"
namespace {
constexpr double kSide = 2, kHalf = 1;
constexpr double R2D = 57.3;
double Twice(double v) { return 2 * v; }
}  // namespace
double lib::Area(const Shape& s) { return Twice(s.Width()) * kSide + kHalf / R2D; }
""",
    "lib/b.cpp": """#include "lib/shape.h"
namespace {
constexpr double kSide = 3, kHalf = 4;
constexpr double R2D = 57.3;
double Twice(double v) { return v + v; }
}  // namespace
double lib::Shape::Width() const { return Twice(kSide) * Scale - kHalf * R2D; }
""",
    # c reaches its Scale's name through a member too; d's member code means the member.
    "lib/c.cpp": """#include "lib/shape.h"
namespace {
constexpr double Scale = 5;
}  // namespace
namespace lib {
double Doubled(const Shape& s) { return s.Scale * Scale; }
}  // namespace lib
""",
    "lib/d.cpp": """#include "lib/shape.h"
namespace {
constexpr double Scale = 7;
}  // namespace
double lib::Shape::Height() const { return Scale; }
""",
    # g's own class means the member Scale of its base.
    "lib/g.cpp": """#include "lib/shape.h"
namespace {
constexpr double Scale = 9;
struct Wide : lib::Shape {
  double Twice() const { return 2 * Scale; }
};
}  // namespace
double WideTwice() { return Wide{}.Twice(); }
""",
    # h and i each have a Builder; h's is the friend the header names.
    "lib/h.cpp": """#include "lib/shape.h"
namespace lib {
class Builder {
 public:
  static double Made(const Shape& s) { return s.Made; }
};
double MadeOf(const Shape& s) { return Builder::Made(s); }
}  // namespace lib
""",
    "lib/i.cpp": """#include "lib/shape.h"
namespace {
struct Builder {
  int Parts = 2;
};
}  // namespace
int PartsOf() { return Builder{}.Parts; }
""",
    # e and f: a type of their own on a base from outside the project.
    "lib/e.cpp": """#include <base.h>
#include "lib/shape.h"
namespace {
struct Counter : Base {};
}  // namespace
int lib::Count() { return Counter{}.n; }
""",
    "lib/f.cpp": """#include <base.h>
#include "lib/shape.h"
namespace {
struct Counter : Base {};
}  // namespace
int lib::CountAgain() { return Counter{}.n + 1; }
""",
}


class UnityBatches(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = os.path.join(self.folder.name, "src")
        for name, text in FILES.items():
            path = os.path.join(self.root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        self.output = os.path.join(self.folder.name, "build", "unity_groups.cmake")
        os.makedirs(os.path.dirname(self.output))
        subprocess.run([sys.executable, TOOL, self.root, "10", self.output], check=True)
        self.batch_of = {}
        with open(self.output) as f:
            for line in f:
                if line.startswith("set(ZARIRIZ_WRAPPED_"):
                    key, batch = line[len("set(ZARIRIZ_WRAPPED_"):].rstrip(")\n").split(" ")
                    self.batch_of[key] = batch

    def tearDown(self):
        self.folder.cleanup()

    def together(self, *names):
        batches = {self.batch_of.get("lib_%s_cpp" % name) for name in names}
        return len(batches) == 1 and None not in batches

    def test_files_with_the_same_helpers_share_a_batch_that_compiles(self):
        self.assertTrue(self.together("a", "b"))
        self.assertTrue(self.together("e", "f"))
        for batch in set(self.batch_of.values()):
            with open(batch) as f:
                text = f.read()
            self.assertNotIn("#define Base ", text)  # a base class is no name of the file's own
            result = subprocess.run([COMPILER, "-std=c++20", "-fsyntax-only", "-Wall", "-Werror",
                                     "-I", self.root, "-I", os.path.join(self.root, "sys"), batch],
                                    capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, text + result.stderr)

    def test_a_name_that_could_mean_a_member_is_never_renamed(self):
        # c spells the member Scale through "s.", d's member function and g's class derived
        # from Shape mean the member: none may share a batch with a file that spells Scale.
        for name in ("c", "d", "g"):
            for other in ("b", "c", "d", "g"):
                if other != name:
                    self.assertFalse(self.together(name, other), (name, other))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
