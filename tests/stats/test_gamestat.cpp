#include "Shots.h"
#include "TestEnv.h"

#include "core/DateText.h"
#include "core/SharedObjects.h"
#include "core/cGamePlay.h"
#include "core/cScore.h"
#include "core/mCustomize.h"
#include "platform/mFileDialogs.h"
#include "stats/ChartView.h"
#include "stats/frmGameStat.h"
#include "stats/frmGameStatLogic.h"

#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QSet>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QValueAxis>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {
// The fields are date, game, number, time in seconds, moves, score and status, where 1 is won and
// 0 lost. The number is fixed at 1 and the hour at 11:31:55, as these tests tell records apart by
// the other fields.
QByteArray Line(QDate day, const char* game, int time, int moves, int score, int status) {
    return QString("\"%1/%2/%3 11:31:55 AM\",\"%4\",1,%5,%6,%7,%8\r\n")
        .arg(day.month())
        .arg(day.day())
        .arg(day.year())
        .arg(game)
        .arg(time)
        .arg(moves)
        .arg(score)
        .arg(status)
        .toUtf8();
}

// The value axis of a bar chart as drawn: its range and the text of each tick.
struct ValueAxis {
    double low = 0, high = 0;
    QVector<double> ticks;
    QStringList labels;
};
ValueAxis ReadValueAxis(const ChartView& view) {
    ValueAxis a;
    const auto axes = view.chart()->axes(Qt::Vertical);
    auto* y = axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.front());
    if (!y) return a;
    a.low = y->min();
    a.high = y->max();
    const QByteArray format = y->labelFormat().toLatin1();
    for (int i = 0; i < y->tickCount(); ++i) {
        a.ticks.append(a.low + i * (a.high - a.low) / (y->tickCount() - 1));
        a.labels.append(QString::asprintf(format.constData(), a.ticks.last()));
    }
    return a;
}

// The row labels along the bottom of a bar chart, and the font they are drawn in.
QStringList RowLabels(const ChartView& view, QFont* font) {
    const auto axes = view.chart()->axes(Qt::Horizontal);
    if (axes.isEmpty()) return {};
    *font = axes.front()->labelsFont();
    if (auto* c = qobject_cast<QCategoryAxis*>(axes.front())) return c->categoriesLabels();
    if (auto* b = qobject_cast<QBarCategoryAxis*>(axes.front())) return b->categories();
    return {};
}

// Each row label has the width of its text between it and the next, and no bar is a hairline.
void ExpectReadable(const ChartView& view, const char* what) {
    const ChartTable& t = view.Table();
    ASSERT_GT(t.Rows(), 0) << what;
    QFont font;
    const QStringList labels = RowLabels(view, &font);
    ASSERT_FALSE(labels.isEmpty()) << what;
    const double perRow = view.chart()->plotArea().width() / t.Rows();
    EXPECT_GE(perRow / t.Columns(), 3.0) << what << ": bars " << perRow / t.Columns() << " px wide";
    const QFontMetricsF metrics(font);
    for (qsizetype i = 0; i + 1 < labels.size(); ++i) {
        const int row = labels[i].toInt(), next = labels[i + 1].toInt();
        ASSERT_TRUE(row >= 1 && next > row && next <= t.Rows()) << what << ": " << labels.join(' ').toStdString();
        const double room = (next - row) * perRow;
        const double need = (metrics.horizontalAdvance(labels[i]) + metrics.horizontalAdvance(labels[i + 1])) / 2;
        EXPECT_GT(room, need + 4) << what << ": labels " << row << " and " << next << " overlap";
    }
}

class GameStatTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Clock::SetNow(QDateTime(QDate(2005, 3, 31), QTime(12, 0)));
        mCustomize::InitPlayers();
        ASSERT_TRUE(mCustomize::AddPlayer("Ann"));
    }
    void TearDown() override {
        // The pinned time is shared state; left in place it would reach the tests that follow.
        Clock::SetNow(std::nullopt);
        CoreTest::TearDown();
    }
};
} // namespace

