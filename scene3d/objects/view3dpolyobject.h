#pragma once

#include "scene3d/objects/view3dobject.h"

#include <QList>
#include <QVector>

class vtkActor;
class vtkPolyDataMapper;
class vtkTransform;
class vtkTransformPolyDataFilter;

// A drawn object of the 3D view, shown by one or more VTK pipelines. Each
// entry is a prop (an actor, or a follower that faces the camera) with its
// mapper and, for geometry built in model coordinates, a transform with its
// filter that carries the object's pose. Entries are only appended, so an
// index stays valid for the object's life. Entries without a transform are
// placed through the prop by applyPose; entries with one are brought to the
// pose by resetTransforms followed by transformAll with the same vectors.
class View3DPolyObject : public View3DObject
{
    Q_OBJECT

public:
    View3DPolyObject();
    ~View3DPolyObject() override;

    // Places every movable entry without transform from the pose, then
    // stores the orientation as applied and emits changed.
    void applyPose() override;
    // Shows or hides every prop of vtkProps; with no entry, changes nothing.
    void setVisible(const bool &visible) override;

    // The props of every entry in entry order; subclasses append theirs.
    virtual QList<vtkSmartPointer<vtkActor>> vtkProps() const;
    bool isEntryMovable(const int &index) const;
    void setEntryMovable(const int &index, const bool &movable);

    // Clears the transform of every entry that has one.
    virtual void resetTransforms();
    // Composes position + Rx Rz Ry (p - origin) onto the entry's transform;
    // nothing for an entry that is not movable or has no transform.
    virtual void transformEntry(int index, const Vec3f &position, const Vec3f &angles, const Vec3f &origin);
    virtual void transformAll(const Vec3f &position, const Vec3f &angles, const Vec3f &origin);
    virtual void resetTransform(int index);

    // Wire-only or surface for every prop, but those whose specular power
    // marks them to stay solid.
    void setWireframe(const bool &wire);

    int entryCount() const { return m_props.size(); }
    vtkSmartPointer<vtkActor> vtkObjectAt(const int &index) const;
    vtkSmartPointer<vtkTransform> transformAt(int index) const;

protected:
    // The entry builders: each appends one movable entry, makes its objects
    // the current ones and returns its prop.
    vtkSmartPointer<vtkActor> createActorPair();
    vtkSmartPointer<vtkActor> initPipeline();
    vtkSmartPointer<vtkActor> createFollowerPair();
    vtkSmartPointer<vtkActor> initFollowerPipeline();
    void addEntry(vtkActor *prop, vtkPolyDataMapper *mapper, vtkTransform *transform,
                  vtkTransformPolyDataFilter *filter);

    // The transform of the last initPipeline or transformEntry, and the
    // filter of the last initPipeline, which a subclass feeds right after.
    vtkSmartPointer<vtkTransform> currentTransform() const;
    vtkSmartPointer<vtkTransformPolyDataFilter> currentFilter() const;

private:
    vtkSmartPointer<vtkActor> makeEntry(vtkActor *prop, bool withTransform);

    vtkSmartPointer<vtkTransform> m_currentTransform;
    vtkSmartPointer<vtkTransformPolyDataFilter> m_currentFilter;
    QList<vtkSmartPointer<vtkPolyDataMapper>> m_mappers;
    QList<vtkSmartPointer<vtkActor>> m_props;
    QList<vtkSmartPointer<vtkTransform>> m_transforms;
    QList<vtkSmartPointer<vtkTransformPolyDataFilter>> m_filters;
    QVector<bool> m_movable;
};
