#pragma once

#include <QWidget>

class QPushButton;
class QTextBrowser;

// The program's own help viewer: the help pages in a browser pane with their links, and Back,
// Forward and Contents buttons. It needs nothing installed beyond the pages themselves.
class frmHelp : public QWidget {
    Q_OBJECT
public:
    // indexFile: the help's contents page; the pages it links to lie beside it.
    explicit frmHelp(const QString& indexFile, QWidget* owner = nullptr);

    QTextBrowser* tbPages = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdForward = nullptr;
    QPushButton* cmdContents = nullptr;
};
