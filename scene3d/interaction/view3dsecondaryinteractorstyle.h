#pragma once

#include "scene3d/interaction/view3dprimaryinteractorstyle.h" // base class

// The camera style of the secondary 3D view, whose views look at the part
// from fixed directions: a drag that would rotate pans instead, a pan drags
// as the trackball's does, a dolly drag (control and shift with the left
// button) zooms as the trackball's does. Each such move tells the style's
// observers with vtkCommand::InteractionEvent.
class View3DSecondaryInteractorStyle : public View3DPrimaryInteractorStyle
{
public:
    static View3DSecondaryInteractorStyle *New();
    vtkTypeMacro(View3DSecondaryInteractorStyle, View3DPrimaryInteractorStyle);

    void OnMouseMove() override;

protected:
    View3DSecondaryInteractorStyle();
    ~View3DSecondaryInteractorStyle() override;

private:
    View3DSecondaryInteractorStyle(const View3DSecondaryInteractorStyle &) = delete;
    void operator=(const View3DSecondaryInteractorStyle &) = delete;
};
