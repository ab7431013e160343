#include "core/GameHeader.h"

#include "core/DateText.h"
#include "core/FileNames.h"
#include "core/Numbers.h"
#include "core/TextForm.h"
#include "platform/TextFile.h"
#include "platform/cFileSystem.h"

#include <cmath>

namespace GameHeaders {

bool RuleValuesInRange(qint16 hPiles, qint16 hOrder, qint16 hSpace, qint16 hAK, qint16 hMulti, qint16 mOrder,
                       qint16 suits) {
    auto in = [](qint16 v, int lo, int hi) { return v >= lo && v <= hi; };
    return in(hPiles, 6, 10) && in(hOrder, ocDownSameSuit, ocAnyCard) && in(hSpace, 0, kAnyRank) &&
           in(hAK, 0, 1) && in(hMulti, 0, 1) && in(mOrder, ocDownSameSuit, ocAnyCard) &&
           in(suits, scOneSuit, scFourSuits);
}

bool IsGameNumber(const QVariant& gameNo) {
    if (gameNo.typeId() == QMetaType::QString) {
        const QString text = gameNo.toString();
        // Blanks count towards the length but are trimmed before the number is read: " 7 " passes,
        // "-1" and "1,000" do not.
        if (text.size() > kMaxGameNumberText) return false;
        const auto v = ParseNumber(text.trimmed());
        return v && *v >= 0;
    }
    bool ok = false;
    double v = gameNo.toDouble(&ok);
    return ok && std::isfinite(v) && v >= 0;
}

std::optional<GameHeader> Parse(TextForm::ListReader& in, QString* error) {
    auto fail = [&](const QString& why) -> std::optional<GameHeader> {
        if (error) *error = why;
        return std::nullopt;
    };
    GameHeader h;
    auto name = in.Text();
    auto no = in.Var();
    auto time = in.Int32();
    // This order is the file format: moving an entry would put values into the wrong fields
    // without an error. With name, number and time before them, the fifteen make up the eighteen
    // items.
    qint16* fields[] = {&h.Moves,  &h.Score,  &h.Percentage, &h.GOrder, &h.GBase,
                        &h.GCards, &h.HOrder, &h.HSpace,     &h.HPiles, &h.HAK,
                        &h.HMulti, &h.RPiles, &h.RCards,     &h.MOrder, &h.Suits};
    for (qint16* f : fields) {
        auto v = in.Int16();
        if (!v) break;
        *f = *v;
    }
    if (in.Failed() || !name || !no || !time) return fail(QStringLiteral("The file is not a saved game."));
    h.GameName = *name;
    h.GameNo = *no;
    h.Time = *time;
    if (!FileNames::IsSafeFileName(h.GameName))
        return fail(QStringLiteral("The game name in the file is not valid."));
    if (!IsGameNumber(h.GameNo)) return fail(QStringLiteral("The game number in the file is not valid."));
    // The score is left out of this test, so a negative one is accepted.
    if (h.Time < 0 || h.Moves < 0 || h.Percentage < 0 || h.Percentage > 100 ||
        !RuleValuesInRange(h.HPiles, h.HOrder, h.HSpace, h.HAK, h.HMulti, h.MOrder, h.Suits))
        return fail(QStringLiteral("The rules stored in the file are not valid."));
    return h;
}

std::optional<GameHeader> Read(const QString& path, QString* error) {
    // One item per line, and no line of a sound header comes near 1 KB; the moves after it
    // can run to thousands of lines and are never needed here.
    constexpr int kHeaderLines = 18;
    constexpr qint64 kMostBytes = kHeaderLines * 1024;
    QString content;
    if (!TextFile::ReadHead(path, kHeaderLines, kMostBytes, &content, error)) return std::nullopt;
    TextForm::ListReader in(content);
    auto h = Parse(in, error);
    if (h) h->DatePlayed = DateText::ShownDateTime(cFileSystem::DateCreated(path));
    return h;
}

} // namespace GameHeaders
