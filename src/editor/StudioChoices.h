#pragma once

#include "core/mStudio.h"

#include <QString>

// What a choice in the rule controls of the create dialog or the wizard does to the current
// definition (gCustom), and how both save it.
namespace StudioChoices {

struct Outcome {
    bool Redraw = false;         // the preview follows the choice
    bool SelectSameSuit = false; // imcMOrder is to show "Down Same Suit"
};

// Writes the chosen code into the definition. selSuits and selMOrder are the codes that
// imcSuits and imcMOrder show now (-1: none); the single-suit rule runs on them first and
// shows its message.
Outcome Choose(mStudio::RuleCombo which, qint16 code, qint16 selSuits, qint16 selMOrder);
void ChooseHAK(bool ticked);

// Create (isNew) or Save. A new game may not take a built-in game's name, which the game
// table would find first. After a save the game menus are rebuilt. False: nothing saved.
bool Save(const QString& name, bool isNew);

} // namespace StudioChoices
