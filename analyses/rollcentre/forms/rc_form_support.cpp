#include "analyses/rollcentre/forms/rc_form_support.h"

#include <QStringList>

#include "analyses/rollcentre/rc_explain.h"
#include "core/forms/print_text_form.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "tables/reports/paint_messages.h"

void SayIfNotDoubleAarm(const TSuspensionGeometryRecord& record) {
  if (!AnalysisSuits(tAnalysisCheck::DoubleAarm, record))
    platform::ShowMessage(platform::Lines(
        {"This suspension is NOT available for Movement analysis", "It must be a double A-arm suspension."}));
}

void ShowLines(QPlainTextEdit& memo, const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) text << QString::fromStdString(line);
  memo.setPlainText(text.join('\n'));
}

void PrintRollCentrePicture(QWidget* form, QPlainTextEdit& memo, bool memoShown, const platform::Font& font,
                            const tPictureDrawing& draw) {
  if (memoShown && platform::AskYesNo("Do you want to Print the MEMO Text?")) {
    TPrintText print(form);
    print.PassMemo = &memo;
    platform::ShowModal(print);
  }
  PrintPicture(form, font, [&draw](platform::Canvas& canvas, int width, int height) {
    tPaintMessages quiet;
    draw(canvas, width, height);
  });
}

bool AcceptIntoRecord(const tRcAnalysis& analysis, TSuspensionGeometryRecord& record) {
  bool accepted = false;
  platform::InOneBox([&] { accepted = AcceptRevisedPivots(analysis, record); });
  return accepted;
}
