// Every step of every kind of save made to fail with EIO and with ENOSPC, once and for good
// (until the save has returned): the save must report the failure, and what opens afterwards
// must be the old version, or the new one whole (for a design, from the pending file that
// the save kept); never a success, never a broken file.
#include "SaveKinds.h"

#include <cerrno>

using namespace tess;
using namespace tess::test;

namespace {

using faults::Call;

struct Fault {
    Call call;
    const char *in = ""; // the sub-folder (of the kind's folder) whose files and entries fail
    int skip = 0;        // matching calls that go through first
};

enum class Outcome {
    Old,         // the old version opens; nothing of the save is left
    New,         // the new version opens whole (the rename was done; a flush after it failed)
    NewFromKept, // the new version opens from the pending file that the save kept
};

struct Step {
    const char *name;
    std::vector<Fault> faults;
    Outcome outcome;
};

struct Row {
    int kind;
    Step step;
};

std::vector<Step> StepsOf(const std::string &kind)
{
    if (kind == "design")
        return {
            {"lock", {{Call::Lock, "d"}}, Outcome::Old},
            {"pending write", {{Call::Write, "d"}}, Outcome::Old},
            {"pending fsync", {{Call::Sync, "d"}}, Outcome::Old},
            {"information read", {{Call::Read, "i"}}, Outcome::Old},
            {"information write", {{Call::Write, "i"}}, Outcome::Old},
            {"information fsync", {{Call::Sync, "i"}}, Outcome::Old},
            {"information rename", {{Call::Rename, "i"}}, Outcome::Old},
            {"information folder fsync", {{Call::SyncFolder, "i"}}, Outcome::New},
            {"information close", {{Call::Close, "i"}}, Outcome::New},
            {"records rename", {{Call::Rename, "d"}}, Outcome::Old},
            // The records cannot be renamed, nor the old information file put back.
            {"put-back", {{Call::Rename, "d"}, {Call::Rename, "i", 1}}, Outcome::NewFromKept},
            {"put-back write", {{Call::Rename, "d"}, {Call::Write, "i", 1}}, Outcome::NewFromKept},
            {"records folder fsync", {{Call::SyncFolder, "d"}}, Outcome::New},
            {"records close", {{Call::Close, "d"}}, Outcome::New},
        };
    std::vector<Step> steps = {
        {"lock", {{Call::Lock}}, Outcome::Old},
        {"write", {{Call::Write}}, Outcome::Old},
        {"fsync", {{Call::Sync}}, Outcome::Old},
        {"rename", {{Call::Rename}}, Outcome::Old},
        {"folder fsync", {{Call::SyncFolder}}, Outcome::New},
        {"close", {{Call::Close}}, Outcome::New},
    };
    // A profile file keeps its other lines: a save that cannot read them writes nothing.
    if (kind == "character table" || kind == "settings")
        steps.push_back({"read", {{Call::Read}}, Outcome::Old});
    return steps;
}

std::vector<Row> Rows()
{
    std::vector<Row> rows;
    const std::vector<SaveKind> kinds = SaveKinds();
    for (size_t k = 0; k < kinds.size(); ++k)
        for (const Step &s : StepsOf(kinds[k].name))
            rows.push_back({int(k), s});
    return rows;
}

// Installs the faults of a step for as long as it lives.
class Injection {
public:
    Injection(const QString &folder, const std::vector<Fault> &faults, bool persistent, int error)
    {
        auto seen = std::make_shared<std::vector<int>>(faults.size(), 0);
        faults::SetHook([=](Call call, const QString &path) {
            for (size_t i = 0; i < faults.size(); ++i) {
                const Fault &f = faults[i];
                const QString sub = *f.in ? folder + u'/' + QLatin1String(f.in) : folder;
                // A file of the folder, or the folder itself (its flush, its lock).
                if (call != f.call || (path != sub && QFileInfo(path).path() != sub))
                    continue;
                const int n = (*seen)[i]++;
                if (n >= f.skip && (persistent || n == f.skip))
                    return error;
            }
            return 0;
        });
    }
    ~Injection() { faults::SetHook(nullptr); }
};

void PrintTo(const Row &row, std::ostream *os) { *os << row.step.name; }

class FaultTable : public ::testing::TestWithParam<Row> {};

} // namespace

TEST_P(FaultTable, AFailedStepIsReportedAndLeavesAWholeVersion)
{
    const SaveKind kind = SaveKinds()[size_t(GetParam().kind)];
    const Step &step = GetParam().step;
    for (const bool persistent : {false, true})
        for (const int error : {EIO, ENOSPC}) {
            SCOPED_TRACE(std::string(persistent ? "persistent " : "one-shot ") + (error == EIO ? "EIO" : "ENOSPC"));
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QString folder = dir.path();
            PrepareKind(kind, folder);
            ASSERT_TRUE(kind.save(folder, 1));
            bool saved = true;
            {
                const Injection injected(folder, step.faults, persistent, error);
                saved = kind.save(folder, 2);
            }
            EXPECT_FALSE(saved) << "a save whose step failed reported success";
            const QStringList left = HiddenFiles(folder, kind.folders);
            std::string what;
            const int opened = kind.open(folder, &what);
            switch (step.outcome) {
            case Outcome::Old:
                EXPECT_EQ(opened, 1) << what;
                EXPECT_EQ(left, QStringList());
                break;
            case Outcome::New:
                EXPECT_EQ(opened, 2) << what;
                EXPECT_EQ(left, QStringList());
                break;
            case Outcome::NewFromKept:
                EXPECT_EQ(left.size(), 1) << left.join(u' ').toStdString();
                EXPECT_EQ(opened, 2) << what;
                break;
            }
            // Nothing stays in the way of the next save.
            ASSERT_TRUE(kind.save(folder, 3));
            EXPECT_EQ(kind.open(folder, &what), 3) << what;
            EXPECT_EQ(HiddenFiles(folder, kind.folders), QStringList());
        }
}

INSTANTIATE_TEST_SUITE_P(Steps, FaultTable, ::testing::ValuesIn(Rows()), [](const auto &info) {
    std::string name = TestName(SaveKinds()[size_t(info.param.kind)].name) + "_" + TestName(info.param.step.name);
    for (char &c : name)
        if (c == '-')
            c = '_';
    return name;
});
