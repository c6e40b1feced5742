/*
 * Extends the drawn object's prop list, reset and transform to the dimension set it owns. The
 * forwarding flag gates the reset and the transform but not the prop list, so the set's props are
 * listed either way.
 */
#include "scene3d/dimensions/view3dboundobject.h"

#include "scene3d/dimensions/view3ddimensionset.h"

View3DBoundObject::View3DBoundObject()
    : m_dimensionSet(std::make_unique<View3DDimensionSet>())
{
}

View3DBoundObject::View3DBoundObject(const int &dimensionCount)
    : m_dimensionSet(std::make_unique<View3DDimensionSet>(dimensionCount))
{
    connect(m_dimensionSet.get(), &View3DObject::changed, this, &View3DObject::changed);
}

View3DBoundObject::~View3DBoundObject()
{
    // The set is a member and outlives this body, so both directions can be cut here: this
    // object's own signals, then the set's signals to it.
    disconnect();
    m_dimensionSet->disconnect(this);
}

QList<vtkSmartPointer<vtkActor>> View3DBoundObject::vtkProps() const
{
    return View3DPolyObject::vtkProps() + m_dimensionSet->vtkProps();
}

void View3DBoundObject::resetTransforms()
{
    if (m_forwardToSet)
        m_dimensionSet->resetTransforms();
    View3DPolyObject::resetTransforms();
}

void View3DBoundObject::transformAll(const Vec3f &position, const Vec3f &angles, const Vec3f &origin)
{
    if (m_forwardToSet) {
        for (int i = 0; i < m_dimensionSet->dimensionCount(); ++i)
            m_dimensionSet->transformEntry(i, position, angles, origin);
    }
    View3DPolyObject::transformAll(position, angles, origin);
}
