/*
 * Turns an event into a label move: the setters store the sphere source, the transform and the
 * label, and Execute reads the first two to place the third. Execute uses all three without a
 * check, so each must be set before the first event arrives.
 */
#include "scene3d/dimensions/labelfollowcommand.h"

#include <vtkMatrix4x4.h>
#include <vtkObjectFactory.h>
#include <vtkProp3D.h>
#include <vtkSphereSource.h>
#include <vtkTransform.h>

vtkStandardNewMacro(LabelFollowCommand);

LabelFollowCommand::LabelFollowCommand() = default;

LabelFollowCommand::~LabelFollowCommand() = default;

void LabelFollowCommand::setLabel(vtkProp3D *label)
{
    m_label = label;
}

void LabelFollowCommand::setMarkerTransform(vtkTransform *transform)
{
    m_markerTransform = transform;
}

void LabelFollowCommand::setMarkerSource(vtkSphereSource *source)
{
    m_markerSource = source;
}

// The arguments go unused, so the observer's registration alone decides which events move the
// label.
void LabelFollowCommand::Execute(vtkObject *, unsigned long, void *)
{
    double centre[3];
    m_markerSource->GetCenter(centre);
    m_markerTransform->Update();
    // The turn of the transform, then its shift: where the marker's centre
    // is drawn.
    const double in[4] = {centre[0], centre[1], centre[2], 0.0};
    double turned[4];
    m_markerTransform->GetMatrix()->MultiplyPoint(in, turned);
    double shift[3];
    m_markerTransform->GetPosition(shift);
    m_label->SetPosition(turned[0] + shift[0], turned[1] + shift[1], turned[2] + shift[2]);
}
