#include "core/forms/memo_lines.h"

#include <QTextBlock>

std::vector<std::string> MemoLines(const QPlainTextEdit& memo) {
  std::vector<std::string> lines;
  const QTextDocument* document = memo.document();
  // An empty memo has no lines, though its document holds one empty block.
  if (document->isEmpty()) return lines;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    lines.push_back(block.text().toStdString());
  return lines;
}

void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines) {
  QStringList texts;
  for (const auto& line : lines) texts << QString::fromStdString(line);
  memo.setPlainText(texts.join('\n'));
}
