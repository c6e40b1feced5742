// The least a start-up to a rendered VTK widget does: an application, one
// QVTKOpenGLNativeWidget with one empty renderer, shown. It prints "rendered"
// when its first render ends, and then ends.
#include <QApplication>
#include <QSurfaceFormat>
#include <QTimer>

#include <QVTKOpenGLNativeWidget.h>
#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkNew.h>
#include <vtkRenderer.h>

#include <cstdio>

int main(int argc, char **argv)
{
    QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
    QApplication application(argc, argv);
    QVTKOpenGLNativeWidget widget;
    vtkNew<vtkRenderer> renderer;
    widget.renderWindow()->AddRenderer(renderer);
    vtkNew<vtkCallbackCommand> rendered;
    rendered->SetCallback([](vtkObject *, unsigned long, void *, void *) {
        std::fputs("rendered\n", stdout);
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    widget.renderWindow()->AddObserver(vtkCommand::EndEvent, rendered);
    widget.resize(400, 300);
    widget.show();
    return application.exec();
}
