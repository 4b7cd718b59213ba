#pragma once
// The start of a printed page: the print dialog, then the painter on the printer.

class QPainter;
class QPrinter;
class QWidget;

// Shows the print dialog (named "PrintDialog1") and begins the printer's document on the
// painter; false when the user cancels or the printer refuses (said once).
bool BeginPrintedPage(QPrinter& printer, QWidget* parent, QPainter& painter);
