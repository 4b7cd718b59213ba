// Every print command of the main window's menus and of the installed dialogs, printed to
// a PDF file as a user prints it, and each page read back as the paper shows it: no two
// texts over each other, every text inside the page and readable on paper, no page without
// ink, every character of a printed text on the paper, and a listing that stands in a
// fixed pitch on the screen printed in one. A command that prints nothing says so once. The
// commands come from the menu tables (the items under a caption with "print", less the Help
// menu's topics) and from the dialogs' own controls of that caption, so a new print joins
// the walk by itself; the dialogs are opened on the cars of the other dialog walks, a car
// once for all the dialogs it serves.

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QListWidget>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextEdit>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/forms/memo_lines.h"
#include "core/forms/print_text_form.h"
#include "core/text_routines.h"
#include "dataanalysis/zep_menu_table.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/results/data_graphs.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/shell/help_screen.h"
#include "mainwindow/shell/menu_table.h"
#include "mainwindow/shell/print_layout.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/ini_file.h"
#include "platform/qt/fixed_pitch_font.h"
#include "tests/forms_layout/program_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/print_scheduler.h"
#include "tests/support/printed_pages.h"
#include "tests/support/serving_cars.h"
#include "tests/support/text_numbers.h"

using namespace installed_dialogs;
using namespace testing_support;

