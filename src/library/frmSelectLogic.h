#pragma once

#include "core/cCustom.h"
#include "library/mSelect.h"

#include <QImage>
#include <QString>
#include <QStringList>

// What the "Select a Game" window runs, apart from its widgets: the open category, the
// chosen node, what the panels show and where Play goes.
class SelectLogic {
public:
    static constexpr int kCancelLeftBlank = 600;
    static constexpr int kCancelLeftChosen = 536;

    // Fills the players and opens the remembered category (all games when it names none).
    void Load();

    const QStringList& Players() const { return m_players; }
    int PlayerIndex() const { return m_playerIndex; }
    // The index in mSelect::CategoryKeys() of the open category.
    int CategoryIndex() const;

    // Builds the category's tree afresh and chooses its selected node.
    void OpenCategory(const QString& key);
    const mSelect::Tree& Tree() const { return m_tree; }
    int ChosenNode() const { return m_node; }
    // Updates the state, the remembered entry, the details, the rules and the preview.
    void ChooseNode(int index);

    // The panels: an entry chosen, or the blank ones. An entry that cannot be started
    // shows its details under the skin without Play, Cancel where the blank state has it.
    bool Chosen() const { return !mSelect::State().SelGName.isEmpty(); }
    bool PlayShown() const { return Chosen() && m_playable; }
    bool RulesShown() const { return PlayShown() && m_known; }
    int CancelLeft() const { return PlayShown() ? kCancelLeftChosen : kCancelLeftBlank; }
    const QImage& Preview() const { return m_preview; } // null while there is nothing to show
    const QStringList& Details() const { return m_details; }
    const QStringList& Rules() const { return m_rules; }

    // Makes the player current, starts the chosen entry by its category's route and
    // remembers the category. False when nothing was started.
    bool Play(int playerIndex);
    void Cancel();
    // The rules window of the chosen game, modally.
    void ShowRules() const;

    static QStringList RulesLines(const RuleValues& r);

private:
    void ChooseFile(const QString& path);
    void ChooseGame(const QString& gameText);
    void ChooseFavorite(const QString& path);
    void DrawPreview();
    void Clear();

    QStringList m_players;
    int m_playerIndex = -1;
    mSelect::Tree m_tree;
    int m_node = -1;
    // Scratch definition for the preview and rules; the game in play keeps its own.
    cCustom m_custom;
    bool m_known = false;    // the chosen game is in the game table
    bool m_playable = false; // the chosen entry can be started
    QImage m_preview;
    QStringList m_details;
    QStringList m_rules;
};
