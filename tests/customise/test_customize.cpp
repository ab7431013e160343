/*
 * Checks the stored animation speeds and the deck index through their getters and setters. Setters
 * write what they are given; getters make the value usable, by clamping a speed to 0..50 or by
 * replacing a deck index that has no deck with 7. Several tests therefore go to the registry
 * directly, to plant text no setter would write or to see the value before the getter changes it.
 */
#include "CustomiseTest.h"

#include "core/RegKeys.h"
#include "core/mCustomize.h"
#include "core/mRegistry.h"
#include "platform/ArtProvider.h"

namespace {

// One row for each speed; name is also the value's name in the Animation section, so it must match
// the stored name exactly.
struct SpeedCase {
    const char* name;
    qint16 (*get)();
    bool (*set)(qint16);
    qint16 def;
};

const SpeedCase kSpeeds[] = {
    {"CardSpeed", mCustomize::GetCardSpeed, mCustomize::SetCardSpeed, 5},
    {"UndoSpeed", mCustomize::GetUndoSpeed, mCustomize::SetUndoSpeed, 5},
    {"UndoallSpeed", mCustomize::GetUndoallSpeed, mCustomize::SetUndoallSpeed, 2},
    {"ReplaySpeed", mCustomize::GetReplaySpeed, mCustomize::SetReplaySpeed, 7},
};

using CustomizeTest = CustomiseTest;

} // namespace

TEST_F(CustomizeTest, SpeedsDefaultAndKeepWhatIsStored) {
    for (const SpeedCase& c : kSpeeds) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.get(), c.def);
        // Stored as given; read clamped to the dialog's range, so a hand edit cannot make
        // one move last minutes.
        struct {
            // For example 51 stays 51 in the store but reads as 50, and -3 reads as 0.
            qint16 stored, read;
        } values[] = {{0, 0}, {-3, 0}, {17, 17}, {50, 50}, {51, 50}, {1000, 50}, {32767, 50}};
        for (auto [stored, read] : values) {
            ASSERT_TRUE(c.set(stored));
            EXPECT_EQ(c.get(), read) << stored;
            // This read passes by the clamping getter; -999 would mean that nothing was stored.
            EXPECT_EQ(mRegistry::GetRegInt(RegKeys::Animation, c.name, -999), stored);
        }
    }
}

// All four are set before any is read, so two speeds sharing one stored value would show up. The
// values 10 to 13 lie inside the clamping range and come back unchanged.
TEST_F(CustomizeTest, SpeedsAreIndependentValues) {
    for (size_t i = 0; i < std::size(kSpeeds); ++i)
        ASSERT_TRUE(kSpeeds[i].set(static_cast<qint16>(10 + i)));
    for (size_t i = 0; i < std::size(kSpeeds); ++i)
        EXPECT_EQ(kSpeeds[i].get(), static_cast<qint16>(10 + i));
}

TEST_F(CustomizeTest, HandEditedSpeedThatIsNoNumberReadsAsDefault) {
    for (const SpeedCase& c : kSpeeds) {
        ASSERT_TRUE(mRegistry::SaveRegString(RegKeys::Animation, c.name, "fast"));
        EXPECT_EQ(c.get(), c.def) << c.name;
    }
}

// Decks are numbered from 1 to DeckCount, both ends included. Zero, negative numbers, count + 1,
// numbers beyond 16 bits and text that is no number all fall back.
TEST_F(CustomizeTest, UnusableDeckIndexReadsAsSeven) {
    const int count = gArtProvider->DeckCount();
    // The fallback 7 must itself be an existing deck.
    ASSERT_GE(count, 7);
    struct {
        QString stored;
        qint16 expected;
    } cases[] = {
        {"1", 1},     {"3", 3},   {QString::number(count), static_cast<qint16>(count)},
        {"0", 7},     {"-1", 7},  {QString::number(count + 1), 7},
        {"40000", 7}, {"abc", 7}, {"", 7},
    };
    EXPECT_EQ(mCustomize::GetDeckIndex(), 7) << "nothing stored";
    for (const auto& c : cases) {
        ASSERT_TRUE(mRegistry::SaveRegString(RegKeys::BackGround, RegKeys::DeckIndex, c.stored));
        EXPECT_EQ(mCustomize::GetDeckIndex(), c.expected) << c.stored.toStdString();
    }
}

TEST_F(CustomizeTest, SetDeckIndexStoresEvenWhatReadsBackAsSeven) {
    ASSERT_TRUE(mCustomize::SetDeckIndex(2));
    EXPECT_EQ(mCustomize::GetDeckIndex(), 2);
    ASSERT_TRUE(mCustomize::SetDeckIndex(0));
    EXPECT_EQ(mRegistry::GetRegInt(RegKeys::BackGround, RegKeys::DeckIndex, -1), 0);
    EXPECT_EQ(mCustomize::GetDeckIndex(), 7);
}

// With the store broken the setters return false, and the getters still answer with their
// defaults.
TEST_F(CustomizeTest, FailedWritesAreReported) {
    BreakSettingsStore();
    EXPECT_FALSE(mCustomize::SetUndoSpeed(9));
    EXPECT_FALSE(mCustomize::SetDeckIndex(3));
    EXPECT_EQ(mCustomize::GetUndoSpeed(), 5);
    EXPECT_EQ(mCustomize::GetDeckIndex(), 7);
}