namespace {

std::string Plain(const QString& caption) { return caption.toLower().remove('&').toStdString(); }

bool SaysPrint(const std::string& text) { return text.find("print") != std::string::npos; }

// The leaf items of menu tables under a caption that says "print" (the item's or a menu's
// above it), less the Help menu's topics, which only show the help on printing.
std::vector<std::string> PrintItems(std::initializer_list<std::span<const tMenuEntry>> tables,
                                    const std::set<std::string>& topics) {
  std::vector<std::string> items;
  for (const auto& table : tables) {
    std::vector<std::string> path;
    for (std::size_t i = 0; i < table.size(); ++i) {
      const tMenuEntry& entry = table[i];
      path.resize(static_cast<std::size_t>(entry.Level));
      path.push_back(Plain(QString::fromUtf8(entry.Caption)) + " " + Plain(QString::fromUtf8(entry.Name)));
      const bool leaf = i + 1 == table.size() || table[i + 1].Level <= entry.Level;
      if (!leaf || IsSeparator(entry) || !*entry.Name || topics.contains(entry.Name)) continue;
      if (std::ranges::any_of(path, SaysPrint)) items.push_back(entry.Name);
    }
  }
  return items;
}

std::vector<std::string> MainWindowPrintItems() {
  std::set<std::string> topics;
  for (const tHelpCommand& help : HelpCommands()) topics.insert(help.item);
  return PrintItems({MainMenuTable(), PopupMenuTable()}, topics);
}

std::vector<std::string> AnalysisWindowPrintItems() {
  std::set<std::string> topics;
  for (const tZepHelpTopic& help : ZepHelpTopics()) topics.insert(help.Item);
  return PrintItems({ZepMenuTable(), ZepPopupMenuTable()}, topics);
}

// A dialog's own controls that print: its buttons and menu items captioned or named so.
std::vector<QObject*> PrintControls(QDialog& dialog) {
  std::vector<QObject*> controls;
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
    if (button->window() == &dialog && button->isVisible() && button->isEnabled() &&
        (SaysPrint(Plain(button->text())) || SaysPrint(Plain(button->objectName()))))
      controls.push_back(button);
  for (QAction* action : dialog.findChildren<QAction*>())
    if (!action->isSeparator() && !action->menu() && action->isEnabled() &&
        (SaysPrint(Plain(action->text())) || SaysPrint(Plain(action->objectName()))))
      controls.push_back(action);
  return controls;
}

std::string NameOf(const QObject& control) {
  const auto* button = qobject_cast<const QAbstractButton*>(&control);
  const QString caption = button ? button->text() : qobject_cast<const QAction*>(&control)->text();
  return control.objectName().toStdString() + " \"" + caption.toStdString() + "\"";
}

void Press(QObject& control) {
  if (auto* button = qobject_cast<QAbstractButton*>(&control)) button->click();
  if (auto* action = qobject_cast<QAction*>(&control)) action->trigger();
}

// What a print text form was handed: its lines, and whether the caller's listing on the
// screen stands in a fixed pitch.
struct tTextPrint {
  std::vector<std::string> Lines;
  bool FixedOnScreen = false;
  bool Headed = false;  // its headings and labels stand again on each page
};

// The texts of a window's listings as a user reads them there, each with its font.
struct tListing {
  std::vector<std::string> Lines;
  QFont Font;
};
std::vector<tListing> Listings(QWidget& window) {
  std::vector<tListing> listings;
  for (QListWidget* list : window.findChildren<QListWidget*>()) {
    tListing listing{{}, list->font()};
    for (int k = 0; k < list->count(); ++k) listing.Lines.push_back(list->item(k)->text().toStdString());
    listings.push_back(listing);
  }
  for (QPlainTextEdit* memo : window.findChildren<QPlainTextEdit*>())
    if (memo->isVisible()) listings.push_back({MemoLines(*memo), memo->font()});
  for (QTextEdit* memo : window.findChildren<QTextEdit*>())
    if (memo->isVisible()) {
      tListing listing{{}, memo->font()};
      for (const QString& line : memo->toPlainText().split('\n')) listing.Lines.push_back(line.toStdString());
      listings.push_back(listing);
    }
  return listings;
}

// Whether a printed text is the listing on show: its first line with a character to read.
bool IsShown(const std::vector<std::string>& printed, const tListing& listing) {
  const auto first = std::ranges::find_if(
      printed, [](const std::string& line) { return line.find_first_not_of(' ') != std::string::npos; });
  return first != printed.end() && std::ranges::find(listing.Lines, *first) != listing.Lines.end();
}

// What one print command did: the PDF files its print dialogs were answered with, the texts
// of its print text forms, what it said and asked, whether it opened a form of its own, and
// the pages read back.
struct tPressed {
  std::string Command;
  QWidget* Screen = nullptr;  // the window the command was given in
  std::string Folder;
  std::vector<std::string> Files, SetUpFiles;
  // Prints sent to a queue of the test's print system: where its pages arrive, and the
  // file the walk reads them from.
  std::vector<std::pair<std::filesystem::path, std::string>> Queued;
  std::vector<std::string> JobNames;
  std::vector<tTextPrint> TextPrints;
  std::vector<std::string> Said, Asked;
  bool OpenedAForm = false;
  std::vector<tPrintedPage> Pages;
};

// The non-blank characters of texts, each with its count.
std::map<char32_t, int> Characters(const std::vector<std::string>& texts) {
  std::map<char32_t, int> counts;
  for (const std::string& text : texts)
    for (const char32_t c : QString::fromStdString(text).toUcs4())
      if (!QChar::isSpace(c)) ++counts[c];
  return counts;
}

// Whether the page's words advance alike letter for letter, as a fixed pitch writes them.
bool WrittenInFixedPitch(const tPrintedPage& page, std::string& why) {
  std::vector<double> pitches;
  for (const tPrintedWord& word : page.Words) {
    const auto letters = QString::fromStdString(word.Text).toUcs4().size();
    if (letters >= 4) pitches.push_back((word.Box.Right - word.Box.Left) / static_cast<double>(letters));
  }
  if (pitches.size() < 3) return true;
  const auto [narrowest, widest] = std::ranges::minmax(pitches);
  why = "letters advance from " + std::to_string(narrowest) + " to " + std::to_string(widest) + " points";
  return widest - narrowest <= 0.04 * widest;
}

// A word is readable on paper where its box holds ink that stands off its ground.
bool Readable(const tPrintedPage& page, const tPrintedWord& word) {
  const double s = page.PixelsPerPoint;
  const QRect box =
      QRect(QPoint(static_cast<int>(word.Box.Left * s), static_cast<int>(word.Box.Top * s)),
            QPoint(static_cast<int>(std::ceil(word.Box.Right * s)), static_cast<int>(std::ceil(word.Box.Bottom * s))))
          .intersected(page.Picture.rect());
  if (box.isEmpty()) return true;
  int lightest = 0, darkest = 255;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      const int grey = qGray(page.Picture.pixel(x, y));
      lightest = std::max(lightest, grey);
      darkest = std::min(darkest, grey);
    }
  return lightest - darkest >= 60;
}

