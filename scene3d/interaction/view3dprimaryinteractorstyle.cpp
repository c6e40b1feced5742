#include "scene3d/interaction/view3dprimaryinteractorstyle.h"

#include <vtkCamera.h>
#include <vtkMath.h>
#include <vtkObjectFactory.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

vtkStandardNewMacro(View3DPrimaryInteractorStyle);

namespace {

// The change that a drag gives an angle that holds at 0 in the dead band.
// held is how far the drag has taken the angle while it holds: an angle that
// the drag brings into the band goes to 0, and one that the drag takes out
// again goes where it would have been without the band.
double bandedChange(double angle, double change, double &held)
{
    if (change == 0.0)
        return 0.0;
    const double target = angle + held + change;
    if (std::abs(target) < View3DPrimaryInteractorStyle::kDeadBand) {
        held = target;
        return -angle;
    }
    held = 0.0;
    return target - angle;
}

// The angle between the direction of view and the view-up, in degrees.
double angleToViewUp(vtkCamera &camera)
{
    double direction[3];
    double viewUp[3];
    camera.GetDirectionOfProjection(direction);
    camera.GetViewUp(viewUp);
    vtkMath::Normalize(direction);
    vtkMath::Normalize(viewUp);
    return vtkMath::DegreesFromRadians(std::acos(std::clamp(vtkMath::Dot(direction, viewUp), -1.0, 1.0)));
}

} // namespace

View3DPrimaryInteractorStyle::View3DPrimaryInteractorStyle() = default;

View3DPrimaryInteractorStyle::~View3DPrimaryInteractorStyle() = default;

void View3DPrimaryInteractorStyle::StartRotate()
{
    // Each drag holds at 0 afresh.
    m_heldAzimuth = 0.0;
    m_heldElevation = 0.0;
    vtkInteractorStyleTrackballCamera::StartRotate();
}

void View3DPrimaryInteractorStyle::Rotate()
{
    if (!CurrentRenderer)
        return;
    vtkRenderWindowInteractor *interactor = Interactor;
    const int dx = interactor->GetLastEventPosition()[0] - interactor->GetEventPosition()[0];
    const int dy = interactor->GetLastEventPosition()[1] - interactor->GetEventPosition()[1];
    const int *size = CurrentRenderer->GetRenderWindow()->GetSize();
    double azimuth = double(dx) / size[0] * kDegreesPerWindow;
    double elevation = double(dy) / size[1] * kDegreesPerWindow;
    if (interactor->GetShiftKey()) {
        if (std::abs(dx) >= std::abs(dy))
            elevation = 0.0;
        else
            azimuth = 0.0;
    }

    vtkCamera *camera = CurrentRenderer->GetActiveCamera();
    // The camera's orientation about x is its elevation, about y the
    // opposite of its azimuth.
    const double *orientation = camera->GetOrientation();
    const double pitch = orientation[0];
    const double yaw = orientation[1];
    camera->Azimuth(-bandedChange(yaw, -azimuth, m_heldAzimuth));
    const double tilted = angleToViewUp(*camera) + elevation;
    if (tilted > 180.0 - kPoleMargin || tilted < kPoleMargin)
        elevation = 0.0;
    camera->Elevation(bandedChange(pitch, elevation, m_heldElevation));

    if (AutoAdjustCameraClippingRange)
        CurrentRenderer->ResetCameraClippingRange();
    interactor->Render();
}
