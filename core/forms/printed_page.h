#pragma once
// The start and end of a printed document: the print dialog, then the painter on the
// printer. A printer or file that cannot be written is said once, with why; each document
// starts from the painter's own colours, whatever the printer's last document left.

class QPainter;
class QPrinter;
class QWidget;

// Shows the print dialog (named "PrintDialog1") and begins the printer's document on the
// painter; false when the user cancels or the printer refuses (said once).
bool BeginPrintedPage(QPrinter& printer, QWidget* parent, QPainter& painter);
// Begins the printer's document on the painter as the print dialog has set the printer;
// false, said once with why, when the printer or the file refuses.
bool BeginPrinting(QPrinter& printer, QPainter& painter);
// Ends the document; false, said once, when the printer or the file could not take it.
bool EndPrinting(QPrinter& printer, QPainter& painter);
