#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;

// What the Options dialog runs, apart from its widgets.
namespace mOptions::OptionsLogic {

// The recent-list numbers behind the three "Clear Now" buttons.
inline constexpr int kRecentPlayed = 0;
inline constexpr int kRecentSaved = 1;
inline constexpr int kRecentOpened = 2;

// Item i (1..15) of the range box: 10^i - 1 with the locale's digit grouping.
QString RangeText(int i);
QStringList RangeTexts();

// True when a recent-list object is registered and list n has an entry.
bool CanClearRecent(int n);

// Asks, clears list n, confirms and rebuilds the recent menus; false when nothing was
// cleared (answer No, or no recent lists registered).
bool ClearRecentList(int n);

} // namespace mOptions::OptionsLogic

// The "Options" dialog. Each control stores its value the moment it is changed, so there is
// no OK: "Close" (or Esc) only closes.
class frmOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(QWidget* parent = nullptr);

protected:
private:
    void LoadRanges();
    void EnableClearButtons();
    void ClearRecentList(int n);

    QTabWidget* SSTab1 = nullptr;
    QCheckBox* chkTime = nullptr;
    QCheckBox* chkScore = nullptr;
    QCheckBox* chkMoves = nullptr;
    QCheckBox* chkCardsLeft = nullptr;
    QCheckBox* chkGameSave = nullptr;
    QComboBox* imcRange = nullptr;
    QCheckBox* chkInc = nullptr;
    QCheckBox* chkFin = nullptr;
    QPushButton* cmdrSave = nullptr;
    QPushButton* cmdrOpen = nullptr;
    QPushButton* cmdrPlay = nullptr;
    QPushButton* cmdClose = nullptr;
};
