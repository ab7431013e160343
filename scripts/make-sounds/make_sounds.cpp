// Writes the game's default sound files, synthesised here so no recording is kept in the
// source tree. Usage: make_sounds <folder>...   (every file is written into each folder)
//
// All sounds are mono 16-bit PCM at 22050 Hz: soft bell-like tones (a sine with a little
// of its octave and twelfth, an exponential decay) with short fades so nothing clicks.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kPeak = 0.6; // about -4.4 dBFS: pleasant, and far from clipping

using Samples = std::vector<double>;

// One note starting at `start` seconds: frequency glides linearly from f0 to f1.
void AddNote(Samples& s, double start, double length, double f0, double f1, double decay, double gain) {
    auto first = static_cast<size_t>(start * kRate);
    auto count = static_cast<size_t>(length * kRate);
    if (s.size() < first + count) s.resize(first + count, 0.0);
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        double f = f0 + (f1 - f0) * (t / length);
        phase += 2.0 * kPi * f / kRate;
        double attack = std::min(1.0, t / 0.004);
        double release = std::min(1.0, (length - t) / 0.012);
        double env = attack * release * std::exp(-decay * t);
        double v = std::sin(phase) + 0.25 * std::sin(2.0 * phase) + 0.08 * std::sin(3.0 * phase);
        s[first + i] += gain * env * v;
    }
}

double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

void Normalise(Samples& s) {
    double peak = 0.0;
    for (double v : s)
        peak = std::max(peak, std::fabs(v));
    if (peak <= 0.0) return;
    for (double& v : s)
        v *= kPeak / peak;
}

void Put16(std::ofstream& out, uint16_t v) {
    char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void Put32(std::ofstream& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xffff));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

bool WriteWav(const std::string& path, Samples s) {
    Normalise(s);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    auto dataBytes = static_cast<uint32_t>(s.size() * 2);
    out.write("RIFF", 4);
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, kRate);
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (double v : s) {
        long q = std::lround(v * 32767.0);
        q = std::max(-32768L, std::min(32767L, q));
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(q)));
    }
    return static_cast<bool>(out);
}

// A new deal: a rising major arpeggio, C5 E5 G5.
Samples Start() {
    Samples s;
    AddNote(s, 0.00, 0.30, Note(3), Note(3), 9.0, 1.0);
    AddNote(s, 0.09, 0.30, Note(7), Note(7), 9.0, 0.9);
    AddNote(s, 0.18, 0.40, Note(10), Note(10), 7.0, 0.9);
    return s;
}

// A card put down: a short, soft tap.
Samples Sel() {
    Samples s;
    AddNote(s, 0.0, 0.07, Note(14), Note(9), 55.0, 1.0);
    return s;
}

// An automatic move: two quick notes upward, G5 then C6.
Samples AutoPlay() {
    Samples s;
    AddNote(s, 0.00, 0.14, Note(10), Note(10), 18.0, 1.0);
    AddNote(s, 0.08, 0.20, Note(15), Note(15), 14.0, 0.9);
    return s;
}

// A step taken back: a short downward glide.
Samples Undo() {
    Samples s;
    AddNote(s, 0.0, 0.16, Note(12), Note(5), 16.0, 1.0);
    return s;
}

// A game won: a little fanfare ending on a held C major chord.
Samples Win() {
    Samples s;
    AddNote(s, 0.00, 0.22, Note(3), Note(3), 8.0, 1.0);   // C5
    AddNote(s, 0.15, 0.22, Note(7), Note(7), 8.0, 1.0);   // E5
    AddNote(s, 0.30, 0.22, Note(10), Note(10), 8.0, 1.0); // G5
    AddNote(s, 0.45, 1.05, Note(15), Note(15), 3.0, 0.9); // C6
    AddNote(s, 0.45, 1.05, Note(10), Note(10), 3.0, 0.5); // G5
    AddNote(s, 0.45, 1.05, Note(7), Note(7), 3.0, 0.5);   // E5
    return s;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_sounds <folder>...\n");
        return 2;
    }
    struct Sound {
        const char* name;
        Samples (*make)();
    };
    const Sound sounds[] = {{"Start.wav", Start},
                            {"Sel.wav", Sel},
                            {"AutoPlay.wav", AutoPlay},
                            {"Undo.wav", Undo},
                            {"Win.wav", Win}};
    for (int a = 1; a < argc; ++a) {
        for (const Sound& sound : sounds) {
            std::string path = std::string(argv[a]) + "/" + sound.name;
            if (!WriteWav(path, sound.make())) {
                std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    }
    return 0;
}
