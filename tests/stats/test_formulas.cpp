/*
 * Checks the statistics arithmetic and the chart table on fixed inputs, the first two tests from
 * tables in which each row carries its expected result. They pin down where a quotient is cut
 * toward zero, where it is rounded half to even, and what comes of a zero divisor.
 */
#include "stats/ChartTable.h"
#include "stats/StatFormulas.h"

#include <gtest/gtest.h>

#include <limits>

using namespace StatFormulas;

TEST(StatFormulas, Table) {
    // For PerHour, 7 in 3723 seconds is 25200 / 3723 = 6.77, cut to 6. No time at all counts like
    // one second, hence 5 * 3600 = 18000.
    struct Case {
        const char* what;
        qint64 got, want;
    } cases[] = {
        {"per game, no games", PerGame(0, 0), 0},
        {"per game truncates", PerGame(1234, 7), 176},
        {"per game toward zero", PerGame(-20, 7), -2},
        {"per game, negative below one is 0", PerGame(-3, 7), 0},
        {"time per game rounds", TimePerGame(3723, 7), 532},
        {"time per game, half to even down", TimePerGame(5, 2), 2},
        {"time per game, half to even up", TimePerGame(7, 2), 4},
        {"time per game, no games", TimePerGame(0, 0), 0},
        {"per hour truncates", PerHour(7, 3723), 6},
        {"per hour, exact multiple", PerHour(3, 3600), 3},
        {"per hour, exact multiple 2", PerHour(7, 2520), 10},
        {"per hour, no time", PerHour(5, 0), 18000},
        {"per hour, negative", PerHour(-1, 7200), 0},
        {"per hour, negative whole", PerHour(-3, 3600), -3},
        {"per hour stays exact past 64-bit products",
         PerHour(std::numeric_limits<qint64>::max() / 1000, 3600), std::numeric_limits<qint64>::max() / 1000},
        {"rounded quotient -5/2", RoundedQuotient(-5, 2), -2},
        {"rounded quotient -7/2", RoundedQuotient(-7, 2), -4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(StatFormulas, Percentages) {
    // 3 of 20000 is 0.015 percent, a tie that goes up to the even 0.02, while 1 of 20000 is 0.005
    // and goes down to 0.
    struct Case {
        qint64 won, played;
        const char* two;
        const char* whole;
    } cases[] = {
        {0, 0, "0%", "0%"},        {5, 12, "41.67%", "42%"}, {1, 8, "12.5%", "12%"}, // 12.5 half to even
        {3, 8, "37.5%", "38%"},    {1, 3, "33.33%", "33%"},  {2, 3, "66.67%", "67%"},
        {7, 7, "100%", "100%"},    {1, 40000, "0%", "0%"},   {1, 20000, "0%", "0%"},  // 0.005 half to even
        {3, 20000, "0.02%", "0%"}, {1, 10, "10%", "10%"},    {29, 100, "29%", "29%"}, // exact in decimal
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Percent(c.won, c.played), c.two) << c.won << "/" << c.played;
        EXPECT_EQ(WholePercent(c.won, c.played), c.whole) << c.won << "/" << c.played;
    }
}

TEST(ChartTable, CellsLabelsAndBounds) {
    // Rows and columns count from 1, so row 3 and row 0 both lie outside this table of 2 rows.
    ChartTable t(2, 3, {"Score", "Moves", "Time"});
    t.SetRow(1, {10, 20, 30});
    t.Set(2, 3, -5);
    t.Set(3, 1, 99); // outside: not written
    t.Set(0, 1, 99);
    EXPECT_EQ(t.Value(1, 2), 20);
    EXPECT_EQ(t.Value(2, 3), -5);
    // A cell that was not set reads as 0, and so does one outside the table.
    EXPECT_EQ(t.Value(2, 1), 0);
    EXPECT_EQ(t.Value(3, 1), 0);
    EXPECT_EQ(t.Label(3), "Time");
    EXPECT_EQ(t.Label(4), "");
    EXPECT_EQ(ChartTable(1, 2).Labels(), (QStringList{"", ""}));
    EXPECT_EQ(ChartTable(0, 3).Rows(), 0);
}
