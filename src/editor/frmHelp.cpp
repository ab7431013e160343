/*
 * Puts a text browser over a local contents page and drives it with three buttons. The browser
 * keeps the history itself: its signals switch Back and Forward on and off, and their clicks go
 * straight to its slots, so no page state is held here.
 */
#include "editor/frmHelp.h"

#include "core/SharedObjects.h"
#include "core/cData.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

frmHelp::frmHelp(const QString& indexFile, QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(gData->ProdName() + QStringLiteral(" Help"));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    cmdBack = new QPushButton(QStringLiteral("Back"), this);
    cmdForward = new QPushButton(QStringLiteral("Forward"), this);
    cmdContents = new QPushButton(QStringLiteral("Contents"), this);
    for (QPushButton* b : {cmdBack, cmdForward, cmdContents}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    tbPages = new QTextBrowser(this);
    tbPages->setObjectName(QStringLiteral("tbPages"));
    // Pages on the web go to the desktop's browser; the help's own pages open here.
    tbPages->setOpenExternalLinks(true);
    // Links and pictures named without a path are looked up in the folder of the contents page.
    tbPages->setSearchPaths({QFileInfo(indexFile).absolutePath()});
    layout->addWidget(tbPages, 1);

    // No page has been visited yet, so both start off; the signals are connected before the first
    // setSource and so report changes from then on.
    cmdBack->setEnabled(false);
    cmdForward->setEnabled(false);
    connect(tbPages, &QTextBrowser::backwardAvailable, cmdBack, &QWidget::setEnabled);
    connect(tbPages, &QTextBrowser::forwardAvailable, cmdForward, &QWidget::setEnabled);
    connect(cmdBack, &QPushButton::clicked, tbPages, &QTextBrowser::backward);
    connect(cmdForward, &QPushButton::clicked, tbPages, &QTextBrowser::forward);
    const QUrl index = QUrl::fromLocalFile(indexFile);
    connect(cmdContents, &QPushButton::clicked, tbPages, [this, index] { tbPages->setSource(index); });
    tbPages->setSource(index);
    resize(760, 620);
}
