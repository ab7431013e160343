#include "editor/frmAddGameLogic.h"

#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cCustom.h"
#include "core/cData.h"
#include "editor/StudioChoices.h"
#include "editor/frmGameStudioLogic.h"

bool AddGameLogic::Load() {
    m_editName = EditGameName;
    if (!Editing()) return gCustom->Init(gData->GetGName(1));
    if (gCustom->LoadStudioFile(m_editName)) return true;
    // Saving now would write whatever definition was loaded last under this name.
    UserMessages::MsgBox(
        QStringLiteral("The game \"%1\" could not be read, so it cannot be edited.").arg(m_editName),
        UserMessages::Buttons::Ok, UserMessages::Icon::Exclamation);
    return false;
}

QString AddGameLogic::Caption() const {
    return Editing() ? QStringLiteral("Edit Game - ") + m_editName : QStringLiteral("Create a New Game");
}

QString AddGameLogic::ButtonText() const {
    return Editing() ? QStringLiteral("Save") : QStringLiteral("Create");
}

QString AddGameLogic::InitialName() const {
    return Editing() ? m_editName : QStringLiteral("New Game 01");
}

bool AddGameLogic::Save(const QString& typedName) const {
    // The box is locked while editing; the edited game's own name is what is saved.
    return StudioChoices::Save(Editing() ? m_editName : typedName, !Editing());
}
