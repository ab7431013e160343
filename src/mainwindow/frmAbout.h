#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// The about box: product name, release, the program's picture and OK.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Opens the box modally, as the "About" command does.
    static void ShowAbout(QWidget* parent = nullptr);

    // The box's typeface: Tahoma where it is installed, else the first installed of a few
    // similar sans-serif faces, else the system's own.
    static QString FontFamily();

protected:
private:
    QLabel* imgPicture = nullptr;
    QLabel* lblProduct = nullptr;
    QLabel* lblRelease = nullptr;
    QPushButton* cmdOK = nullptr;
};
