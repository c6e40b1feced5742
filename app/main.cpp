// The program's entry: one instance per user. A further start hands its file
// to the running instance and ends; the running one sets up its services,
// shows its first main window and takes everything down after the event loop.
#include "app/instance/singleinstanceapplication.h"
#include "app/platform/console.h"
#include "app/startup/applicationidentity.h"
#include "app/startup/applicationservices.h"
#include "app/startup/commandline.h"
#include "app/startup/helpresource.h"
#include "app/startup/userfilesfolder.h"
#include "app/window/quillonmainwindow.h"
#include "app/window/quillonmainwindowcontainer.h"

#include "support/widgets/widgetmessagepresenter.h"

#include <QDir>

#include <cstdio>

namespace {

const int handOverTimeoutMs = 2000;

// Exit code of a further start whose file reached no running instance.
const int handOverFailed = 1;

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

} // namespace

int main(int argc, char **argv)
{
    SingleInstanceApplication application(singleInstanceId(), argc, argv);
    installWidgetMessagePresenter();
    setApplicationIdentity(application);
    registerHelpResource();
    // Read before the current folder becomes the user files folder, so that
    // a relative path names the file the user meant.
    const CommandLine commandLine = readCommandLine(application.arguments(), QDir::currentPath());
    setUpUserFilesFolder(application);
    if (commandLine.handsOver() && application.isRunning())
        return handOver(application, commandLine);

    initApplicationServices();
    mainWindowContainer().setMessageSource(&application);
    QuillonMainWindow *window = mainWindowContainer().createMainWindow(commandLine.file);
    QObject::connect(&application, &SingleInstanceApplication::messageReceived, window,
                     &QuillonMainWindow::handleMessageReceived, Qt::UniqueConnection);
    window->setLayoutDirection(Qt::LeftToRight);
    logStartingExec();
    const int result = application.exec();
    shutDownApplicationServices();
    return result;
}
