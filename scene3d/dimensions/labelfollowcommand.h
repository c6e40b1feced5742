#pragma once

#include <vtkCommand.h>      // the base class
#include <vtkSmartPointer.h> // the members hold their VTK objects

class vtkProp3D;
class vtkSphereSource;
class vtkTransform;

// Keeps a dimension's label at the transformed centre of its marker sphere:
// registered on the marker prop, it moves the label on every event that the
// marker fires, while the label, a follower, keeps facing the camera. Its
// owner sets all three objects before it registers the command.
class LabelFollowCommand : public vtkCommand
{
public:
    static LabelFollowCommand *New();
    vtkTypeMacro(LabelFollowCommand, vtkCommand);

    void Execute(vtkObject *caller, unsigned long event, void *callData) override;

    void setLabel(vtkProp3D *label);
    void setMarkerTransform(vtkTransform *transform);
    void setMarkerSource(vtkSphereSource *source);

private:
    LabelFollowCommand();
    ~LabelFollowCommand() override;

    vtkSmartPointer<vtkProp3D> m_label;
    vtkSmartPointer<vtkTransform> m_markerTransform;
    vtkSmartPointer<vtkSphereSource> m_markerSource;
};
