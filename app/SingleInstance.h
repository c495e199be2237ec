#pragma once
// One running copy per settings file: a later start hands its files to the copy that runs
// and ends. Copies with settings files of their own (a portable copy in another folder, a
// test's throw-away folder) never meet.
#include <QObject>
#include <QStringList>

class QLocalServer;

namespace tess {

// The local socket of the copy that uses settingsPath: in $XDG_RUNTIME_DIR when it is set,
// else in a folder of the user's own under the temporary folder; named by the settings file.
QString SingleInstanceSocket(const QString &settingsPath);

// The program ends without running destructors (EndProgramNow): the listening copy's socket
// goes first, or it would stay behind in the user's folder.
void CloseSingleInstanceNow();

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &socket, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when a running copy took files (absolute paths, possibly none): this copy ends.
    // False when none runs: this copy is now the one that later starts hand over to.
    bool handOverOrListen(const QStringList &files);

signals:
    // A later start handed these over.
    void filesArrived(const QStringList &files);

private:
    bool handOver(const QStringList &files) const;
    bool listen();
    void receive();

    friend void CloseSingleInstanceNow();
    QString socket_;
    QLocalServer *server_ = nullptr;
};

} // namespace tess
