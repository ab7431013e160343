#pragma once

#include <QString>

#include <optional>

// A .wav file's header, checked against the file itself before anything plays it: a player
// takes the header's sizes on trust and reserves what they claim.
namespace WavFile {

// Sounds are short; a larger file is not played (the player holds the whole of it in memory).
inline constexpr qint64 kMaxBytes = 4 * 1024 * 1024;

struct Header {
    qint64 DataBytes = 0;
    quint32 ByteRate = 0;
    // How long the sound lasts; nothing when the header gives no byte rate.
    std::optional<qint64> Milliseconds() const;
};

// The header of a regular file of at most maxBytes whose RIFF size and chunk sizes fit in the
// file, with a format chunk before its data; otherwise, in a few words, why not.
struct Checked {
    std::optional<Header> header;
    QString problem;
};
Checked Check(const QString& path, qint64 maxBytes = kMaxBytes);

} // namespace WavFile
