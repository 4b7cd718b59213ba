#pragma once
// Helpers of the geometry tests: the demonstration fixtures, line edits of file texts
// and the comparison of what a geometry file carries.

#include <string>
#include <vector>

struct TSuspensionGeometryRecord;

// tests/data/geometry/demo88.gem (rack) or demo89.gem (pitman arm).
std::string DemoFixturePath(bool pitmanArm);

// The lines of a file text (without their line ends) and back, with "\r\n" after each.
std::vector<std::string> SplitLines(const std::string& text);
std::string JoinLines(const std::vector<std::string>& lines);
std::string ReplaceOnce(std::string text, const std::string& from, const std::string& to);
std::string WithoutLinesStarting(const std::string& text, const std::string& start);

// A version-6 file's lines turned into the given older version: its header version,
// and without the lines that version does not have (Want2 before 3, Want3 before 6).
std::string OlderVersionText(std::vector<std::string> lines, int version);

// Every field that the geometry file carries, and those its reader sets, are equal.
void ExpectSameFilePart(const TSuspensionGeometryRecord& actual, const TSuspensionGeometryRecord& expected);
