// The two ways of bringing a pipeline entry to its object's pose, through
// the prop and through the transform, draw the same picture.
#include "scene3d/objects/view3dpolyobject.h"

#include "common/realwindows.h"
#include "common/screenshots.h"
#include "scene3d/offscreenscene.h"

#include <vtkActor.h>
#include <vtkCubeSource.h>
#include <vtkMapper.h>
#include <vtkProperty.h>
#include <vtkTransformPolyDataFilter.h>

#include <gtest/gtest.h>

namespace polyobjectrendertest {

// Entry 0 carries the pose in its transform, entry 1 through its prop;
// both show the same box in the same colour.
class BoxPair : public View3DPolyObject
{
public:
    BoxPair()
    {
        m_box->SetBounds(-1.0, 2.0, 0.0, 1.5, -0.5, 3.0);
        initPipeline()->GetProperty()->SetColor(0.9, 0.5, 0.1);
        currentFilter()->SetInputConnection(m_box->GetOutputPort(0));
        currentFilter()->Update();
        createActorPair()->GetProperty()->SetColor(0.9, 0.5, 0.1);
        mapper()->SetInputConnection(m_box->GetOutputPort(0));
    }
    bool rebuild() override { return false; }

private:
    vtkNew<vtkCubeSource> m_box;
};

class View3DPolyObjectWindowTest : public RealWindows::Fixture<testing::Test>
{
};

TEST_F(View3DPolyObjectWindowTest, theEntryWithATransformAndThePlacedEntryDrawTheSamePixels)
{
    const Vec3f position(5, -3, 2), angles(30, 45, 10), origin(1, 1, 1);
    BoxPair object;
    object.setPose(position, angles, origin);
    object.applyPose();
    object.resetTransforms();
    object.transformAll(position, angles, origin);

    OffscreenScene scene(position, 5.0);
    QImage pictures[2];
    for (int shown = 0; shown < 2; ++shown) {
        scene.clear();
        scene.add(object.vtkObjectAt(shown));
        pictures[shown] = scene.render();
        Screenshots::keep(pictures[shown], Screenshots::currentTestName() + QStringLiteral("-entry%1").arg(shown));
    }
    int drawn = 0;
    int differing = 0;
    for (int y = 0; y < OffscreenScene::kSize; ++y) {
        for (int x = 0; x < OffscreenScene::kSize; ++x) {
            const QRgb a = pictures[0].pixel(x, y);
            const QRgb b = pictures[1].pixel(x, y);
            drawn += qRed(a) > 0 ? 1 : 0;
            const int delta =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            differing += delta > 8 ? 1 : 0;
        }
    }
    // The box fills a good part of the view, and the two pictures agree but
    // for a few edge pixels.
    EXPECT_GT(drawn, 2000);
    EXPECT_LT(differing, 40) << "of " << drawn << " drawn pixels";
    // The point that the pose carries the origin to is inside the box.
    const QPoint centre = scene.pixelOf(position);
    EXPECT_GT(qRed(pictures[1].pixel(centre)), 0);
}

} // namespace polyobjectrendertest
