#pragma once

#include <QString>

// The edition: its built-in games, the layout every game of it uses, and its rule names.
namespace mStudio {

void InitEdition();
bool LoadStdGame(const QString& name);
QString OrderName(qint16 code);

// Turns the current definition (gCustom) into the layout every game of this edition uses.
void SetupLayout();

// May a card pT lie on pB under the order code (0..5) of a pile? ak: Ace-King wrapping.
bool CheckOrder(qint16 pB, qint16 pT, qint32 orderCode, bool ak);

} // namespace mStudio
