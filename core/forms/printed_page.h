#pragma once
// The start and end of a printed document: the print dialog, then the painter on the
// printer. The program has one printer choice for the session: every print dialog opens on
// the printer, copies and paper last chosen (before any choice, on the queue's own
// defaults where the print system says them), and each job carries its document's name.
// A page bound for a queue is painted into a document of its own and handed to the print
// system, whose answer is heard: a job it does not take is said once, with its reason,
// and never taken for printed. A printer or file that cannot be written is said once,
// with why; each document starts from the painter's own colours, whatever the printer's
// last document left.

#include <string>

class QPainter;
class QPrinter;
class QWidget;

// What is printed: its name in the print system (a queue window's document, a PDF file's
// name) and how many pages it has, 0 where that is known only once it is printed.
struct tPrintJob {
  std::string name;
  int pages = 1;
};

// The job's name: the open car's file and what is printed ("CoilDemo.gem — Table 2");
// only what is printed when no car is open.
std::string PrintJobName(const std::string& what);
// Where the name of the open car comes from: the main window installs it; none, the
// names say only what is printed.
void SetPrintedCarName(std::string (*carName)());

// Sets the printer to the session's choice and names the job, as a print dialog opens on
// it: a page set-up dialog shown on the printer then prints where the print dialogs do.
// A job without a name takes the parent window's caption.
void PrepareForJob(QPrinter& printer, QWidget* parent, const tPrintJob& job);
// Keeps what a dialog the user accepted set on the printer as the session's choice.
void KeepPrinterChoice(const QPrinter& printer);

// Shows the print dialog (named "PrintDialog1") for the job on the session's printer
// choice; true when the user accepted it and the pages asked for are among the job's
// (a range past the last page is said once and prints nothing). A job without a name
// takes the parent window's caption.
bool ChoosePrinter(QPrinter& printer, QWidget* parent, const tPrintJob& job = {});
// The dialog, then the printer's document begun on the painter; false when the user
// cancels or the printer refuses (said once).
bool BeginPrintedPage(QPrinter& printer, QWidget* parent, QPainter& painter, const tPrintJob& job = {});
// Begins the printer's document on the painter as the print dialog has set the printer;
// false, said once with why, when the printer or the file refuses.
bool BeginPrinting(QPrinter& printer, QPainter& painter);
// Ends the document and, for a queue, hands it to the print system; false, said once,
// when the printer, the file or the print system did not take it.
bool EndPrinting(QPrinter& printer, QPainter& painter);
// Whether the page (counted from 1) is one the print dialog asked for.
bool PageWanted(const QPrinter& printer, int page);
// Says once that none of the document's pages is among those asked for.
void SayNoPageWanted(const QPrinter& printer, int pages);
