#pragma once

#include <QString>
#include <QStringList>

class cCustom;

// The created game the create and edit dialog is to edit; empty for a new game. The Game
// Editor sets it before it opens the dialog.
extern QString EditGameName;

// What the Game Editor runs, apart from its widgets.
class GameStudioLogic {
public:
    // The six detail lines of a definition, as the editor lists them.
    static QStringList Details(const cCustom& d);

    // Refills the list from the custom games folder and shows its first game.
    void LoadGames();
    // Shows one row's game (-1: none): loads its definition from its own file.
    void ShowGame(int row);

    const QStringList& Names() const { return m_names; }
    int Selected() const { return m_selected; }
    QString SelectedName() const { return m_names.value(m_selected); }

    // What the window shows of the selected game.
    QString Caption() const { return m_caption; }
    bool HasPreview() const { return m_loaded; }
    const QStringList& DetailLines() const { return m_details; }
    bool CanEdit() const { return m_loaded; }
    bool CanDelete() const { return m_selected >= 0; }
    // A game named like a built-in one would deal and show the built-in game.
    bool CanPlay() const { return m_loaded && !m_shadowed; }
    bool CanRules() const { return CanPlay(); }

    // Play: a new deal of the selected game with a random number.
    bool Play() const;
    // Edit Game: false, with the refusal shown, while the selected game is being played;
    // otherwise EditGameName is set for the dialog.
    bool BeginEdit() const;
    // New Game: the dialog creates.
    static void BeginNew();
    // Delete Game, after the refusal and the question. The list, the game table and the
    // menus are rebuilt from the disk whether the file went or not. True when it went.
    bool Delete();

private:
    bool RefusedWhilePlayed(const char* text) const;

    QStringList m_names;
    int m_selected = -1;
    QString m_caption;
    QStringList m_details;
    bool m_loaded = false;
    bool m_shadowed = false;
};
