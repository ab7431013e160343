#include "library/frmOrgFav.h"

#include "core/DateText.h"
#include "core/GameText.h"
#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/UserPrompts.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "core/cSound.h"
#include "core/mFile.h"
#include "library/mFavorites.h"
#include "platform/ItemViews.h"
#include "platform/MenuIcons.h"
#include "platform/cFileSystem.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using UserMessages::Answer;
using UserMessages::Buttons;
using UserMessages::Icon;

namespace {
constexpr int kPathRole = Qt::UserRole;
constexpr int kKindRole = Qt::UserRole + 1;
// The details' labels and the folder combo keep these widths whatever the names, so the dialog
// neither grows with a long folder name nor changes size when another node is chosen.
constexpr int kDetailWidth = 320;
constexpr int kComboChars = 24;

void Refuse(const QString& text) {
    UserMessages::MsgBox(text, Buttons::Ok, Icon::Critical);
}
QString Shown(const QDateTime& t) {
    return DateText::ShownDateTime(t);
}
} // namespace

// ---- OrgFavLogic ----

OrgFavLogic::OrgFavLogic() {
    // gGamePlay is looked up when a game is played, not when this object is built.
    PlayFavFile = [](const QString& path) { return gGamePlay->PlayFavFile(path); };
}

void OrgFavLogic::Load() {
    LoadTree();
    gSound->OrgFav();
}

// The root is set first because the top-level games are read from it. Every change to the disk
// must be followed by this call, since Known judges paths by these lists: a favorite just renamed
// would otherwise be refused under its new path.
void OrgFavLogic::LoadTree() {
    m_root = gData->FavFolder();
    m_folders.clear();
    for (const QString& folder : mFavorites::GetFavFolders())
        m_folders.append({folder, mFavorites::GetFavGames(folder)});
    m_top = mFavorites::GetFavGames(m_root);
}

// The root and kind 0, for nothing selected, match neither test and leave all four flags at their
// defaults.
OrgFavLogic::Enabled OrgFavLogic::ButtonsFor(qint32 kind) {
    Enabled e;
    e.Move = e.Play = kind == mFavorites::kFavorite;
    e.Delete = e.Rename = kind == mFavorites::kFavorite || kind == mFavorites::kFolder;
    return e;
}

// Gives four texts in the order of the game labels. An unreadable file gives the captions without
// values, so the labels never keep details of the game shown before.
QStringList OrgFavLogic::GameDetails(const QString& path) {
    auto fav = mFile::ReadFavFile(path);
    if (!fav) return {"Game Name : ", "Game No : ", "Added By : ", "Date Created : "};
    return {"Game Name : " + fav->GameName, "Game No : " + GameText::NoText(fav->GameNo),
            "Added By : " + fav->AddedBy, "Date Created : " + Shown(fav->DateAdded)};
}

QStringList OrgFavLogic::FolderDetails(const QString& path) {
    const QFileInfo fi(path);
    return {"Folder Name : " + fi.fileName(), "Date Created : " + Shown(cFileSystem::DateCreated(path)),
            "Last Accessed : " + Shown(fi.lastRead()), "Last Modified : " + Shown(fi.lastModified())};
}

// Only what the last load showed is acted on, so a stale or made-up path never reaches the disk.
bool OrgFavLogic::Known(const QString& path, qint32 kind) const {
    // A favorite may lie at the top level or in one of the folders, so both places are searched.
    // Paths are compared as exact strings, and other kinds, the root's among them, fall through to
    // false.
    if (kind == mFavorites::kFavorite) {
        if (m_top.contains(path)) return true;
        for (const Folder& f : m_folders)
            if (f.Games.contains(path)) return true;
        return false;
    }
    if (kind == mFavorites::kFolder)
        for (const Folder& f : m_folders)
            if (f.Path == path) return true;
    return false;
}

bool OrgFavLogic::CreateFolder() {
    const auto answer =
        UserPrompts::InputBox(QStringLiteral("Please enter a name for the new folder"),
                              QStringLiteral("Create a Folder"), QStringLiteral("New Folder"));
    // A cancelled prompt has no value, so it must be tested before *answer is read. The name is
    // checked against the root because new folders are made only there.
    if (!answer || !mFavorites::CheckNewName(*answer, mFavorites::kFolder, m_root)) return false;
    if (!cFileSystem::CreateFolder(cFileSystem::BuildPath(m_root, *answer))) {
        Refuse(QStringLiteral("The folder \"%1\" could not be made.").arg(*answer));
        return false;
    }
    LoadTree();
    return true;
}