TEST_F(GameStatTest, SummaryListsAndCharts) {
    // 12 games, 5 won, 3723 seconds in all, a negative total score: one game, one player.
    QByteArray log;
    for (int i = 0; i < 12; ++i)
        log += Line(QDate(2005, 3, 31), "Scarab", i == 0 ? 3723 - 11 * 0 : 0, 10, -3, i < 5 ? 1 : 0);
    WriteFile(mCustomize::PlayerScoreFile("Player1"), log);
    GameStatLogic logic;
    logic.Load();
    EXPECT_EQ(logic.GeneralLines(),
              (QStringList{"Games Played : 12", "Games Won : 5", "Games Lost : 7", "Total Moves : 120",
                           "Total Score : -36", "Total Time : 1:02:03", "Moves Per Game : 10",
                           "Score Per Game : -3", "Time Per Game : 0:05:10", "Games Per Hour : 11",
                           "Moves Per Hour : 116", "Score Per Hour : -34", "Winning Percentage : 41.67%"}));
    EXPECT_EQ(logic.GenChart().Labels(), (QStringList{"Won : 5", "Lost : 7"}));
    EXPECT_EQ(logic.GenChart1().Value(1, 1), -36) << "a negative total is charted as it is";
    EXPECT_EQ(logic.GenChart1().Value(1, 3), 3723);
    ASSERT_EQ(logic.GameRows().size(), 7);
    EXPECT_EQ(logic.GameRows()[3].cells,
              (QStringList{"Scarab", "12", "5", "7", "1:02:03", "120", "-36", "41.67%"}));
    EXPECT_EQ(logic.GameRows()[0].cells.last(), "0%");
    ASSERT_EQ(logic.PlayerRows().size(), 2);
    EXPECT_EQ(logic.PlayerRows()[0].cells.last(), "42%") << "whole-number percentages per player";
    EXPECT_EQ(logic.PlayerRows()[1].cells, (QStringList{"Ann", "0", "0", "0", "0:00:00", "0", "0", "0%"}));
    EXPECT_EQ(logic.PlayerChart().Labels(), (QStringList{"Won : 5", "Lost : 7"}));
}

TEST_F(GameStatTest, OneGamesRecordsChartOnlyTheFirstFifty) {
    QByteArray log;
    for (int i = 1; i <= 80; ++i)
        log += Line(QDate(2005, 3, 1), "Plaza", i, 1, i, 1);
    WriteFile(mCustomize::PlayerScoreFile("Player1"), log);
    // Load uses the session's game to pick the selected entry, so the name has to be set first.
    gGamePlay->GameName = "Plaza";
    GameStatLogic logic;
    logic.Load();
    EXPECT_EQ(logic.GameItems().value(logic.GameIndex()), "Plaza") << "the session's game";
    EXPECT_EQ(logic.GamesChart1().Rows(), 50);
    EXPECT_EQ(logic.GamesChart1().Value(1, 1), 1);
    EXPECT_EQ(logic.GamesChart1().Value(50, 3), 50);
    const QVector<StatRow> rows = logic.GameRows();
    logic.SelectGame(0); // a game without records
    EXPECT_EQ(logic.GamesChart1().Rows(), 0);
    EXPECT_EQ(logic.GamesChart().Labels(), (QStringList{"Won : 0", "Lost : 0"}));
    EXPECT_EQ(logic.GameRows(), rows) << "the choice changes the charts only";
}

