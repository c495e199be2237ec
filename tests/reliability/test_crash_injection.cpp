// A child process saves one kind of file over and over, alternating two versions, and is
// killed with SIGKILL at a random moment; hundreds of times per kind. After every kill the
// program's own open functions must give the whole old or the whole new version, and one
// more save must leave no temporary file behind.
//
// TESS_CRASH_KILLS sets the kills per kind (default 500, 100 under the address sanitizer).
#include "model/Design.h"
#include "storage/AtomicFile.h"
#include "storage/CharTableFile.h"
#include "storage/DesignFile.h"
#include "storage/PartFile.h"
#include "storage/Settings.h"
#include "storage/TextFile.h"

#include "tests/storage/StorageTestSupport.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace tess;
using namespace tess::test;

namespace {

// One kind of file: how to save version 0 or 1 into a folder, and which version opening
// it gives (-1: neither, with what was wrong in *what).
struct Kind {
    const char *name;
    std::function<bool(const QString &folder, int version)> save;
    std::function<int(const QString &folder, std::string *what)> open;
    QStringList folders; // sub-folders that hold its files
};

Design MakeDesign(int version)
{
    Design d;
    const bool one = version == 1;
    EXPECT_TRUE(CreateEmptyDesign(d, one ? 30 : 40, one ? 20 : 12));
    for (size_t k = 0; k < d.DesignBlocks.size(); ++k)
        d.DesignBlocks[k] = one ? Block{BLOCK_FULL, QStringLiteral("あ"), quint32(k)} : Block{BLOCK_HALF, "A", quint32(k)};
    return d;
}

CharTable MakeTable(int version)
{
    CharTable t;
    for (int i = 0; i < kTableSlots; ++i)
        t[size_t(i)] = version == 1 ? QString(QChar(0x3042 + i)) : QString(QChar(u'A' + i));
    return t;
}

PartState MakePart(int version)
{
    PartState p;
    p.PartWidth = qint16(version == 1 ? 9 : 5);
    p.PartHeight = qint16(version == 1 ? 7 : 4);
    p.PartLastIndex = qint16(p.PartWidth * p.PartHeight - 1);
    p.PartBuffer.assign(size_t(p.PartLastIndex + 1), Block{BLOCK_HALF, version == 1 ? "B" : "A", quint32(version)});
    return p;
}

QString MakeText(int version)
{
    QString line = version == 1 ? QStringLiteral("新しい版の行です") : QStringLiteral("the old version of a line");
    QString text;
    for (int i = 0; i < 400; ++i)
        text += line + QString::number(i) + QStringLiteral("\r\n");
    return text;
}

// The settings file as it stands after a write of version 0 or 1 of [Language] Mode, among
// other sections that every write must keep.
QByteArray SettingsBytes(int version)
{
    QByteArray bytes = "[Language]\r\nMode=" + QByteArray(version == 1 ? "English" : "Japanese") + "\r\n";
    bytes += "[WindowPosition]\r\nTop=100\r\nLeft=100\r\nWidth=7000\r\nHeight=5000\r\n[Kept]\r\n";
    for (int i = 0; i < 500; ++i)
        bytes += "Line" + QByteArray::number(i) + "=kept as it was\r\n";
    return bytes;
}

template <typename T> int WhichOf(const T &seen, const T &zero, const T &one)
{
    return seen == zero ? 0 : seen == one ? 1 : -1;
}

std::vector<Kind> Kinds()
{
    std::vector<Kind> kinds;
    kinds.push_back({"design",
                     [](const QString &f, int v) {
                         return SaveDesignFile(f + "/i/N", f + "/d/N", MakeDesign(v), "/t/Character/T") ==
                                DesignFileError::None;
                     },
                     [](const QString &f, std::string *what) {
                         Design d;
                         const DesignOpenResult r = OpenDesignFile(f + "/i/N", f + "/d/N", d);
                         if (!r.ok()) {
                             *what = "refused";
                             return -1;
                         }
                         if (r.pair == DesignPair::Mismatched)
                             *what = "files apart";
                         const int v = WhichOf(d.DesignBlocks, MakeDesign(0).DesignBlocks, MakeDesign(1).DesignBlocks);
                         if (v < 0)
                             *what += " blocks of neither version";
                         return r.pair == DesignPair::Mismatched ? -1 : v;
                     },
                     {"d", "i"}});
    kinds.push_back({"character table", [](const QString &f, int v) { return WriteCharTable(f + "/x", MakeTable(v)); },
                     [](const QString &f, std::string *what) {
                         const int v = WhichOf(ReadCharTable(f + "/x"), MakeTable(0), MakeTable(1));
                         if (v < 0)
                             *what = "slots of neither version";
                         return v;
                     },
                     {}});
    kinds.push_back({"part",
                     [](const QString &f, int v) { return WritePartFile(f + "/x", MakePart(v)) == PartFileError::None; },
                     [](const QString &f, std::string *what) {
                         PartState p;
                         if (ReadPartFile(f + "/x", p) != PartFileError::None) {
                             *what = "refused";
                             return -1;
                         }
                         const int v = WhichOf(p.PartBuffer, MakePart(0).PartBuffer, MakePart(1).PartBuffer);
                         if (v < 0 || p.PartWidth != MakePart(v).PartWidth) {
                             *what = "blocks of neither version";
                             return -1;
                         }
                         return v;
                     },
                     {}});
    kinds.push_back({"text file",
                     [](const QString &f, int v) {
                         // As the text file dialog saves and opens.
                         TemporaryFile file(f + "/x");
                         if (textfile::WriteDocument(MakeText(v), file) != textfile::DocumentWrite::Written ||
                             !file.flush() || !file.commit())
                             return false;
                         RemoveStaleTemporaries(f + "/x");
                         return true;
                     },
                     [](const QString &f, std::string *what) {
                         const QString text = textfile::Decode(ReadBytes(f + "/x"));
                         const int v = WhichOf(text, MakeText(0) + "\r\n", MakeText(1) + "\r\n");
                         if (v < 0)
                             *what = "a text of " + std::to_string(text.size()) + " characters";
                         return v;
                     },
                     {}});
    kinds.push_back({"settings",
                     [](const QString &f, int v) {
                         return WriteSetting(f + "/x", settings::LanguageMode, v == 1 ? kEnglish : kJapanese);
                     },
                     [](const QString &f, std::string *what) {
                         const QString mode = ReadSetting(f + "/x", settings::LanguageMode);
                         const int v = WhichOf(ReadBytes(f + "/x"), SettingsBytes(0), SettingsBytes(1));
                         if (v < 0 || mode != (v == 1 ? kEnglish : kJapanese))
                             *what = "a file of neither version, Mode=" + mode.toStdString();
                         return v < 0 || mode != (v == 1 ? kEnglish : kJapanese) ? -1 : v;
                     },
                     {}});
    return kinds;
}

// Every hidden file under folder: our temporary files, and nothing else is hidden here.
QStringList HiddenFiles(const QString &folder, const QStringList &subFolders)
{
    QStringList found;
    QStringList all = subFolders;
    all.prepend(QString());
    for (const QString &sub : all) {
        const QString at = sub.isEmpty() ? folder : folder + u'/' + sub;
        for (const QString &name : QDir(at).entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (name.startsWith(u'.'))
                found << (sub.isEmpty() ? name : sub + u'/' + name);
    }
    return found;
}

#if defined(__SANITIZE_ADDRESS__)
// A fork of a process under the address sanitizer costs some 50 ms (its shadow memory), ten
// times a save cycle: the sanitizer run is for memory faults and needs fewer kills.
constexpr int kDefaultKills = 100;
#else
constexpr int kDefaultKills = 500;
#endif

int KillsPerKind()
{
    const int n = qEnvironmentVariableIntValue("TESS_CRASH_KILLS");
    return n > 0 ? n : kDefaultKills;
}

class CrashInjection : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(CrashInjection, EveryKillLeavesTheWholeOldOrTheWholeNewVersion)
{
    const Kind kind = Kinds()[size_t(GetParam())];
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    for (const QString &sub : kind.folders)
        ASSERT_TRUE(QDir(folder).mkdir(sub));
    if (std::string(kind.name) == "settings")
        WriteBytes(folder + "/x", SettingsBytes(0));
    ASSERT_TRUE(kind.save(folder, 0));

    // Kills are spread over a few save cycles, measured here, so that they land in every
    // step of a save.
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(kind.save(folder, i % 2 == 0 ? 0 : 1));
    ASSERT_TRUE(kind.save(folder, 0));
    const qint64 cycleMicros = qMax<qint64>(50, clock.nsecsElapsed() / 11000);

    const int kills = KillsPerKind();
    int seen[2] = {0, 0};
    int broken = 0;
    int midSave = 0; // kills that left a temporary file: they came in the middle of a save
    std::string firstBroken;
    for (int k = 0; k < kills; ++k) {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 1;; ++i)
                kind.save(folder, i % 2);
        }
        const auto delay = QRandomGenerator::global()->bounded(qint64(3 * cycleMicros));
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        if (!HiddenFiles(folder, kind.folders).isEmpty())
            ++midSave;
        std::string what;
        const int v = kind.open(folder, &what);
        if (v < 0) {
            if (broken++ == 0)
                firstBroken = "kill " + std::to_string(k + 1) + " after " + std::to_string(delay) + " us: " + what;
        } else {
            ++seen[v];
        }
        // The next save tidies up after the killed one.
        ASSERT_TRUE(kind.save(folder, 0));
        ASSERT_EQ(HiddenFiles(folder, kind.folders), QStringList()) << "after kill " << k + 1;
        ASSERT_EQ(kind.open(folder, &what), 0) << what;
    }
    std::printf("%s: %d kills (save cycle %lld us), %d in the middle of a save: old %d, new %d, mixed or lost %d\n",
                kind.name, kills, static_cast<long long>(cycleMicros), midSave, seen[0], seen[1], broken);
    EXPECT_EQ(broken, 0) << "first: " << firstBroken;
    // Kills that always came before or always after a save would prove nothing.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(midSave, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CrashInjection, ::testing::Range(0, int(Kinds().size())), [](const auto &info) {
    std::string name = Kinds()[size_t(info.param)].name;
    for (char &c : name)
        if (c == ' ')
            c = '_';
    return name;
});
