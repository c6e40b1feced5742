// The camera styles of the 3D views in a rendered window, driven by mouse
// events handed to its interactor: the wheel zooms a parallel camera through
// its scale alone and does nothing without a renderer; a left drag turns the
// primary view's camera like a turntable, holding at the straight views in a
// dead band and stopping short of the view-up, along the dominant direction
// alone with shift held, while in the secondary view it pans and tells the
// style's observers.
#include "scene3d/interaction/view3dprimaryinteractorstyle.h"
#include "scene3d/interaction/view3dsecondaryinteractorstyle.h"

#include "../vtkeventcounter.h"

#include "common/realwindows.h"

#include <QPoint>
#include <QTest>

#include <QVTKInteractor.h>
#include <QVTKOpenGLNativeWidget.h>
#include <vtkCamera.h>
#include <vtkCommand.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkMath.h>
#include <vtkNew.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
// Degrees per pixel of a drag across and along the window.
constexpr double kAcross = View3DPrimaryInteractorStyle::kDegreesPerWindow / kWidth;
constexpr double kAlong = View3DPrimaryInteractorStyle::kDegreesPerWindow / kHeight;
const QPoint kCentre(kWidth / 2, kHeight / 2);

double angleToViewUp(vtkCamera *camera)
{
    double direction[3];
    double up[3];
    camera->GetDirectionOfProjection(direction);
    camera->GetViewUp(up);
    vtkMath::Normalize(up);
    return vtkMath::DegreesFromRadians(std::acos(vtkMath::Dot(direction, up)));
}

class View3DInteractorStylesWindowTest : public RealWindows::Fixture<testing::Test>
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        m_widget = std::make_unique<QVTKOpenGLNativeWidget>();
        m_widget->setObjectName(QStringLiteral("styleWindow"));
        m_widget->renderWindow()->AddRenderer(m_renderer);
        m_widget->resize(kWidth, kHeight);
        m_widget->move(700, 100);
        m_widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_widget.get()));
        frontView();
        m_widget->renderWindow()->Render();
    }

    void TearDown() override
    {
        m_widget.reset();
        Fixture::TearDown();
    }

    // The camera looking at the origin along -z from 100 away, y up; the
    // clipping range fixed, as the styles must leave it.
    void frontView()
    {
        camera()->SetPosition(0, 0, 100);
        camera()->SetFocalPoint(0, 0, 0);
        camera()->SetViewUp(0, 1, 0);
        camera()->SetClippingRange(1, 1000);
    }

    template <typename Style>
    Style *use()
    {
        vtkNew<Style> style;
        // As the widgets do.
        style->AutoAdjustCameraClippingRangeOff();
        interactor()->SetInteractorStyle(style);
        return style;
    }

    QVTKInteractor *interactor() const { return m_widget->interactor(); }
    vtkCamera *camera() const { return m_renderer->GetActiveCamera(); }

    void send(unsigned long event, const QPoint &at, bool shift = false, bool control = false)
    {
        interactor()->SetEventInformation(at.x(), at.y(), control, shift);
        interactor()->InvokeEvent(event, nullptr);
    }

    // A left-button drag in steps of step pixels (VTK's y grows upwards),
    // shift held once it moves: a press with shift would start the
    // trackball's pan.
    void drag(const QPoint &from, const QPoint &step, int steps, bool shift = false)
    {
        send(vtkCommand::LeftButtonPressEvent, from);
        QPoint at = from;
        for (int i = 0; i < steps; ++i) {
            at += step;
            send(vtkCommand::MouseMoveEvent, at, shift);
        }
        send(vtkCommand::LeftButtonReleaseEvent, at, shift);
    }

    double yaw() const { return camera()->GetOrientation()[1]; }
    double pitch() const { return camera()->GetOrientation()[0]; }

    std::unique_ptr<QVTKOpenGLNativeWidget> m_widget;
    vtkNew<vtkRenderer> m_renderer;
};

