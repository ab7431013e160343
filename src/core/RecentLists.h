#pragma once

// The three recent lists as the Options dialog uses them: 0 recently played, 1 recently
// saved, 2 recently opened. The recent-list module implements this and registers itself at
// start-up in the core hooks; until then the dialog's "Clear Now" buttons stay disabled.
class iRecentLists {
public:
    virtual ~iRecentLists() = default;
    // Number of non-empty entries of list n.
    virtual int GetRecentCount(int n) = 0;
    virtual void ClearRecent(int n) = 0;
    // Rebuilds the recent sub-menus of the File menu.
    virtual void RefreshRecentMenus() = 0;
};
