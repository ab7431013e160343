/*
 * Creates and releases the global objects that the rest of the program reaches through plain
 * pointers. CreateSharedObjects must run before they are used, and a second call without a release
 * in between would lose the objects they held.
 */
#include "core/SharedObjects.h"

#include "core/cCustom.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cFunc.h"
#include "core/cGamePlay.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/cScore.h"
#include "core/cSound.h"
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

namespace {
// The pointer turns null after the delete, so checks such as "gData ?" see a released object as
// absent, and a second release does nothing.
template <class T> void Release(T*& p) {
    delete p;
    p = nullptr;
}
} // namespace

// On the first run, a constructor called here still finds the pointers assigned further down null.
void CreateSharedObjects() {
    gData = new cData;
    gGames = new cGames;
    gScore = new cScore;
    gEngine = new cEngine;
    gRegistry = new cRegistry;
    gFileSystem = new cFileSystem;
    gArtProvider = new ArtProvider;
    gFunc = new cFunc;
    gGamePlay = new cGamePlay;
    gSound = new cSound;
    gCustom = new cCustom;
    gPlay = new cPlay;
}

void ReleaseSharedObjects() {
    Release(gData);
    Release(gGames);
    Release(gEngine);
    Release(gScore);
    Release(gRegistry);
    Release(gFileSystem);
    Release(gArtProvider);
    Release(gFunc);
    Release(gGamePlay);
    Release(gSound);
    Release(gCustom);
    Release(gPlay);
}
