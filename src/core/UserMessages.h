#pragma once

#include <QString>
#include <functional>

// Message boxes, reached from code that has no widgets, through the Message core hook: the
// program puts the real boxes there, tests their own answers. Without one a message goes to
// stderr and a question is answered No, so headless code never overwrites on its own.
namespace UserMessages {

enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// title "" shows the product name.
using Handler = std::function<Answer(const QString& text, Buttons, Icon, const QString& title)>;

Answer MsgBox(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
              const QString& title = QString());

} // namespace UserMessages
