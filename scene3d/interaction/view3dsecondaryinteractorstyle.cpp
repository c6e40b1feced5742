/*
 * Acts on the state that the inherited button handlers have set, so a left drag still runs as the
 * rotate state while the camera only pans.
 */
#include "scene3d/interaction/view3dsecondaryinteractorstyle.h"

#include <vtkCommand.h>
#include <vtkObjectFactory.h>
#include <vtkRenderWindowInteractor.h>

vtkStandardNewMacro(View3DSecondaryInteractorStyle);

View3DSecondaryInteractorStyle::View3DSecondaryInteractorStyle() = default;

View3DSecondaryInteractorStyle::~View3DSecondaryInteractorStyle() = default;

void View3DSecondaryInteractorStyle::OnMouseMove()
{
    const int x = Interactor->GetEventPosition()[0];
    const int y = Interactor->GetEventPosition()[1];
    switch (State) {
    case VTKIS_ROTATE:
    case VTKIS_PAN:
        FindPokedRenderer(x, y);
        Pan();
        break;
    case VTKIS_DOLLY:
        FindPokedRenderer(x, y);
        Dolly();
        break;
    default:
        // Leaves before the event below: observers hear nothing of moves without a drag.
        return;
    }
    InvokeEvent(vtkCommand::InteractionEvent, nullptr);
}
