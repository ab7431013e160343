// What a player types or a command line passes: game numbers, names of players and games,
// "name - number" texts and paths. Each rule agrees with the others that rely on it.
#include "FuzzEnv.h"

#include "core/FileNames.h"
#include "core/GameHeader.h"
#include "core/GameText.h"
#include "core/Numbers.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cPlay.h"
#include "core/mCustomize.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzEnv::Init();
    const QString text = TextFile::Decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));

    // A game number: whatever the rule takes, the deal can seed with.
    const QVariant asText(text);
    if (GameHeaders::IsGameNumber(asText)) FUZZ_CHECK(cPlay::GameNumberValue(asText).has_value());
    if (auto n = ParseNumber(text)) {
        FUZZ_CHECK(std::isfinite(*n));
        const QVariant asNumber(*n);
        if (GameHeaders::IsGameNumber(asNumber)) {
            FUZZ_CHECK(cPlay::GameNumberValue(asNumber).has_value());
            FUZZ_CHECK(*n >= 0); // fractions and exponents are numbers saved games hold
        }
        if (auto i = ToInt16(*n)) FUZZ_CHECK(std::fabs(double(*i) - *n) <= 0.5);
    }

    // Names: a created game's name is a safe file name that fits with its ending.
    if (FileNames::IsValidGameName(text)) {
        FUZZ_CHECK(FileNames::IsSafeFileName(text));
        FUZZ_CHECK((text + ".gam").toUtf8().size() <= 255);
        FUZZ_CHECK(text.trimmed() == text && !text.contains(','));
    }
    if (FileNames::IsSafeFileName(text)) {
        FUZZ_CHECK(!text.contains('/') && text != "." && text != "..");
        FUZZ_CHECK(FileNames::IsInsideFolder(gData->GamesFolder(), gData->GamesFolder() + '/' + text));
    }
    if (mCustomize::CheckNewPlayerName(text).isEmpty()) {
        const QString file = mCustomize::PlayerScoreFile(text);
        // The score log lies in the maker folder, beside the program's own folder.
        FUZZ_CHECK(file.isEmpty() || FileNames::IsInsideFolder(QFileInfo(gData->AppDir()).path(), file));
    }
    FuzzEnv::TakeMessages();

    // "name - number": split at the last separator, and made again it is the same text.
    const GameText::Parts parts = GameText::Split(text);
    FUZZ_CHECK(GameText::Make(parts.GameName, parts.GameNo) == text || !text.contains(" - "));
    if (!parts.GameNo.contains(" - ")) {
        const GameText::Parts again = GameText::Split(GameText::Make(parts.GameName, parts.GameNo));
        FUZZ_CHECK(again.GameName == parts.GameName && again.GameNo == parts.GameNo);
    }

    // A path from the command line lies inside a folder only when it is below it.
    if (FileNames::IsInsideFolder("/tmp/x", text)) {
        const QString clean = QDir::cleanPath(QFileInfo(text).absoluteFilePath());
        FUZZ_CHECK(clean.startsWith("/tmp/x/"));
    }
    return 0;
}
