#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What every fuzz target shares: one application with the shared objects, a temporary home,
// messages answered, and a way to stop on a broken promise.
namespace FuzzEnv {

// Sets everything up on first use; cheap afterwards.
void Init();
// A file in the temporary home holding the bytes.
QString WriteInput(const QString& name, const std::uint8_t* data, std::size_t size);
// The temporary home.
QString Home();
// Messages shown since the last call.
int TakeMessages();

} // namespace FuzzEnv

// A promise of the reader that the input broke: report it and abort, so the fuzzer keeps it.
#define FUZZ_CHECK(cond)                                                                                     \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);                    \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)