TEST_F(View3DInteractorStylesWindowTest, theWheelZoomsAParallelCameraThroughItsScaleAlone)
{
    const std::function<vtkInteractorStyleTrackballCamera *()> styles[] = {
        [this] { return use<View3DPrimaryInteractorStyle>(); },
        [this] { return use<View3DSecondaryInteractorStyle>(); },
    };
    for (const auto &make : styles) {
        vtkInteractorStyleTrackballCamera *style = make();
        SCOPED_TRACE(style->GetClassName());
        frontView();
        camera()->ParallelProjectionOn();
        camera()->SetParallelScale(20.0);
        const double step = std::pow(1.1, 0.2 * style->GetMotionFactor() * style->GetMouseWheelMotionFactor());
        send(vtkCommand::MouseWheelForwardEvent, kCentre);
        EXPECT_NEAR(camera()->GetParallelScale(), 20.0 / step, 1e-9);
        send(vtkCommand::MouseWheelBackwardEvent, kCentre);
        send(vtkCommand::MouseWheelBackwardEvent, kCentre);
        EXPECT_NEAR(camera()->GetParallelScale(), 20.0 * step, 1e-9);
        const double *position = camera()->GetPosition();
        EXPECT_EQ(position[0], 0.0);
        EXPECT_EQ(position[1], 0.0);
        EXPECT_EQ(position[2], 100.0);
        EXPECT_EQ(camera()->GetClippingRange()[0], 1.0) << "the range stays as the widget set it";
        EXPECT_EQ(camera()->GetClippingRange()[1], 1000.0);
        EXPECT_EQ(style->GetState(), VTKIS_NONE);
    }
}

TEST_F(View3DInteractorStylesWindowTest, withoutARendererTheWheelDoesNothing)
{
    vtkInteractorStyleTrackballCamera *style = use<View3DPrimaryInteractorStyle>();
    camera()->ParallelProjectionOn();
    camera()->SetParallelScale(20.0);
    m_widget->renderWindow()->RemoveRenderer(m_renderer);
    VtkEventCounter started(style, vtkCommand::StartInteractionEvent);
    VtkEventCounter renders(m_widget->renderWindow(), vtkCommand::EndEvent);
    send(vtkCommand::MouseWheelForwardEvent, kCentre);
    send(vtkCommand::MouseWheelBackwardEvent, kCentre);
    EXPECT_EQ(started.count(), 0) << "no dolly state entered";
    EXPECT_EQ(renders.count(), 0);
    EXPECT_EQ(style->GetState(), VTKIS_NONE);
    EXPECT_EQ(camera()->GetParallelScale(), 20.0);
}

// The same drag rotates in the primary view and pans in the secondary one,
// each move told to the style's observers.
TEST_F(View3DInteractorStylesWindowTest, aLeftDragPansInTheSecondaryViewAndTurnsInThePrimaryOne)
{
    const struct
    {
        const char *what;
        std::function<vtkInteractorStyleTrackballCamera *()> make;
        bool pans;
    } cases[] = {
        {"secondary", [this] { return use<View3DSecondaryInteractorStyle>(); }, true},
        {"primary", [this] { return use<View3DPrimaryInteractorStyle>(); }, false},
    };
    constexpr int kSteps = 6;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        vtkInteractorStyleTrackballCamera *style = c.make();
        frontView();
        VtkEventCounter moves(style, vtkCommand::InteractionEvent);
        drag(kCentre, QPoint(10, 4), kSteps);
        double direction[3];
        camera()->GetDirectionOfProjection(direction);
        const double *focal = camera()->GetFocalPoint();
        const double *position = camera()->GetPosition();
        EXPECT_EQ(moves.count(), kSteps);
        if (c.pans) {
            EXPECT_NEAR(direction[2], -1.0, 1e-9) << "the camera looks the same way";
            EXPECT_GT(std::hypot(focal[0], focal[1]), 1.0) << "and at another point";
            EXPECT_NEAR(position[0], focal[0], 1e-9);
            EXPECT_NEAR(position[1], focal[1], 1e-9);
        } else {
            EXPECT_GT(1.0 + direction[2], 0.01) << "the camera turned";
            EXPECT_NEAR(std::hypot(focal[0], focal[1]), 0.0, 1e-9) << "about its focal point";
        }
        EXPECT_EQ(camera()->GetClippingRange()[0], 1.0);
        EXPECT_EQ(camera()->GetClippingRange()[1], 1000.0);
    }
}