// What one command printed, judged page by page.
void CheckPrinted(tPressed& pressed) {
  SCOPED_TRACE(pressed.Command);
  std::vector<std::string> printedFiles;
  for (const auto* files : {&pressed.Files, &pressed.SetUpFiles})
    for (const std::string& file : *files)
      if (std::filesystem::exists(file)) printedFiles.push_back(file);
  if (printedFiles.empty()) {
    // A form of its own opened instead: its prints are presses of their own.
    if (!pressed.OpenedAForm) {
      EXPECT_EQ(pressed.Said.size(), 1u) << "printed nothing and said " << ::testing::PrintToString(pressed.Said);
    }
    return;
  }
  for (const std::string& file : pressed.Files)
    EXPECT_TRUE(std::filesystem::exists(file)) << "a print dialog answered and nothing printed";
  for (const std::string& name : pressed.JobNames) EXPECT_FALSE(name.empty()) << "a job without a name";
  for (std::size_t f = 0; f < printedFiles.size(); ++f) {
    const std::vector<tPrintedPage> pages = ReadPrintedPages(printedFiles[f], 72);
    EXPECT_FALSE(pages.empty()) << printedFiles[f];
    // A print text form's text reaches the paper whole.
    const tTextPrint* text = printedFiles.size() == pressed.TextPrints.size() ? &pressed.TextPrints[f] : nullptr;
    std::vector<std::string> words;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      const tPrintedPage& page = pages[p];
      SCOPED_TRACE("page " + std::to_string(p + 1) + " of " + printedFiles[f]);
      EXPECT_GT(InkIn(page, {0.0, 0.0, page.Width, page.Height}), 0) << "a page without ink";
      for (const std::string& pair : OverlappingWords(page)) ADD_FAILURE() << "texts over each other: " << pair;
      for (const std::string& off : WordsOffThePage(page)) ADD_FAILURE() << "off the page: " << off;
      for (const tPrintedWord& word : page.Words) {
        words.push_back(word.Text);
        EXPECT_TRUE(Readable(page, word)) << "barely visible on paper: " << word.Text;
        // A figure not computed prints as N/A, never as the mark.
        const std::vector<double> figures = testing_support::NumbersIn(word.Text);
        EXPECT_TRUE(std::ranges::none_of(figures, [](double v) { return v == -99.0; }))
            << "the mark printed as a figure: " << word.Text;
      }
      std::string why;
      if (text && text->FixedOnScreen) {
        EXPECT_TRUE(WrittenInFixedPitch(page, why)) << "fixed pitch on the screen; " << why;
      }
      pressed.Pages.push_back(page);
    }
    if (text && !text->Headed) {
      EXPECT_EQ(Characters(words), Characters(text->Lines)) << "the printed characters are the text's";
    } else if (text) {
      // Every character of the text, the headings and labels more than once.
      const std::map<char32_t, int> printed = Characters(words), lines = Characters(text->Lines);
      for (const auto& [c, n] : printed) EXPECT_TRUE(lines.contains(c)) << "printed, not in the text: U+" << std::hex << static_cast<unsigned>(c);
      for (const auto& [c, n] : lines) EXPECT_GE(printed.contains(c) ? printed.at(c) : 0, n) << "U+" << std::hex << static_cast<unsigned>(c);
    }
  }
}

// Runs print commands as a user does, answering every print dialog with a PDF file of its
// own and printing every print text form as shown; a form of the command's own has its
// prints pressed in turn, each a command of its own. Every command's pages are checked.
class tPrintWalk {
public:
  tPrintWalk(std::filesystem::path folder, platform::ScriptedMessageHandler& messages)
      : folder_(std::move(folder)), messages_(messages) {}

