#include "CustomiseTest.h"

#include "core/BackgroundCanvas.h"
#include "core/ColorScheme.h"
#include "core/CoreHooks.h"
#include "core/FileNames.h"
#include "core/RegKeys.h"
#include "core/cData.h"
#include "core/cFunc.h"
#include "core/cSound.h"
#include "core/mCustomize.h"
#include "core/mGen1.h"
#include "customise/frmBackGround.h"
#include "platform/ArtProvider.h"
#include "platform/mFileDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace mc = mCustomize;

namespace {
// Stands in for the user and the game window. Prompts are logged in asked and answered from the
// front of answers; the file dialog returns chosen and notes the folder and filter it was given.
class BackGroundTest : public CustomiseTest {
protected:
    void SetUp() override {
        CustomiseTest::SetUp();
        canvas.Resize(QSize(120, 80), 1.0);
        // Apply paints on this canvas and runs this timer, so tests can look at both afterwards.
        mc::SetBackgroundWindow(&canvas, &timer);
        Hooks().Prompt = [this](const QString& prompt, const QString& title,
                                const QString& def) -> std::optional<QString> {
            // Logged before the answer is looked up, so a cancelled prompt is counted too.
            asked.append(title + "|" + prompt + "|" + def);
            // An empty queue also means Cancel. This ends SaveAs, which asks again after a bad
            // name.
            if (answers.isEmpty()) return std::nullopt;
            const QString answer = answers.takeFirst();
            if (answer.isEmpty()) return std::nullopt; // an empty answer stands for Cancel
            return answer;
        };
        // The chosen path is handed back unchecked, so a test can offer a file that does not
        // exist.
        mFile::SetFileDialog({[this](const QString&, const QString& folder, const QString& filter) {
                                  openedIn = folder;
                                  openFilter = filter;
                                  return chosen;
                              },
                              {}});
    }
    void TearDown() override {
        // The file dialog captures this fixture, and the canvas and timer are its members, so both
        // links are cut before the fixture is gone.
        mFile::SetFileDialog({});
        mc::SetBackgroundWindow(nullptr, nullptr);
        CustomiseTest::TearDown();
    }

    QString SettingsText() {
        // The registry base is set before Locate is asked for the file. A file that cannot be
        // opened gives empty text.
        mRegistry::SetRegBase();
        QFile f(gRegistry->Locate().File);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The value names of a section in the order the store first saw them.
    QStringList Names(const QString& section) {
        QStringList names;
        bool in = false;
        for (const QString& line : SettingsText().split('\n')) {
            // Each section header switches collecting on or off, so names in other sections are
            // passed over.
            if (line.startsWith('['))
                in = line.trimmed() == '[' + section + ']';
            else if (in && line.contains('='))
                names << line.section('=', 0, 0).trimmed();
        }
        return names;
    }
    // Writes into the scheme folder, which is where the dialog's scheme list comes from.
    QString Scheme(const QString& name, const ColorScheme& s) {
        const QString path = gData->SchemeFolder() + "/" + name;
        EXPECT_TRUE(s.WriteFile(path));
        return path;
    }
    QString Picture(const QString& path, QColor colour = Qt::red) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        // The data is BMP whatever the file name says, so a test can make an "A.JPG" without a
        // JPEG writer.
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }
    static QString Read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    BackgroundCanvas canvas;
    QTimer timer;
    QStringList asked, answers;
    QString chosen, openedIn, openFilter;
};
} // namespace

