/*
 * Holds slider positions between Load and OK and converts them to and from stored speeds. One
 * table ties each slider to its caption, getter and setter, so every loop treats the speeds alike.
 */
#include "customise/frmAnimationLogic.h"

#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cSound.h"
#include "core/mCustomize.h"
#include "platform/cRegistry.h"

#include <algorithm>

namespace {
struct SpeedSetting {
    const char* caption;
    qint16 (*get)();
    bool (*set)(qint16);
};

// The order here fixes which slider controls which speed.
const SpeedSetting kSpeeds[frmAnimationLogic::kSliders] = {
    {"Card Moving Speed", mCustomize::GetCardSpeed, mCustomize::SetCardSpeed},
    {"Undo/Redo Speed", mCustomize::GetUndoSpeed, mCustomize::SetUndoSpeed},
    {"Undoall/Redoall Speed", mCustomize::GetUndoallSpeed, mCustomize::SetUndoallSpeed},
    {"Replay Speed", mCustomize::GetReplaySpeed, mCustomize::SetReplaySpeed},
};

int Clamp(int position) {
    return std::clamp(position, 0, frmAnimationLogic::kMaxPosition);
}
} // namespace

void frmAnimationLogic::Load() {
    // The scale is reversed: a stored speed of 7 shows as 50 - 7 = 43, and a stored 60 gives -10,
    // clamped to 0.
    for (int i = 0; i < kSliders; ++i)
        m_position[i] = Clamp(kMaxPosition - kSpeeds[i].get());
    gSound->Animation();
}

// Sliders count from 1; a number outside the range reads as 0, and Scroll ignores it.
int frmAnimationLogic::Position(int slider) const {
    return slider >= 1 && slider <= kSliders ? m_position[slider - 1] : 0;
}

void frmAnimationLogic::Scroll(int slider, int position) {
    if (slider >= 1 && slider <= kSliders) m_position[slider - 1] = Clamp(position);
}

QString frmAnimationLogic::Caption(int slider) const {
    if (slider < 1 || slider > kSliders) return QString();
    return QLatin1String(kSpeeds[slider - 1].caption) + QLatin1String(" : ") +
           QString::number(Position(slider));
}

bool frmAnimationLogic::OK() {
    for (int i = 0; i < kSliders; ++i) {
        // The same subtraction turns 43 back into 7. A speed clamped by Load is stored as the
        // clamped value, so 60 becomes 50.
        if (!kSpeeds[i].set(static_cast<qint16>(kMaxPosition - m_position[i]))) {
            UserMessages::MsgBox(gRegistry->LastError().Description, UserMessages::Buttons::Ok,
                                 UserMessages::Icon::Critical);
            return false;
        }
    }
    return true;
}