  // Runs the command, `run` doing what the user does; the forms it shows must reach Shown.
  tPressed Run(const std::string& command, QWidget* screen, const std::function<void()>& run) {
    tPressed pressed;
    pressed.Command = command;
    pressed.Screen = screen;
    pressed.Folder = (folder_ / std::to_string(++commands_)).string();
    std::filesystem::create_directories(pressed.Folder);
    const std::size_t from = messages_.log.size();
    stack_.push_back(&pressed);
    run();
    stack_.pop_back();
    for (std::size_t k = from; k < messages_.log.size(); ++k)
      (messages_.log[k].isQuestion ? pressed.Asked : pressed.Said).push_back(messages_.log[k].text);
    if (Trouble != tQueueTrouble::None) {
      // Nothing printed, and the refusal said once a print.
      pressed.Files.clear();
      EXPECT_EQ(std::ranges::count_if(pressed.Said,
                                      [](const std::string& said) {
                                        return said.find("did not take the page") != std::string::npos;
                                      }),
                static_cast<long>(pressed.Queued.size()))
          << command << " said " << ::testing::PrintToString(pressed.Said);
      EXPECT_EQ(pressed.Said.size(), pressed.Queued.size()) << command << " said " << ::testing::PrintToString(pressed.Said);
      for (const auto& [arrived, file] : pressed.Queued) EXPECT_FALSE(std::filesystem::exists(arrived)) << command;
      ++Commands;
      return pressed;
    }
    if (cups_ && !pressed.Queued.empty()) {
      // The pages the queues took, as they arrived, are the pages the walk reads.
      const std::vector<tQueuedJob> jobs = cups_->WaitForJobs(jobs_ + 1);
      for (std::size_t k = jobs_; k < jobs.size(); ++k) pressed.JobNames.push_back(jobs[k].Title);
      jobs_ = jobs.size();
      for (const auto& [arrived, file] : pressed.Queued)
        if (std::filesystem::exists(arrived)) CopyPagesAsLaidOut(arrived, file);
    }
    CheckPrinted(pressed);
    ++Commands;
    return pressed;
  }

  // A form shown while a command runs.
  void Shown(QDialog& form) {
    if (stack_.empty()) return;
    tPressed& top = *stack_.back();
    QPrinter* printer = nullptr;
    if (auto* print = qobject_cast<QPrintDialog*>(&form)) printer = print->printer();
    auto* setup = qobject_cast<QPageSetupDialog*>(&form);
    if (setup) printer = setup->printer();
    if (printer) {
      // A set-up alone prints nothing: what follows it prints to its file, if anything does.
      const std::string file =
          top.Folder + "/print-" + std::to_string(top.Files.size() + top.SetUpFiles.size() + 1) + ".pdf";
      (setup ? top.SetUpFiles : top.Files).push_back(file);
      top.OpenedAForm = top.OpenedAForm || setup;
      if (cups_ && !setup) {
        // A queue of its own for each print, so that no job's pages replace another's.
        const std::string queue = "Walk" + std::to_string(++queues_);
        top.Queued.push_back({cups_->AddQueue(queue), file});
        printer->setOutputFormat(QPrinter::NativeFormat);
        printer->setPrinterName(QString::fromStdString(queue));
        // The queue refuses the job, or is gone before the page is printed.
        if (Trouble == tQueueTrouble::Rejecting) cups_->Reject(queue);
        if (Trouble == tQueueTrouble::Removed) cups_->Remove(queue);
      } else {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(file));
      }
      // The paper after the printer: a queue chosen brings its own.
      if (Paper) printer->setPageLayout(*Paper);
      form.setResult(QDialog::Accepted);
      return;
    }
    if (auto* text = dynamic_cast<TPrintText*>(&form)) {
      tTextPrint seen{MemoLines(*text->PrintMemo)};
      seen.Headed = text->Headings.Lines > 0 || text->Headings.LabelWidth > 0;
      if (top.Screen)
        for (const tListing& listing : Listings(*top.Screen))
          if (IsShown(seen.Lines, listing))
            seen.FixedOnScreen = seen.FixedOnScreen || platform::HasEqualAdvances(listing.Font);
      top.TextPrints.push_back(seen);
      Click(*text, "PrintButton");
      return;
    }
    top.OpenedAForm = true;
    if (stack_.size() < 3) PressPrints(form, form.metaObject()->className());
  }

  // Presses every print control of the form, each a command of its own; how many.
  int PressPrints(QDialog& form, const std::string& owner) {
    int pressed = 0;
    for (QObject* control : PrintControls(form)) {
      if (!form.isVisible()) break;
      const tPressed printed = Run(owner + " " + NameOf(*control), &form, [control] { Press(*control); });
      ++pressed;
      if (printed.Queued.empty() || Trouble != tQueueTrouble::None || !form.isVisible()) continue;
      // The same print to a queue that does not take it says so once.
      Trouble = tQueueTrouble::Rejecting;
      Run(owner + " " + NameOf(*control) + " (the queue refusing)", &form, [control] { Press(*control); });
      Trouble = tQueueTrouble::None;
    }
    return pressed;
  }

  int Commands = 0;
  // The paper every print dialog is answered with; none: the printer's own.
  std::optional<QPageLayout> Paper;

  // Sends every print to a queue of this print system from now on, when there is one.
  void UseQueues(tPrintScheduler* cups) { cups_ = cups; }
  bool UsesQueues() const { return cups_ != nullptr; }
  // What befalls each print's queue: nothing, it does not accept jobs, or it is removed
  // while the dialog is open.
  enum class tQueueTrouble { None, Rejecting, Removed };
  tQueueTrouble Trouble = tQueueTrouble::None;

