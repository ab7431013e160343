#pragma once

#include <QString>

// What the create and edit dialog runs, apart from its widgets. It edits the current
// definition (gCustom) in place and holds no copy of it.
class AddGameLogic {
public:
    // Reads EditGameName: editing loads that game from its own file, creating loads the
    // first built-in game as the template. False when the edited game cannot be read.
    bool Load();

    bool Editing() const { return !m_editName.isEmpty(); }
    QString Caption() const;
    QString ButtonText() const;
    QString InitialName() const;
    bool NameEnabled() const { return !Editing(); }

    // Create or Save with the name in the box; true when the dialog is to close.
    bool Save(const QString& typedName) const;

private:
    QString m_editName;
};
