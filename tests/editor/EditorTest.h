#pragma once

#include "MenuHost.h"
#include "TestEnv.h"

#include "core/CoreHooks.h"
#include "core/HeadlessBoard.h"
#include "core/MenuKeys.h"
#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cData.h"
#include "core/cFunc.h"
#include "core/cGamePlay.h"
#include "core/cPlay.h"
#include "library/mRecent.h"
#include "mainwindow/mMenu.h"
#include "platform/MenuIcons.h"
#include "platform/qMenu.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QProcess>
#include <QTimer>

#include <functional>
#include <memory>
#include <unistd.h>

// Every message with its icon; questions take the answers queued, then No.
struct Said {
    QString text;
    UserMessages::Icon icon;
};

// A created-games fixture: a temporary home, the File menu's recent sub-menus on a menu
// control, a headless board, and messages recorded with their icons.
class EditorTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Hooks().Message = ([this](const QString& text, UserMessages::Buttons buttons,
                                        UserMessages::Icon icon, const QString&) {
            said.push_back({text, icon});
            if (buttons == UserMessages::Buttons::Ok) return UserMessages::Answer::Ok;
            if (answers.isEmpty()) return UserMessages::Answer::No;
            return answers.takeFirst();
        });
        gPlay->SetBoard(&board);
        host = std::make_unique<MenuHost>();
        window = host->window.get();
        menu = host->menu.get();
    }
    void TearDown() override {
        ++Generation();
        if (!lockedFolder.isEmpty()) Unlock(lockedFolder);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window && w->isVisible()) w->close();
        host.reset();
        gGamePlay->ClearArea();
        gPlay->SetBoard(nullptr);
        CoreTest::TearDown();
    }

    QString GamesFolder() const { return gData->GamesFolder(); }
    QString GameFile(const QString& name) const { return GamesFolder() + "/" + name + ".gam"; }
    // A custom game file as given, and the game table refreshed.
    QString WriteGame(const QString& fileName, const QByteArray& bytes) {
        QString path = WriteFile(GamesFolder() + "/" + fileName, bytes);
        gData->Refresh_NewGames();
        return path;
    }
    static QByteArray GameBytes(const QString& name, const char* values) {
        return "\"" + name.toUtf8() + "\"\r\n" + values + "\r\n";
    }
    static QByteArray ReadAll(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QStringList Texts() const {
        QStringList out;
        for (const Said& s : said)
            out << s.text;
        return out;
    }
    int Count(const QString& text) const {
        return int(std::count_if(said.begin(), said.end(), [&](const Said& s) { return s.text == text; }));
    }

    // The Recently Played sub-menu as the menu control shows it.
    QStringList RecentlyPlayedShown() const {
        QStringList out;
        for (QAction* a : menu->Action(MenuKeys::RecentPlayed)->menu()->actions())
            out << a->text();
        return out;
    }

    // A game of this name is being played.
    void PlayRunning(const QString& name) {
        ASSERT_TRUE(gGamePlay->PlayNumber(name, QVariant(qlonglong(77))));
        ASSERT_TRUE(gGamePlay->Game_Running);
    }

    // Makes a folder refuse new and removed entries, also for root (which ignores modes);
    // false when this system offers no way to.
    bool Lock(const QString& folder) {
        if (::geteuid() != 0) {
            lockedFolder = folder;
            return QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        if (QProcess::execute("chattr", {"+i", folder}) != 0) return false;
        lockedFolder = folder;
        return true;
    }
    void Unlock(const QString& folder) {
        if (::geteuid() == 0)
            QProcess::execute("chattr", {"-i", folder});
        else
            QFile::setPermissions(folder,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        lockedFolder.clear();
    }

    // Runs `act` on the modal window of that class once it is up (the code that opened it
    // is waiting in its exec()); gives up after five seconds.
    // A test's waits end with it, so none acts on a later test's window.
    static void OnModal(const char* className, std::function<void(QWidget*)> act, int triesLeft = 500) {
        const int generation = Generation();
        QTimer::singleShot(10, [=] {
            if (generation != Generation()) return;
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible() && modal->inherits(className)) {
                act(modal);
                return;
            }
            if (triesLeft > 0) OnModal(className, act, triesLeft - 1);
        });
    }

    static int& Generation() {
        static int generation = 0;
        return generation;
    }

    std::vector<Said> said;
    QList<UserMessages::Answer> answers;
    HeadlessBoard board;
    std::unique_ptr<MenuHost> host;
    QMainWindow* window = nullptr;
    qMenu* menu = nullptr;
    QString lockedFolder;
};