private:
  std::filesystem::path folder_;
  platform::ScriptedMessageHandler& messages_;
  tPrintScheduler* cups_ = nullptr;
  int queues_ = 0;
  std::size_t jobs_ = 0;
  std::vector<tPressed*> stack_;
  int commands_ = 0;
};

// The print system the walk prints through: a scheduler of the test's own, each print to a
// queue of it; where the machine cannot run one (said in one line), each print to a file.
std::unique_ptr<tPrintScheduler> PrintThroughQueues(tPrintWalk& walk) {
  std::string why;
  std::unique_ptr<tPrintScheduler> cups = tPrintScheduler::Start(why);
  if (cups) walk.UseQueues(cups.get());
  else std::cout << why << "\n";
  return cups;
}

// The words of pages, as one text.
std::string TextOf(const std::vector<tPrintedPage>& pages) {
  std::string text;
  for (const tPrintedPage& page : pages) text += PageText(page) + "\n";
  return text;
}

using PrintedPages = ProgramWindowTest;

int Element(const std::string& name) {
  const auto names = DataVariableNames();
  for (std::size_t k = 0; k < names.size(); ++k)
    if (names[k].rfind(name, 0) == 0) return static_cast<int>(k);
  return -1;
}

// The car of the pages: a ride sweep with three data graphs beside the graphic, the
// wide table of values shown, a rear car and a motion path open.
void OpenThePrintedCar(TMainForm& window) {
  ASSERT_TRUE(OpenCar(window, SamplePath("CoilDemo.gem")));
  ASSERT_TRUE(OpenRearCar(window, SamplePath("CoilRear.GEM")));
  {
    ScopedFormScript files([](QDialog& form) {
      if (auto* compute = form.findChild<QAbstractButton*>("ComputeButton")) compute->click();
      if (auto* open = qobject_cast<QFileDialog*>(&form)) {
        open->selectFile(QString::fromStdString(SamplePath("Demo1.PTH")));
        form.accept();
      }
    });
    window.Command("ReportOpenPathMenu")->trigger();
    window.Command("ViewTable2")->trigger();
    window.Command("ComputeRideMenu")->trigger();
  }
  window.Command("GraphData3menu")->trigger();
  auto& variables = MainWindowState.DataGraphVariables;
  variables[0] = Element("Camber_R");
  variables[1] = Element("Steer_R");
  variables[2] = Element("RC_Hght");
  ASSERT_TRUE(variables[0] > 0 && variables[1] > 0 && variables[2] > 0);
  window.PrepareMenus();
}

