#pragma once

#include <QList>
#include <QString>

// What the Sounds dialog does, apart from its widgets: the tree of the thirty sound events,
// the file shown for the selected one and which buttons can be pressed. Every change is
// stored at once; there is nothing to confirm when the dialog closes.
class frmSoundsLogic {
public:
    // The tree's pictures: the seven group keys, and these.
    static const QString kRootImage;
    static const QString kFileImage;   // an event that plays a file
    static const QString kNoFileImage; // a silent event

    struct Node {
        QString Key; // "m" for the root, a group's key, "" for an event
        QString Text;
        QString Image;
        QString Tag; // an event's sound tag; "" for the root and the groups
        int Parent;  // the parent's index; -1 for the root
    };

    // The root, then each group followed by its events, in the order they are shown.
    void FillTree();
    const QList<Node>& Nodes() const { return m_nodes; }
    // kFileImage when the event plays a file now (its default counts), else kNoFileImage.
    static QString EventImage(const QString& tag);

    // Builds the tree, selects the root and sounds the dialog's own event.
    void Load();
    void NodeClick(int node);
    // Asks the main window's file dialog for a sound file; true when one was taken.
    bool Browse();
    void Apply();
    void Remove();
    void Play() const;

    int Selected() const { return m_selected; }
    QString Text1() const { return m_text; }
    bool RemoveEnabled() const { return m_remove; }
    bool PlayEnabled() const { return m_play; }
    bool ApplyEnabled() const { return m_apply; }
    bool BrowseEnabled() const { return m_browse; }

private:
    QString SelectedTag() const;
    // Shows what the store now holds for the selected event, telling the player when the
    // change could not be written.
    void Stored(bool written);

    QList<Node> m_nodes;
    int m_selected = 0;
    QString m_text;
    bool m_remove = false, m_play = false, m_apply = false, m_browse = true;
};
