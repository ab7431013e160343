// A player's score log as the statistics windows and the score board report read it: the
// records loaded a block at a time agree with each line read on its own, every date item
// holds only what a date can, and the report of a log that reads is written.
#include "FuzzEnv.h"

#include "core/DateText.h"
#include "core/ScoreLogFile.h"
#include "core/SharedObjects.h"
#include "core/cScore.h"
#include "core/mCustomize.h"
#include "platform/TextFile.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzEnv::Init();
    static const bool players = (mCustomize::InitPlayers(), true);
    (void)players;
    const QString log = mCustomize::PlayerScoreFile("Player1");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile f(log);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) std::abort();
    }

    gScore->OpenAllScore();
    FUZZ_CHECK(gScore->UnreadFiles().isEmpty());
    qint32 n = 0, skipped = 0;
    for (const QByteArray& line : QByteArray(bytes).replace('\r', '\n').split('\n')) {
        if (line.isEmpty()) continue;
        const QString text = TextFile::Decode(line);
        if (text.count(' ') + text.count('\t') == text.size()) continue; // a blank line is no record
        auto r = line.size() > ScoreLogFile::kMaxLineBytes ? std::nullopt : ScoreLogFile::ParseLine(text, "Player1");
        if (!r) {
            ++skipped;
            continue;
        }
        const ScoreRec got = gScore->GetScore(++n);
        FUZZ_CHECK(got.Day == r->Day && got.At == r->At && got.GName == r->GName && got.GameNo == r->GameNo);
        FUZZ_CHECK(got.Time == r->Time && got.Moves == r->Moves && got.Score == r->Score && got.Status == r->Status);
        FUZZ_CHECK(got.Day.isValid() || got.Date == r->Date);
        FUZZ_CHECK(got.Date.size() <= 64 && !got.Date.contains('"'));
        for (QChar c : got.Date)
            FUZZ_CHECK(c.isPrint());
        if (got.Day.isValid()) {
            QDate day;
            QTime at;
            FUZZ_CHECK(DateText::ParseFileDate(QStringView(got.Date), &day, &at) && day == got.Day && at == got.At);
        }
        const int type = got.GameNo.typeId();
        FUZZ_CHECK(type == QMetaType::LongLong || type == QMetaType::Double || type == QMetaType::QString);
    }
    FUZZ_CHECK(gScore->ScoreTop() == n);
    FUZZ_CHECK(gScore->SkippedLines() == skipped);
    FUZZ_CHECK(gScore->GenStat().Played == n);
    gScore->Sort(QString(), QString(), 0);
    gScore->FinSort(true, false);
    FUZZ_CHECK(gScore->GetTopEntry(1).Player.isEmpty() || gScore->GetTopEntry(1).Player == "Player1");

    FuzzEnv::TakeMessages();
    const QString report = FuzzEnv::Home() + "/report.txt";
    gScore->ExportStat([&] { return report; });
    FUZZ_CHECK(FuzzEnv::TakeMessages() == 1);
    FUZZ_CHECK(QFile::exists(report));
    gScore->CloseScore();
    return 0;
}
