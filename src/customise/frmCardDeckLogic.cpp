/*
 * Holds the dialog's pending deck number between Load and OK. OK stores it first, then hides the
 * dialog, redraws the cards and tells the art provider that the dialog is done; Cancel does just
 * that last step.
 */
#include "customise/frmCardDeckLogic.h"

#include "core/SharedObjects.h"
#include "core/cPlay.h"

#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cSound.h"
#include "core/mCustomize.h"
#include "platform/ArtProvider.h"
#include "platform/cRegistry.h"

namespace {
// Takes precedence over gPlay->ChangeDecks() in OK. While it is empty OK falls back to gPlay, and
// with neither set the deck is stored without a redraw.
std::function<void()> g_changeDecks;
}

void frmCardDeckLogic::Load() {
    m_deck = mCustomize::GetDeckIndex();
    m_groups = GroupTree::Build(gArtProvider->DeckGroups(), gArtProvider->DeckCount(),
                                [](int i) { return gArtProvider->DeckGroup(i); });
    gSound->Deck();
}

void frmCardDeckLogic::NodeClick(int deck) {
    if (deck >= 1) m_deck = deck;
}

bool frmCardDeckLogic::OK(const std::function<void()>& hide) {
    if (!mCustomize::SetDeckIndex(static_cast<qint16>(m_deck))) {
        UserMessages::MsgBox(gRegistry->LastError().Description, UserMessages::Buttons::Ok,
                             UserMessages::Icon::Critical);
        return false;
    }
    if (hide) hide();
    if (g_changeDecks)
        g_changeDecks();
    else if (gPlay)
        gPlay->ChangeDecks();
    gArtProvider->BackgroundDone();
    return true;
}

void frmCardDeckLogic::Cancel() {
    gArtProvider->BackgroundDone();
}

void frmCardDeckLogic::SetChangeDecks(std::function<void()> changeDecks) {
    g_changeDecks = std::move(changeDecks);
}
