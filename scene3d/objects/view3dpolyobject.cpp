/*
 * Builds the pipelines of an object entry by entry and moves them in one of two ways. An entry
 * without a transform is posed through its actor, relative to the rotation applied last; an entry
 * with one has its points moved by a filter before they reach the mapper. Parallel lists tie the
 * parts of an entry together by index, while the base's prop and mapper and the current transform
 * and filter follow the entry built last. The calls that act on every prop go through the virtual
 * vtkProps, so they also reach those a subclass adds.
 */
#include "scene3d/objects/view3dpolyobject.h"

#include "scene3d/objects/view3dspecularmarkers.h"

#include <vtkActor.h>
#include <vtkFollower.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>

View3DPolyObject::View3DPolyObject() = default;

View3DPolyObject::~View3DPolyObject()
{
    // Cuts this object's signals off before the base destructors run, so receivers no longer get
    // even QObject's destroyed signal.
    disconnect();
}

// The builders pass a temporary smart pointer, which keeps the prop alive until this call ends; by
// then setProp and the entry list hold their own references.
vtkSmartPointer<vtkActor> View3DPolyObject::makeEntry(vtkActor *prop, bool withTransform)
{
    const auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
    setProp(prop);
    setMapper(mapper);
    vtkSmartPointer<vtkTransformPolyDataFilter> filter;
    if (withTransform) {
        m_currentTransform = vtkSmartPointer<vtkTransform>::New();
        m_currentTransform->Identity();
        filter = vtkSmartPointer<vtkTransformPolyDataFilter>::New();
        // The filter and the entry share this one transform object, so a later change to it moves
        // the geometry without reconnecting anything. The filter's input is still open here and
        // has to come from the subclass.
        filter->SetTransform(m_currentTransform);
        m_currentFilter = filter;
        mapper->SetInputConnection(filter->GetOutputPort(0));
    }
    prop->SetMapper(mapper);
    addEntry(prop, mapper, withTransform ? m_currentTransform.Get() : nullptr, filter);
    return prop;
}

vtkSmartPointer<vtkActor> View3DPolyObject::createActorPair()
{
    return makeEntry(vtkSmartPointer<vtkActor>::New(), false);
}

vtkSmartPointer<vtkActor> View3DPolyObject::initPipeline()
{
    return makeEntry(vtkSmartPointer<vtkActor>::New(), true);
}

vtkSmartPointer<vtkActor> View3DPolyObject::createFollowerPair()
{
    return makeEntry(vtkSmartPointer<vtkFollower>::New(), false);
}

vtkSmartPointer<vtkActor> View3DPolyObject::initFollowerPipeline()
{
    return makeEntry(vtkSmartPointer<vtkFollower>::New(), true);
}

void View3DPolyObject::addEntry(vtkActor *prop, vtkPolyDataMapper *mapper, vtkTransform *transform,
                                vtkTransformPolyDataFilter *filter)
{
    // Each list gets exactly one slot per entry, null where there is no transform or filter;
    // appending to one list alone would pair later entries with the wrong parts.
    m_props.append(prop);
    m_mappers.append(mapper);
    m_transforms.append(transform);
    m_filters.append(filter);
    m_movable.append(true);
}

vtkSmartPointer<vtkTransform> View3DPolyObject::currentTransform() const
{
    return m_currentTransform;
}

vtkSmartPointer<vtkTransformPolyDataFilter> View3DPolyObject::currentFilter() const
{
    return m_currentFilter;
}

vtkSmartPointer<vtkActor> View3DPolyObject::vtkObjectAt(const int &index) const
{
    // The index must lie in 0 to entryCount() - 1; at() checks it by assertion only.
    return m_props.at(index);
}

vtkSmartPointer<vtkTransform> View3DPolyObject::transformAt(int index) const
{
    return m_transforms.at(index);
}

bool View3DPolyObject::isEntryMovable(const int &index) const
{
    return m_movable.at(index);
}

void View3DPolyObject::setEntryMovable(const int &index, const bool &movable)
{
    m_movable[index] = movable;
}

QList<vtkSmartPointer<vtkActor>> View3DPolyObject::vtkProps() const
{
    return m_props;
}

