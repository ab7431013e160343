#pragma once

#include "customise/GroupTree.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// What the Customize Card Deck dialog does, apart from its widgets.
class frmCardDeckLogic {
public:
    using Group = GroupTree::Group;

    static constexpr char kRootText[] = "Card Decks";

    // Takes the stored deck and the library's groups, and sounds the dialog's event.
    void Load();
    const QList<Group>& Groups() const { return m_groups; }
    int Deck() const { return m_deck; }
    // A deck node clicked; the root and the groups carry no deck (0) and change nothing.
    void NodeClick(int deck);
    // Stores the deck, then `hide` runs and every face-down card gets the new back. False,
    // with a message shown and nothing redrawn, when the deck could not be stored.
    bool OK(const std::function<void()>& hide = {});
    void Cancel();

    // Turns the face-down cards on the table to the stored deck's back; the card-play
    // engine installs it.
    static void SetChangeDecks(std::function<void()> changeDecks);

private:
    int m_deck = 0;
    QList<Group> m_groups;
};
