#include "core/SharedObjects.h"

#include "core/cData.h"
#include "core/cFunc.h"
#include "core/cGamePlay.h"
#include "core/cScore.h"
#include "core/cSound.h"
#include "core/cTable.h"
#include "platform/ArtProvider.h"
#include "platform/cFileSystem.h"
#include "platform/cRegistry.h"

cData* gData = nullptr;
cGames* gGames = nullptr;
cScore* gScore = nullptr;
cEngine* gEngine = nullptr;
cGamePlay* gGamePlay = nullptr;
cRegistry* gRegistry = nullptr;
cFileSystem* gFileSystem = nullptr;
ArtProvider* gArtProvider = nullptr;
cFunc* gFunc = nullptr;
cSound* gSound = nullptr;
cCustom* gCustom = nullptr;
cPlay* gPlay = nullptr;
cTable* gTable = nullptr;

namespace {
// The pointer turns null after the delete, so checks such as "gData ?" see a released object as
// absent, and a second release does nothing.
template <class T> void Release(T*& p) {
    delete p;
    p = nullptr;
}
} // namespace

void CreateSharedObjects() {
    gData = new cData;
    gTable = new cTable;
    gGames = &gTable->Games;
    gEngine = &gTable->Engine;
    gCustom = &gTable->Custom;
    gPlay = &gTable->Play;
    gScore = new cScore;
    gRegistry = new cRegistry;
    gFileSystem = new cFileSystem;
    gArtProvider = new ArtProvider;
    gFunc = new cFunc;
    gGamePlay = new cGamePlay;
    gSound = new cSound;
    gSound->SetSession(gGamePlay);
    gTable->SetSession(gGamePlay);
    gTable->SetSound(gSound);
}

void ReleaseSharedObjects() {
    Release(gData);
    Release(gScore);
    Release(gRegistry);
    Release(gFileSystem);
    Release(gArtProvider);
    Release(gFunc);
    if (gSound) gSound->SetSession(nullptr);
    if (gTable) {
        gTable->SetSession(nullptr);
        gTable->SetSound(nullptr);
    }
    Release(gGamePlay);
    Release(gSound);
    gGames = nullptr;
    gEngine = nullptr;
    gCustom = nullptr;
    gPlay = nullptr;
    Release(gTable);
}
