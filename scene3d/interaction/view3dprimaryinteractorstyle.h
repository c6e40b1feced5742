#pragma once

#include <vtkInteractorStyleTrackballCamera.h> // base class

// The camera style of the primary 3D view: VTK's trackball camera, whose
// left-button drag turns the camera like a turntable, about its view-up for a
// horizontal drag and up or down for a vertical one, never closer to the
// view-up than kPoleMargin. Azimuth and elevation hold at 0 (the straight
// views) while a drag moves them less than kDeadBand past it. With shift held
// a drag moves along its dominant direction only. The wheel and the other
// buttons are the trackball's: the wheel zooms a parallel camera through its
// parallel scale.
class View3DPrimaryInteractorStyle : public vtkInteractorStyleTrackballCamera
{
public:
    // A drag across the whole window turns the camera this far, in degrees:
    // the trackball's speed.
    static constexpr double kDegreesPerWindow = 200.0;
    // The least angle between the direction of view and the view-up or its
    // opposite, in degrees.
    static constexpr double kPoleMargin = 2.0;
    // The half width of the band about 0 in which azimuth and elevation hold,
    // in degrees.
    static constexpr double kDeadBand = 3.0;

    static View3DPrimaryInteractorStyle *New();
    vtkTypeMacro(View3DPrimaryInteractorStyle, vtkInteractorStyleTrackballCamera);

    void StartRotate() override;
    void Rotate() override;

protected:
    View3DPrimaryInteractorStyle();
    ~View3DPrimaryInteractorStyle() override;

private:
    View3DPrimaryInteractorStyle(const View3DPrimaryInteractorStyle &) = delete;
    void operator=(const View3DPrimaryInteractorStyle &) = delete;

    // While an angle holds at 0: how far the drag has moved it since, in
    // degrees.
    double m_heldAzimuth = 0.0;
    double m_heldElevation = 0.0;
};
