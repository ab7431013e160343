#pragma once

#include <QString>
#include <QVector>

// What the Game History window lists and exports: every recorded move of the game in play.
namespace frmHistoryLogic {

// A place as the player reads it: "Tableau (Pile 1, Card 5)". The move list counts piles and
// cards from 0; `from` is the number the first one is shown as (1 here, 0 in the Moves Manager).
QString PlaceText(qint16 cell, qint16 pile, qint16 pos, int from);

// Move n's places and card count, counted from 1.
QString SourceText(qint16 n);
QString DestinationText(qint16 n);
QString CardsText(qint16 n);

enum class RowColour { Normal, LastMove, Undone };

struct HistoryRow {
    QString Number, Source, Destination, Cards;
    RowColour Colour = RowColour::Normal;
};

// One row per recorded move, undone ones included.
QVector<HistoryRow> FillHistory();

// The game history file's text: the game's particulars, then one line per recorded move.
QString HistoryText();

// Writes the game history file; false with *error when it could not be written, and then an
// existing file stays as it was.
bool ExportHistory(const QString& path, QString* error = nullptr);

// The name the Save dialog proposes: "<game name>-<game number>.txt", made a safe file name.
QString ProposedName();

// The Export button: the Save dialog, the write, and what the player is told.
void Export();

} // namespace frmHistoryLogic
