#pragma once
// An editable list whose item chosen from the list is taken at once and whose typed text
// is taken when the user leaves it or presses Enter: typed key by key, "12" passes "1" on
// the way, and a half-typed text is neither taken nor refused at each key.

#include <QString>
#include <functional>

class QComboBox;
class QObject;

// `take` hears each choice of `combo` while `context` lives. With `followsCurrentText`,
// every change of the current text that is not typed (a key in the closed list, the
// program choosing an item) is a choice as well.
void TakeChoiceOrTypedText(QComboBox& combo, QObject& context, std::function<void(const QString&)> take,
                           bool followsCurrentText = false);
