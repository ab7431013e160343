/*
 * Runs the same calls on two boards and demands equal boxes afterwards: one board keeps its own
 * PutDown, Glide, LoadBoxes and UnloadAll, the other sends those four back to BoardSurface. The
 * first test does this with hand-written steps on bare boards and compares after each of them; the
 * second plays a seeded game through gPlay and gEngine on each board in turn. Boxes carry over
 * from step to step, so the order of the steps matters. The boards are locals, so gPlay has to let
 * go of them before a test ends.
 */
#include "HeadlessDeal.h"
#include "RandomPlay.h"
#include "TestEnv.h"

#include "core/HeadlessBoard.h"
#include "core/SharedObjects.h"
#include "core/cEngine.h"
#include "core/cPlay.h"

namespace {
// The headless board with its one-call operations taken back to the interface's own sequences
// of single calls, as a board that does not override them (the window's) runs them.
class SingleCallBoard : public HeadlessBoard {
public:
    void PutDown(BoxKind kind, int index, double left, double top, const BoxPicture& picture) override {
        BoardSurface::PutDown(kind, index, left, top, picture);
    }
    void Glide(BoxKind kind, int index, int steps, double left, double top,
               const BoxPicture& picture) override {
        BoardSurface::Glide(kind, index, steps, left, top, picture);
    }
    void LoadBoxes(BoxKind kind, int count, const BoxPicture& picture) override {
        BoardSurface::LoadBoxes(kind, count, picture);
    }
    void UnloadAll(BoxKind kind) override { BoardSurface::UnloadAll(kind); }
};

constexpr BoxKind kKinds[] = {BoxKind::Card, BoxKind::Home,  BoxKind::Right,
                              BoxKind::Res,  BoxKind::Stock, BoxKind::Waste};

// Counts are asserted before the boxes are read, because the loop looks up got's indexes on both
// boards and dereferences what Find returns. A failed assertion leaves only this helper; the
// calling test goes on with its next step.
void ExpectSameBoxes(const HeadlessBoard& got, const HeadlessBoard& want, const std::string& step) {
    for (BoxKind kind : kKinds) {
        ASSERT_EQ(got.Count(kind), want.Count(kind)) << step << ", kind " << int(kind);
        for (int i = 0; i < got.Count(kind); ++i) {
            SCOPED_TRACE(testing::Message() << step << ", kind " << int(kind) << " box " << i);
            const HeadlessBoard::Box& a = *got.Find(kind, i);
            const HeadlessBoard::Box& b = *want.Find(kind, i);
            EXPECT_EQ(a.visible, b.visible);
            EXPECT_EQ(a.pos, b.pos);
            EXPECT_EQ(a.size, b.size);
            EXPECT_EQ(a.picture, b.picture);
            EXPECT_EQ(a.z, b.z);
            EXPECT_EQ(a.container, b.container);
            // The number of moves counts too, so a one-call version that reaches the right place
            // by a different number of moves still fails.
            EXPECT_EQ(a.moves, b.moves);
        }
    }
}

class HeadlessBoardTest : public CoreTest {};
} // namespace

TEST_F(HeadlessBoardTest, OneCallOperationsLeaveTheBoxesAsTheirSingleCallsDo) {
    using K = BoxKind;
    struct Step {
        const char* what;
        // Taking the base class lets one lambda drive both boards, each call reaching the override
        // of the board it is given.
        std::function<void(BoardSurface&)> run;
    };
    const BoxPicture back{BoxPicture::Back, 3}, face{BoxPicture::Face, 12};
    const Step steps[] = {
        {"load boxes with a picture, in order to the front",
         [&](BoardSurface& b) {
             b.SetSize(K::Card, 0, 1065, 2000);
             b.LoadBoxes(K::Card, 6, back);
         }},
        {"load fewer than are there", [&](BoardSurface& b) { b.LoadBoxes(K::Card, 3, face); }},
        {"load none", [&](BoardSurface& b) { b.LoadBoxes(K::Home, 0, face); }},
        {"load below zero loads nothing",
         [&](BoardSurface& b) {
             b.Load(K::Right, -1);
             b.LoadBoxes(K::Res, -3, face);
         }},
        {"glide in steps from where a box lies",
         [&](BoardSurface& b) {
             // The start is fixed first so that the glide has a known distance. 900.5 across and
             // 2250 down in three steps does not divide evenly in both directions, which shows up
             // a difference in how the last step lands.
             b.Move(K::Card, 2, 100, 200);
             b.Glide(K::Card, 2, 3, 1000.5, 2450, face);
         }},
        {"glide without steps", [&](BoardSurface& b) { b.Glide(K::Card, 4, 0, 77, 88, back); }},
        {"glide with a count below zero", [&](BoardSurface& b) { b.Glide(K::Card, 5, -2, 7, 8, face); }},
        {"put down", [&](BoardSurface& b) { b.PutDown(K::Card, 1, 300, 400, face); }},
        {"boxes that are not there are left alone",
         [&](BoardSurface& b) {
             b.Glide(K::Card, 99, 2, 1, 1, face);
             b.Glide(K::Res, -1, 2, 1, 1, face);
             b.PutDown(K::Home, 9, 1, 1, face);
             b.BringToFront(K::Card, 0);
         }},
        {"unload all but element 0, which hides",
         [&](BoardSurface& b) {
             // Element 0 is shown first; otherwise its hiding by UnloadAll could pass unnoticed.
             b.SetVisible(K::Card, 0, true);
             b.UnloadAll(K::Card);
             b.UnloadAll(K::Home);
         }},
        {"boxes loaded again take element 0's size", [&](BoardSurface& b) { b.LoadBoxes(K::Card, 4, back); }},
    };
    HeadlessBoard oneCall;
    SingleCallBoard singleCalls;
    for (const Step& step : steps) {
        step.run(oneCall);
        step.run(singleCalls);
        ExpectSameBoxes(oneCall, singleCalls, step.what);
    }
    // Comparing the boards cannot reveal a mistake that both make, so these two counts are
    // absolute: loading -1 or -3 leaves just element 0.
    EXPECT_EQ(oneCall.Count(K::Right), 1);
    EXPECT_EQ(oneCall.Count(K::Res), 1);
}

TEST_F(HeadlessBoardTest, DealsMovesAndUndoLeaveTheBoxesAsTheSingleCallsDo) {
    HeadlessBoard oneCall;
    SingleCallBoard singleCalls;
    auto play = [](HeadlessBoard& board) {
        // The board is set before the deal so that it sees the whole game. The game number and the
        // player's seed are the same on both calls, which makes the two games comparable.
        gPlay->SetBoard(&board);
        ASSERT_TRUE(DealForPlay("Spider", QVariant(qlonglong(9))));
        RandomPlay(5).PlayUntil(60);
        gEngine->UndoAll(2);
        gEngine->RedoAll(1);
        gPlay->SetBoard(nullptr);
    };
    play(oneCall);
    // Read before the second game is dealt, since both games go through the one gEngine.
    const int records = gEngine->GetTransTop();
    play(singleCalls);
    ASSERT_EQ(gEngine->GetTransTop(), records) << "the same game was played on both";
    ExpectSameBoxes(oneCall, singleCalls, "played");
    gPlay->SetBoard(&oneCall);
    gPlay->ClearAll();
    gPlay->SetBoard(&singleCalls);
    gPlay->ClearAll();
    gPlay->SetBoard(nullptr);
    ExpectSameBoxes(oneCall, singleCalls, "cleared");
}
