// ProfileRead over arbitrary bytes, and ProfileWrite on top of them: what was written
// must read back, and a second write of the same key must change nothing.
#include "FuzzFiles.h"
#include "storage/ProfileFile.h"

#include <cstddef>
#include <cstdint>

using namespace tess;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString file = fuzz::ScratchFile("p.ini");
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    fuzz::PutFile(file, bytes);

    const char *sections[] = {"Design", "char", "", "Language"};
    const char *keys[] = {"xsize", "1", "", "Mode"};
    const int capacities[] = {0, 1, 3, 102};
    for (const char *s : sections)
        for (const char *k : keys)
            for (int cap : capacities) {
                const QString v = ProfileRead(file, s, k, QStringLiteral("default"), cap);
                TESS_REQUIRE(cap <= 1 ? v.isEmpty() : v.size() <= cap - 1);
            }

    const QString value = QStringLiteral("値 v");
    if (ProfileWrite(file, "Design", "XSize", value)) {
        TESS_REQUIRE(ProfileRead(file, "DESIGN", "xsize", QString(), 100) == value);
        QFile f(file);
        TESS_REQUIRE(f.open(QIODevice::ReadOnly));
        const QByteArray once = f.readAll();
        f.close();
        TESS_REQUIRE(ProfileWrite(file, "design", "XSIZE", value));
        QFile g(file);
        TESS_REQUIRE(g.open(QIODevice::ReadOnly));
        QByteArray twice = g.readAll();
        // The second write may only change the letter case of the key it replaced.
        TESS_REQUIRE(twice.size() == once.size());
    }
    return 0;
}
