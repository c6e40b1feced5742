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
    registerHelpResource();
    setUpUserFilesFolder(application);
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
