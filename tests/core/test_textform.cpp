/*
 * Pins the exact text of two line formats and how one reader takes them back. The print form lays
 * items out in zones of 14 columns and leaves text unquoted; the list form separates items with
 * commas and marks text with quotes and dates with #. The reader draws typed items one after
 * another across line ends, and its first failure is permanent.
 */
#include "core/TextForm.h"

#include <gtest/gtest.h>

using namespace TextForm;

namespace {
QString Blanks(int n) {
    return QString(n, ' ');
}
} // namespace

// Ten numbers make nine full zones and a last item of three characters: 9 * 14 + 3 = 129, plus two
// for the line end. The six-number line gives 5 * 14 + 3 = 73 in the same way.
TEST(PrintForm, NumberLinesAreByteExact) {
    PrintLine ten;
    const int values[] = {45, 0, 3, 5, 0, 7, 9, 0, 0, 0};
    for (int i = 0; i < 10; ++i)
        ten.Int(values[i], i < 9 ? Sep::Comma : Sep::End);
    // A number takes a leading blank for its sign and a trailing blank, so " 45" needs 11 blanks
    // to fill its zone of 14 and a single digit needs 12.
    QString expect = " 45" + Blanks(11);
    for (int d : {0, 3, 5, 0, 7, 9, 0, 0})
        expect += ' ' + QString::number(d) + Blanks(12);
    expect += " 0 \r\n";
    EXPECT_EQ(ten.Finish(), expect);
    EXPECT_EQ(ten.Finish().size(), 129 + 2);

    PrintLine six;
    const int scheme[] = {0, 128, 0, 128, 0, 0};
    for (int i = 0; i < 6; ++i)
        six.Int(scheme[i], i < 5 ? Sep::Comma : Sep::End);
    EXPECT_EQ(six.Finish(), " 0" + Blanks(12) + " 128" + Blanks(10) + " 0" + Blanks(12) + " 128" +
                                Blanks(10) + " 0" + Blanks(12) + " 0 \r\n");
    EXPECT_EQ(six.Finish().size(), 73 + 2);
}

