#pragma once

#include "scene3d/objects/view3dpolyobject.h"

#include <QString>

#include <memory>
#include <vector>

class View3DDimensionLine;
class vtkSphereSource;
class vtkVectorText;
struct DimensionArc;

// A fixed number of dimension annotations of a drawn object, each a text
// label facing the camera, a small marker sphere where the label sits, and
// its dimension line. Entry 2i is the label of dimension i (placed through
// its prop), entry 2i+1 its marker (carrying the pose in its transform); a
// command on the marker keeps the label on the marker's transformed centre.
// A dimension shows once its label has a text; a dimension that is not
// movable no longer follows the owner's pose.
class View3DDimensionSet : public View3DPolyObject
{
    Q_OBJECT

public:
    explicit View3DDimensionSet(const int &count = 0);
    ~View3DDimensionSet() override;

    // Placed by the owner; nothing to rebuild.
    bool rebuild() override { return false; }

    int dimensionCount() const { return int(m_lines.size()); }
    vtkSmartPointer<vtkActor> labelActor(const int &index) const;
    vtkSmartPointer<vtkActor> markerActor(const int &index) const;
    View3DDimensionLine *dimensionLine(const int &index) const;
    vtkSphereSource *markerSource(const int &index) const;
    QString labelText(const int &index) const;
    const Vec3f &labelOffset(const int &index) const { return m_labelOffsets.at(index); }

    void setDimensionMovable(const int &index, const bool &movable);
    virtual bool isDimensionMovable(const int &index) const;

    // Sets the label's text (ASCII: the text glyphs have no others) and
    // shows the label.
    void setLabelText(const int &index, const QString &text);
    void setSubObjectVisible(int index, const bool &visible);
    void setVisible(const bool &visible) override;

    // A label at point + offset with a leader line from the point.
    void placeMarkerAt(const int &index, const Vec3f &point, const QString &text, const Vec3f &offset);
    // The same, the label ending at point + offset rather than starting.
    void placeMarkerFromBounds(const int &index, const Vec3f &point, const QString &text, const Vec3f &offset);
    // Labels the value as a length in the display units beside the anchor,
    // by the alignment code (DimensionLabelAlignment).
    void setDimensionValue(const int &index, const double &value, const Vec3f &anchor, int alignment);
    // A length from one point to the other, its line shifted by the
    // reference offset.
    void placeSubObject(const int &index, const Vec3f &from, const Vec3f &to, const Vec3f &reference, int alignment);
    // The arc length over the chord from one point to the other; the
    // exception for a chord longer than the diameter passes.
    void placeSubObjectOriented(const int &index, const Vec3f &from, const Vec3f &to, const Vec3f &reference,
                                const DimensionArc &arc, int alignment);

    // The labels and markers in entry order, then each line's props.
    QList<vtkSmartPointer<vtkActor>> vtkProps() const override;
    void resetTransforms() override;
    // Takes a dimension index: moves the dimension's line and marker, and
    // the label with the marker.
    void transformEntry(int index, const Vec3f &position, const Vec3f &angles, const Vec3f &origin) override;
    // Every dimension, by dimension index.
    void transformAll(const Vec3f &position, const Vec3f &angles, const Vec3f &origin) override;

private:
    void moveLabelWithMarker(int index);

    std::vector<vtkSmartPointer<vtkVectorText>> m_textSources;
    std::vector<Vec3f> m_labelOffsets;
    std::vector<std::unique_ptr<View3DDimensionLine>> m_lines;
    std::vector<vtkSmartPointer<vtkSphereSource>> m_markerSources;
};