TEST_F(View3DInteractorStylesWindowTest, aShiftDragMovesAlongItsDominantDirectionOnly)
{
    use<View3DPrimaryInteractorStyle>();
    // Away from the dead bands.
    camera()->Azimuth(-30);
    camera()->Elevation(20);
    const double up = angleToViewUp(camera());
    const double turn = yaw();
    drag(kCentre, QPoint(8, 2), 5, true);
    EXPECT_NEAR(angleToViewUp(camera()), up, 1e-6) << "a mostly horizontal drag does not tilt";
    EXPECT_NEAR(yaw(), turn + 5 * 8 * kAcross, 1e-6);

    const double turned = yaw();
    drag(kCentre, QPoint(2, -8), 5, true);
    EXPECT_NEAR(yaw(), turned, 1e-6) << "a mostly vertical drag does not turn";
    EXPECT_NEAR(angleToViewUp(camera()), up + 5 * 8 * kAlong, 1e-6);
}

// A drag holds the view straight until it has moved past the band; the
// angle then goes where the drag took it. An angle the drag brings into the
// band goes to 0.
TEST_F(View3DInteractorStylesWindowTest, theStraightViewsHoldWithinTheDeadBand)
{
    use<View3DPrimaryInteractorStyle>();
    const double band = View3DPrimaryInteractorStyle::kDeadBand;
    const struct
    {
        const char *what;
        QPoint step;
        double degreesPerStep;
        std::function<double()> angle;
    } axes[] = {
        {"azimuth", QPoint(1, 0), kAcross, [this] { return yaw(); }},
        {"elevation", QPoint(0, -1), kAlong, [this] { return pitch(); }},
    };
    for (const auto &axis : axes) {
        SCOPED_TRACE(axis.what);
        frontView();
        // The most steps that stay strictly inside the band.
        const int within = int(std::ceil(band / axis.degreesPerStep)) - 1;
        // One press, then the moves one pixel at a time.
        send(vtkCommand::LeftButtonPressEvent, kCentre);
        QPoint at = kCentre;
        for (int i = 0; i < within; ++i) {
            at += axis.step;
            send(vtkCommand::MouseMoveEvent, at);
        }
        EXPECT_NEAR(axis.angle(), 0.0, 1e-6) << within << " steps stay in the band";
        at += axis.step;
        send(vtkCommand::MouseMoveEvent, at);
        EXPECT_NEAR(std::abs(axis.angle()), (within + 1) * axis.degreesPerStep, 1e-6) << "out of the band at once";
        // Back towards the straight view by more than the band and less than
        // the angle: it holds at 0 again.
        const int back = within + 1 - within / 2;
        at -= axis.step * back;
        send(vtkCommand::MouseMoveEvent, at);
        EXPECT_NEAR(axis.angle(), 0.0, 1e-6);
        send(vtkCommand::LeftButtonReleaseEvent, at);
    }
}

TEST_F(View3DInteractorStylesWindowTest, aLongVerticalDragStopsShortOfTheViewUp)
{
    use<View3DPrimaryInteractorStyle>();
    const double margin = View3DPrimaryInteractorStyle::kPoleMargin;
    constexpr int kStep = 5;
    const struct
    {
        const char *what;
        int dy;
        double limit;
    } ways[] = {
        {"upwards the camera goes under the part", kStep, margin},
        {"downwards it goes over it", -kStep, 180.0 - margin},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.what);
        // Far more than half a turn.
        drag(kCentre, QPoint(0, way.dy), kHeight / 2);
        const double reached = angleToViewUp(camera());
        EXPECT_LE(std::abs(reached - 90.0), 90.0 - margin);
        EXPECT_LT(std::abs(reached - way.limit), kStep * kAlong) << reached;
        drag(kCentre, QPoint(0, way.dy), 10);
        EXPECT_NEAR(angleToViewUp(camera()), reached, 1e-9) << "no further";
    }
}

} // namespace