TEST_F(PrintedPages, EveryPrintOfTheMenusPrintsReadablePagesOrSaysWhyNot) {
  ASSERT_TRUE(CanReadPrintedPages());
  auto window = StartMainWindow(folder.Path().string());
  OpenThePrintedCar(*window);
  const std::vector<std::string> items = MainWindowPrintItems();
  ASSERT_GE(items.size(), 20u);
  tPrintWalk walk(folder.Path() / "prints", *messages);
  const auto cups = PrintThroughQueues(walk);
  ScopedFormScript forms([&walk](QDialog& form) { walk.Shown(form); });
  int printed = 0, graphicWithGraphs = 0, graphPrints = 0, tablePrints = 0;
  std::vector<std::string> queuedItems;
  for (const std::string& item : items) {
    QAction* action = window->Command(item.c_str());
    ASSERT_NE(action, nullptr) << item;
    if (!action->isEnabled()) continue;  // a user cannot choose it
    // The item's questions answered one way, then the other.
    for (const bool flip : {false, true}) {
      tEitherAnswer answers;
      answers.Flip = flip;
      const tPressed pressed = walk.Run(item + (flip ? " (answered the other way)" : ""), window.get(), [&] {
        platform::ScopedMessageRoute route(answers);
        action->trigger();
      });
      const std::vector<tPrintedPage>& pages = pressed.Pages;
      printed += !pages.empty();
      if (!flip && !pressed.Queued.empty()) queuedItems.push_back(item);
      for (const std::string& job : pressed.JobNames)
        EXPECT_TRUE(job.starts_with("CoilDemo.gem \u2014 ")) << pressed.Command << ": the job is named \"" << job << "\"";
      const bool withGraphs =
          flip && std::ranges::find(pressed.Asked, "Do you want to include Data Graphs?") != pressed.Asked.end();
      if (item == "FilesPrintGraphic" && withGraphs && pages.size() == 1) {
        // Each graph's frame holds its drawing, not only its frame and title: ink in its
        // middle, where the curve and the grid stand.
        ++graphicWithGraphs;
        QPrinter a4(QPrinter::HighResolution);
        const QRect paper = a4.pageLayout().paintRectPixels(a4.resolution());
        const QRectF inPoints = a4.pageLayout().paintRect(QPageLayout::Point);
        const double k = inPoints.width() / paper.width();
        const tPrintPageLayout layout =
            PrintPageLayout(paper.width(), paper.height(), 0, 3, MainWindowState.Display.DataGraphWidthMode);
        ASSERT_EQ(layout.Graphs.size(), 3u);
        for (const tPrintedGraph& graph : layout.Graphs) {
          const platform::CanvasRect& b = graph.Bounds;
          const tPageBox middle{
              inPoints.left() + k * (b.left + 0.2 * b.Width()), inPoints.top() + k * (b.top + 0.2 * b.Height()),
              inPoints.left() + k * (b.right - 0.2 * b.Width()), inPoints.top() + k * (b.bottom - 0.2 * b.Height())};
          EXPECT_GT(InkIn(pages[0], middle), 20) << "graph " << graph.Number << " is an empty frame";
        }
      }
      if (item.starts_with("GraphPrint") && !pages.empty()) ++graphPrints;
      if (item.find("TablePrint") != std::string::npos && !pages.empty()) {
        // Every column of the table reaches the paper, by both routes; one without a value
        // in any entry is left out when the user asks to skip blank columns.
        ++tablePrints;
        const std::string text = TextOf(pages);
        const bool skipBlank =
            std::ranges::find(pressed.Asked, "Do you want to SKIP blank columns?") != pressed.Asked.end() && flip;
        for (int column = 1; column < TableOfValues.ColumnCount; ++column) {
          const std::string heading = TableOfValues.Cell(column, 0);
          bool blank = true;
          for (int row = 1; row <= TableOfValues.Entries(); ++row)
            blank = blank && TableOfValues.Cell(column, row).empty();
          if (!heading.empty() && !(skipBlank && blank)) {
            EXPECT_NE(text.find(heading), std::string::npos) << pressed.Command << ": column " << heading;
          }
        }
      }
      if (answers.Questions == 0) break;
    }
  }
  EXPECT_GT(printed, 15);
  EXPECT_EQ(graphicWithGraphs, 1);
  if (walk.UsesQueues()) {
    const auto again = [&](const std::string& item, const std::string& how) {
      tEitherAnswer answers;
      return walk.Run(item + how, window.get(), [&] {
        platform::ScopedMessageRoute route(answers);
        window->Command(item.c_str())->trigger();
      });
    };
    // A queue that does not take the job, and one removed while the dialog is open: each
    // print says so once and prints nothing.
    using tTrouble = tPrintWalk::tQueueTrouble;
    for (const auto& [trouble, how] : {std::pair{tTrouble::Rejecting, " (the queue refusing)"},
                                       std::pair{tTrouble::Removed, " (the queue removed)"}}) {
      walk.Trouble = trouble;
      for (const std::string& item : queuedItems) again(item, how);
    }
    walk.Trouble = tTrouble::None;
  }
  EXPECT_GE(graphPrints, 3);
  EXPECT_EQ(tablePrints, 4) << "two items, each by both routes";

  // A graph printed after the graphic's page with its yellow bars writes its labels in the
  // graph's own black, as on a page printed first.
  messages->answers = {platform::Answer::Yes};
  walk.Run("FilesPrintGraphic", window.get(), [&] { window->Command("FilesPrintGraphic")->trigger(); });
  const tPressed graph =
      walk.Run("GraphPrint1menu", window.get(), [&] { window->Command("GraphPrint1menu")->trigger(); });
  ASSERT_EQ(graph.Pages.size(), 1u);
  int words = 0;
  for (const tPrintedWord& word : graph.Pages[0].Words) {
    const auto colours = ColoursIn(graph.Pages[0], word.Box);
    ASSERT_FALSE(colours.empty()) << word.Text;
    const QRgb darkest = std::ranges::min(colours, {}, [](const auto& c) { return qGray(c.first); }).first;
    EXPECT_LT(qGray(darkest), 100) << word.Text << " is not black";
    EXPECT_LT(std::abs(qRed(darkest) - qBlue(darkest)), 40) << word.Text << " is coloured";
    ++words;
  }
  EXPECT_GT(words, 5);
}

