#pragma once

#include "core/RuleValues.h"

#include <QString>
#include <QStringList>

class QPaintDevice;

// The definition of one game at a time: a scratch pad that every reader fills first.
class cCustom : public RuleValues {
public:
    bool Init(const QString& gName);
    bool LoadStudioFile(const QString& gName);
    void Home(qint16 cHPiles, qint16 cHOrder, qint16 cHSpace, qint16 cHAK, qint16 cHMulti, qint16 cSuits,
              qint16 cMOrder);
    void Goal(qint16 cGOrder, qint16 cGBase, qint16 cGCards);
    void Res(qint16 cRPiles, qint16 cRCards);
    bool SaveStudioGame(const QString& gameName, bool mAdd, bool mGameEdit);
    // Takes the name and rule values from a saved game's header; false, the definition
    // untouched, when the header cannot be read.
    bool LoadGameFile(const QString& path, QString* error = nullptr);
    void SetFromHeader(const struct GameHeader& h);
    // Counted list: element 0 the count as text, then the created games' names (the game
    // table's listing of the custom games folder).
    QStringList GetStudioGames() const;
    // Draws the layout preview of the definition (reserve, foundations, tableau).
    void Update_Pic(QPaintDevice* target) const;

    // The custom game file of a name, in the custom games folder.
    static QString StudioFilePath(const QString& gName);

    QString GameName;
};
