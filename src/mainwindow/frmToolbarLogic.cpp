#include "mainwindow/frmToolbarLogic.h"

#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cSound.h"
#include "mainwindow/mToolbar.h"
#include "platform/cRegistry.h"

frmToolbarLogic::frmToolbarLogic(std::function<void()> apply) : m_apply(std::move(apply)) {}

void frmToolbarLogic::Load() {
    FillList();
    if (gSound) gSound->Toolbar();
}

void frmToolbarLogic::FillList() {
    m_rows.clear();
    for (int index = 1; index <= mToolbar::ButtonCount(); ++index) {
        ToolbarButtonRec info = mToolbar::GetButtonInfo(index);
        m_rows.append(Row{info.Key, info.Caption, false});
    }
    RefreshChecks();
}

// Ticked as the toolbar shows it: any non-zero value, so a value another tool wrote does not
// open unticked over a button that is shown.
void frmToolbarLogic::RefreshChecks() {
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows[i].Checked = mToolbar::GetButtonSetting(i + 1) != 0;
}

bool frmToolbarLogic::ItemCheck(int row, bool checked) {
    if (row < 0 || row >= m_rows.size()) return false;
    bool stored = mToolbar::SaveButtonSetting(m_rows[row].Key, checked ? 1 : 0);
    if (!stored) ReportWriteFailure();
    RefreshChecks();
    Apply();
    return stored;
}

bool frmToolbarLogic::LoadDefaults() {
    return SaveAll(true);
}

bool frmToolbarLogic::SelectAll() {
    return SaveAll(false);
}

bool frmToolbarLogic::SaveAll(bool defaults) {
    bool stored = true;
    for (int index = 1; index <= mToolbar::ButtonCount() && stored; ++index) {
        ToolbarButtonRec info = mToolbar::GetButtonInfo(index);
        stored = mToolbar::SaveButtonSetting(info.Key, defaults ? info.Default : qint16(1));
    }
    if (!stored) ReportWriteFailure();
    // Also after a failure: the ticks and the toolbar show what the store holds now.
    RefreshChecks();
    Apply();
    return stored;
}

void frmToolbarLogic::Apply() {
    if (m_apply) m_apply();
}

void frmToolbarLogic::ReportWriteFailure() {
    UserMessages::MsgBox(gRegistry->LastError().Description, UserMessages::Buttons::Ok,
                         UserMessages::Icon::Critical);
}