// A text's words one blank apart, as a page's text reads them.
std::string Words(const std::string& text) {
  std::string words;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n';
    if (!blank) words += c;
    else if (!words.empty() && words.back() != ' ') words += ' ';
  }
  return TrimBlanks(words);
}

// The papers a designer prints on: A4 and Letter, either way up.
std::vector<std::pair<std::string, QPageLayout>> Papers() {
  std::vector<std::pair<std::string, QPageLayout>> papers;
  for (const auto& [name, id] : {std::pair{"A4", QPageSize::A4}, std::pair{"Letter", QPageSize::Letter}})
    for (const auto& [way, orientation] :
         {std::pair{"portrait", QPageLayout::Portrait}, std::pair{"landscape", QPageLayout::Landscape}}) {
      QPrinter printer(QPrinter::HighResolution);
      QPageLayout layout = printer.pageLayout();
      layout.setPageSize(QPageSize(id));
      layout.setOrientation(orientation);
      papers.push_back({std::string(name) + " " + way, layout});
    }
  return papers;
}

// The Graph menu's items that choose how many data graphs stand beside the graphic.
std::vector<std::string> GraphCountItems() {
  std::vector<std::string> items;
  for (const tMenuEntry& entry : MainMenuTable()) {
    const std::string name = entry.Name;
    if (name.starts_with("GraphData") && name.ends_with("menu")) items.push_back(name);
  }
  return items;
}

// What the paper and the count of graphs can break, on every paper: the graphic with each
// count of data graphs the Graph menu offers, in the default narrow graphs (every text
// whole, apart and on the paper), and the table of values of more than a page by both of
// its routes, every page with the table's headings and, where columns go on across, the
// rows' labels.
TEST_F(PrintedPages, TheGraphicWithEachCountOfGraphsAndALongTablePrintWholeOnEveryPaper) {
  ASSERT_TRUE(CanReadPrintedPages());
  auto window = StartMainWindow(folder.Path().string());
  OpenThePrintedCar(*window);
  ASSERT_EQ(MainWindowState.Display.DataGraphWidthMode, 0) << "narrow graphs are the default";
  auto& variables = MainWindowState.DataGraphVariables;
  const char* more[] = {"Camber_L", "Steer_L", "RC_Lat"};
  for (std::size_t k = 3; k < 6; ++k) variables[k] = std::max(Element(more[k - 3]), variables[k - 3] + 1);
  const std::vector<std::string> counts = GraphCountItems();
  ASSERT_GE(counts.size(), 4u);
  tPrintWalk walk(folder.Path() / "papers", *messages);
  ScopedFormScript forms([&walk](QDialog& form) { walk.Shown(form); });
  for (const auto& [paper, layout] : Papers()) {
    SCOPED_TRACE(paper);
    walk.Paper = layout;
    for (const std::string& count : counts) {
      window->Command(count.c_str())->trigger();
      messages->answers = {platform::Answer::Yes};
      const tPressed pressed =
          walk.Run("FilesPrintGraphic with " + count + " on " + paper, window.get(),
                   [&] { window->Command("FilesPrintGraphic")->trigger(); });
      ASSERT_EQ(pressed.Pages.size(), 1u) << count;
      EXPECT_THAT(pressed.Said, testing::IsEmpty()) << count;
      // Each graph's variable named whole on the page.
      const std::string text = Words(PageText(pressed.Pages[0]));
      for (int n = 1; n <= MainWindowState.CurrentDataPanels; ++n) {
        const std::string name = Words(DataVariableNames()[static_cast<std::size_t>(variables[n - 1])]);
        EXPECT_NE(text.find(name), std::string::npos) << count << ": graph " << n << " " << name;
      }
    }
  }

  for (const char* table : {"ViewTable1", "ViewTable2"}) {
    window->Command(table)->trigger();
    for (int k = 0; k < 100 && TableOfValues.Entries() < 100; ++k) GEOcomputeTable();
    const std::string title = Words(TableOfValues.Cell(0, 0));
    std::vector<std::string> headings, labels;
    for (int c = 1; c < TableOfValues.ColumnCount; ++c)
      if (!Words(TableOfValues.Cell(c, 0)).empty()) headings.push_back(Words(TableOfValues.Cell(c, 0)));
    for (int r = 1; r <= TableOfValues.Entries(); ++r)
      if (!Words(TableOfValues.Cell(0, r)).empty()) labels.push_back(Words(TableOfValues.Cell(0, r)));
    ASSERT_FALSE(headings.empty());
    ASSERT_FALSE(labels.empty());
    for (const auto& [paper, layout] : Papers()) {
      walk.Paper = layout;
      // Straight to the printer, then through the memo; newest first, every column.
      for (const platform::Answer route : {platform::Answer::Yes, platform::Answer::No}) {
        messages->answers = {route, platform::Answer::No, platform::Answer::No};
        const std::string command = std::string(table) + " TablePrintMenu" +
                                    (route == platform::Answer::Yes ? " straight" : " through the memo") + " on " + paper;
        const tPressed pressed =
            walk.Run(command, window.get(), [&] { window->Command("TablePrintMenu")->trigger(); });
        SCOPED_TRACE(command);
        EXPECT_GT(pressed.Pages.size(), 1u) << "the table fits one page: the fixture shows nothing";
        for (std::size_t p = 0; p < pressed.Pages.size(); ++p) {
          const std::string text = Words(PageText(pressed.Pages[p]));
          EXPECT_NE(text.find(title), std::string::npos) << "page " << p + 1 << " without the headings";
          EXPECT_TRUE(std::ranges::any_of(headings, [&](const std::string& h) { return text.find(h) != std::string::npos; }))
              << "page " << p + 1 << " names no column";
          EXPECT_TRUE(std::ranges::any_of(labels, [&](const std::string& l) { return text.find(l) != std::string::npos; }))
              << "page " << p + 1 << " without the rows' labels";
        }
      }
    }
  }
}