// A minus sign takes the place of the leading blank, and text gets no blanks at all. A semicolon
// adds nothing, so the two blanks in "Moves:  12" are the text's own and the number's sign column.
// A variant prints by its kind: the string "42" stays bare while a number is padded.
TEST(PrintForm, ItemsInDisplayForm) {
    struct Case {
        PrintLine line;
        QString bytes;
    } cases[] = {
        {PrintLine().Text("Spider Two Suit"), "Spider Two Suit\r\n"},
        {PrintLine().Int(12), " 12 \r\n"},
        {PrintLine().Int(-47), "-47 \r\n"},
        {PrintLine().Text("Moves: ", Sep::Semicolon).Int(12), "Moves:  12 \r\n"},
        {PrintLine().Var(QVariant(qlonglong(123456))), " 123456 \r\n"},
        {PrintLine().Var(QVariant(QString("42"))), "42\r\n"},
        {PrintLine().Comma().Text("x"), Blanks(14) + "x\r\n"},
        {PrintLine().Text("abc", Sep::Comma).Text("d", Sep::Comma).Int(1),
         "abc" + Blanks(11) + "d" + Blanks(13) + " 1 \r\n"},
        // An item that fills its zone to the last column moves on by a whole zone.
        {PrintLine().Text("abcdefghijklmn", Sep::Comma).Text("x"), "abcdefghijklmn" + Blanks(14) + "x\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.line.Finish(), c.bytes);
}

// Numbers carry no padding here, unlike in the print form.
TEST(ListForm, LinesAreByteExact) {
    ListLine seven;
    for (int v : {10, 4, 13, 0, 1, 2, 0})
        seven.Int(v);
    EXPECT_EQ(seven.Finish(), "10,4,13,0,1,2,0\r\n");
    EXPECT_EQ(ListLine().Text("My Game").Finish(), "\"My Game\"\r\n");
    EXPECT_EQ(ListLine().Text("a\"b").Int(-3).Finish(), "\"a\"b\",-3\r\n") << "quotes are not doubled";
    EXPECT_EQ(ListLine().Var(QVariant(qlonglong(77))).Var(QVariant(QString("x"))).Finish(), "77,\"x\"\r\n");
    QDateTime dt(QDate(2005, 10, 1), QTime(11, 31, 55));
    EXPECT_EQ(ListLine().Date(dt).Finish(), "#2005-10-01 11:31:55#\r\n");
    // A time of midnight is left out, so only the date is written.
    EXPECT_EQ(ListLine().Date(QDateTime(QDate(2005, 10, 1), QTime(0, 0))).Finish(), "#2005-10-01#\r\n");
    // 1899-12-30 is day zero of this date form, so a value on that day is written as a time alone.
    EXPECT_EQ(ListLine().Date(QDateTime(QDate(1899, 12, 30), QTime(8, 5, 0))).Finish(), "#08:05:00#\r\n");
}

// Blanks around a quoted item are dropped, and a comma inside the quotes belongs to the text.
// Reaching the end is no failure in itself; only a read beyond it is.
TEST(ListReading, ReadsWhatTheWritersWrote) {
    ListReader in("\"Spider\",42,\"Player One\",#2005-10-01 11:31:55#\r\n"
                  "  \"padded\"  ,\"a,b\"\r\n");
    EXPECT_EQ(in.Text(), "Spider");
    EXPECT_EQ(in.Var(), QVariant(qlonglong(42)));
    EXPECT_EQ(in.Text(), "Player One");
    EXPECT_EQ(in.Date(), QDateTime(QDate(2005, 10, 1), QTime(11, 31, 55)));
    EXPECT_EQ(in.Text(), "padded");
    EXPECT_EQ(in.Text(), "a,b");
    EXPECT_TRUE(in.Eof());
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(in.Text(), std::nullopt) << "reading past the end is an error";
    EXPECT_TRUE(in.Failed());
}

// Print form has no commas between its numbers, so a run of blanks or a tab must end a number just
// as a comma or a line end does. The blank after " 123 " must not yield an empty item of its own.
TEST(ListReading, PrintFormNumbersAreReadOneByOne) {
    PrintLine line;
    const int values[] = {45, 0, 3, 5, 0, 7, 9, 0, 0, 1};
    for (int i = 0; i < 10; ++i)
        line.Int(values[i], i < 9 ? Sep::Comma : Sep::End);
    ListReader in("Scarab\r\n 123 \r\n-5 \r\n" + line.Finish() + "  7     8\t9\r\n");
    EXPECT_EQ(in.Text(), "Scarab");
    EXPECT_EQ(in.Var(), QVariant(qlonglong(123)));
    EXPECT_EQ(in.Int16(), -5);
    for (int v : values)
        EXPECT_EQ(in.Int16(), v);
    EXPECT_EQ(in.Int32(), 7);
    EXPECT_EQ(in.Int32(), 8);
    EXPECT_EQ(in.Int32(), 9);
    EXPECT_TRUE(in.Eof());
}

// Print form writes text without quotes, so the comma splits it: one written item comes back as
// two, and a caller has to read once more before it reaches 42.
TEST(ListReading, UnquotedTextWithACommaShiftsTheItems) {
    ListReader in(PrintLine().Text("My, Game").Finish() + " 42 \r\n");
    EXPECT_EQ(in.Text(), "My");
    EXPECT_EQ(in.Text(), "Game");
    EXPECT_EQ(in.Int16(), 42);
}

// Quotes make a string even of digits, a fraction makes a double, and a date that does not parse
// stays text with its # marks.
TEST(ListReading, VariantsTakeTheirKindFromTheField) {
    struct Case {
        const char* field;
        QVariant value;
    } cases[] = {
        {" 42 ", QVariant(qlonglong(42))},
        {"2.5", QVariant(2.5)},
        {"abc12", QVariant(QString("abc12"))},
        {"\"17\"", QVariant(QString("17"))},
        {"#2024-02-29#", QVariant(QDateTime(QDate(2024, 2, 29), QTime(0, 0)))},
        {"#not a date#", QVariant(QString("#not a date#"))},
    };
    for (const Case& c : cases) {
        ListReader in(QString(c.field) + "\r\n");
        EXPECT_EQ(in.Var(), c.value) << c.field;
    }
}

// 40000 is beyond the 16-bit limit of 32767, and an empty line counts as an empty item instead of
// being skipped. The valid 5 on the next line shows that nothing is read after a failure.
TEST(ListReading, NumbersThatDoNotConvertFail) {
    const char* bad[] = {"abc", "40000", "1-2", "", "--1"};
    for (const char* field : bad) {
        ListReader in(QString(field) + "\r\n5\r\n");
        EXPECT_EQ(in.Int16(), std::nullopt) << field;
        EXPECT_TRUE(in.Failed()) << field;
        EXPECT_EQ(in.Int16(), std::nullopt) << "a failed reader stays failed";
    }
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    ListReader half("2.5,3.5\r\n");
    EXPECT_EQ(half.Int16(), 2);
    EXPECT_EQ(half.Int16(), 4);
}
