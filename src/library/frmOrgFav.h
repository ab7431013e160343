#pragma once

#include "library/FixedDialog.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class ElidedLabel;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;

// What Organize Favorites runs, apart from its widgets. Kinds: 3 the root, 2 a folder,
// 1 a favorite, 0 nothing chosen.
class OrgFavLogic {
public:
    static constexpr qint32 kRoot = 3;

    struct Folder {
        QString Path;
        QStringList Games;
    };
    struct Enabled {
        bool Move = false, Play = false, Delete = false, Rename = false;
    };

    // Deals a favorite; the session's PlayFavFile unless a test puts its own.
    std::function<bool(const QString& path)> PlayFavFile;

    OrgFavLogic();

    // The tree, then the dialog's sound.
    void Load();
    void LoadTree();
    QString Root() const { return m_root; }
    const QVector<Folder>& Folders() const { return m_folders; }
    const QStringList& TopGames() const { return m_top; }

    static Enabled ButtonsFor(qint32 kind);
    // The four label texts of "Game Details" and of "Folder Details".
    static QStringList GameDetails(const QString& path);
    static QStringList FolderDetails(const QString& path);

    // Each is true when it changed the disk (the tree is then loaded again); a refusal is
    // told in a message and changes nothing.
    bool CreateFolder();
    bool Move(const QString& favorite, const QString& targetFolder);
    bool Rename(const QString& path, qint32 kind);
    bool Delete(const QString& path, qint32 kind);
    bool Play(const QString& path);

private:
    bool Known(const QString& path, qint32 kind) const;

    QString m_root;
    QVector<Folder> m_folders;
    QStringList m_top;
};

// "Organize Favorites": folders and favorites as a tree; create, move, rename, delete, play.
class frmOrgFav : public FixedDialog {
    Q_OBJECT
public:
    explicit frmOrgFav(QWidget* parent = nullptr);

    OrgFavLogic& Logic() { return m_logic; }
    // The buttons for the node chosen now; the timer calls it too.
    void UpdateButtons();

    void done(int result) override;

private:
    void FillTree();
    void NodeChosen();
    qint32 SelectedKind() const;
    QString SelectedPath() const;

    OrgFavLogic m_logic;
    QTreeWidget* tvFav = nullptr;
    QGroupBox* frameGame = nullptr;
    QGroupBox* frameFolder = nullptr;
    QList<ElidedLabel*> m_gameLabels, m_folderLabels;
    QComboBox* icFav = nullptr;
    QPushButton* cmdMove = nullptr;
    QPushButton* cmdPlay = nullptr;
    QPushButton* cmdCreate = nullptr;
    QPushButton* cmdRename = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdClose = nullptr;
    QTimer* tmrFav = nullptr;
};

// The "OrgFav" command: the dialog, modal.
void OpenOrgFav(QWidget* parent);
