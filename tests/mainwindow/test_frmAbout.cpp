#include "SoundRecorder.h"
#include "TestEnv.h"

#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/cSound.h"
#include "mainwindow/frmAbout.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class AboutTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        mSound::SetPlayer(&player);
    }
    void TearDown() override {
        // The player is a member of the fixture, so the sound module must let go of its address
        // before the fixture is destroyed.
        mSound::SetPlayer(nullptr);
        CoreTest::TearDown();
    }
    template <class W> static W* Find(QWidget& w, const char* name) {
        auto* found = w.findChild<W*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    RecordingPlayer player;
};

TEST_F(AboutTest, LoadingShowsTheProductAndPlaysTheAboutSound) {
    QString wav = WriteFile(home->Path() + "/about.wav", TinyWav());
    ASSERT_TRUE(gSound->SetSound(RegKeys::SoundTags::About, wav));
    frmAbout box;
    EXPECT_EQ(box.windowTitle(), "About...");
    EXPECT_EQ(Find<QLabel>(box, "lblProduct")->text(), "Loomwell 6.0");
    EXPECT_EQ(Find<QLabel>(box, "lblRelease")->text(), "Oct 2005 Release");
    EXPECT_EQ(Find<QPushButton>(box, "cmdOK")->text(), "OK");
    EXPECT_EQ(player.played, QStringList({wav}));
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST_F(AboutTest, UsesAnInstalledFaceAtTheGivenSizes) {
    const QString family = frmAbout::FontFamily();
    EXPECT_TRUE(QFontDatabase::families().contains(family, Qt::CaseInsensitive)) << family.toStdString();
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive)) {
        EXPECT_EQ(family, "Tahoma");
    }

    frmAbout box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QFont product = Find<QLabel>(box, "lblProduct")->font();
    EXPECT_EQ(product.family(), family);
    EXPECT_TRUE(product.bold());
    // What is drawn is the face asked for, not some substitute, and every line shows whole.
    EXPECT_EQ(QFontInfo(product).family(), family);
    for (const char* name : {"lblProduct", "lblRelease"}) {
        const QLabel* label = Find<QLabel>(box, name);
        // Measures the caption in the label's own font. The text is cut off if this is larger than
        // the label's inner area, which depends on the face really in use.
        const QSize need = QFontMetrics(label->font()).size(0, label->text());
        EXPECT_LE(need.width(), label->contentsRect().width()) << name;
        EXPECT_LE(need.height(), label->contentsRect().height()) << name;
    }
}

TEST_F(AboutTest, OkAndEnterCloseTheModalBox) {
    for (bool enter : {false, true}) {
        SCOPED_TRACE(enter ? "Enter" : "OK");
        bool seen = false;
        // The call below blocks until the box closes, so the answer is queued first and runs
        // inside the box's event loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = true;
            // The key is sent to the box and not to the button, so the box itself has to turn
            // Return into OK.
            if (enter)
                QTest::keyClick(box, Qt::Key_Return);
            else
                QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        });
        frmAbout::ShowAbout();
        // A fatal assertion in the timer leaves only the lambda. This flag tells the test whether
        // the box was really found and answered.
        EXPECT_TRUE(seen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

} // namespace
