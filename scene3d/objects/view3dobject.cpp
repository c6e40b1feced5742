/*
 * Keeps an object's pose and visibility apart from its VTK prop. Pose setters change stored
 * values, subject to the lock, and applyPose later carries them to the prop as the difference from
 * the rotation it applied last. Geometry follows a second path: markDirty raises the flag and
 * updateIfDirty runs the derived rebuild.
 */
#include "scene3d/objects/view3dobject.h"

#include <vtkMapper.h>
#include <vtkProp3D.h>

View3DObject::View3DObject() = default;

View3DObject::~View3DObject() = default;

void View3DObject::setPosition(const Vec3f &position)
{
    if (!m_poseLocked)
        m_position = position;
}

void View3DObject::translateBy(const Vec3f &offset)
{
    if (!m_poseLocked)
        m_position += offset;
}

void View3DObject::setOrientation(const Vec3f &degrees)
{
    if (!m_poseLocked)
        m_orientation = degrees;
}

void View3DObject::rotateBy(const Vec3f &degrees)
{
    // Adds angles axis by axis rather than composing turns: (0, 0, 90) and then (90, 0, 0) give
    // (90, 0, 90), whichever comes first.
    if (!m_poseLocked)
        m_orientation += degrees;
}

void View3DObject::setCentre(const Vec3f &centre)
{
    if (!m_poseLocked)
        m_centre = centre;
}

void View3DObject::setPose(const Vec3f &position, const Vec3f &orientation, const Vec3f &centre)
{
    if (m_poseLocked)
        return;
    m_position = position;
    m_orientation = orientation;
    m_centre = centre;
}

void View3DObject::applyPose()
{
    if (m_prop) {
        m_prop->SetOrigin(m_centre.x(), m_centre.y(), m_centre.z());
        m_prop->SetPosition(0.0, 0.0, 0.0);
        // The prop's rotations are incremental: the last one comes off in
        // reverse order before the new one goes on.
        m_prop->RotateY(-m_appliedOrientation.y());
        m_prop->RotateZ(-m_appliedOrientation.z());
        m_prop->RotateX(-m_appliedOrientation.x());
        m_prop->RotateX(m_orientation.x());
        m_prop->RotateZ(m_orientation.z());
        m_prop->RotateY(m_orientation.y());
        m_appliedOrientation = m_orientation;
        // VTK turns about the origin and then adds it back, so the offset leaves it out: with
        // position x = 10 and centre x = 4 the offset is 6, and the centre lands at 6 + 4 = 10.
        const Vec3f offset = m_position - m_centre;
        m_prop->SetPosition(offset.x(), offset.y(), offset.z());
        m_prop->Modified();
    }
    emit changed();
}

void View3DObject::setVisible(const bool &visible)
{
    m_visible = visible;
    if (m_prop)
        m_prop->SetVisibility(visible);
}

bool View3DObject::isVisible() const
{
    return m_visible;
}

void View3DObject::emitChanged()
{
    emit changed();
}

void View3DObject::requestRebuild()
{
    emit rebuildRequested();
}

vtkSmartPointer<vtkProp3D> View3DObject::prop() const
{
    return m_prop;
}

vtkSmartPointer<vtkMapper> View3DObject::mapper() const
{
    return m_mapper;
}

void View3DObject::markDirty()
{
    m_dirty = true;
    emit changed();
}

bool View3DObject::updateIfDirty()
{
    if (!m_dirty)
        return false;
    // Cleared first so that a markDirty during the rebuild survives to the next call. The result
    // is true even when rebuild answers false.
    m_dirty = false;
    rebuild();
    return true;
}

bool View3DObject::refresh()
{
    return false;
}

void View3DObject::setProp(vtkProp3D *prop)
{
    m_prop = prop;
}

void View3DObject::setMapper(vtkMapper *mapper)
{
    m_mapper = mapper;
}