TEST_F(PrintedPages, EveryPrintOfTheInstalledDialogsPrintsReadablePagesOrSaysWhyNot) {
  ASSERT_TRUE(CanReadPrintedPages());
  tPrintWalk walk(folder.Path() / "prints", *messages);
  const auto cups = PrintThroughQueues(walk);
  int dialogsPrinting = 0;
  OnTheirServingCars(InstalledDialogClasses(), folder.Path().string(),
                     [&](TMainForm& window, const tServingCar&, const std::string& dialogClass) {
                       bool walked = false;
                       return OpenInstalledDialog(*FindInstalledDialog(dialogClass), window, [&](QDialog& form) {
                         if (walked || form.metaObject()->className() != dialogClass) return walk.Shown(form);
                         walked = true;
                         dialogsPrinting += walk.PressPrints(form, dialogClass) > 0;
                       });
                     });
  EXPECT_GT(dialogsPrinting, 20);
  EXPECT_GT(walk.Commands, 25);
}

TEST_F(PrintedPages, EveryPrintOfTheAnalysisWindowPrintsReadablePagesOrSaysWhyNot) {
  ASSERT_TRUE(CanReadPrintedPages());
  auto window = StartMainWindow(folder.Path().string());
  ASSERT_TRUE(OpenMap(*window, SamplePath("DemoRoadCourse.MAP")));
  platform::IniFile(folder.File("zaririz.INI")).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
  const std::vector<std::string> items = AnalysisWindowPrintItems();
  ASSERT_GE(items.size(), 4u);
  tPrintWalk walk(folder.Path() / "prints", *messages);
  const auto cups = PrintThroughQueues(walk);
  int pressed = 0;
  WalkTheAnalysisWindow(
      *window, SamplePath("DemoRoadCourseRun.VMD"), [](QDialog&) {},
      [&](QDialog& zep, const std::string& item, QAction& action) {
        if (std::ranges::find(items, item) == items.end()) return;
        ++pressed;
        const tPressed printed = walk.Run(item, &zep, [&action] { action.trigger(); });
        if (!printed.Queued.empty()) {
          walk.Trouble = tPrintWalk::tQueueTrouble::Rejecting;
          walk.Run(item + " (the queue refusing)", &zep, [&action] { action.trigger(); });
          walk.Trouble = tPrintWalk::tQueueTrouble::None;
        }
      },
      [&walk](QDialog& form) { walk.Shown(form); });
  EXPECT_GE(pressed, 2);
}

}  // namespace
