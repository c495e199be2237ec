// The recovery copy of the design window's Design, and the offer of copies left behind.
#include "DesignWindowFixture.h"

#include "model/Unsaved.h"
#include "storage/DesignFile.h"
#include "storage/Recovery.h"
#include "windows/common/OwnMessages.h"
#include "windows/design/DesignRecovery.h"

#include <QFileInfo>

namespace tess::testing {
namespace {

// Builds on the design window fixture by giving the session a recovery folder and a
// DesignRecovery. The tests drive that object by hand through tick() and drain(), so the moment a
// copy is written is under their control.
class RecoveryWindowTest : public DesignWindowTest {
protected:
    DesignRecovery *recovery = nullptr;
    void SetUp() override
    {
        DesignWindowTest::SetUp();
        // The folder lies inside the test's own directory and is set before DesignRecovery gets
        // the session, so copies from one test can't turn up in another's offer.
        session.paths.RecoveryFolder = dir.filePath(QStringLiteral(".recovery"));
        recovery = new DesignRecovery(session);
    }
    // Past the quiet time after the last change, then one look and the write finished.
    void settle()
    {
        // The extra 50 ms puts tick() clearly beyond kGapMs, counted from the last change made
        // before this call.
        QTest::qWait(int(RecoverySchedule::kGapMs) + 50);
        recovery->tick();
        // The tests read the copy's files straight afterwards, so the write has to be finished
        // here.
        recovery->drain();
    }
    Design copied() const
    {
        Design d;
        OpenDesignFile(recovery->copy().infoPath(), recovery->copy().recordPath(), d);
        return d;
    }
    // A copy left by a program that stopped: written, then its lock let go.
    void leaveCopy(const Design &d, const QString &designName)
    {
        // The lock lasts as long as this local object. Returning from the function releases it
        // while the files stay, which is what makes the copy one that can be offered.
        RecoveryCopy left(session.paths.RecoveryFolder);
        RecoveryNote note;
        // An empty name leaves both paths in the note empty; the offer then shows "(no name)"
        // instead of a file name.
        if (!designName.isEmpty()) {
            note.designFilePath = dir.filePath(QStringLiteral("ﾃﾞｻﾞｲﾝ/") + designName);
            note.designInfoPath = dir.filePath(QStringLiteral("Information/") + designName);
        }
        note.time = QDateTime::currentDateTimeUtc();
        ASSERT_TRUE(left.write(d, note));
    }
    std::function<void()> opener()
    {
        // Assigning the fixture's window here lets a test tell whether the offer opened anything:
        // it stays null if this function was never called.
        return [this] {
            window = session.registry.obtain<DesignWindow>(QString::fromLatin1(DesignWindow::kName),
                                                           [this] { return new DesignWindow(session, mode); });
            window->show();
        };
    }
};

TEST_F(RecoveryWindowTest, ACopyIsKeptWhileTheDesignHasUnsavedChanges)
{
    openShown();
    setDesign(QStringLiteral("4"), QStringLiteral("2"));
    settle();
    EXPECT_FALSE(recovery->hasCopy()) << "a Design as Set holds no work";

    choose(QStringLiteral("A"), 0x000000FF);
    press({5, 5});
    release({5, 5});
    recovery->tick(); // just changed: not yet
    // Draining even though no write is expected makes the next check firm: the file is absent
    // because none was started, not because it is late.
    recovery->drain();
    EXPECT_FALSE(QFileInfo::exists(recovery->copy().infoPath()));
    settle();
    ASSERT_TRUE(recovery->hasCopy());
    EXPECT_EQ(copied().DesignBlocks, session.ws.design.DesignBlocks);
    EXPECT_TRUE(FindRecoveries(session.paths.RecoveryFolder).empty()) << "a live copy is never offered";

    press({15, 5});
    release({15, 5});
    // A second change and a second wait show that an existing copy is brought up to date, not just
    // written once.
    settle();
    EXPECT_EQ(copied().DesignBlocks, session.ws.design.DesignBlocks);

    // Closing with Yes removes the copy at once.
    const QString info = recovery->copy().infoPath();
    messages.answers = {true};
    window->close();
    window = nullptr;
    EXPECT_FALSE(QFileInfo::exists(info));
    EXPECT_FALSE(recovery->hasCopy());
}

TEST_F(RecoveryWindowTest, YesOpensTheCopyAsUnsavedWorkAimedAtItsDesign)
{
    Design left;
    CreateEmptyDesign(left, 3, 2);
    // Six blocks (3 by 2) make index 4 valid. Filling one block means the later comparison can't
    // be met by an empty Design.
    left.DesignBlocks[4] = Block{BLOCK_HALF, QStringLiteral("Z"), 0x00FF0000};
    leaveCopy(left, QStringLiteral("pic"));

    messages.answers = {true};
    EXPECT_TRUE(OfferRecoveries(session, nullptr, opener()));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("デザインの復元"));
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("前回，保存されていないデザインがありました．復元しますか？")));
    EXPECT_TRUE(messages.shown[0].text.endsWith(QStringLiteral("pic")));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(session.ws.design.DesignBlocks, left.DesignBlocks);
    EXPECT_EQ(session.paths.DesignFilePath, dir.filePath(QStringLiteral("ﾃﾞｻﾞｲﾝ/pic")));
    EXPECT_TRUE(action("menuOverWrite")->isEnabled()) << "Save over write still aims at the original";
    EXPECT_TRUE(action("menuSaveDesign")->isEnabled());
    EXPECT_TRUE(HasUnsavedChanges(session.ws.saved, session.ws.design)) << "no file holds it yet";
    EXPECT_TRUE(recovery->hasCopy());
    EXPECT_TRUE(FindRecoveries(session.paths.RecoveryFolder).empty()) << "taken over, so held";

    // Replacing it asks first, as any unsaved work.
    messages.clear();
    messages.answers = {false};
    setDesign(QStringLiteral("5"), QStringLiteral("5")); // Set stays disabled: nothing happens
    // The call above was ignored, so the same call is repeated with Set enabled. The single
    // message counted below covers both calls, which proves the first asked nothing.
    window->enableSet();
    setDesign(QStringLiteral("5"), QStringLiteral("5"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, text::DiscardEdits);
    // The width is still the restored 3, not 5, because the question was answered with No.
    EXPECT_EQ(session.ws.design.XSize, 3);
}

