/*
 * Implements a test widget whose paint pass first records the legend as it stands and then
 * rebuilds the marked pieces. Zoom factors are stored for the tests to read, while turning and
 * tilting do nothing.
 */
#include "testview3dwidget.h"

#include "scene3d/widgets/view3dlegendwidget.h"

#include <QLabel>

#include <vtkActor2D.h>
#include <vtkGenericOpenGLRenderWindow.h>

TestView3DWidget::TestView3DWidget()
{
    setObjectName(QStringLiteral("testView3d"));
    // VTK takes colour channels from 0 to 1, so 60 becomes about 0.235.
    m_renderer->SetBackground(kBackground[0] / 255.0, kBackground[1] / 255.0, kBackground[2] / 255.0);
    renderWindow()->AddRenderer(m_renderer);
}

TestView3DWidget::~TestView3DWidget() = default;

void TestView3DWidget::zoom(double factor)
{
    zooms.push_back(factor);
}

void TestView3DWidget::turn(double, bool)
{
}

void TestView3DWidget::tilt(double, bool)
{
}

void TestView3DWidget::setFile(const QString &fileId)
{
    subscribeToFile(fileId);
    markItemsDirty();
    markPartDirty();
    markLegendDirty();
}

void TestView3DWidget::rebuildLegend()
{
    ++legendRebuilds;
    legendWidget()->clear();
    legendWidget()->addEntry(QLatin1String(kTitle), QString());
    showUnitLegend();
    m_renderer->AddActor2D(legendActor());
}

void TestView3DWidget::rebuildItems()
{
    ++itemRebuilds;
    clearItemsDirty();
}

void TestView3DWidget::rebuildPart()
{
    ++partRebuilds;
    // The change may have put another weld into the part, so the subscription is made again after
    // each rebuild.
    clearPartDirty();
    subscribeToPartGeometry();
}

void TestView3DWidget::applyPendingChanges()
{
    ++passes;
    legendTextsAtPass.clear();
    for (const QLabel *label : legendWidget()->textLabels())
        legendTextsAtPass << label->text();
    // A copy, empty when there is no image yet, because the rebuild below may change the widget's
    // own.
    legendImageAtPass = legendImage() ? *legendImage() : QImage();
    if (legendDirty())
        rebuildLegend();
    if (partDirty())
        rebuildPart();
    if (itemsDirty())
        rebuildItems();
}
