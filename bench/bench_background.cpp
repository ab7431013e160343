/*
 * Times drawing the board background on a full-HD canvas, for kinds 0 to 5 and for random picks
 * from a folder. A Board registers its canvas with mCustomize first, the setters then store the
 * settings, and only the apply or pick call runs in the timed loop.
 */
#include "core/BackgroundCanvas.h"
#include "core/SharedObjects.h"
#include "core/cFunc.h"
#include "core/mCustomize.h"

#include "BenchMain.h"

#include <QImage>
#include <QTemporaryDir>

namespace mc = mCustomize;

namespace {
// A full-HD board.
struct Board {
    Board() {
        canvas.Resize(QSize(1920, 1080), 1.0);
        mc::SetBackgroundWindow(&canvas, nullptr);
    }
    // Runs before the canvas member is destroyed, so mCustomize is not left with a pointer to a
    // dead canvas.
    ~Board() { mc::SetBackgroundWindow(nullptr, nullptr); }
    BackgroundCanvas canvas;
};

QString SavePicture(const QString& path, QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path, "JPEG");
    return path;
}
} // namespace

// ApplyBackground of one kind, the stored settings read on each call as the program does.
static void BM_ApplyBackground(benchmark::State& state) {
    const auto kind = static_cast<qint16>(state.range(0));
    Board board;
    QTemporaryDir pictures;
    const QString picture = SavePicture(pictures.filePath("p.jpg"), QSize(1024, 768), Qt::darkCyan);
    gFunc->AddtoLIST(mc::kCustomPictureList, picture);
    mc::SetCustImageFile(picture);
    mc::SetImageFolderFile(picture);
    mc::SetBackIndex(kind);
    mc::SetEnableTile(0);
    for (auto _ : state)
        mc::ApplyBackground();
    // The benchmark function runs again for each kind, with a new temporary folder each time, so
    // the entry must go before its file does.
    gFunc->RemoveListItem(mc::kCustomPictureList, picture);
}
BENCHMARK(BM_ApplyBackground)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// A random pick from a folder of 1,000 small pictures: the folder is listed each time.
static void BM_RandomFolderPicture(benchmark::State& state) {
    Board board;
    QTemporaryDir folder;
    for (int i = 0; i < 1000; ++i)
        SavePicture(folder.filePath(QString("pic%1.jpg").arg(i, 4, 10, QChar('0'))), QSize(64, 48),
                    QColor::fromHsv(i % 360, 200, 200));
    mc::SetImageFolderFile(folder.filePath("pic0000.jpg"));
    mc::SetBackIndex(mc::bkImageFolders);
    mc::SetEnableTile(1);
    // A constant seed is set ahead of the loop, so that runs can be compared on the same picks.
    mc::SeedBackgroundRandom(1);
    for (auto _ : state)
        mc::RandomBackground();
    mc::SeedBackgroundRandom(std::nullopt);
}
BENCHMARK(BM_RandomFolderPicture)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}
