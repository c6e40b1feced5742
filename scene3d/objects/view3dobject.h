#pragma once

#include "support/pathpolyline.h" // Vec3f members

#include <QObject>

#include <vtkSmartPointer.h> // the members hold their VTK objects

class vtkMapper;
class vtkProp3D;

// The base of every object that the 3D part view draws. It holds the VTK
// prop that stands for the object in a renderer and the prop's pose
// (position, orientation in degrees about x, y and z, rotation centre),
// which the setters only store and applyPose puts on the prop. A pose lock
// makes every pose setter store nothing. The one dirty flag drives the lazy
// rebuild: markDirty raises it, and the owner calls updateIfDirty before it
// renders. A Qt object without parent, used in the GUI thread only: its owner
// deletes it.
class View3DObject : public QObject
{
    Q_OBJECT

public:
    View3DObject();
    ~View3DObject() override;

    virtual void setPosition(const Vec3f &position);
    virtual void translateBy(const Vec3f &offset);
    virtual void setOrientation(const Vec3f &degrees);
    virtual void rotateBy(const Vec3f &degrees);
    virtual void setCentre(const Vec3f &centre);
    virtual void setPose(const Vec3f &position, const Vec3f &orientation, const Vec3f &centre);
    // Puts the stored pose on the prop: it then maps a point p of the
    // object to position + Rx Rz Ry (p - centre). The rotation applied last
    // is undone first, so that applying one pose twice changes nothing.
    // Emits changed.
    virtual void applyPose();
    // At once on the prop; emits nothing.
    virtual void setVisible(const bool &visible);
    virtual bool isVisible() const;
    // Rebuilds the object's geometry from its inputs; true when it did.
    virtual bool rebuild() = 0;
    virtual void emitChanged();
    virtual void requestRebuild();

    vtkSmartPointer<vtkProp3D> prop() const;
    vtkSmartPointer<vtkMapper> mapper() const;

    const Vec3f &position() const { return m_position; }
    const Vec3f &orientation() const { return m_orientation; }
    const Vec3f &appliedOrientation() const { return m_appliedOrientation; }
    const Vec3f &centre() const { return m_centre; }
    // The display mode of the 3D view; the scene writes it into each of its
    // objects.
    int displayMode() const { return m_displayMode; }
    void setDisplayMode(int mode) { m_displayMode = mode; }
    bool isDirty() const { return m_dirty; }
    bool isPoseLocked() const { return m_poseLocked; }
    void setPoseLocked(bool locked) { m_poseLocked = locked; }

signals:
    // The object's look changed: the 3D widget renders again.
    void changed();
    // The object cannot follow a change in place: its owner makes it anew.
    void rebuildRequested();

public slots:
    void markDirty();
    // Rebuilds when dirty, the flag cleared first; whether it was dirty.
    bool updateIfDirty();
    // A further update of a derived object's own; whether it did one. The
    // base has none.
    virtual bool refresh();

protected:
    // Derived objects make their prop and mapper themselves.
    void setProp(vtkProp3D *prop);
    void setMapper(vtkMapper *mapper);
    // For derived objects that place their props themselves.
    void setAppliedOrientation(const Vec3f &degrees) { m_appliedOrientation = degrees; }

private:
    // Declared in this order so that the prop, which holds the mapper
    // through its actor, is released first.
    vtkSmartPointer<vtkMapper> m_mapper;
    vtkSmartPointer<vtkProp3D> m_prop;
    int m_displayMode = 0;
    bool m_dirty = false;
    bool m_poseLocked = false;
    Vec3f m_position = Vec3f::Zero();
    Vec3f m_orientation = Vec3f::Zero();
    Vec3f m_appliedOrientation = Vec3f::Zero();
    Vec3f m_centre = Vec3f::Zero();
    bool m_visible = true;
};
