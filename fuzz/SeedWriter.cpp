// Writes the seed inputs of the fuzz targets with the program's own writers:
// fuzz_seeds <corpus folder>.
#include "FuzzEnv.h"
#include "RandomPlay.h"

#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/TextForm.h"
#include "core/cCustom.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/mCustomize.h"
#include "core/mRegistry.h"
#include "core/mStudio.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {
// The corpus folder named on the command line. Put builds its paths from it, so main sets it
// before the first seed is written.
QString g_out;

// Stores one seed as target/name below the corpus folder, making the folder if needed and
// replacing a seed of the same name. A file that does not open or a write that comes up short ends
// the run.
void Put(const char* target, const QString& name, const QByteArray& bytes) {
    const QString folder = g_out + '/' + target;
    QDir().mkpath(folder);
    QFile f(folder + '/' + name);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::abort();
}

QByteArray ReadAll(const QString& path) {
    QByteArray bytes;
    if (!TextFile::ReadBytes(path, &bytes)) std::abort();
    return bytes;
}

void SavedGames() {
    struct Game {
        const char* name;
        qlonglong number;
        // Passed to PlayUntil. The entry with 0 also gives fuzz_files its header seed.
        int records;
    } games[] = {
        {"Spider", 42, 0}, {"Spider", 7, 40}, {"Scarab", 123456, 25}, {"Spider Single Suit", 3, 120}};
    for (const Game& g : games) {
        if (!gGamePlay->PlayNumber(g.name, QVariant(g.number))) std::abort();
        RandomPlay(std::uint32_t(g.number)).PlayUntil(g.records);
        // Each game is saved to this same path, so its bytes are copied into the corpus before the
        // next pass.
        const QString path = FuzzEnv::Home() + "/seed.lw0";
        if (!gEngine->SavetoFile(path)) std::abort();
        // The third entry, for example, becomes Scarab-123456-25.lw0, and spaces in a name turn
        // into underscores.
        const QString file =
            QString("%1-%2-%3.lw0").arg(g.name).arg(g.number).arg(g.records).replace(' ', '_');
        Put("fuzz_savedgame", file, ReadAll(path));
        if (g.records == 0) Put("fuzz_files", "header.lw0", ReadAll(path));
    }
    gGamePlay->ClearArea();
}

void OtherFiles() {
    using TextForm::ListLine;
    const QDateTime added(QDate(2005, 10, 1), QTime(11, 31, 55));
    Put("fuzz_files", "favorite.fav",
        ListLine()
            .Text("Spider")
            .Var(QVariant(qlonglong(4242)))
            .Text("Player1")
            .Date(added)
            .Finish()
            .toUtf8());
    // Starts from the rules of a known game, changes the pile count and saves the result under a
    // new name, which gives a created game's file.
    if (!gCustom->Init("Spider Two Suit")) std::abort();
    gCustom->HPiles = 8;
    if (!gCustom->SaveStudioGame("Two", true, false)) std::abort();
    Put("fuzz_files", "created.gam", ReadAll(gData->GamesFolder() + "/Two.gam"));
    FuzzEnv::TakeMessages();

    // The target takes the first byte as its read plan, two bits per item from the low end, so it
    // goes in front of the text.
    Put("fuzz_textform", "list.txt",
        "\x1b" + ListLine().Text("Spider, two").Int(-32768).Var(QVariant(2.5)).Date(added).Finish().toUtf8());
    // 0xe4 holds the pairs 0, 1, 2, 3, and the target adds 2 to every third item. The reads are
    // therefore text, number, variant and 32-bit integer, which meet Spider, 123456, -32 and 95 in
    // turn.
    Put("fuzz_textform", "print.txt",
        "\xe4" + (TextForm::PrintLine().Text("Spider").Int(123456, TextForm::Sep::Comma).Int(-32).Finish() +
                  TextForm::PrintLine().Int(95).Finish())
                     .toUtf8());
    int n = 0;
    for (const char* typed : {"Spider - 42", "Two - Way - 000123", "123456789012345678", "1.5", "-3",
                              "My Game", "../Custom Games/x", "Bob\xc2\xa0", " lead", "trail "})
        Put("fuzz_typed", QString("typed%1.txt").arg(++n), typed);
}

void Settings() {
    mRegistry::SaveRegString(RegKeys::General, RegKeys::LastGName, "Spider Two Suit");
    mRegistry::SaveRegInt(RegKeys::Options, RegKeys::RangeIndex, 9);
    mRegistry::SaveRegInt(RegKeys::Animation, RegKeys::UndoSpeed, 12);
    // These values and the key below carry a no-break space, outer spaces, a percent sign, an
    // equals sign and brackets, which the ini text must keep apart from its own syntax.
    mRegistry::SaveRegString("Players", "1", QString("Bob") + QChar(0x00A0));
    mRegistry::SaveRegString("Players", "2", " padded %41 ");
    mRegistry::SaveRegInt("HotGames", " x=y [z] ", 1);
    const QString ini = FuzzEnv::Home() + "/config/Quenmoor Technologies/Loomwell 6.0.ini";
    Put("fuzz_settings", "written.ini", ReadAll(ini));
    // Written as raw bytes, not through mRegistry, to get forms such as spaces around the equals
    // sign, a fraction, and percent signs with no two hex digits after them.
    Put("fuzz_settings", "hand.ini",
        "; by hand\r\n[Options]\r\n  UndoSpeed = 1000 \r\nRangeIndex=2.5\r\n[%-a]\r\nk=%zz\r\n");
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <corpus folder>\n");
        return 2;
    }
    // Comes first, because the writers below use the shared objects and the temporary home.
    FuzzEnv::Init();
    g_out = QString::fromLocal8Bit(argv[1]);
    SavedGames();
    OtherFiles();
    Settings();
    return 0;
}
