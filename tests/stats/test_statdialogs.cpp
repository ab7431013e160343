#include "TestEnv.h"

#include "core/DateText.h"
#include "core/HeadlessBoard.h"
#include "core/ScoreLogFile.h"
#include "core/SharedObjects.h"
#include "core/cGamePlay.h"
#include "core/cPlay.h"
#include "core/mCustomize.h"
#include "stats/frmGameStat.h"
#include "stats/frmHighScore.h"
#include "stats/frmLogStat.h"
#include "stats/StatDialog.h"
#include "stats/frmSesStat.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <functional>

namespace {
using MakeDialog = std::function<std::unique_ptr<QDialog>(QWidget* parent)>;
struct DialogCase {
    const char* name;
    MakeDialog make;
};
template <class D> DialogCase Case(const char* name) {
    return {name, [](QWidget* parent) { return std::make_unique<D>(parent); }};
}
const DialogCase kDialogs[] = {Case<frmHighScore>("High Score"), Case<frmLogStat>("Log Statistics"),
                               Case<frmGameStat>("Game Statistics"), Case<frmSesStat>("Session Statistics")};

const QDateTime kNow(QDate(2027, 1, 5), QTime(4, 11, 47));

class StatDialogsTest : public PlayedGamesTest {
protected:
    StatDialogsTest() : PlayedGamesTest(kNow) {}
    // Totals as large as 100,000 games give, from a long-named player and a long-named game.
    void LargeTotals() {
        const QString player = QStringLiteral("Maximiliana Wolkenstein");
        ASSERT_TRUE(mCustomize::AddPlayer(player));
        QString log;
        for (int i = 0; i < 200; ++i)
            log += ScoreLogFile::Line(kNow.addDays(-(i % 5)), i % 2 ? "Spider" : "Scarab", 2000000000 + i, 300000,
                                      150000, -250000 + i * 2500, i % 3 == 0) +
                   "\r\n";
        WriteFile(mCustomize::PlayerScoreFile(player), log.toUtf8());
    }
};

// Each page of the dialog in turn, laid out as shown.
void ForEachPage(QDialog* dlg, const std::function<void()>& check) {
    auto* tabs = dlg->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    for (int t = 0; t < (tabs ? tabs->count() : 1); ++t) {
        if (tabs) tabs->setCurrentIndex(t);
        QApplication::processEvents();
        check();
    }
}
} // namespace

TEST_F(StatDialogsTest, EveryListShowsItsColumnsWholeAndUpToTwentyRows) {
    LargeTotals();
    for (const DialogCase& c : kDialogs) {
        std::unique_ptr<QDialog> dlg = c.make(nullptr);
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get())) << c.name;
        ForEachPage(dlg.get(), [&] {
            for (QTreeView* list : dlg->findChildren<QTreeView*>()) {
                if (!list->isVisible() || !list->model() || list->model()->rowCount() == 0) continue;
                const QHeaderView* header = list->header();
                const auto* view = static_cast<const QAbstractItemView*>(list);
                EXPECT_LE(header->length(), list->viewport()->width())
                    << c.name << " " << list->objectName().toStdString() << ": columns out of view";
                const int rows = list->model()->rowCount();
                if (rows <= 20) {
                    const QRect last = list->visualRect(list->model()->index(rows - 1, 0));
                    EXPECT_LE(last.bottom(), list->viewport()->height())
                        << c.name << " " << list->objectName().toStdString() << ": rows out of view";
                }
                for (int col = 0; col < header->count(); ++col) {
                    const int need = std::max(list->isHeaderHidden() ? 0 : header->sectionSizeHint(col),
                                              view->sizeHintForColumn(col));
                    EXPECT_GE(header->sectionSize(col), need)
                        << c.name << " " << list->objectName().toStdString() << " column " << col << " cut";
                }
            }
        });
    }
}

TEST_F(StatDialogsTest, CentredOnTheScreenWhereverTheParentIs) {
    QWidget parent;
    parent.resize(300, 200);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const DialogCase& c : kDialogs) {
        QPoint where[2];
        for (int i = 0; i < 2; ++i) {
            parent.move(i * 400, i * 300);
            std::unique_ptr<QDialog> dlg = c.make(&parent);
            where[i] = dlg->pos();
            if (dlg->width() <= screen.width() && dlg->height() <= screen.height())
                EXPECT_LE((dlg->geometry().center() - screen.center()).manhattanLength(), 2) << c.name;
            else
                EXPECT_TRUE(screen.contains(dlg->pos())) << c.name << ": its title bar off the screen";
        }
        EXPECT_EQ(where[0], where[1]) << c.name << " follows its parent";
    }
    // Larger than the screen: its top left corner, and so its title bar, stays on it.
    QDialog big(&parent);
    big.setMinimumSize(screen.size() + QSize(300, 200));
    StatDialog::Centre(&big);
    EXPECT_EQ(big.pos(), screen.topLeft());
}

TEST_F(StatDialogsTest, CloseIsTheOnlyDefaultAndNoButtonTakesEnterByFocus) {
    for (const DialogCase& c : kDialogs) {
        std::unique_ptr<QDialog> dlg = c.make(nullptr);
        for (QPushButton* b : dlg->findChildren<QPushButton*>()) {
            EXPECT_FALSE(b->autoDefault()) << c.name << " " << b->text().toStdString();
            EXPECT_EQ(b->isDefault(), b->objectName() == "cmdClose") << c.name << " " << b->text().toStdString();
        }
    }
}

TEST(StatList, ANarrowerChoiceKeepsTheWidthSoTheDialogDoesNotJump) {
    QWidget page;
    QTreeWidget* list = StatDialog::MakeList(&page, "lvGames", {"Game", "Score"});
    StatDialog::ShowRows(list, {StatRow{{"Spider Single Suit of a very long name", "-12345678"}}}, QIcon());
    const int wide = list->minimumWidth();
    StatDialog::ShowRows(list, {StatRow{{"Plaza", "7"}}}, QIcon());
    EXPECT_EQ(list->minimumWidth(), wide);
    StatDialog::ShowRows(list, {StatRow{{"Spider Single Suit of a very, very long name", "-12345678"}}}, QIcon());
    EXPECT_GT(list->minimumWidth(), wide) << "a wider one widens it";
}
