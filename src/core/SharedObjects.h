#pragma once

// The one object of each shared class, created at start-up and released at shut-down.
// Tests use the same pair of functions.
class cData;
class cGames;
class cScore;
class cEngine;
class cGamePlay;
class cPlay;
class cRegistry;
class cFileSystem;
class ArtProvider;
class cSound;
class cCustom;
class cFunc;

extern cData* gData;
extern cGames* gGames;
extern cScore* gScore;
extern cEngine* gEngine;
extern cRegistry* gRegistry;
extern cFileSystem* gFileSystem;
extern ArtProvider* gArtProvider;
extern cFunc* gFunc;
extern cGamePlay* gGamePlay;
extern cSound* gSound;
extern cCustom* gCustom;
extern cPlay* gPlay;

// Creates them in start-up order: cData, cGames, cScore, cEngine, cRegistry, the file
// system, ArtProvider, cFunc, cGamePlay, cSound, cCustom, cPlay.
void CreateSharedObjects();
// Releases them in shut-down order: cData, cGames, cEngine, cScore, cRegistry, the file
// system, ArtProvider, cFunc, cGamePlay, cSound, then cCustom and cPlay last.
void ReleaseSharedObjects();
