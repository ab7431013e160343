#pragma once

#include <QList>
#include <QString>
#include <functional>

// What the Customize Toolbar dialog does, apart from its widgets. Every change is stored at
// once and handed to `apply` (which re-shows the toolbar), so the toolbar follows while the
// dialog stays open; closing it neither stores nor undoes anything.
class frmToolbarLogic {
public:
    struct Row {
        QString Key;
        QString Caption;
        bool Checked = false;
    };

    explicit frmToolbarLogic(std::function<void()> apply);

    // One row per customisable button, ticked from its setting; sounds the dialog's event.
    void Load();
    const QList<Row>& Rows() const { return m_rows; }

    // The user ticked (or unticked) row 0..29. False, with a message shown and the row put
    // back to what is stored, when the setting could not be written.
    bool ItemCheck(int row, bool checked);
    // "Load Defaults": every button back to its Default.
    bool LoadDefaults();
    // "Select All": every button shown.
    bool SelectAll();

private:
    void FillList();
    void RefreshChecks();
    bool SaveAll(bool defaults);
    void Apply();
    static void ReportWriteFailure();

    std::function<void()> m_apply;
    QList<Row> m_rows;
};
