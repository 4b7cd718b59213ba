#pragma once
// A caption with a key letter ("&Multiple") moves the focus to the box it names, as the
// program's designs mean it; a Qt label shows its '&' as it stands unless it is given that
// box. Each such label of a form is joined to the control it captions: the nearest one
// that takes the focus, beside it in its row or under it. A caption that captions nothing
// keeps its text without the key mark.

#include <QWidget>

namespace platform {

void JoinCaptionsToTheirControls(QWidget& root);
// The caption as it reads on screen: the key mark taken out ("&&" stays one '&').
QString WithoutKeyMark(const QString& text);

}  // namespace platform
