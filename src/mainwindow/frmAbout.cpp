/*
 * Builds and runs a small modal dialog with the product's name, a release line, a picture and an
 * OK button. The static entry point creates the dialog on the stack and blocks until it closes;
 * the constructor does all the setup, including the sound. The shared data and sound objects may
 * both be null, which leaves the name empty or the dialog silent.
 */
#include "mainwindow/frmAbout.h"
#include "platform/Centring.h"

#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cSound.h"
#include "platform/AppIcon.h"

#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// The order of the candidates is the preference: with both DejaVu Sans and Verdana installed but
// no Tahoma, DejaVu Sans wins. With none of them, the system's general font is used.
QString frmAbout::FontFamily() {
    const QStringList families = QFontDatabase::families();
    for (const char* candidate : {"Tahoma", "DejaVu Sans", "Verdana", "Liberation Sans", "Noto Sans"}) {
        QString name = QLatin1String(candidate);
        if (families.contains(name, Qt::CaseInsensitive)) return name;
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    CentreOnFirstShow(this);
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About..."));
    // CustomizeWindowHint drops the default title bar buttons, so just the hints named here apply.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowIcon(AppIcon());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    const QString family = FontFamily();
    QFont body(family);
    body.setPointSizeF(8.25);
    setFont(body);
    QFont title(family);
    title.setPointSizeF(15.75);
    title.setBold(true);

    imgPicture = new QLabel(this);
    imgPicture->setObjectName(QStringLiteral("imgPicture"));
    imgPicture->setPixmap(AppPicture(QSize(72, 72), devicePixelRatioF()));
    imgPicture->setAlignment(Qt::AlignTop);

    lblProduct = new QLabel(gData ? gData->ProdName() : QString(), this);
    lblProduct->setObjectName(QStringLiteral("lblProduct"));
    // Keeps Qt from reading markup into a name that happens to look like rich text.
    lblProduct->setTextFormat(Qt::PlainText);
    // A font set on the label itself overrides the body font it would inherit from the dialog.
    lblProduct->setFont(title);
    lblProduct->setStyleSheet(QStringLiteral("color: #1e3764"));
    lblRelease = new QLabel(QStringLiteral("Oct 2005 Release"), this);
    lblRelease->setObjectName(QStringLiteral("lblRelease"));

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(88);

    auto* words = new QVBoxLayout;
    words->addWidget(lblProduct);
    words->addWidget(lblRelease);
    words->addStretch();
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(imgPicture);
    top->addLayout(words, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdOK);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(line);
    layout->addLayout(bottom);
    // Ties the dialog to its layout's size hint: the user can't resize it, and it follows its
    // contents.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    cmdOK->setFocus();
    // Runs during construction, so before exec() shows the dialog.
    if (gSound) gSound->About();
}

void frmAbout::ShowAbout(QWidget* parent) {
    frmAbout box(parent);
    box.exec();
}
