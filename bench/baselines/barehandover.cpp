// The least a hand-over to a running instance does with Qt: an application,
// a local socket connected to the server "<id>.socket" in the runtime folder
// (the first argument is the id), the frame of the second argument written
// (a 4-byte big-endian length, then its UTF-8 bytes), and the end.
#include <QApplication>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QtEndian>

namespace {

const int kTimeoutMs = 2000;
const int kNotDelivered = 1;
const int kUsage = 2;

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3)
        return kUsage;
    const QString server = QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
                               .filePath(arguments.at(1) + QStringLiteral(".socket"));
    const QByteArray text = arguments.at(2).toUtf8();
    QByteArray frame(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(text.size()), frame.data());
    frame.append(text);
    QLocalSocket socket;
    socket.connectToServer(server);
    if (!socket.waitForConnected(kTimeoutMs))
        return kNotDelivered;
    socket.write(frame);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kTimeoutMs))
            return kNotDelivered;
    }
    return 0;
}
