#pragma once
// What the link-force windows share: the listing memo (fixed pitch, a scroll bar always)
// and value labels that show a model's texts with its check colours (red where a value
// and what the geometry predicts disagree, white otherwise).

#include <map>
#include <string>
#include <QLabel>
#include <QPlainTextEdit>

QPlainTextEdit* NewListingMemo(QWidget* parent);
// A caption at a place; a heading is the form's font in bold (a style sheet would restyle
// every label the heading's panel holds).
QLabel* NewCaption(QWidget* parent, const QString& text, int x, int y, int width);
QLabel* NewHeading(QWidget* parent, const QString& text, int x, int y, int width);
// A result label in bold 12 points for the case in force, else regular 8 points.
void EmphasiseLabel(QLabel* label, bool on);
// A value label: named, with its own background colour.
QLabel* NewValueLabel(QWidget* parent, const std::string& name, const QRect& place);
// Every label of `labels` takes its text (when the model has one) and its colour.
void ShowCheckedLabels(const std::map<std::string, QLabel*>& labels, const std::map<std::string, std::string>& texts,
                       const std::map<std::string, bool>& red);
