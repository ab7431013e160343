/*
 * Walks through pages 0 to 2 and saves on the last, with the flags that guard each step kept in
 * line with the page number.
 */
#include "editor/frmNewGameWizardLogic.h"

#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "core/cData.h"
#include "editor/StudioChoices.h"

void NewGameWizardLogic::Load() {
    m_page = 0;
    m_back = false;
    m_next = true;
    m_finish = false;
    gCustom->Init(gData->GetGName(1));
}

// From page 1 the count goes to 2, equal to kPages - 1: Next goes off, Finish goes on.
bool NewGameWizardLogic::Next() {
    if (!m_next) return false;
    m_back = true;
    ++m_page;
    if (m_page < kPages - 1) return false;
    m_next = false;
    m_finish = true;
    return true;
}

void NewGameWizardLogic::Back() {
    if (!m_back) return;
    m_next = true;
    m_finish = false;
    --m_page;
    if (m_page == 0) m_back = false;
}

bool NewGameWizardLogic::Finish(const QString& name) const {
    if (!m_finish) return false;
    return StudioChoices::Save(name, true);
}
