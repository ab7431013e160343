// The one reader of every text file: arbitrary text read item by item never reads past its
// end and fails for good once a field does not convert; what the writers write reads back.
#include "FuzzEnv.h"

#include "core/FileNames.h"
#include "core/TextForm.h"
#include "platform/TextFile.h"

#include <cmath>

namespace {
// The items a list line can hold written and read back.
void RoundTrip(const QString& text, qint64 number) {
    using namespace TextForm;
    const qint32 n32 = qint32(number);
    QString line = ListLine().Text(text).Int(n32).Finish();
    line += PrintLine().Int(n32, Sep::Comma).Int(qint16(number)).Finish();
    ListReader in(line);
    auto t = in.Text();
    auto a = in.Int32();
    auto b = in.Int32();
    auto c = in.Int16();
    // The texts the program writes are names that may become file names.
    const bool writable = FileNames::IsSafeFileName(text);
    if (writable) {
        FUZZ_CHECK(t && *t == text);
        FUZZ_CHECK(a && *a == n32);
        FUZZ_CHECK(b && *b == n32);
        FUZZ_CHECK(c && *c == qint16(number));
        FUZZ_CHECK(!in.Failed() && in.Eof());
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte picks the reads; the rest is the text.
    const std::uint8_t plan = data[0];
    const QString text =
        TextFile::Decode(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    TextForm::ListReader in(text);
    bool failed = false;
    for (int i = 0; i < 64 && !in.Eof(); ++i) {
        const int kind = ((plan >> (i % 4 * 2)) & 3) + (i % 3 == 2 ? 2 : 0);
        bool got = false;
        switch (kind) {
        case 0:
            got = in.Text().has_value();
            break;
        case 1:
            if (auto v = in.Number()) {
                got = true;
                FUZZ_CHECK(!std::isnan(*v));
            }
            break;
        case 2:
            got = in.Int16().has_value();
            break;
        case 3:
            got = in.Int32().has_value();
            break;
        case 4:
            if (auto v = in.Var()) {
                got = true;
                FUZZ_CHECK(v->isValid());
            }
            break;
        default:
            got = in.Date().has_value();
            break;
        }
        if (failed) FUZZ_CHECK(in.Failed()); // a failure stays
        if (!got) failed = true;
        FUZZ_CHECK(got || in.Failed());
    }
    quint64 number = 0;
    for (std::size_t i = 1; i < size && i < 9; ++i)
        number = number * 256 + data[i];
    RoundTrip(text.left(200), qint64(number));
    return 0;
}
