#include "core/SharedObjects.h"

#include "core/cCustom.h"
#include "core/cData.h"
#include "customise/cSound.h"
#include "platform/ArtProvider.h"
#include "platform/cFileSystem.h"
#include "platform/cRegistry.h"

cData* gData = nullptr;
cRegistry* gRegistry = nullptr;
cFileSystem* gFileSystem = nullptr;
ArtProvider* gArtProvider = nullptr;
cSound* gSound = nullptr;
cCustom* gCustom = nullptr;

namespace {
template <class T> void Release(T*& p) {
    delete p;
    p = nullptr;
}
} // namespace

void CreateSharedObjects() {
    gData = new cData;
    gRegistry = new cRegistry;
    gFileSystem = new cFileSystem;
    gArtProvider = new ArtProvider;
    gSound = new cSound;
    gCustom = new cCustom;
}

void ReleaseSharedObjects() {
    Release(gData);
    Release(gRegistry);
    Release(gFileSystem);
    Release(gArtProvider);
    Release(gSound);
    Release(gCustom);
}