TEST_F(GameStatTest, Spans) {
    WriteFile(mCustomize::PlayerScoreFile("Player1"), Line(QDate(2005, 3, 31), "Scarab", 10, 1, 5, 1) +
                                                          Line(QDate(2005, 3, 27), "Scarab", 10, 1, 5, 0) +
                                                          Line(QDate(2005, 2, 28), "Scarab", 10, 1, 5, 1) +
                                                          Line(QDate(2001, 6, 1), "Scarab", 10, 1, 5, 1));
    GameStatLogic logic;
    logic.Load();
    // Spans are calendar units ending today. Five months up to March 2005 start at November 2004,
    // with the February record in row 4 and both March records in row 5; five years start at 2001
    // and put three records in 2005.
    struct Case {
        int span;
        int rows;
        const char* header;
        const char* first;
        const char* last;
        QList<int> played; // the last rows' played counts, oldest first
    } cases[] = {
        {0, 5, "Day", "Mar 27", "Mar 31", {1, 0, 0, 0, 1}},
        {2, 30, "Day", "Mar 02", "Mar 31", {1, 0, 0, 0, 1}},
        {3, 5, "Month", "Nov 04", "Mar 05", {0, 0, 0, 1, 2}},
        {5, 5, "Year", "2001", "2005", {1, 0, 0, 0, 3}},
    };
    for (const Case& c : cases) {
        logic.SelectSpan(c.span);
        ASSERT_EQ(logic.DateRows().size(), c.rows) << c.span;
        EXPECT_EQ(logic.DateHeader(), c.header);
        EXPECT_EQ(logic.DateRows().first().cells[0], c.first) << c.span;
        EXPECT_EQ(logic.DateRows().last().cells[0], c.last) << c.span;
        EXPECT_EQ(logic.DateChart().Rows(), c.rows);
        // Only the tail of the chart is listed. With 30 rows and 5 counts the first index is 30 -
        // 5 + 1 = 26, which is Mar 27 when row 1 is Mar 02.
        for (int i = 0; i < c.played.size(); ++i)
            EXPECT_EQ(logic.DateChart().Value(c.rows - c.played.size() + 1 + i, 1), c.played[i])
                << c.span << " " << i;
    }
    // A month end steps by calendar months: from 31 March, February is its own row.
    logic.SelectSpan(3);
    // A step of 30 days back from 31 March would land on 1 March, still in the same month.
    EXPECT_EQ(logic.DateRows()[3].cells, (QStringList{"Feb 05", "1", "1"}));
}

TEST_F(GameStatTest, ClearThenExportStillWorks) {
    WriteFile(mCustomize::PlayerScoreFile("Player1"), Line(QDate(2005, 3, 31), "Scarab", 10, 1, 5, 1));
    GameStatLogic logic;
    logic.Load();
    // The question is answered from this preset value, so it has to be set before the call.
    messages->answer = UserMessages::Answer::Yes;
    // Clearing removes the file but not the loaded records, so the export still runs and the spans
    // still count that one game.
    logic.ClearStatistics();
    EXPECT_FALSE(QFile::exists(mCustomize::PlayerScoreFile("Player1")));
    EXPECT_EQ(logic.GeneralLines()[0], "Games Played : 1") << "not refreshed";
    const QString path = home->Path() + "/board.txt";
    logic.ExportStatistics([&] { return path; });
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(gScore->ScoreTop(), 1) << "the dialog's records stay";
    logic.SelectSpan(1);
    EXPECT_EQ(logic.DateRows().last().cells[1], "1");
}

TEST_F(GameStatTest, TheDialogWithMouseAndKeys) {
    WriteFile(mCustomize::PlayerScoreFile("Player1"),
              Line(QDate(2005, 3, 31), "Scarab", 754, 312, 771, 1) +
                  Line(QDate(2005, 3, 30), "Spider", 300, 80, -20, 0) +
                  Line(QDate(2005, 1, 3), "Scarab", 500, 200, 400, 1));
    WriteFile(mCustomize::PlayerScoreFile("Ann"), Line(QDate(2005, 3, 29), "Plaza", 900, 150, 300, 0));
    auto dlg = std::make_unique<frmGameStat>();
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    EXPECT_EQ(dlg->windowTitle(), "Game Statistics");
    EXPECT_EQ(dlg->lvGeneral->topLevelItemCount(), 13);
    EXPECT_EQ(dlg->chGen->Table(), dlg->Logic().GenChart());
    EXPECT_EQ(dlg->lvDate->headerItem()->text(0), "Day");
    EXPECT_EQ(dlg->lvDate->topLevelItemCount(), 5);

    // "Last 5 Months" with the keyboard: the list, its header and the charts follow.
    dlg->SSTab1->setCurrentIndex(2);
    dlg->imcDate->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(dlg->imcDate, Qt::Key_Down);
    EXPECT_EQ(dlg->imcDate->currentText(), "Last 5 Months");
    EXPECT_EQ(dlg->lvDate->headerItem()->text(0), "Month");
    EXPECT_EQ(dlg->lvDate->topLevelItem(4)->text(1), "3");
    EXPECT_EQ(dlg->chDate->Table().Value(5, 1), 3);

    // "Clear Statistics" asks; No keeps the files.
    messages->answer = UserMessages::Answer::No;
    QTest::mouseClick(dlg->cmdClear, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(mCustomize::PlayerScoreFile("Player1")));
    EXPECT_EQ(messages->texts.size(), 1);

    // "Export Statistics" through the save dialog.
    const QString path = home->Path() + "/Scoreboard";
    mFile::FileDialog d;
    d.Save = [&](const QString&, const QString&, const QString&) { return path; };
    mFile::SetFileDialog(d);
    QTest::mouseClick(dlg->cmdExport, Qt::LeftButton);
    mFile::SetFileDialog({});
    EXPECT_TRUE(QFile::exists(path + ".txt"));

    SaveShots(dlg.get(), dlg->SSTab1, "gamestat");
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    dlg.reset();
    EXPECT_EQ(gScore->ScoreTop(), 0);
}

