#pragma once
// A memo's lines as the model hands them over (a string list) and back.

#include <QPlainTextEdit>
#include <string>
#include <vector>

std::vector<std::string> MemoLines(const QPlainTextEdit& memo);
void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines);
