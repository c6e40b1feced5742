#include "app/startup/runninginstance.h"

#include "app/instance/singleinstanceapplication.h"
#include "app/startup/applicationidentity.h"
#include "app/startup/applicationservices.h"
#include "app/startup/commandline.h"
#include "app/startup/helpresource.h"
#include "app/startup/userfilesfolder.h"
#include "app/window/quillonmainwindow.h"
#include "app/window/quillonmainwindowcontainer.h"

#include "support/widgets/widgetmessagepresenter.h"

int quillonRunAsRunningInstance(SingleInstanceApplication &application, const CommandLine &commandLine)
{
    installWidgetMessagePresenter();
    setApplicationIdentity(application);
    initWindowServices();
    // Painted before the model is built; nothing before it posts a message,
    // which its wait would show.
    mainWindowContainer().setMessageSource(&application);
    QuillonMainWindow *window = mainWindowContainer().showFirstMainWindow();
    setApplicationWindowIcon(application);
    // Looked for from the start folder, before the user files folder becomes
    // the current one.
    registerHelpResource();
    setUpUserFilesFolder(application);
    initModelServices();
    window->finishStart(commandLine.file);
    QObject::connect(&application, &SingleInstanceApplication::messageReceived, window,
                     &QuillonMainWindow::handleMessageReceived, Qt::UniqueConnection);
    window->setLayoutDirection(Qt::LeftToRight);
    logStartingExec();
    const int result = application.exec();
    shutDownApplicationServices();
    return result;
}
