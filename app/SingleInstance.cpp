/*
 * Lets a second start pass its files to the copy already running, over a local socket whose name
 * comes from the settings path. A start first tries to hand over, and listens only when nobody
 * answers. The listening side checks the greeting, replies with one byte and then announces the
 * files by signal. Both sides must agree on the greeting, the framing and that byte.
 */
#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace tess {
namespace {

// Limits each wait by itself (connecting, writing, answering), not the whole exchange.
constexpr int kWaitMs = 1000;
const QString kGreeting = QStringLiteral("tesseram-files-1");
constexpr char kTaken = 'T';

QString PrivateFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return runtime;
    // Without a runtime folder: one of our own, which nobody else may enter.
    const QString folder = QDir::tempPath() + QStringLiteral("/tesseram-%1").arg(::getuid());
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

// The copy that listens, kept here so that CloseSingleInstanceNow can reach it without an object
// at hand.
SingleInstance *listening = nullptr;

} // namespace

void CloseSingleInstanceNow()
{
    if (listening && listening->server_)
        listening->server_->close();
}

QString SingleInstanceSocket(const QString &settingsPath)
{
    const QString canonical = QFileInfo(settingsPath).absoluteFilePath();
    // 24 hex digits stand for 12 bytes of the hash. The name has the same length for any settings
    // path, which matters because Unix limits socket paths to about a hundred bytes.
    const QByteArray key = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return PrivateFolder() + QStringLiteral("/tesseram-") + QString::fromLatin1(key);
}

SingleInstance::SingleInstance(const QString &socket, QObject *parent) : QObject(parent), socket_(socket) {}

SingleInstance::~SingleInstance()
{
    if (server_)
        server_->close();
    // Otherwise CloseSingleInstanceNow would follow a pointer to a destroyed object.
    if (listening == this)
        listening = nullptr;
}

bool SingleInstance::handOverOrListen(const QStringList &files)
{
    if (handOver(files))
        return true;
    if (listen())
        return false;
    // Two starts at once: the other one listens now. Else the socket is left from a copy
    // that ended without closing it.
    if (handOver(files))
        return true;
    QLocalServer::removeServer(socket_);
    listen();
    return false;
}

bool SingleInstance::handOver(const QStringList &files) const
{
    QLocalSocket s;
    s.connectToServer(socket_);
    if (!s.waitForConnected(kWaitMs))
        return false;
    // The message is packed as one byte array, whose length is written in front, so the receiver
    // can tell when all of it is there. With no files: 36 bytes of greeting and 4 of list count
    // make 40, sent as 44.
    QByteArray block;
    QDataStream out(&block, QIODevice::WriteOnly);
    out << kGreeting << files;
    QByteArray framed;
    QDataStream frame(&framed, QIODevice::WriteOnly);
    frame << block;
    s.write(framed);
    if (!s.waitForBytesWritten(kWaitMs))
        return false;
    // Ended only once the running copy has the files: they are never lost between the two.
    while (s.bytesAvailable() < 1)
        if (!s.waitForReadyRead(kWaitMs))
            return false;
    char answer = 0;
    return s.getChar(&answer) && answer == kTaken;
}

bool SingleInstance::listen()
{
    auto *server = new QLocalServer(this);
    // Takes effect only when set before listen.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(socket_)) {
        delete server;
        return false;
    }
    server_ = server;
    listening = this;
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::receive);
    return true;
}

void SingleInstance::receive()
{
    while (QLocalSocket *s = server_->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QLocalSocket::readyRead, this, [this, s] {
            QDataStream in(s);
            // A message may come in pieces. A failed commit puts the bytes read back, so the next
            // readyRead starts again from the length.
            in.startTransaction();
            QByteArray block;
            in >> block;
            if (!in.commitTransaction())
                return; // the rest is still on its way
            QDataStream body(block);
            QString greeting;
            QStringList files;
            body >> greeting >> files;
            if (body.status() != QDataStream::Ok || greeting != kGreeting) {
                s->abort();
                return;
            }
            // Answered before the signal, since the sender waits only kWaitMs and whatever is
            // connected to filesArrived may take longer.
            s->putChar(kTaken);
            s->flush();
            emit filesArrived(files);
        });
    }
}

} // namespace tess
