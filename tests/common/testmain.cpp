// Test entry: a Qt application object for the tests, and recorders of Qt
// warnings and of the program's logged errors, so that a test which causes
// one unexpectedly fails.
#include "loggederrors.h"
#include "qtwarnings.h"

#include "support/logging.h"

#ifdef QUILLON_TEST_COMPUTATIONS
#include "compute/installcomputations.h"
#endif

#include <gtest/gtest.h>

#ifdef QUILLON_TEST_WIDGETS
#include "support/widgets/bundledfonts.h"

#include <QApplication>
#include <QFont>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#ifdef QUILLON_TEST_BEFORE_APPLICATION
// Defined by a test folder that must set something up before the application
// object exists (the 3D tests' OpenGL surface format).
void prepareTestApplication();
#endif

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

namespace {

QMutex g_warningsMutex;
QStringList g_warnings;
QStringList g_loggedErrors;

void recordMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    QMutexLocker locker(&g_warningsMutex);
    g_warnings << message;
}

void recordLoggedError(int, const QString &message)
{
    QMutexLocker locker(&g_warningsMutex);
    g_loggedErrors << message;
}

// Listeners hear the end of a test in reverse order, so this one comes before
// gtest's printer: a failure added here still belongs to the test that ends,
// which is then printed and counted as failed under its own name (also when
// ctest runs a whole file's cases in one process).
class WarningListener : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo &info) override
    {
        report("Qt warning", info, takeQtWarnings());
        report("logged error", info, takeLoggedErrors());
    }

    static void report(const char *what, const testing::TestInfo &info, const QStringList &left)
    {
        for (const QString &w : left) {
            ADD_FAILURE_AT(info.file(), info.line()) << "Unexpected " << what << " in " << info.test_suite_name() << '.'
                                                     << info.name() << ": " << qPrintable(w);
        }
    }
};

} // namespace

QStringList takeLoggedErrors()
{
    QMutexLocker locker(&g_warningsMutex);
    QStringList taken;
    taken.swap(g_loggedErrors);
    return taken;
}

testing::AssertionResult tookLoggedError(const QString &text)
{
    return tookLoggedErrorsOf({text});
}

testing::AssertionResult tookLoggedErrorsOf(const QStringList &texts)
{
    const QStringList taken = takeLoggedErrors();
    const QString expected = QLatin1Char('"') + texts.join(QStringLiteral("\" or \"")) + QLatin1Char('"');
    if (taken.isEmpty())
        return testing::AssertionFailure() << "no error logged, expected one with " << qPrintable(expected);
    for (const QString &error : taken) {
        const auto within = [&error](const QString &text) { return error.contains(text); };
        if (std::none_of(texts.cbegin(), texts.cend(), within)) {
            return testing::AssertionFailure() << "expected only errors with " << qPrintable(expected) << ", logged:\n"
                                               << qPrintable(taken.join(QLatin1Char('\n')));
        }
    }
    return testing::AssertionSuccess();
}

QStringList takeQtWarnings()
{
    QMutexLocker locker(&g_warningsMutex);
    QStringList taken;
    taken.swap(g_warnings);
    return taken;
}

int main(int argc, char **argv)
{
    // Headless, also when ctest's discovery runs the executable without the
    // test environment, and with a private runtime folder so that Qt has
    // nothing to warn about.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid()) {
        QFile::setPermissions(runtimeDir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    }
    qInstallMessageHandler(recordMessage);
    setLogErrorObserver(recordLoggedError);
    // Settings written by a test go to Qt's test location, never the user's,
    // and each test process keeps its own: ctest runs them side by side.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settingsDir;
    if (settingsDir.isValid()) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    }
    QCoreApplication::setOrganizationName(QStringLiteral("quillon-tests"));
#ifdef QUILLON_TEST_BEFORE_APPLICATION
    prepareTestApplication();
#endif
    TestApplication app(argc, argv);
#ifdef QUILLON_TEST_WIDGETS
    // The family the program bundles, from the machine's copy of the same
    // package, rather than whatever the machine's default family is.
    QFont font = QApplication::font();
    font.setFamily(QLatin1String(BundledFonts::kSans));
    QApplication::setFont(font);
#endif
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new WarningListener);
#ifdef QUILLON_TEST_COMPUTATIONS
    // As the program's start-up does.
    installComputations();
#endif
    return RUN_ALL_TESTS();
}
