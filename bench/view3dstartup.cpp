// A start-up to a rendered widget on the 3D widgets' base, as the 3D view
// starts: the parameter tree with the preferences that the legend reads, then
// the widget of the 3D tests (one renderer and the legend), shown. It prints
// "rendered" when the first render that shows the legend ends, and then ends.
#include "scene3d/widgets/testview3dwidget.h"

#include "scene3d/widgets/view3dsurfaceformat.h"

#include "config/preferences.h"

#include "param/core/paramsys.h"

#include <QApplication>
#include <QTimer>

#include <vtkActor2D.h>
#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkNew.h>

#include <cstdio>

int main(int argc, char **argv)
{
    setView3DSurfaceFormat();
    QApplication application(argc, argv);
    hmi::param::ParamSys::createRoot();
    createPreferences(hmi::param::ParamSys::root(), QStringLiteral("prefs"));
    int result = 0;
    {
        TestView3DWidget widget;
        vtkNew<vtkCallbackCommand> rendered;
        rendered->SetClientData(&widget);
        rendered->SetCallback([](vtkObject *, unsigned long, void *shown, void *) {
            auto *view = static_cast<TestView3DWidget *>(shown);
            if (!view->renderer()->HasViewProp(view->legendActor()))
                return;
            std::fputs("rendered\n", stdout);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
        widget.renderWindow()->AddObserver(vtkCommand::EndEvent, rendered);
        widget.resize(400, 300);
        // Built on the way, so that the first render shows it.
        widget.markLegendDirty();
        widget.show();
        result = application.exec();
    }
    destroyPreferences();
    hmi::param::ParamSys::destroyRoot();
    return result;
}
