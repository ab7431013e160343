/*
 * Lets the user save the game on the table as a named favorite in a chosen folder. The logic class
 * holds the root path and the folder list; the dialog shows them as a tree whose items carry the
 * full path, and passes the chosen path back with the typed name. Making a folder reads the list
 * again and rebuilds the tree, so both stay in step.
 */
#include "library/frmAddtoFav.h"

#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/UserPrompts.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "core/cSound.h"
#include "library/mFavorites.h"
#include "platform/MenuIcons.h"
#include "platform/cFileSystem.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// ---- AddtoFavLogic ----

void AddtoFavLogic::Load() {
    LoadTree();
    m_defaultName = mFavorites::DefaultName();
    gSound->AddFav();
}

// Reads the root and the folders together and refreshes the favorites menu, so the menu does not
// lag behind the tree.
void AddtoFavLogic::LoadTree() {
    m_root = gData->FavFolder();
    m_folders = mFavorites::GetFavFolders();
    mFavorites::RefreshFavMenu();
}

QString AddtoFavLogic::NewFolder() {
    const auto answer = UserPrompts::InputBox(QStringLiteral("Please Enter a Folder Name"), QString(),
                                              QStringLiteral("New Folder"));
    // The test order matters: a cancelled prompt holds no answer to read, and the name is checked
    // against the root, where new folders go.
    if (!answer || !mFavorites::CheckNewName(*answer, mFavorites::kFolder, m_root)) return QString();
    const QString path = cFileSystem::BuildPath(m_root, *answer);
    if (!cFileSystem::CreateFolder(path)) {
        UserMessages::MsgBox(QStringLiteral("The folder \"%1\" could not be made.").arg(path),
                             UserMessages::Buttons::Ok, UserMessages::Icon::Exclamation);
        return QString();
    }
    // Ok accepts just the root or a listed folder, so the new one has to be in the list before it
    // can be used.
    LoadTree();
    return path;
}

bool AddtoFavLogic::Ok(const QString& name, const QString& folder) {
    if (folder != m_root && !m_folders.contains(folder)) return false;
    if (!mFavorites::CheckNewName(name, mFavorites::kFavorite, folder)) return false;
    return mFavorites::AddFavorite(cFileSystem::BuildPath(folder, name));
}

// ---- frmAddtoFav ----

frmAddtoFav::frmAddtoFav(QWidget* parent) : FixedDialog(parent) {
    setObjectName(QStringLiteral("frmAddtoFav"));
    setWindowTitle(QStringLiteral("Add to Favorites"));

    txFav = new QLineEdit(this);
    txFav->setObjectName(QStringLiteral("txFav"));
    tvFav = new QTreeWidget(this);
    tvFav->setObjectName(QStringLiteral("tvFav"));
    tvFav->setHeaderHidden(true);
    tvFav->setMinimumSize(340, 240);
    cmdCreate = MakeButton("cmdCreate", QStringLiteral("New Folder"));
    cmdCancel = MakeButton("cmdCancel", QStringLiteral("Cancel"));
    cmdOK = MakeButton("cmdOK", QStringLiteral("OK"));
    cmdOK->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCreate);
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txFav);
    layout->addWidget(tvFav);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Load comes before the widgets are filled, since the default name, root and folders are empty
    // until then.
    m_logic.Load();
    txFav->setText(m_logic.DefaultName());
    txFav->selectAll();
    FillTree(m_logic.Root());

    connect(cmdCreate, &QPushButton::clicked, this, [this] {
        const QString made = m_logic.NewFolder();
        // An empty path means nothing was made, and the tree and its selection are left alone.
        if (!made.isEmpty()) FillTree(made);
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        const QTreeWidgetItem* node = tvFav->currentItem();
        if (node && m_logic.Ok(txFav->text(), node->data(0, Qt::UserRole).toString())) accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Rebuilds the tree with select as the current item; a path not in the list, such as the root,
// leaves the root item chosen, so OK has a folder to work with.
void frmAddtoFav::FillTree(const QString& select) {
    tvFav->clear();
    const QIcon folderIcon = mMenu::MenuIcon(QStringLiteral("FOLDER"));
    auto* root = new QTreeWidgetItem(tvFav, {QStringLiteral("Favorites")});
    root->setIcon(0, folderIcon);
    root->setData(0, Qt::UserRole, m_logic.Root());
    QTreeWidgetItem* chosen = root;
    for (const QString& folder : m_logic.Folders()) {
        auto* node = new QTreeWidgetItem(root, {cFileSystem::GetFileName(folder)});
        node->setIcon(0, folderIcon);
        node->setData(0, Qt::UserRole, folder);
        if (folder == select) chosen = node;
    }
    root->setExpanded(true);
    tvFav->setCurrentItem(chosen);
}

void OpenAddtoFav(QWidget* parent) {
    if (gGamePlay->Game_Status == gsNone) return;
    frmAddtoFav dialog(parent);
    dialog.exec();
}