// Every setting is given a value of its own before Load, so a mixed-up field would show.
TEST_F(BackGroundTest, LoadTakesTheStoredValuesAndIsNoChange) {
    const QString mine = Scheme("Mine", {1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(mc::SetBackIndex(mc::bkColorSchemes));
    ASSERT_TRUE(mc::SetSchemeFile(mine));
    ASSERT_TRUE(mc::SetTextureIndex(2));
    ASSERT_TRUE(mc::SetWPTimerValue(mc::wp1Minute));
    const QString wav = UserWav("bg.wav");
    ASSERT_TRUE(gSound->SetSound(RegKeys::SoundTags::Background, wav));

    frmBackGroundLogic logic;
    logic.Load();
    EXPECT_EQ(player.Take(), wav);
    // Filling the fields from the store must not count as a change by the user.
    EXPECT_FALSE(logic.ApplyEnabled());
    EXPECT_EQ(logic.Tab(), mc::bkColorSchemes);
    EXPECT_FALSE(logic.TileEnabled());
    EXPECT_EQ(logic.Values().Texture, 2);
    EXPECT_EQ(logic.Values().Scheme, (ColorScheme{1, 2, 3, 4, 5, 6}));
    // Sliders 0 to 5 follow the order of the six scheme values, so slider 4 shows the fifth value
    // as the second colour part of the lower colour.
    EXPECT_EQ(logic.SliderLabel(0), "Red (1)");
    EXPECT_EQ(logic.SliderLabel(4), "Green (5)");
    EXPECT_EQ(logic.TimerItem(), 3);
    ASSERT_GE(logic.SchemeRow(), 0);
    EXPECT_EQ(logic.Schemes()[logic.SchemeRow()].Name, "Mine");
    // The default picture joins the custom list when the stored one is not in it.
    EXPECT_TRUE(gFunc->IsExists(mc::kCustomPictureList, gData->DefaultCustImageFile()));
    EXPECT_EQ(logic.CustomPictures(), QStringList{gData->DefaultCustImageFile()});
    EXPECT_EQ(logic.CustomRow(), 0);
}

// There are six tabs, so kind 9 has none, and -3 has no entry in the timer list. The dialog shows
// the first of each but keeps the stored numbers in Values, and Apply writes 9 and -3 back instead
// of the 0 on show.
TEST_F(BackGroundTest, KindsAndTimerValuesWithoutAPlaceShowTheFirstAndStayPending) {
    ASSERT_TRUE(mc::SetBackIndex(9));
    ASSERT_TRUE(mc::SetWPTimerValue(-3));
    frmBackGroundLogic logic;
    logic.Load();
    EXPECT_EQ(logic.Tab(), 0);
    EXPECT_EQ(logic.TimerItem(), 0);
    ASSERT_TRUE(logic.Apply());
    EXPECT_EQ(mc::GetBackIndex(), 9);
    EXPECT_EQ(mc::GetWPTimerValue(), -3);
}

TEST_F(BackGroundTest, ApplyStoresInItsOrderWritesTheSchemeAndRepaints) {
    const QString def = gData->DefaultSchemeFile();
    frmBackGroundLogic logic;
    logic.Load();
    // Load has stored nothing in this section yet. The order checked below would otherwise reflect
    // earlier writes and not those of Apply.
    ASSERT_TRUE(Names(RegKeys::BackGround).isEmpty());
    logic.TabClick(mc::bkColorSchemes);
    // The default scheme is 0, 128, 0, 128, 0, 0. Slider 0 puts 255 first, and the 300 for slider
    // 5 is held at 255; indexes 6 and -1 are ignored.
    logic.SliderMoved(0, 255);
    logic.SliderMoved(5, 300); // no slider goes there; the value is kept in range
    logic.SliderMoved(6, 9);   // no such slider
    logic.SliderMoved(-1, 9);
    ASSERT_TRUE(logic.ApplyEnabled());
    ASSERT_TRUE(logic.Apply());
    EXPECT_FALSE(logic.ApplyEnabled());
    // The store keeps new names in the order they arrive, so this pins the order in which Apply
    // writes. A new setting in Apply has to be added here at its place.
    EXPECT_EQ(Names(RegKeys::BackGround),
              (QStringList{"BackIndex", "EnableTile", "TextureIndex", "ColorIndex", "FadeIndex", "ImageIndex",
                           "SchemeFile", "CustImageFile", "ImageFolderFile", "WPTimerValue"}));
    // The default scheme itself takes the new values.
    EXPECT_EQ(ColorScheme::ReadFile(def), (ColorScheme{255, 128, 0, 128, 0, 255}));
    EXPECT_EQ(mc::GetSchemeFile(), def);
    // The top left pixel takes the upper colour, now full red; the margin allows for the gradient.
    EXPECT_GE(canvas.Pixmap().toImage().pixelColor(0, 0).red(), 250);
    EXPECT_FALSE(timer.isActive());
}

TEST_F(BackGroundTest, ApplyWritesOnlyAChangedSchemeOfTheSchemesFolder) {
    const QString def = gData->DefaultSchemeFile();
    gData->CreateDefaultSchemeFile();
    const QString precious = WriteFile(home->Path() + "/notes.txt", "precious");
    // A file of the folder, but a link to one outside it.
    ASSERT_TRUE(QFile::link(precious, gData->SchemeFolder() + "/Linked"));
    struct Case {
        const char* what;
        QString stored;
    } cases[] = {
        {"a file outside the folder", precious},
        {"a way out of the folder", gData->SchemeFolder() + "/../../../../notes.txt"},
        {"a link in the folder", gData->SchemeFolder() + "/Linked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(mc::SetSchemeFile(c.stored));
        frmBackGroundLogic logic;
        logic.Load();
        EXPECT_EQ(logic.Values().SchemePath, def) << "the setting is not taken";
        logic.SliderMoved(0, 77);
        ASSERT_TRUE(logic.Apply());
        EXPECT_EQ(Read(precious), "precious");
        EXPECT_EQ(ColorScheme::ReadFile(def)->TopR, 77) << "the scheme shown is the one written";
        EXPECT_EQ(mc::GetSchemeFile(), def);
    }

    // A scheme in a form of its own is not rewritten by Apply when only the texture changed.
    const QString mine = WriteFile(gData->SchemeFolder() + "/Mine", "1,2,3,4,5,6\r\n");
    ASSERT_TRUE(mc::SetSchemeFile(mine));
    frmBackGroundLogic logic;
    logic.Load();
    logic.TextureClick(2);
    ASSERT_TRUE(logic.Apply());
    EXPECT_EQ(Read(mine), "1,2,3,4,5,6\r\n");
    logic.SliderMoved(5, 60);
    ASSERT_TRUE(logic.Apply());
    EXPECT_EQ(ColorScheme::ReadFile(mine), (ColorScheme{1, 2, 3, 4, 5, 60}));
}

// Apply is not switched off by going back to the stored tab: a visit to another tab is enough to
// count as a change.
TEST_F(BackGroundTest, ATabOtherThanTheStoredOneEnablesApplyForGood) {
    ASSERT_TRUE(mc::SetBackIndex(mc::bkTextures));
    frmBackGroundLogic logic;
    logic.Load();
    // Tiling can be chosen on tabs 2, 4 and 5 only.
    const bool tile[] = {false, false, true, false, true, true};
    for (int tab = 0; tab < mc::kBackgroundKinds; ++tab) {
        logic.TabClick(tab);
        EXPECT_EQ(logic.TileEnabled(), tile[tab]) << tab;
    }
    logic.TabClick(mc::bkTextures);
    EXPECT_TRUE(logic.ApplyEnabled());

    // A new object is needed, as Apply stays enabled in the first one. Clicking the tab already
    // stored, or a tree node that is no texture, changes nothing.
    frmBackGroundLogic again;
    again.Load();
    again.TabClick(mc::bkTextures);
    again.TextureClick(0); // the root or a group
    EXPECT_FALSE(again.ApplyEnabled());
    EXPECT_EQ(again.Values().Texture, mc::GetTextureIndex());
}

TEST_F(BackGroundTest, SaveAsRefusesANameTheListWouldTakeForAnInterruptedSave) {
    frmBackGroundLogic logic;
    logic.Load();
    answers = {"Sunset"};
    ASSERT_TRUE(logic.SaveAs());
    messages->texts.clear();
    answers = {"Sunset.Breeze", "Sunset Breeze"};
    ASSERT_TRUE(logic.SaveAs());
    EXPECT_EQ(messages->texts, QStringList{QString::fromLatin1(FileNames::kLeftoverFormMessage)});
    QStringList shown;
    for (const auto& scheme : logic.Schemes())
        shown << QFileInfo(scheme.Path).fileName();
    EXPECT_TRUE(shown.contains("Sunset") && shown.contains("Sunset Breeze")) << shown.join('|').toStdString();
}

// SaveAs writes the scheme file at once and selects it in the list, but which scheme is in use
// changes only with Apply.
TEST_F(BackGroundTest, SaveAsAsksAgainForABadNameAndBeforeOverwriting) {
    frmBackGroundLogic logic;
    logic.Load();
    logic.SliderMoved(2, 77);
    // Four names are refused and the fifth is taken, which makes five prompts and four messages.
    // The ".." and the control character hold none of the characters the message lists, yet they
    // are refused with the same text.
    answers = {"a/b", "..", QString("bad") + QChar(7), "a:b", "Sunset"};
    ASSERT_TRUE(logic.SaveAs());
    EXPECT_EQ(asked.size(), 5);
    EXPECT_EQ(asked.front(), "Color Schemes|Please Enter a Name|Color Scheme 1");
    EXPECT_EQ(messages->texts,
              QStringList(4, QStringLiteral("Name should not contain these characters : /\\:*?\"<>|")));
    const QString sunset = gData->SchemeFolder() + "/Sunset";
    EXPECT_EQ(Read(sunset), (ColorScheme{0, 128, 77, 128, 0, 0}.Line()));
    EXPECT_EQ(logic.Schemes()[logic.SchemeRow()].Path, sunset);
    // Nothing stored before Apply.
    EXPECT_EQ(mc::GetSchemeFile(), gData->DefaultSchemeFile());

    // The same name again: No writes nothing, Yes overwrites.
    messages->texts.clear();
    logic.SliderMoved(2, 1);
    answers = {"Sunset"};
    messages->answer = UserMessages::Answer::No;
    EXPECT_FALSE(logic.SaveAs());
    EXPECT_EQ(messages->texts,
              QStringList{"A scheme already exists with the name \"Sunset\". Do you want to overwrite ?"});
    // The slider stands at 1 by now; 77 shows that the answer No left the file alone.
    EXPECT_EQ(ColorScheme::ReadFile(sunset)->TopB, 77);
    answers = {"Sunset"};
    messages->answer = UserMessages::Answer::Yes;
    EXPECT_TRUE(logic.SaveAs());
    EXPECT_EQ(ColorScheme::ReadFile(sunset)->TopB, 1);

    // Cancel ends it; a folder of that name is no scheme to overwrite, and its write fails.
    answers = {};
    EXPECT_FALSE(logic.SaveAs());
    // The name belongs to a folder, so the overwrite question is not asked. The single message is
    // the one about the failed write.
    QDir().mkpath(gData->SchemeFolder() + "/Dir");
    messages->texts.clear();
    answers = {"Dir"};
    EXPECT_FALSE(logic.SaveAs());
    ASSERT_EQ(messages->texts.size(), 1);
    EXPECT_TRUE(messages->texts[0].startsWith("The colour scheme could not be written"));
}

// Deleting the selected scheme moves the selection and the sliders to the default scheme, which
// makes the second Delete meet the default and refuse.
TEST_F(BackGroundTest, DeleteKeepsTheDefaultScheme) {
    const QString other = Scheme("Other", {9, 9, 9, 9, 9, 9});
    ASSERT_TRUE(mc::SetSchemeFile(other));
    frmBackGroundLogic logic;
    logic.Load();
    ASSERT_EQ(logic.Schemes().size(), 2);
    ASSERT_TRUE(logic.Delete());
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_EQ(logic.Schemes().size(), 1);
    EXPECT_EQ(logic.Values().SchemePath, gData->DefaultSchemeFile());
    EXPECT_EQ(logic.Values().Scheme, ColorScheme::Default());
    // The stored setting is left; its reading falls back now the file is gone.
    EXPECT_EQ(mRegistry::GetRegString(RegKeys::BackGround, RegKeys::SchemeFile, ""), other);
    EXPECT_FALSE(logic.Delete());
    EXPECT_EQ(messages->texts, QStringList{"Default Scheme cannot be deleted."});
    EXPECT_TRUE(QFile::exists(gData->DefaultSchemeFile()));
}

TEST_F(BackGroundTest, DeleteAndRemoveTouchOnlyWhatTheirListsShow) {
    // A scheme kept outside the scheme folder is not taken: the default is, which Delete keeps.
    const QString outside = WriteFile(home->Path() + "/elsewhere/scheme", " 1 2 3 4 5 6 \r\n");
    ASSERT_TRUE(mc::SetSchemeFile(outside));
    // A full custom list of pictures that are all gone lists nothing.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(gFunc->AddtoLIST(mc::kCustomPictureList, home->Path() + QString("/gone%1.bmp").arg(i)));
    frmBackGroundLogic logic;
    logic.Load();
    EXPECT_EQ(logic.Values().SchemePath, gData->DefaultSchemeFile());
    EXPECT_FALSE(logic.Delete());
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_EQ(messages->texts, QStringList{"Default Scheme cannot be deleted."});
    messages->texts.clear();
    EXPECT_TRUE(logic.CustomPictures().isEmpty());
    EXPECT_EQ(logic.CustomRow(), -1);
    EXPECT_FALSE(logic.Remove());
    EXPECT_TRUE(messages->texts.isEmpty());
}

TEST_F(BackGroundTest, AnUnreadableSchemeLeavesTheSliders) {
    WriteFile(gData->SchemeFolder() + "/Broken", "12 fish");
    frmBackGroundLogic logic;
    logic.Load();
    logic.SchemeClick(gData->SchemeFolder() + "/Broken");
    EXPECT_EQ(logic.Values().Scheme, ColorScheme::Default());
    EXPECT_TRUE(logic.ApplyEnabled());
}

TEST_F(BackGroundTest, RemoveKeepsTheDefaultPictureAndStoresItAtOnce) {
    const QString a = Picture(home->Path() + "/p/a.bmp"), b = Picture(home->Path() + "/p/b.bmp");
    ASSERT_TRUE(gFunc->AddtoLIST(mc::kCustomPictureList, a));
    ASSERT_TRUE(gFunc->AddtoLIST(mc::kCustomPictureList, b));
    ASSERT_TRUE(mc::SetCustImageFile(a));
    frmBackGroundLogic logic;
    logic.Load();
    logic.CustomPictureClick(b); // not the stored one
    ASSERT_TRUE(logic.Remove());
    EXPECT_FALSE(gFunc->IsExists(mc::kCustomPictureList, b));
    EXPECT_TRUE(QFile::exists(b)) << "the file itself stays";
    EXPECT_EQ(mRegistry::GetRegString(RegKeys::BackGround, RegKeys::CustImageFile, ""),
              gData->DefaultCustImageFile());
    // The default was not in the list, so after Remove nothing stands for it: the first is shown.
    EXPECT_EQ(logic.CustomPictures(), QStringList{a});

    frmBackGroundLogic again;
    again.Load();
    again.CustomPictureClick(gData->DefaultCustImageFile());
    EXPECT_FALSE(again.Remove());
    EXPECT_EQ(messages->texts, QStringList{"Default Picture cannot be deleted."});
}

TEST_F(BackGroundTest, AddTakesAnExistingPictureAndSaysWhenTheListIsFull) {
    frmBackGroundLogic logic;
    logic.Load();
    const QString pic = Picture(home->Path() + "/mine/Sea.BMP");
    chosen = home->Path() + "/mine/missing.bmp";
    EXPECT_FALSE(logic.Add());
    EXPECT_EQ(openedIn, mGen1::DocumentsFolder());
    EXPECT_TRUE(openFilter.contains("*.jpeg") && openFilter.contains("*.GIF")) << openFilter.toStdString();
    chosen = pic;
    ASSERT_TRUE(logic.Add());
    EXPECT_EQ(logic.Values().CustomPicture, pic);
    EXPECT_EQ(logic.CustomPictures().back(), pic);
    EXPECT_EQ(mc::GetCustImageInitDir(), home->Path() + "/mine");
    EXPECT_FALSE(logic.ApplyEnabled());

    for (int i = 0; gFunc->GetLIST(mc::kCustomPictureList)[0].toInt() < 10; ++i)
        ASSERT_TRUE(
            gFunc->AddtoLIST(mc::kCustomPictureList, Picture(home->Path() + QString("/mine/%1.bmp").arg(i))));
    chosen = Picture(home->Path() + "/mine/eleventh.bmp");
    EXPECT_FALSE(logic.Add());
    ASSERT_EQ(messages->texts.size(), 1);
    EXPECT_TRUE(messages->texts[0].contains("full"));
    EXPECT_EQ(logic.Values().CustomPicture, pic);
    // One already listed is taken again without a word.
    chosen = pic;
    EXPECT_TRUE(logic.Add());
    EXPECT_EQ(messages->texts.size(), 1);
}

TEST_F(BackGroundTest, AFolderWithoutPicturesDisablesApply) {
    const QString with = home->Path() + "/with";
    Picture(with + "/b.bmp");
    Picture(with + "/A.JPG");
    WriteFile(with + "/notes.txt", "x");
    WriteFile(home->Path() + "/without/notes.txt", "x");
    frmBackGroundLogic logic;
    logic.Load();
    const QString before = logic.Values().FolderPicture;
    logic.FolderChanged(home->Path() + "/without");
    EXPECT_FALSE(logic.ApplyEnabled());
    logic.FolderChanged(home->Path() + "/unreadable-or-gone");
    EXPECT_FALSE(logic.ApplyEnabled());
    logic.FolderChanged(with);
    EXPECT_TRUE(logic.ApplyEnabled());
    EXPECT_EQ(logic.FolderFiles(), (QStringList{"A.JPG", "b.bmp"}));
    EXPECT_EQ(logic.Values().FolderPicture, before);
    logic.FolderFileClick("A.JPG");
    EXPECT_EQ(logic.Values().FolderPicture, with + "/A.JPG");
}

TEST_F(BackGroundTest, CancelStoresNothing) {
    frmBackGroundLogic logic;
    logic.Load();
    const QString before = SettingsText();
    const QString scheme = Read(gData->DefaultSchemeFile());
    logic.TextureClick(3);
    logic.TabClick(mc::bkTextures);
    logic.SliderMoved(1, 4);
    logic.Cancel();
    EXPECT_EQ(SettingsText(), before);
    EXPECT_EQ(Read(gData->DefaultSchemeFile()), scheme);
}

TEST_F(BackGroundTest, AFailedWriteIsShownAndOKKeepsTheDialog) {
    frmBackGround dlg;
    dlg.show();
    BreakSettingsStore();
    QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(messages->texts.size(), 1);
    EXPECT_TRUE(messages->texts[0].startsWith("The setting could not be stored"));
    EXPECT_TRUE(dlg.cmdApply->isEnabled());
    dlg.reject();
}

// ---- the widgets ----

TEST_F(BackGroundTest, ControlsCarryTheirNamesAndCodeSetsNoChange) {
    ASSERT_TRUE(mc::SetBackIndex(mc::bkCustomImages));
    ASSERT_TRUE(mc::SetEnableTile(0));
    frmBackGround dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Customize Background");
    for (const char* name :
         {"SSTab1",    "tvTex",      "PicTex",     "lvColor",      "PicColor",       "chkFade",   "lvLarge",
          "PicLarge",  "lvScheme",   "PicCustCol", "lbTopR",       "lbBotB",         "cmdDelete", "cmdSave",
          "lvCustImg", "picCustImg", "cmdAddPic",  "cmdRemovePic", "picImageFolder", "Dir1",      "File1",
          "chkTile",   "imcTimer",   "cmdOK",      "cmdCancel",    "cmdApply"})
        EXPECT_NE(dlg.findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(dlg.SSTab1->count(), 6);
    EXPECT_EQ(dlg.SSTab1->tabText(3), "Color Schemes");
    EXPECT_EQ(dlg.SSTab1->currentIndex(), mc::bkCustomImages);
    EXPECT_TRUE(dlg.chkTile->isEnabled());
    EXPECT_FALSE(dlg.chkTile->isChecked());
    EXPECT_EQ(dlg.imcTimer->count(), 6);
    EXPECT_EQ(dlg.imcTimer->currentText(), "Game");
    EXPECT_FALSE(dlg.imcTimer->itemIcon(0).isNull());
    EXPECT_EQ(dlg.Slider[1]->value(), 128);
    EXPECT_EQ(dlg.SliderLabel[1]->text(), "Green (128)");
    EXPECT_EQ(dlg.Slider[1]->pageStep(), 5);
    EXPECT_FALSE(dlg.cmdApply->isEnabled());
    // The folder tree opens from the root down to the picture's folder.
    QTreeWidgetItem* current = dlg.Dir1->currentItem();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->data(0, Qt::UserRole).toString(),
              QFileInfo(gData->DefaultCustImageFile()).absolutePath());
    EXPECT_EQ(dlg.Dir1->topLevelItem(0)->text(0), "/");
    EXPECT_EQ(dlg.File1->count(), 1);
    dlg.reject();
}

TEST_F(BackGroundTest, MouseAndKeysChangeAndOKStores) {
    ASSERT_TRUE(mc::SetBackIndex(mc::bkColors));
    frmBackGround dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));

    // A colour chosen with the mouse.
    dlg.SSTab1->setCurrentIndex(mc::bkColors);
    QListWidgetItem* third = dlg.lvColor->item(2);
    dlg.lvColor->scrollToItem(third);
    QTest::mouseClick(dlg.lvColor->viewport(), Qt::LeftButton, {},
                      dlg.lvColor->visualItemRect(third).center());
    EXPECT_EQ(dlg.Logic().Values().Color, 3);
    EXPECT_TRUE(dlg.cmdApply->isEnabled());
    QTest::mouseClick(dlg.chkFade, Qt::LeftButton, {}, QPoint(6, dlg.chkFade->height() / 2));
    EXPECT_EQ(dlg.Logic().Values().Fade, 0);

    // A slider moved with the keys, a page of five.
    dlg.SSTab1->setCurrentIndex(mc::bkColorSchemes);
    dlg.Slider[0]->setFocus();
    QTest::keyClick(dlg.Slider[0], Qt::Key_PageUp);
    EXPECT_EQ(dlg.Logic().Values().Scheme.TopR, 5);
    EXPECT_EQ(dlg.SliderLabel[0]->text(), "Red (5)");

    // The timer from its list.
    dlg.imcTimer->setFocus();
    QTest::keyClick(dlg.imcTimer, Qt::Key_Down);
    EXPECT_EQ(dlg.Logic().Values().Timer, mc::wpSession);

    QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(mc::GetBackIndex(), mc::bkColorSchemes);
    EXPECT_EQ(mc::GetColorIndex(), 3);
    EXPECT_EQ(mc::GetFadeIndex(), 0);
    EXPECT_EQ(mc::GetWPTimerValue(), mc::wpSession);
    EXPECT_EQ(ColorScheme::ReadFile(gData->DefaultSchemeFile())->TopR, 5);
}

TEST_F(BackGroundTest, EscapeCancels) {
    frmBackGround dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const QString before = SettingsText();
    dlg.SSTab1->setCurrentIndex(mc::bkTextures);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(SettingsText(), before);
}

namespace {

// Deep folders: the tree shows the first levels whole and scrolls sideways to the deeper ones,
// whose names are never cut.
TEST_F(BackGroundTest, TheFolderTreeShowsDeepNamesWholeAndScrollsSideways) {
    QString folder = home->Path();
    for (const char* part : {"My Games Pictures", "Backgrounds for the table",
                             "A folder with a rather long name of its own", "and one more below it"})
        folder += QLatin1Char('/') + QLatin1String(part);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(folder + "/deep.bmp"));
    ASSERT_TRUE(mc::SetImageFolderFile(folder + "/deep.bmp"));
    frmBackGround dlg;
    dlg.SSTab1->setCurrentIndex(mc::bkImageFolders);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QCoreApplication::processEvents();
    QTreeWidget* tree = dlg.Dir1;
    tree->horizontalScrollBar()->setValue(0);
    std::vector<QTreeWidgetItem*> path; // from "/" down to the picture's folder
    for (QTreeWidgetItem* item = tree->currentItem(); item; item = item->parent())
        path.insert(path.begin(), item);
    ASSERT_GE(path.size(), 6u);
    for (size_t level = 0; level < path.size(); ++level) {
        SCOPED_TRACE(path[level]->text(0).toStdString());
        const QModelIndex index = tree->indexFromItem(path[level]);
        const int right = tree->visualRect(index).left() + tree->sizeHintForIndex(index).width();
        EXPECT_LE(right, tree->header()->sectionSize(0)) << "the column holds the whole name";
        if (level < 5) {
            EXPECT_LE(right, tree->viewport()->width()) << "seen without scrolling";
        }
    }
    EXPECT_GT(tree->horizontalScrollBar()->maximum(), 0) << "the deepest scroll into view";
}

// A click on the item chosen already counts as choosing it: after Apply it enables Apply again.
TEST_F(BackGroundTest, AClickOnTheChosenItemEnablesApplyAgain) {
    const QString pictures = home->Path() + "/pictures";
    ASSERT_TRUE(QDir().mkpath(pictures));
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(pictures + "/one.bmp"));
    ASSERT_TRUE(mc::SetImageFolderFile(pictures + "/one.bmp"));
    frmBackGround dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    struct Case {
        int tab;
        QAbstractItemView* view;
        QModelIndex item;
    } cases[] = {
        {mc::bkImageFolders, dlg.File1, dlg.File1->model()->index(0, 0)},
        {mc::bkColors, dlg.lvColor, dlg.lvColor->model()->index(1, 0)},
        {mc::bkPictures, dlg.lvLarge, dlg.lvLarge->model()->index(1, 0)},
        {mc::bkCustomImages, dlg.lvCustImg, dlg.lvCustImg->model()->index(0, 0)},
        {mc::bkTextures, dlg.tvTex, dlg.tvTex->currentIndex()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view->objectName().toStdString());
        dlg.SSTab1->setCurrentIndex(c.tab);
        ASSERT_TRUE(c.item.isValid());
        c.view->scrollTo(c.item);
        const QPoint at = c.view->visualRect(c.item).center();
        QTest::mouseClick(c.view->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(c.view->currentIndex(), c.item);
        QTest::mouseClick(dlg.cmdApply, Qt::LeftButton);
        ASSERT_FALSE(dlg.cmdApply->isEnabled());
        QTest::mouseClick(c.view->viewport(), Qt::LeftButton, {}, at);
        EXPECT_TRUE(dlg.cmdApply->isEnabled());
    }
    dlg.reject();
}

} // namespace
