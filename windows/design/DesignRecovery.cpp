/*
 * Compares the open Design with the state last seen at each timer tick, and posts a snapshot to a
 * writer when the schedule allows it; once nothing is unsaved, the copy is removed. Generation
 * numbers tie this together: a change raises one, and a post records which one was handed over.
 * The start-up part goes through the copies found in the recovery folder, asks about each, and
 * puts an accepted one into the session and the design window. That Design then returns to the
 * first part through adopt, which keeps guarding it with the same copy.
 */
#include "windows/design/DesignRecovery.h"

#include "model/Unsaved.h"
#include "windows/common/OwnMessages.h"
#include "windows/common/Session.h"
#include "windows/design/DesignFiles.h"
#include "windows/design/DesignWindow.h"

#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace tess {

// The writer refers to the copy, so copy_ has to stay declared before writer_: members are made in
// that order and destroyed in reverse.
DesignRecovery::DesignRecovery(Session &session)
    : QObject(&session), s_(session), copy_(std::make_unique<RecoveryCopy>(session.paths.RecoveryFolder)),
      writer_(std::make_unique<RecoveryWriter>(*copy_))
{
    setObjectName(QStringLiteral("designRecovery"));
    clock_.start();
    timer_ = new QTimer(this);
    timer_->setInterval(kTickMs);
    connect(timer_, &QTimer::timeout, this, &DesignRecovery::tick);
    timer_->start();
}

DesignRecovery::~DesignRecovery() = default;

DesignRecovery *DesignRecovery::of(Session &session)
{
    return session.findChild<DesignRecovery *>(QString(), Qt::FindDirectChildrenOnly);
}

// Changes are noted even while the writer is busy; a later tick then posts the newest state.
void DesignRecovery::tick()
{
    const Design &d = s_.ws.design;
    if (!HasUnsavedChanges(s_.ws.saved, d)) {
        if (hasCopy_)
            discard();
        return;
    }
    const qint64 now = clock_.elapsed();
    const RecoveryNote note{s_.paths.DesignFilePath, s_.paths.DesignInfoPath, s_.paths.CharTablePath, {}};
    // The cheap comparisons come first, so the blocks are compared only when sizes and note are
    // equal. The paths count as a change because the note carries them.
    if (d.XSize != seenX_ || d.YSize != seenY_ || !(note == seenNote_) || d.DesignBlocks != seen_) {
        seenX_ = d.XSize;
        seenY_ = d.YSize;
        seen_ = d.DesignBlocks;
        seenNote_ = note;
        ++generation_;
        lastChange_ = now;
        // Keeps the time of the oldest change not yet posted: with changes at 1000 and 1400 ms it
        // stays 1000, while lastChange_ becomes 1400.
        if (!firstUnwritten_)
            firstUnwritten_ = now;
    }
    if (!writer_->idle())
        return;
    // A copy that could not be written is tried again, at the pace of the schedule.
    if (written_ == generation_ && writer_->lastFailed() && !firstUnwritten_) {
        firstUnwritten_ = now;
        if (!failureTold_)
            std::fprintf(stderr, "tesseram: cannot write a recovery copy in %s\n", qPrintable(s_.paths.RecoveryFolder));
        // Not cleared again, so a folder that stays unwritable gives one line and not one for each
        // retry.
        failureTold_ = true;
    }
    if ((written_ == generation_ && !writer_->lastFailed()) ||
        !RecoverySchedule::due(now, lastChange_, firstUnwritten_, lastWrite_))
        return;
    // The window's part: a copy of the blocks. The files are written on the writer's thread.
    Design snapshot;
    snapshot.XSize = d.XSize;
    snapshot.YSize = d.YSize;
    snapshot.DesignBlocks = d.DesignBlocks;
    // The time goes into this second note only; seenNote_ keeps the one without it for the next
    // comparison.
    RecoveryNote stamped = note;
    stamped.time = QDateTime::currentDateTimeUtc();
    // The folder is known only once the start window has set the paths.
    if (!hasCopy_)
        copy_->setFolder(s_.paths.RecoveryFolder);
    writer_->post(std::move(snapshot), std::move(stamped));
    written_ = generation_;
    lastWrite_ = now;
    firstUnwritten_.reset();
    hasCopy_ = true;
}

void DesignRecovery::discard()
{
    writer_->remove();
    hasCopy_ = false;
    seen_.clear();
    seenX_ = seenY_ = 0;
    seenNote_ = RecoveryNote{};
    written_ = generation_;
    firstUnwritten_.reset();
}

