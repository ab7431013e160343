#pragma once

#include <QString>

// What the New Game Wizard runs, apart from its widgets: its page, the states of its four
// buttons and the save. Like the create dialog it edits the current definition in place.
class NewGameWizardLogic {
public:
    static constexpr int kPages = 3;

    // Page 0, Back and Finish off; the first built-in game as the template.
    void Load();
    // True when the page now shown needs a fresh preview.
    bool Next();
    void Back();
    // Finish (page 2 only): saves as a new game; true when the wizard is to close.
    bool Finish(const QString& name) const;

    int Page() const { return m_page; }
    bool BackEnabled() const { return m_back; }
    bool NextEnabled() const { return m_next; }
    bool FinishEnabled() const { return m_finish; }

private:
    int m_page = 0;
    bool m_back = false;
    bool m_next = true;
    bool m_finish = false;
};
