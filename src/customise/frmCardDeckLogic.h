#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// What the Customize Card Deck dialog does, apart from its widgets.
class frmCardDeckLogic {
public:
    struct DeckItem {
        QString Text; // the group's name and the deck's number within the group
        int Deck = 0; // the picture library's deck index
    };
    struct Group {
        QString Name;
        QList<DeckItem> Decks;
    };

    static constexpr char kRootText[] = "Card Decks";

    // The groups of the tree, in the library's order, each with its decks. A deck whose group
    // number is not in the group list is left out. `groups` is a counted list.
    static QList<Group> BuildTree(const QStringList& groups, int deckCount,
                                  const std::function<int(int)>& groupOf);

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
