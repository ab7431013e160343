#pragma once

#include "core/ColorScheme.h"
#include "customise/GroupTree.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// What the Customize Background dialog does, apart from its widgets: the pending values,
// the lists the tabs show, every event's rule, the scheme files and the custom picture list.
// Nothing but Save As.., Delete, Add and Remove stores anything before Apply or OK.
class frmBackGroundLogic {
public:
    static constexpr int kSliders = 6; // TopR, TopG, TopB, BottomR, BottomG, BottomB
    static constexpr char kTexturesRoot[] = "Textures";
    static const QStringList& TimerTexts(); // "None" .. "Session"
    static QString PictureFilter();

    struct Pending {
        qint16 Kind = 0;
        qint16 Tile = 1;
        qint16 Texture = 1;
        qint16 Color = 1;
        qint16 Fade = 1;
        qint16 Picture = 1;
        QString SchemePath;
        ColorScheme Scheme;
        QString CustomPicture;
        QString FolderPicture;
        qint16 Timer = 0;
    };
    struct Scheme {
        QString Name; // the file's name
        QString Path; // the key: its full path, in its own case
    };

    // Every step of loading, in the dialog's order; Apply is disabled afterwards.
    void Load();

    const Pending& Values() const { return m_pending; }
    bool ApplyEnabled() const { return m_applyEnabled; }
    // The tab to show: the kind, or the first tab for a kind that has none.
    int Tab() const;
    // "Tile Background" is only for the kinds of pictures.
    bool TileEnabled() const;
    // The item of the timer list to select: the value's, or "None" for a value outside.
    int TimerItem() const;

    const QList<GroupTree::Group>& TextureGroups() const { return m_textureGroups; }
    const QList<Scheme>& Schemes() const { return m_schemes; }
    // The row of the pending scheme in Schemes(); -1 when it is not listed.
    int SchemeRow() const;
    // The custom pictures that exist, in slot order.
    const QStringList& CustomPictures() const { return m_customPictures; }
    // The row of the pending custom picture, else 0 for the first; -1 for an empty list.
    int CustomRow() const;
    // The folder the folder tab lists, and its picture files.
    const QString& Folder() const { return m_folder; }
    const QStringList& FolderFiles() const { return m_folderFiles; }
    // "Red (12)" and the like, for slider n.
    QString SliderLabel(int slider) const;
    int SliderValue(int slider) const;

    // ---- events ----
    void TextureClick(int texture); // 0: the root or a group, no texture
    void ColorClick(int color);
    void FadeClick(bool checked);
    void PictureClick(int picture);
    void SchemeClick(const QString& path);
    void SliderMoved(int slider, int value);
    void CustomPictureClick(const QString& path);
    // The folder list moved to a folder: its pictures are listed; Apply is enabled only when
    // there is one. The pending picture does not change until a file is clicked.
    void FolderChanged(const QString& folder);
    void FolderFileClick(const QString& name);
    void TimerClick(int item);
    void TabClick(int tab);
    void TileClick(bool checked);

    // ---- buttons ----
    // Each returns true when the lists or sliders changed, so the dialog shows them again.
    bool SaveAs();
    bool Delete();
    bool Add();
    bool Remove();
    // Stores every pending value in the fixed order, writes the scheme file and repaints the
    // board. False, with a message shown, when something could not be written.
    bool Apply();
    // Apply, and the picture library told the dialog is done. False: the dialog stays open.
    bool OK();
    void Cancel();

private:
    void FillSchemes();
    void FillCustomPictures();
    void ReadScheme(const QString& path);

    Pending m_pending;
    bool m_applyEnabled = false;
    QList<GroupTree::Group> m_textureGroups;
    QList<Scheme> m_schemes;
    QStringList m_customPictures;
    QString m_folder;
    QStringList m_folderFiles;
};