bool OrgFavLogic::Move(const QString& favorite, const QString& targetFolder) {
    // The root is not one of the listed folders, so it needs its own test to be a valid target.
    if (!Known(favorite, mFavorites::kFavorite) ||
        (targetFolder != m_root && !Known(targetFolder, mFavorites::kFolder)))
        return false;
    // Exact: on Linux "Easy" and "easy" are two folders.
    if (QDir::cleanPath(QFileInfo(favorite).absolutePath()) == QDir::cleanPath(targetFolder)) {
        Refuse(QStringLiteral("Same Source and Destination Folders !"));
        return false;
    }
    const QString to = cFileSystem::BuildPath(targetFolder, cFileSystem::GetFileName(favorite));
    const QFileInfo there(to);
    // exists follows links and is false for a link whose target is gone, so isSymLink is asked as
    // well to keep such an entry from being taken for a free name. A rename that fails ends in the
    // same message.
    if (there.exists() || there.isSymLink() || !cFileSystem::RenameNoReplace(favorite, to)) {
        Refuse(QStringLiteral("Game Already Exists in the destination Folder."));
        return false;
    }
    LoadTree();
    return true;
}

bool OrgFavLogic::Rename(const QString& path, qint32 kind) {
    if (!Known(path, kind)) return false;
    const QString name = cFileSystem::GetFileName(path);
    // Known lets through just two kinds, so whatever is not a favorite here is a folder.
    const bool game = kind == mFavorites::kFavorite;
    const auto answer =
        UserPrompts::InputBox((game ? QStringLiteral("Please enter a new name for the game:")
                                    : QStringLiteral("Please enter a new name for the folder:")) +
                                  QStringLiteral("\r\n") + name,
                              game ? QStringLiteral("Rename Game") : QStringLiteral("Rename Folder"), name);
    // A renamed favorite stays in the folder it is in, while folders sit directly under the root.
    // The same folder serves the name check and the new path, so both look at one place.
    const QString folder = game ? QFileInfo(path).absolutePath() : m_root;
    if (!answer || !mFavorites::CheckNewName(*answer, kind, folder)) return false;
    if (!cFileSystem::RenameNoReplace(path, cFileSystem::BuildPath(folder, *answer))) {
        Refuse(game ? QStringLiteral("Game already exists") : QStringLiteral("Folder already exists"));
        return false;
    }
    LoadTree();
    return true;
}

bool OrgFavLogic::Delete(const QString& path, qint32 kind) {
    if (!Known(path, kind)) return false;
    const QString name = cFileSystem::GetFileName(path);
    if (kind == mFavorites::kFavorite) {
        if (UserMessages::MsgBox(
                QStringLiteral("Are you sure you want to delele the Game ") + name + QStringLiteral(" ?"),
                Buttons::YesNo, Icon::Critical, QStringLiteral("Delete Game")) != Answer::Yes)
            return false;
        // Not forced: a read-only favorite stays.
        if (cFileSystem::IsReadOnly(path))
            Refuse(QStringLiteral("The favorite \"%1\" is read-only and was not deleted.").arg(name));
        else if (!cFileSystem::DeleteFile(path))
            Refuse(QStringLiteral("The favorite \"%1\" could not be deleted.").arg(name));
        LoadTree();
        return true;
    }
    if (UserMessages::MsgBox(QStringLiteral("Are you sure you want to remove the Folder ") + name +
                                 QStringLiteral(" and all its contents ?"),
                             Buttons::YesNo, Icon::Critical, QStringLiteral("Delete Folder")) != Answer::Yes)
        return false;
    // Checked again now: only a direct child of the favorites folder is ever removed.
    const QFileInfo fi(path);
    if (QDir::cleanPath(fi.absolutePath()) != QDir::cleanPath(QFileInfo(m_root).absoluteFilePath()))
        return false;
    const QStringList kept = cFileSystem::DeleteTree(path);
    if (!kept.isEmpty())
        Refuse(QStringLiteral("These are read-only or could not be deleted, and were kept:\n") +
               kept.join('\n'));
    LoadTree();
    return true;
}

// An unknown path returns false without calling PlayFavFile, the same answer as for a game that
// did not start.
bool OrgFavLogic::Play(const QString& path) {
    if (!Known(path, mFavorites::kFavorite)) return false;
    return PlayFavFile(path);
}

// ---- frmOrgFav ----

