#pragma once

#include "core/mCustomize.h"

#include <QString>
#include <array>

// What the Animation dialog does, apart from its widgets. Sliders 1 to 4 stand for the card,
// undo/redo, undo all/redo all and replay speeds; a slider shows 50 minus its speed, so a
// slider further right is faster.
class frmAnimationLogic {
public:
    static constexpr int kSliders = 4;
    static constexpr int kMaxPosition = mCustomize::kMaxSpeed;

    // Takes the stored speeds and sounds the dialog's event. A stored speed outside 0 to 50
    // shows at the nearer end of the slider.
    void Load();
    int Position(int slider) const;
    void Scroll(int slider, int position);
    // The caption of frame n with slider n's position, e.g. "Replay Speed : 43".
    QString Caption(int slider) const;
    // Stores all four speeds, changed or not. False, with a message shown, when one could
    // not be written; the speeds before it are stored then.
    bool OK();

private:
    std::array<int, kSliders> m_position{};
};
