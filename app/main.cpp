// The program's entry: one instance per user. A further start hands its file
// to the running instance and ends, having loaded no more than the hand-over
// needs; the running one loads the rest of the program and runs it.
#include "app/instance/singleinstanceapplication.h"
#include "app/platform/console.h"
#include "app/startup/applicationidentity.h"
#include "app/startup/commandline.h"
#include "app/startup/fontdatabasefill.h"
#include "app/startup/runninginstance.h"

#include <QDir>
#include <QMessageBox>

#include <cstdio>

#include <dlfcn.h>

namespace {

const int handOverTimeoutMs = 2000;

// Exit code of a further start whose file reached no running instance.
const int handOverFailed = 1;
// Exit code of a start that could not load the library of the program.
const int programNotLoaded = 2;

int handOver(SingleInstanceApplication &application, const CommandLine &commandLine)
{
    consolePrintf("%s", qPrintable(secondInstanceNotice()));
    if (application.sendMessage(commandLine.file, handOverTimeoutMs))
        return 0;
    // Otherwise the file would open nowhere without a word.
    std::fprintf(stderr, "%s\n",
                 qPrintable(QStringLiteral("The running instance of %1 did not answer; \"%2\" was not opened.")
                                .arg(applicationName(), commandLine.file)));
    return handOverFailed;
}

int runAsRunningInstance(SingleInstanceApplication &application, const CommandLine &commandLine)
{
    // The first window's texts wait for it; it needs none of the library.
    const FontDatabaseFill fontDatabaseFill;
    // Found as the libraries linked at start are, through the program's run
    // path: dlopen searches the run path of its caller, which QLibrary would
    // make Qt's own library. Its symbols are everyone's, as theirs are.
    void *program = ::dlopen(QUILLON_APP_LIBRARY, RTLD_LAZY | RTLD_GLOBAL);
    void *entry = program ? ::dlsym(program, kRunningInstanceEntry) : nullptr;
    if (entry)
        return reinterpret_cast<decltype(&quillonRunAsRunningInstance)>(entry)(application, commandLine);
    const QString text =
        QStringLiteral("%1 cannot start: its library %2 could not be loaded (%3).")
            .arg(applicationName(), QStringLiteral(QUILLON_APP_LIBRARY), QString::fromLocal8Bit(::dlerror()));
    std::fprintf(stderr, "%s\n", qPrintable(text));
    QMessageBox::critical(nullptr, applicationName(), text);
    return programNotLoaded;
}

} // namespace

int main(int argc, char **argv)
{
    SingleInstanceApplication application(singleInstanceId(), argc, argv);
    // Read before the current folder becomes the user files folder, so that
    // a relative path names the file the user meant.
    const CommandLine commandLine = readCommandLine(application.arguments(), QDir::currentPath());
    if (commandLine.handsOver() && application.isRunning())
        return handOver(application, commandLine);
    return runAsRunningInstance(application, commandLine);
}