void DesignRecovery::drain() { writer_->drain(); }

void DesignRecovery::adopt(FoundRecovery &&found)
{
    writer_->drain();
    if (hasCopy_)
        writer_->remove();
    copy_->adopt(std::move(found));
    hasCopy_ = true;
    // The copy holds the Design as it stands: nothing to write until it changes.
    const Design &d = s_.ws.design;
    seenX_ = d.XSize;
    seenY_ = d.YSize;
    seen_ = d.DesignBlocks;
    seenNote_ = {s_.paths.DesignFilePath, s_.paths.DesignInfoPath, s_.paths.CharTablePath, {}};
    // Raising both numbers together marks the adopted state as already written.
    written_ = ++generation_;
    firstUnwritten_.reset();
}

namespace {

QString Title(bool japanese) { return japanese ? QStringLiteral("デザインの復元") : QStringLiteral("Restore Design"); }

bool Recover(Session &s, QWidget *parent, const QString &title, FoundRecovery &found, const std::function<void()> &openDesignWindow)
{
    Design read;
    if (!ReadRecovery(found, read)) {
        if (s.messages)
            s.messages->warn(parent, title, text::BadDesignFile);
        return false;
    }
    openDesignWindow();
    DesignWindow *window = FindDesignWindow(s);
    if (!window || !ConfirmReplacingDesign(s, window))
        return false;
    s.ws.design = std::move(read);
    // Save over write still goes to the design it came from, if it came from one.
    s.paths.DesignFilePath = found.note.designFilePath;
    s.paths.DesignInfoPath = found.note.designInfoPath;
    s.paths.CharTablePath = found.note.charFile;
    // This marks the Design as saved, so MarkUnsaved has to come after it.
    window->showOpenedDesign();
    window->enableSaveDesign();
    if (!s.paths.DesignFilePath.isEmpty() && !s.paths.DesignInfoPath.isEmpty())
        window->enableOverwrite();
    // No file holds it: it stays unsaved work, with its copy, until it is saved.
    MarkUnsaved(s.ws.saved);
    // adopt records the session's Design and paths as the state last seen, so both must be in
    // place by now.
    if (DesignRecovery *recovery = DesignRecovery::of(s))
        recovery->adopt(std::move(found));
    // Takes the path from the session, since found may have been moved from just above.
    if (!s.paths.CharTablePath.isEmpty() && QFileInfo(s.paths.CharTablePath).isFile())
        s.call(&Hooks::loadCharTable, s.paths.CharTablePath);
    return true;
}

} // namespace

bool OfferRecoveries(Session &s, QWidget *parent, const std::function<void()> &openDesignWindow)
{
    if (!s.messages)
        return false;
    std::vector<FoundRecovery> found = FindRecoveries(s.paths.RecoveryFolder);
    const bool japanese = LanguageFromSetting(ReadSetting(s.paths.SettingsPath, settings::LanguageMode)) == kJapanese;
    for (FoundRecovery &f : found) {
        const QString name = f.note.designFilePath.isEmpty()
                                 ? (japanese ? QStringLiteral("(名前なし)") : QStringLiteral("(no name)"))
                                 : QFileInfo(f.note.designFilePath).fileName();
        const QString when = f.note.time.isValid() ? f.note.time.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"))
                                                   : QString();
        const QString question =
            (japanese ? QStringLiteral("前回，保存されていないデザインがありました．復元しますか？")
                      : QStringLiteral("A Design was not saved when Tesseram last stopped. Restore it?")) +
            QStringLiteral("\r\n\r\n%1  %2").arg(when, name);
        if (s.messages->askWithHelp(parent, Title(japanese), question, s.help, help::Recovery)) {
            if (Recover(s, parent, Title(japanese), f, openDesignWindow))
                return true;
            // After a yes that led to no recovery the copy is kept, and the next one is offered.
            continue;
        }
        const QString discard = japanese ? QStringLiteral("このデザインを破棄しますか？（破棄しなければ次の起動時にもう一度たずねます）")
                                         : QStringLiteral("Discard this Design? (If you keep it, you are asked again at the next start.)");
        if (s.messages->askWithHelp(parent, Title(japanese), discard, s.help, help::Recovery))
            DiscardRecovery(f);
    }
    return false;
}

} // namespace tess