TEST_F(RecoveryWindowTest, NoAsksWhetherToDiscardTheCopy)
{
    Design left;
    CreateEmptyDesign(left, 2, 2);
    leaveCopy(left, QString());
    // Must be written before the offer, since the texts checked below are the English ones.
    WriteSetting(session.paths.SettingsPath, settings::LanguageMode, kEnglish);

    // Answers are used in order: the first is for restoring, the second for discarding.
    messages.answers = {false, false}; // not restored, not discarded: offered again next time
    EXPECT_FALSE(OfferRecoveries(session, nullptr, opener()));
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("A Design was not saved when Tesseram last stopped.")));
    EXPECT_TRUE(messages.shown[0].text.endsWith(QStringLiteral("(no name)")));
    EXPECT_EQ(messages.shown[1].title, QStringLiteral("Restore Design"));
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(FindRecoveries(session.paths.RecoveryFolder).size(), 1u);

    messages.clear();
    messages.answers = {false, true}; // discarded
    // The result is false even though the copy is removed: it tells whether a Design was restored,
    // not whether the question was settled.
    EXPECT_FALSE(OfferRecoveries(session, nullptr, opener()));
    EXPECT_TRUE(FindRecoveries(session.paths.RecoveryFolder).empty());
    messages.clear();
    EXPECT_FALSE(OfferRecoveries(session, nullptr, opener()));
    EXPECT_TRUE(messages.shown.empty()) << "nothing left to offer";
}

} // namespace
} // namespace tess::testing