frmOrgFav::frmOrgFav(QWidget* parent) : FixedDialog(parent) {
    setObjectName(QStringLiteral("frmOrgFav"));
    setWindowTitle(QStringLiteral("Organize Favorites"));

    tvFav = new QTreeWidget(this);
    tvFav->setObjectName(QStringLiteral("tvFav"));
    tvFav->setHeaderHidden(true);
    tvFav->setMinimumSize(280, 360);

    auto details = [this](const char* name, const QString& title, QList<ElidedLabel*>& labels) {
        auto* box = new QGroupBox(title, this);
        box->setObjectName(QLatin1String(name));
        auto* l = new QVBoxLayout(box);
        for (int i = 0; i < 4; ++i) {
            auto* label = new ElidedLabel(kDetailWidth, box);
            labels << label;
            l->addWidget(label);
        }
        box->hide();
        return box;
    };
    frameGame = details("frameGame", QStringLiteral("Game Details"), m_gameLabels);
    frameFolder = details("frameFolder", QStringLiteral("Folder Details"), m_folderLabels);
    const char* gameNames[] = {"lbGameName", "lbGameNo", "lbPlayer", "lbDate"};
    const char* folderNames[] = {"lbfName", "lbfDate", "lbfAccessed", "lbfModified"};
    for (int i = 0; i < 4; ++i) {
        m_gameLabels[i]->setObjectName(QLatin1String(gameNames[i]));
        m_folderLabels[i]->setObjectName(QLatin1String(folderNames[i]));
    }

    auto* moveBox = new QGroupBox(QStringLiteral("Move to Folder"), this);
    icFav = new QComboBox(moveBox);
    icFav->setObjectName(QStringLiteral("icFav"));
    icFav->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    icFav->setMinimumContentsLength(kComboChars);
    cmdMove = MakeButton("cmdMove", QStringLiteral("Move "));
    auto* moveLayout = new QHBoxLayout(moveBox);
    moveLayout->addWidget(icFav, 1);
    moveLayout->addWidget(cmdMove);

    auto* optionBox = new QGroupBox(QStringLiteral("Folder && Game Options"), this);
    cmdPlay = MakeButton("cmdPlay", QStringLiteral("Play Now"));
    cmdCreate = MakeButton("cmdCreate", QStringLiteral("Create Folder"));
    cmdRename = MakeButton("cmdRename", QStringLiteral("Rename"));
    cmdDelete = MakeButton("cmdDelete", QStringLiteral("Delete"));
    auto* optionLayout = new QGridLayout(optionBox);
    optionLayout->addWidget(cmdPlay, 0, 0);
    optionLayout->addWidget(cmdCreate, 0, 1);
    optionLayout->addWidget(cmdRename, 1, 0);
    optionLayout->addWidget(cmdDelete, 1, 1);
    cmdClose = MakeButton("cmdClose", QStringLiteral("Close"));
    cmdClose->setDefault(true);

    auto* right = new QVBoxLayout;
    right->addWidget(frameGame);
    right->addWidget(frameFolder);
    right->addStretch();
    right->addWidget(moveBox);
    right->addWidget(optionBox);
    right->addWidget(cmdClose, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(tvFav);
    layout->addLayout(right);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(640);

    m_logic.Load();
    FillTree();

    tmrFav = new QTimer(this);
    tmrFav->setObjectName(QStringLiteral("tmrFav"));
    tmrFav->setInterval(250);
    connect(tmrFav, &QTimer::timeout, this, &frmOrgFav::UpdateButtons);
    tmrFav->start();
    connect(tvFav, &QTreeWidget::itemSelectionChanged, this, [this] {
        NodeChosen();
        UpdateButtons();
    });
    auto changed = [this](bool done) {
        if (done) FillTree();
    };
    connect(cmdCreate, &QPushButton::clicked, this, [this, changed] { changed(m_logic.CreateFolder()); });
    connect(cmdMove, &QPushButton::clicked, this,
            [this, changed] { changed(m_logic.Move(SelectedPath(), icFav->currentData().toString())); });
    connect(cmdRename, &QPushButton::clicked, this,
            [this, changed] { changed(m_logic.Rename(SelectedPath(), SelectedKind())); });
    connect(cmdDelete, &QPushButton::clicked, this,
            [this, changed] { changed(m_logic.Delete(SelectedPath(), SelectedKind())); });
    connect(cmdPlay, &QPushButton::clicked, this, [this] {
        if (SelectedKind() != mFavorites::kFavorite) return;
        const QString path = SelectedPath();
        hide();
        m_logic.Play(path);
        accept();
    });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

void frmOrgFav::FillTree() {
    const QSignalBlocker quiet(tvFav);
    tvFav->clear();
    icFav->clear();
    const QIcon folderIcon = mMenu::MenuIcon(QStringLiteral("FOLDER"));
    const QIcon gameIcon = mMenu::MenuIcon(QStringLiteral("Q1"));
    auto node = [](QTreeWidgetItem* parent, const QString& text, const QString& path, qint32 kind,
                   const QIcon& icon) {
        auto* item = new QTreeWidgetItem(parent, {text});
        item->setData(0, kPathRole, path);
        item->setData(0, kKindRole, kind);
        item->setIcon(0, icon);
        return item;
    };
    auto* root = new QTreeWidgetItem(tvFav, {QStringLiteral("Favorites")});
    root->setData(0, kPathRole, m_logic.Root());
    root->setData(0, kKindRole, OrgFavLogic::kRoot);
    root->setIcon(0, folderIcon);
    icFav->addItem(folderIcon, QStringLiteral("Favorites"), m_logic.Root());
    for (const OrgFavLogic::Folder& f : m_logic.Folders()) {
        const QString name = cFileSystem::GetFileName(f.Path);
        QTreeWidgetItem* folder = node(root, name, f.Path, mFavorites::kFolder, folderIcon);
        // A long name is shortened in its middle to what the box shows, in its list alike.
        const QFontMetrics fm = icFav->fontMetrics();
        const QString indent = QStringLiteral("    ");
        const QString shown = fm.elidedText(name, Qt::ElideMiddle,
                                            fm.horizontalAdvance(QLatin1Char('x')) * kComboChars -
                                                fm.horizontalAdvance(indent));
        icFav->addItem(folderIcon, indent + shown, f.Path);
        if (shown != name) icFav->setItemData(icFav->count() - 1, name, Qt::ToolTipRole);
        for (const QString& game : f.Games)
            node(folder, cFileSystem::GetFileName(game), game, mFavorites::kFavorite, gameIcon);
    }
    for (const QString& game : m_logic.TopGames())
        node(root, cFileSystem::GetFileName(game), game, mFavorites::kFavorite, gameIcon);
    root->setExpanded(true);
    tvFav->setCurrentItem(root);
    icFav->setCurrentIndex(0);
    NodeChosen();
    UpdateButtons();
}

// An item can be current without being selected, and that counts as no choice. The 0 returned then
// turns off the buttons and stops NodeChosen.
qint32 frmOrgFav::SelectedKind() const {
    const QTreeWidgetItem* item = tvFav->currentItem();
    return item && item->isSelected() ? item->data(0, kKindRole).toInt() : 0;
}

// Unlike SelectedKind this does not ask whether the item is selected, so the kind must be checked
// too where that matters. With no current item the path is empty.
QString frmOrgFav::SelectedPath() const {
    const QTreeWidgetItem* item = tvFav->currentItem();
    return item ? item->data(0, kPathRole).toString() : QString();
}

void frmOrgFav::NodeChosen() {
    const qint32 kind = SelectedKind();
    if (kind == 0) return;
    const bool game = kind == mFavorites::kFavorite;
    const QStringList texts =
        game ? OrgFavLogic::GameDetails(SelectedPath()) : OrgFavLogic::FolderDetails(SelectedPath());
    const QList<ElidedLabel*>& labels = game ? m_gameLabels : m_folderLabels;
    for (int i = 0; i < 4; ++i)
        labels[i]->SetText(texts.value(i));
    frameGame->setVisible(game);
    frameFolder->setVisible(!game);
}

void frmOrgFav::UpdateButtons() {
    const OrgFavLogic::Enabled e = OrgFavLogic::ButtonsFor(SelectedKind());
    cmdMove->setEnabled(e.Move);
    // The target list is of use only for a move, so it is enabled together with the Move button.
    icFav->setEnabled(e.Move);
    cmdPlay->setEnabled(e.Play);
    cmdDelete->setEnabled(e.Delete);
    cmdRename->setEnabled(e.Rename);
}

// QDialog's accept and reject both end in done, so one override covers Close, Play and Esc. The
// menu is rebuilt after the dialog has closed and shows every change made in it.
void frmOrgFav::done(int result) {
    FixedDialog::done(result);
    mFavorites::RefreshFavMenu();
}

void OpenOrgFav(QWidget* parent) {
    frmOrgFav dialog(parent);
    dialog.exec();
}
