#include "core/SavedGameFile.h"

#include "core/SharedObjects.h"
#include "core/TextForm.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "platform/TextFile.h"

namespace {
constexpr qint16 kCards = 104;

// A text that list-form reading would not give back whole (a comma, a blank at either end)
// is written in quotes; every other text stays bare, as files have always held it.
QString Bare(const QString& text) {
    bool quote =
        text.contains(',') ||
        (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace() || text.front() == '"'));
    return quote ? '"' + text + '"' : text;
}

bool RecordInRange(const TransRec& r) {
    auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    // Bounds are inclusive: with kCards at 104, a PicID of 103 passes and 104 makes Read reject
    // the file.
    return in(r.PicID, 0, kCards - 1) && in(r.SCell, 0, 4) && in(r.DCell, 0, 4) && in(r.SPile, 0, 20) &&
           in(r.DPile, 0, 20) && in(r.SPos, 0, kCards - 1) && in(r.DPos, 0, kCards - 1) &&
           in(r.mCards, 0, kCards - 1) && in(r.tMod, 0, 3) && in(r.Multi, 0, 1);
}
} // namespace

namespace SavedGames {

std::optional<SavedGame> Read(const QString& path, QString* error) {
    auto fail = [&](const QString& why) -> std::optional<SavedGame> {
        if (error) *error = why;
        return std::nullopt;
    };
    QString content, why;
    if (!TextFile::Read(path, &content, &why)) return fail(why);
    TextForm::ListReader in(content);
    SavedGame game;
    auto header = GameHeaders::Parse(in, &why);
    if (!header) return fail(why);
    game.Header = *header;
    while (!in.Eof()) {
        // Tested before a record is read, so a file of exactly kMaxTrans moves still passes.
        if (game.Records.size() >= cEngine::kMaxTrans)
            return fail(QStringLiteral("The file holds too many moves."));
        TransRec r;
        qint16* fields[] = {&r.PicID, &r.SCell, &r.SPile, &r.SPos, &r.DCell, &r.DPile, &r.DPos, &r.mCards};
        // The zeros only fill gaps: Failed() is asked once after all ten fields, before the record
        // can be appended.
        for (qint16* f : fields)
            *f = in.Int16().value_or(0);
        r.tMod = in.Int32().value_or(0);
        r.Multi = in.Int16().value_or(0);
        if (in.Failed())
            return fail(QStringLiteral("Move %1 of the file cannot be read.").arg(game.Records.size() + 1));
        if (!RecordInRange(r))
            return fail(QStringLiteral("Move %1 of the file is not valid.").arg(game.Records.size() + 1));
        game.Records.append(r);
    }
    return game;
}

QString Text(const cEngine& moves) {
    using TextForm::PrintLine;
    using TextForm::Sep;
    const cCustom& d = gGamePlay->DealtRules();
    const QVariant& no = gGamePlay->GameNo;
    QString out = PrintLine().Text(Bare(gGamePlay->GameName)).Finish();
    out += no.typeId() == QMetaType::QString ? PrintLine().Text(Bare(no.toString())).Finish()
                                             : PrintLine().Var(no).Finish();
    out += PrintLine().Int(gGamePlay->Time()).Finish();
    for (qint16 v :
         {gGamePlay->Moves(), gGamePlay->Score(), gGamePlay->Percentage(), d.GOrder, d.GBase, d.GCards,
          d.HOrder, d.HSpace, d.HPiles, d.HAK, d.HMulti, d.RPiles, d.RCards, d.MOrder, d.Suits})
        out += PrintLine().Int(v).Finish();
    for (qint16 id = 1; id <= moves.GetTransID(); ++id) {
        TransRec r = moves.Record(id);
        PrintLine line;
        for (qint16 v : {r.PicID, r.SCell, r.SPile, r.SPos, r.DCell, r.DPile, r.DPos, r.mCards})
            line.Int(v, Sep::Comma);
        line.Int(r.tMod, Sep::Comma).Int(r.Multi);
        out += line.Finish();
    }
    return out;
}

} // namespace SavedGames

bool cEngine::SavetoFile(const QString& path, QString* error) const {
    return TextFile::Write(path, SavedGames::Text(*this), error);
}

bool cEngine::LoadFile(const QString& path, QString* error) {
    auto game = SavedGames::Read(path, error);
    if (!game) return false;
    // Only the moves are taken over; the header has been checked by now and is not used here.
    SetRecords(game->Records);
    return true;
}