void View3DPolyObject::resetTransform(int index)
{
    // Ignores the movable flag: after a reset and a transformAll, an entry that is not movable
    // stands untransformed in model coordinates.
    if (vtkTransform *transform = m_transforms.at(index))
        transform->Identity();
}

void View3DPolyObject::resetTransforms()
{
    for (int i = 0; i < m_transforms.size(); ++i)
        resetTransform(i);
}

void View3DPolyObject::transformEntry(int index, const Vec3f &position, const Vec3f &angles, const Vec3f &origin)
{
    vtkTransform *target = m_transforms.at(index);
    if (!isEntryMovable(index) || !target)
        return;
    // A new object is needed: right after initPipeline the current transform is the entry's own,
    // and the target keeps a reference to what is concatenated below, so reusing one would alter
    // poses already composed.
    m_currentTransform = vtkSmartPointer<vtkTransform>::New();
    m_currentTransform->Identity();
    // Pre-multiplied: the step written last acts on the point first.
    m_currentTransform->Translate(position.x(), position.y(), position.z());
    m_currentTransform->RotateWXYZ(angles.x(), 1.0, 0.0, 0.0);
    m_currentTransform->RotateWXYZ(angles.z(), 0.0, 0.0, 1.0);
    m_currentTransform->RotateWXYZ(angles.y(), 0.0, 1.0, 0.0);
    // With origin (1, 0, 0), angles (0, 0, 90) and position (5, 0, 0), the point (2, 0, 0) becomes
    // (1, 0, 0), turns to (0, 1, 0) and ends at (5, 1, 0).
    m_currentTransform->Translate(-origin.x(), -origin.y(), -origin.z());
    // Post-multiplied onto the entry, so that successive poses compose.
    target->PostMultiply();
    target->Concatenate(m_currentTransform);
}

void View3DPolyObject::transformAll(const Vec3f &position, const Vec3f &angles, const Vec3f &origin)
{
    // Without a reset in between, two calls with position (5, 0, 0) and no angles move the entries
    // by 10.
    for (int i = 0; i < m_transforms.size(); ++i)
        transformEntry(i, position, angles, origin);
}

void View3DPolyObject::applyPose()
{
    const Vec3f &origin = centre();
    const Vec3f &applied = appliedOrientation();
    const Vec3f &turn = orientation();
    const Vec3f offset = position() - origin;
    for (int i = 0; i < m_props.size(); ++i) {
        if (!isEntryMovable(i))
            continue;
        vtkActor *prop = m_props.at(i);
        // Entries with a transform carry the pose in their points; placing the actor too would
        // apply it twice.
        if (!m_transforms.at(i)) {
            prop->SetOrigin(origin.x(), origin.y(), origin.z());
            prop->SetPosition(0.0, 0.0, 0.0);
            // The prop's rotations are incremental: the last one comes off in
            // reverse order before the new one goes on.
            prop->RotateY(-applied.y());
            prop->RotateZ(-applied.z());
            prop->RotateX(-applied.x());
            prop->RotateX(turn.x());
            prop->RotateZ(turn.z());
            prop->RotateY(turn.y());
            prop->SetPosition(offset.x(), offset.y(), offset.z());
        }
        prop->Modified();
    }
    // Must follow the loop: applied refers to the stored value, so storing earlier would make the
    // remaining entries undo the new rotation instead of the old one.
    setAppliedOrientation(turn);
    emitChanged();
}

void View3DPolyObject::setVisible(const bool &visible)
{
    // Returns before the base stores the flag, so isVisible keeps its earlier answer while there
    // are no entries.
    if (m_props.isEmpty())
        return;
    View3DObject::setVisible(visible);
    for (const vtkSmartPointer<vtkActor> &prop : vtkProps())
        prop->SetVisibility(visible);
}

void View3DPolyObject::setWireframe(const bool &wire)
{
    for (const vtkSmartPointer<vtkActor> &prop : vtkProps()) {
        vtkProperty *property = prop->GetProperty();
        // Powers 101 and 102 are skipped; 103 and 104 switch like ordinary surfaces.
        if (!view3dmarkers::keepsRepresentation(property->GetSpecularPower()))
            property->SetRepresentation(wire ? VTK_WIREFRAME : VTK_SURFACE);
    }
}
