#pragma once

#include <QString>
#include <QStringList>

class SoundPlayer;

// The module that holds the player over Qt Multimedia, loaded at the first sound.
namespace SoundModule {

// The module's file name and its entry point: a new player the caller owns.
inline constexpr char kFileName[] = "libloomwell_sound.so";
inline constexpr char kEntryPoint[] = "loomwell_make_sound_player";
using MakePlayer = SoundPlayer* (*)();

// Where the module is looked for: beside the program (a build), then in the installed
// library folder of the program's prefix.
QStringList Candidates(const QString& programFolder);

} // namespace SoundModule
