// The settings file as a hand edit may leave it: parsed, written back and parsed again it
// holds the same values; the typed getters give values in their ranges; a write changes only
// the value written.
#include "FuzzEnv.h"

#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/mCustomize.h"
#include "core/mOptions.h"
#include "core/mRegistry.h"
#include "platform/ArtProvider.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"

#include <QStandardPaths>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzEnv::Init();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const IniFile::Sections parsed = IniFile::Parse(TextFile::Decode(bytes));
    FUZZ_CHECK(IniFile::Parse(IniFile::Text(parsed)) == parsed);

    const QString path = FuzzEnv::Home() + "/config/Quenmoor Technologies/Loomwell 6.0.ini";
    FuzzEnv::WriteInput("config/Quenmoor Technologies/Loomwell 6.0.ini", data, size);
    FUZZ_CHECK(IniFile::Load(path) == parsed);

    for (qint16 (*flag)() : {mOptions::GetGameSave, mOptions::GetEnableInc, mOptions::GetShowTime,
                             mOptions::GetShowToolbar, mOptions::GetAutoPlay}) {
        const qint16 v = flag();
        FUZZ_CHECK(v == 0 || v == 1);
    }
    const qint16 range = mOptions::GetRangeIndex();
    FUZZ_CHECK(range >= mOptions::kMinRangeIndex && range <= mOptions::kMaxRangeIndex);
    for (qint16 (*speed)() : {mCustomize::GetCardSpeed, mCustomize::GetUndoSpeed, mCustomize::GetUndoallSpeed,
                              mCustomize::GetReplaySpeed}) {
        const qint16 v = speed();
        FUZZ_CHECK(v >= 0 && v <= mCustomize::kMaxSpeed);
    }
    const qint16 deck = mCustomize::GetDeckIndex();
    FUZZ_CHECK(deck >= 1 && deck <= qMax<qint16>(gArtProvider->DeckCount(), mCustomize::kDefaultDeckIndex));
    // One write: every other value stays as it was read.
    FUZZ_CHECK(mRegistry::SaveRegString(RegKeys::General, RegKeys::LastGName, "Spider"));
    IniFile::Sections expected = parsed;
    const QString group = QString(RegKeys::General);
    IniFile::Set(expected, group, RegKeys::LastGName, "Spider");
    const IniFile::Sections after = IniFile::Load(path);
    for (const auto& [section, values] : expected)
        for (const auto& [key, value] : values)
            FUZZ_CHECK(IniFile::Get(after, section, key) == IniFile::Get(expected, section, key));
    FUZZ_CHECK(mRegistry::GetRegString(RegKeys::General, RegKeys::LastGName, "") == "Spider");

    // As at start-up: the player slots are closed up, and the current player is one of them.
    mCustomize::InitPlayers();
    const QStringList players = mCustomize::GetPlayerNames();
    FUZZ_CHECK(!players.isEmpty());
    for (const QString& player : players)
        FUZZ_CHECK(!player.isEmpty());
    FUZZ_CHECK(players.contains(mCustomize::GetCurPlayer()));
    return 0;
}
