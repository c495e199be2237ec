#pragma once
// Keeps a recovery copy of the open Design while it has unsaved changes, and offers the
// copies that programs left behind when they stopped without saving.
#include "storage/Recovery.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QTimer;
class QWidget;

namespace tess {

class Session;

class DesignRecovery : public QObject {
    Q_OBJECT
public:
    // Looks at the Design every kTickMs; a child of the session.
    static constexpr int kTickMs = 200;
    explicit DesignRecovery(Session &session);
    ~DesignRecovery() override;

    // The recovery copy of the session, or null before InstallDesign.
    static DesignRecovery *of(Session &session);

    // Looks at the Design now (the timer does it by itself).
    void tick();
    // The Design is gone or safe in a file: its copy goes at once.
    void discard();
    // Waits for the copy being written (tests).
    void drain();
    // The found copy becomes this program's copy of the Design just read from it.
    void adopt(FoundRecovery &&found);
    bool hasCopy() const { return hasCopy_; }
    const RecoveryCopy &copy() const { return *copy_; }

private:
    Session &s_;
    std::unique_ptr<RecoveryCopy> copy_;
    std::unique_ptr<RecoveryWriter> writer_;
    QTimer *timer_ = nullptr;
    QElapsedTimer clock_;
    // The Design as last looked at, and when it last changed.
    qint16 seenX_ = 0, seenY_ = 0;
    std::vector<Block> seen_;
    RecoveryNote seenNote_;
    quint64 generation_ = 0, written_ = 0;
    qint64 lastChange_ = 0;
    std::optional<qint64> firstUnwritten_, lastWrite_;
    bool hasCopy_ = false;
    bool failureTold_ = false;
};

// At start-up: offers each copy that no running program holds, newest first, until one is
// taken. openDesignWindow shows the design window as the start picture does. Returns true
// when a Design was recovered.
bool OfferRecoveries(Session &session, QWidget *parent, const std::function<void()> &openDesignWindow);

} // namespace tess
