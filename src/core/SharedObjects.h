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
class cTable;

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
// The table in play: gCustom, gGames, gEngine and gPlay are its parts.
extern cTable* gTable;

// Creates them in start-up order: cData, the table (cGames, cEngine, cCustom, cPlay), cScore,
// cRegistry, the file system, ArtProvider, cFunc, cGamePlay, cSound; the table then plays
// for the session with its sounds.
void CreateSharedObjects();
// Releases them in shut-down order: cData, cScore, cRegistry, the file system, ArtProvider,
// cFunc, cGamePlay, cSound, then the table last.
void ReleaseSharedObjects();
