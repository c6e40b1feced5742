#pragma once

// The widget application of the app benchmarks, made by the first that needs
// one. The shared tree of open files (document_benchfiles.h) takes it instead
// of making a plain application, in which no widget could live: the replay
// benchmark sorts first, so that it is made before that tree.
#include <QApplication>

namespace app_bench {

// False when another benchmark made a plain application first.
inline bool ensureWidgetApplication()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "app_bench";
        static char *argv[] = {name, nullptr};
        // Kept to the end of the process and never destroyed: among the exit
        // handlers its post routines would meet the GUI library's statics
        // already torn down (a crash at exit on an X server).
        static QApplication *application = new QApplication(argc, argv);
        Q_UNUSED(application)
    }
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace app_bench
