#include "fuzzenvironment.h"

#include "compute/installcomputations.h"

#include "param/core/paramsys.h"

#include "support/usermessages.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

void ignoreQtMessage(QtMsgType, const QMessageLogContext &, const QString &)
{
}

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

bool setUpOnce()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir &dir = scratch();
    if (dir.isValid()) {
        const QString runtime = dir.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    }
    QStandardPaths::setTestModeEnabled(true);
    // The program's log stays at its start level, which writes nothing, and
    // Qt's warnings about damaged input are expected by the thousand.
    qInstallMessageHandler(ignoreQtMessage);
    QCoreApplication::setOrganizationName(QStringLiteral("quillon-fuzz"));
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    // A target that shows widgets made its own application object first.
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    hmi::param::ParamSys::createRoot();
    installComputations();
    return true;
}

} // namespace

void setUpFuzzEnvironment()
{
    static const bool ready = setUpOnce();
    Q_UNUSED(ready)
}

void dropUserMessages()
{
    // The dispatcher's queued calls (without a presenter it logs the boxes)
    // and the deferred deletions.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<UserMessage> messages = takePendingUserMessages();
    for (const UserMessage &message : messages)
        finishUserMessage(userMessageDigest(message));
}

QByteArray fuzzBytes(const uint8_t *data, size_t size)
{
    // A copy: Qt counts on the terminating zero that raw data lack.
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

QString fuzzScratchFolder()
{
    return scratch().path();
}
