#pragma once

#include "scene3d/objects/view3dpolyobject.h"

#include <memory>

class View3DDimensionSet;

// A drawn object with dimension annotations: it owns a dimension set that
// follows its transforms and its prop list, and whose changes it passes on
// as its own. The scene, the scan assemblies and the drawn objects with
// dimensions derive from it.
class View3DBoundObject : public View3DPolyObject
{
    Q_OBJECT

public:
    // A set without dimensions, not connected.
    View3DBoundObject();
    // A set of the given number of dimensions, its change signal passed on.
    explicit View3DBoundObject(const int &dimensionCount);
    ~View3DBoundObject() override;

    View3DDimensionSet *dimensionSet() const { return m_dimensionSet.get(); }
    // While set, resetTransforms and transformAll reach the dimension set.
    bool forwardsToSet() const { return m_forwardToSet; }
    void setForwardsToSet(bool forward) { m_forwardToSet = forward; }

    // The object's own props, then the set's.
    QList<vtkSmartPointer<vtkActor>> vtkProps() const override;
    void resetTransforms() override;
    void transformAll(const Vec3f &position, const Vec3f &angles, const Vec3f &origin) override;

private:
    std::unique_ptr<View3DDimensionSet> m_dimensionSet;
    bool m_forwardToSet = true;
};
