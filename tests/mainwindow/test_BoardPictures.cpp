#include "TestEnv.h"

#include "core/SharedObjects.h"
#include "mainwindow/QtBoard.h"
#include "platform/ArtProvider.h"

#include <QApplication>

namespace {

// A board with face, back and marker boxes on it, shown.
class BoardPicturesTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        board = std::make_unique<QtBoard>();
        board->resize(900, 700);
        board->show();
        for (int id = 1; id <= 3; ++id)
            Put(BoxKind::Card, id, {BoxPicture::Face, 10 + id}, 1200.0 * id);
        Put(BoxKind::Card, 4, {BoxPicture::Back, 1}, 6000);
        Put(BoxKind::Home, 1, {BoxPicture::Marker, 14}, 8000);
        QApplication::processEvents();
    }
    void TearDown() override {
        board.reset();
        CoreTest::TearDown();
    }
    void Put(BoxKind kind, int id, BoxPicture picture, double left) {
        board->Load(kind, id);
        board->SetPicture(kind, id, picture);
        board->Move(kind, id, left, 1000);
        board->SetVisible(kind, id, true);
    }
    std::unique_ptr<QtBoard> board;
};

} // namespace

// One copy of each picture, at the size shown: the board shares the provider's, and a new
// scale lets the old size go from both.
TEST_F(BoardPicturesTest, EachPictureIsKeptOnceAtTheSizeShown) {
    const QPixmap small = board->ShownPicture(BoxKind::Card, 1);
    const qsizetype cached = gArtProvider->CachedPictures();
    ASSERT_GE(cached, 5);
    const qreal dpr = board->devicePixelRatioF();
    const QSize pixels = small.size() / dpr;
    // A card nothing lies on shows its face whole.
    EXPECT_EQ(small.cacheKey(), gArtProvider->CardFace(11, pixels, dpr, true).cacheKey())
        << "shared, not copied";

    board->resize(1800, 1400);
    QApplication::processEvents();
    const QPixmap large = board->ShownPicture(BoxKind::Card, 1);
    ASSERT_GT(large.width(), small.width());
    EXPECT_EQ(gArtProvider->CachedPictures(), cached) << "the old size is let go";
    for (const auto& [kind, id] : {std::pair{BoxKind::Card, 2}, {BoxKind::Card, 4}, {BoxKind::Home, 1}})
        EXPECT_EQ(board->ShownPicture(kind, id).size(), large.size());
}
