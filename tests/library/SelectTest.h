#pragma once

#include "LibraryTest.h"

#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "library/mSelect.h"

#include <QDir>

// The game library's folders at hand, saved-game files written byte by byte, and the
// window's state for the run put back after each test.
class SelectTest : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        mSelect::State() = {};
        gCustom->Init("Spider");
        spider = *gCustom;
    }
    void TearDown() override {
        mSelect::State() = {};
        LibraryTest::TearDown();
    }

    // A saved-game header and no moves: the header's eighteen lines as the game writes them.
    QString SavedFile(const QString& path, const QString& name, const QByteArray& no, qint32 time = 0,
                      qint16 moves = 0, qint16 score = 0, qint16 percent = 0,
                      const RuleValues* rules = nullptr) {
        const RuleValues& r = rules ? *rules : spider;
        auto line = [](qint32 v) {
            return (v < 0 ? QByteArray() : QByteArray(" ")) + QByteArray::number(v) + " \r\n";
        };
        QByteArray text =
            name.toUtf8() + "\r\n" + no + "\r\n" + line(time) + line(moves) + line(score) + line(percent);
        for (qint16 v : {r.GOrder, r.GBase, r.GCards, r.HOrder, r.HSpace, r.HPiles, r.HAK, r.HMulti, r.RPiles,
                         r.RCards, r.MOrder, r.Suits})
            text += line(v);
        QDir().mkpath(QFileInfo(path).path());
        return WriteFile(path, text);
    }
    // A created game with Spider's rules but for the piles and the suits.
    void CreateGame(const QString& name, qint16 piles = 8, qint16 suits = 0) {
        static_cast<RuleValues&>(*gCustom) = spider;
        gCustom->Home(piles, spider.HOrder, spider.HSpace, spider.HAK, spider.HMulti, suits, spider.MOrder);
        ASSERT_TRUE(gCustom->SaveStudioGame(name, true, false));
    }
    static QStringList Captions(const mSelect::Tree& t) {
        QStringList out;
        for (const mSelect::TreeNode& n : t.Nodes)
            out << n.Caption;
        return out;
    }

    RuleValues spider;
};
