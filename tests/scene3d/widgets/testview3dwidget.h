#pragma once

#include "scene3d/widgets/view3dwidgetbase.h"

#include <QImage>
#include <QStringList>

#include <vtkNew.h>
#include <vtkRenderer.h>

#include <vector>

// A 3D widget on the base as the two widgets of the 3D view stand on it:
// setFile binds it and marks everything, the paint pass rebuilds what is
// marked (the legend first, then the part, then the items) and the legend
// holds a title and the unit entry, shown by the widget's one renderer on a
// dark background. It counts what the passes did and keeps what the last one
// saw of the legend.
class TestView3DWidget : public View3DWidgetBase
{
public:
    static constexpr const char *kTitle = QT_TRANSLATE_NOOP("View3DLegendWidget", "Test view");
    // The background, in 0 to 255.
    static constexpr int kBackground[3] = {20, 40, 60};

    TestView3DWidget();
    ~TestView3DWidget() override;

    void zoom(double factor) override;
    void turn(double amount, bool move) override;
    void tilt(double amount, bool move) override;
    void setFile(const QString &fileId) override;
    void rebuildLegend() override;
    void rebuildItems() override;
    void rebuildPart() override;

    vtkRenderer *renderer() const { return m_renderer; }

    int passes = 0;
    int legendRebuilds = 0;
    int itemRebuilds = 0;
    int partRebuilds = 0;
    std::vector<double> zooms;
    // What the last pass found before it rebuilt anything.
    QStringList legendTextsAtPass;
    QImage legendImageAtPass;

protected:
    void applyPendingChanges() override;

private:
    vtkNew<vtkRenderer> m_renderer;
};
