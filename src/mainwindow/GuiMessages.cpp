/*
 * Fills the core's two hooks with Qt dialogs, so core code can ask the player something without
 * knowing the widgets. Both dialogs block until answered, while other events keep running. The
 * message hook translates the core's icon and button values to Qt's and the pressed button back to
 * an Answer.
 */
#include "mainwindow/GuiMessages.h"

#include "core/CoreHooks.h"
#include "core/UserMessages.h"
#include "core/UserPrompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

using namespace UserMessages;

void InstallGuiMessages() {
    Hooks().Message = ([](const QString& text, Buttons buttons, Icon icon, const QString& title) {
        // With no active window this is null, and the box opens without a parent.
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(title);
        // Keeps a "<" in a path or error text from being read as markup.
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        switch (icon) {
        case Icon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case Icon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case Icon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case Icon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case Icon::None:
            break;
        }
        switch (buttons) {
        case Buttons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case Buttons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case Buttons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case Buttons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        }
        switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        // Covers the Ok button, the only one not named above.
        default:
            return Answer::Ok;
        }
    });
    Hooks().Prompt =
        ([](const QString& prompt, const QString& title, const QString& proposal) -> std::optional<QString> {
            bool ok = false;
            QString answer = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                                   QLineEdit::Normal, proposal, &ok);
            // Cancelling gives no value, while accepting an empty field gives an empty string, so
            // the caller can tell the two apart.
            if (!ok) return std::nullopt;
            return answer;
        });
}