TEST(BarChartAxis, WholeDistinctTicksFromZeroToEveryValue) {
    struct Case {
        const char* what;
        QVector<double> values;
    };
    const Case cases[] = {
        {"no games", {}},
        {"one game", {1}},
        {"all zero", {0, 0, 0}},
        {"a few", {3, 7, 2}},
        {"a negative total score", {-371, 120, 3600}},
        {"all below zero", {-5, -12}},
        {"the totals of 100,000 games", {-25000000, 31000000, 60000000}},
    };
    for (const Case& c : cases) {
        ChartTable table(static_cast<int>(c.values.size()), 1, {"Score"});
        for (int r = 0; r < c.values.size(); ++r)
            table.Set(r + 1, 1, c.values[r]);
        ChartView view(ChartView::Kind::Bars);
        view.SetTable(table);
        const ValueAxis axis = ReadValueAxis(view);
        ASSERT_GE(axis.ticks.size(), 2) << c.what;
        EXPECT_LE(axis.ticks.size(), 8) << c.what;
        double low = 0, high = 0;
        for (double v : c.values) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
        EXPECT_LE(axis.low, low) << c.what;
        EXPECT_GE(axis.high, high) << c.what;
        EXPECT_EQ(QSet<QString>(axis.labels.begin(), axis.labels.end()).size(), axis.labels.size())
            << c.what << ": " << axis.labels.join(' ').toStdString();
        for (qsizetype i = 0; i < axis.ticks.size(); ++i)
            EXPECT_EQ(axis.labels[i].toDouble(), axis.ticks[i]) << c.what << ": a tick between whole numbers";
        EXPECT_TRUE(axis.labels.contains("0")) << c.what << ": " << axis.labels.join(' ').toStdString();
    }
}

TEST_F(GameStatTest, FiftyRecordsAndThirtyDaysChartReadably) {
    QByteArray log;
    for (int i = 1; i <= 60; ++i)
        log += Line(QDate(2005, 3, 31).addDays(-(i % 30)), "Plaza", 100 + i, 80 + i, i * 7 - 200, i % 3 == 0);
    WriteFile(mCustomize::PlayerScoreFile("Player1"), log);
    gGamePlay->GameName = "Plaza";
    auto dlg = std::make_unique<frmGameStat>();
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    dlg->SSTab1->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_EQ(dlg->chGames1->Table().Rows(), 50);
    ExpectReadable(*dlg->chGames1, "a game's 50 records");

    dlg->SSTab1->setCurrentIndex(2);
    dlg->imcDate->setFocus();
    QTest::keyClick(dlg->imcDate, Qt::Key_Down);
    QTest::keyClick(dlg->imcDate, Qt::Key_Down);
    ASSERT_EQ(dlg->imcDate->currentText(), "Last 30 Days");
    QApplication::processEvents();
    ExpectReadable(*dlg->chDate, "played and won, 30 days");
    ExpectReadable(*dlg->chDate1, "score, moves and time, 30 days");
    EXPECT_LT(ReadValueAxis(*dlg->chDate1).low, 0) << "the days' negative scores are drawn";
}
