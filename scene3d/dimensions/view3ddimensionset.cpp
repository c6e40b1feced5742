/*
 * Builds, fills and moves the labels, markers and lines of a fixed number of dimensions. A layout
 * first places the line, which answers an anchor; the value then becomes the label's text, the
 * text's bounds give an offset, and anchor plus offset becomes the marker sphere's centre. A
 * UserEvent on the marker finally carries the label there. Poses are applied to the line and the
 * marker, never to the label directly, so each pose change must end with that event or the label
 * stays behind.
 */
#include "scene3d/dimensions/view3ddimensionset.h"

#include "param/units/displayconversions.h"
#include "param/units/unitsystem.h"
#include "scene3d/dimensions/dimensionlabelalignment.h"
#include "scene3d/dimensions/labelfollowcommand.h"
#include "scene3d/dimensions/view3ddimensionline.h"
#include "scene3d/objects/view3dspecularmarkers.h"
#include "support/arcsandangles.h"

#include <vtkActor.h>
#include <vtkMapper.h>
#include <vtkProperty.h>
#include <vtkSphereSource.h>
#include <vtkTransformPolyDataFilter.h>
#include <vtkVectorText.h>

namespace {

// The labels are white and solid; one value serves as their colour
// components, their opacity and the margin c4 of the placement table.
constexpr double kLabelLevel = 1.0;
constexpr double kLabelAmbient = 1.0;
// The glyphs are one unit high; the label scale is also the raise c5.
constexpr double kLabelScale = 2.0;
// c1 to c5 are added to the label's measured bounds. The label actor's bounds already include
// kLabelScale, so these margins are not scaled again.
constexpr float kLeftMargin = 1.0f;                // c1
constexpr float kCentring = 0.5f;                  // c2
constexpr float kRightMargin = 1.0f;               // c3
constexpr float kLabelMargin = float(kLabelLevel); // c4
constexpr float kRaise = float(kLabelScale);       // c5
constexpr double kMarkerRadius = 0.5;
constexpr double kMarkerLevel = 0.8;
constexpr int kMetricDecimals = 2;
constexpr int kImperialDecimals = 3;

// The two entry numbers rely on the constructor creating the label first and the marker second for
// each dimension: dimension 3 has entries 6 and 7.
int labelEntry(int index)
{
    return 2 * index;
}

int markerEntry(int index)
{
    return 2 * index + 1;
}

// The label's offset from its anchor for an alignment code, given the
// label's width and height.
Vec3f alignmentOffset(int alignment, float w, float h)
{
    // For a label 10 wide and 2 high, LabelLeftCentred gives (-11, -1, 0), LabelCentredShiftedLeft
    // (-6, 0, 0) and LabelCentredRaised (-5, 0, 4). Raising and lowering act along z, while the
    // other shifts stay in x and y. An unlisted code leaves the label's origin on the anchor.
    switch (alignment) {
    case LabelLeftCentred:
        return Vec3f(-w - kLeftMargin, -h * kCentring, 0.0f);
    case LabelRight:
        return Vec3f(kRightMargin, 0.0f, 0.0f);
    case LabelCentredShiftedLeft:
        return Vec3f(-w * kCentring - kLabelMargin, 0.0f, 0.0f);
    case LabelCentredRaised:
        return Vec3f(-w * kCentring, 0.0f, h + kRaise);
    case LabelCentredShiftedLeftDown:
        return Vec3f(-w * kCentring - kLabelMargin, -h - kLabelMargin, 0.0f);
    case LabelCentredLowered:
        return Vec3f(-w * kCentring, 0.0f, -h - kLabelMargin);
    default:
        return Vec3f::Zero();
    }
}

} // namespace

View3DDimensionSet::View3DDimensionSet(const int &count)
    : m_textSources(size_t(count))
    , m_labelOffsets(size_t(count), Vec3f::Zero())
    , m_lines(size_t(count))
    , m_markerSources(size_t(count))
{
    for (int i = 0; i < count; ++i) {
        m_textSources[i] = vtkSmartPointer<vtkVectorText>::New();
        m_textSources[i]->SetText("");
        // Created ahead of the actors and filled as each piece comes into being. It is registered
        // last, because Execute needs the label, the source and the transform together.
        const auto command = vtkSmartPointer<LabelFollowCommand>::New();

        const vtkSmartPointer<vtkActor> label = createFollowerPair();
        mapper()->SetInputConnection(m_textSources[i]->GetOutputPort(0));
        vtkProperty *labelProperty = label->GetProperty();
        labelProperty->SetColor(kLabelLevel, kLabelLevel, kLabelLevel);
        labelProperty->SetOpacity(kLabelLevel);
        labelProperty->SetAmbient(kLabelAmbient);
        labelProperty->SetSpecularPower(view3dmarkers::kLabelSpecularPower);
        label->SetVisibility(0);
        label->SetScale(kLabelScale, kLabelScale, kLabelScale);
        // A hidden label must not stretch the scene's bounds. setLabelText and setSubObjectVisible
        // therefore switch this flag together with the visibility.
        label->SetUseBounds(false);
        command->setLabel(label);

        m_lines[i] = std::make_unique<View3DDimensionLine>();

        m_markerSources[i] = vtkSmartPointer<vtkSphereSource>::New();
        m_markerSources[i]->SetCenter(0.0, 0.0, 0.0);
        m_markerSources[i]->SetRadius(kMarkerRadius);
        command->setMarkerSource(m_markerSources[i]);

        const vtkSmartPointer<vtkActor> marker = initFollowerPipeline();
        currentFilter()->SetInputConnection(m_markerSources[i]->GetOutputPort(0));
        currentFilter()->Update();
        marker->SetVisibility(0);
        marker->SetUseBounds(false);
        vtkProperty *markerProperty = marker->GetProperty();
        markerProperty->SetColor(kMarkerLevel, kMarkerLevel, kMarkerLevel);
        markerProperty->SetSpecularPower(view3dmarkers::kLabelSpecularPower);
        // The command gets the marker's own transform object, so later poses applied to that
        // object are seen without setting it again.
        command->setMarkerTransform(currentTransform());

        // The marker's observer keeps the command alive.
        marker->AddObserver(vtkCommand::UserEvent, command, 0.0f);
    }
}

View3DDimensionSet::~View3DDimensionSet() = default;

vtkSmartPointer<vtkActor> View3DDimensionSet::labelActor(const int &index) const
{
    return vtkObjectAt(labelEntry(index));
}

vtkSmartPointer<vtkActor> View3DDimensionSet::markerActor(const int &index) const
{
    return vtkObjectAt(markerEntry(index));
}

View3DDimensionLine *View3DDimensionSet::dimensionLine(const int &index) const
{
    return m_lines.at(size_t(index)).get();
}

vtkSphereSource *View3DDimensionSet::markerSource(const int &index) const
{
    return m_markerSources.at(size_t(index));
}

QString View3DDimensionSet::labelText(const int &index) const
{
    return QString::fromLocal8Bit(m_textSources.at(size_t(index))->GetText());
}

// The flag of the label's entry stands for the whole dimension: the line, the marker and the label
// all follow it, and the marker's entry has no say.
void View3DDimensionSet::setDimensionMovable(const int &index, const bool &movable)
{
    setEntryMovable(labelEntry(index), movable);
}

bool View3DDimensionSet::isDimensionMovable(const int &index) const
{
    return isEntryMovable(labelEntry(index));
}

void View3DDimensionSet::setLabelText(const int &index, const QString &text)
{
    vtkVectorText *source = m_textSources.at(size_t(index));
    source->SetText(text.toLocal8Bit().constData());
    // Run at once so that callers which read the label's bounds next measure the new text and not
    // the previous one.
    source->Update();
    vtkActor *label = labelActor(index);
    label->SetVisibility(1);
    label->SetUseBounds(true);
}

void View3DDimensionSet::setSubObjectVisible(int index, const bool &visible)
{
    m_lines.at(size_t(index))->setVisible(visible);
    vtkActor *label = labelActor(index);
    label->SetVisibility(visible);
    label->SetUseBounds(visible);
}

void View3DDimensionSet::setVisible(const bool &visible)
{
    View3DPolyObject::setVisible(visible);
    for (int i = 0; i < dimensionCount(); ++i)
        setSubObjectVisible(i, visible);
}

// The command is registered for UserEvent alone, so a changed marker transform moves the label
// only when this event is invoked. It must therefore come after the transform has been changed.
void View3DDimensionSet::moveLabelWithMarker(int index)
{
    vtkActor *marker = markerActor(index);
    marker->Modified();
    marker->InvokeEvent(vtkCommand::UserEvent);
}

void View3DDimensionSet::placeMarkerAt(const int &index, const Vec3f &point, const QString &text, const Vec3f &offset)
{
    // Goes first because its checked access throws on a bad index, before the unchecked accesses
    // below.
    setLabelText(index, text);
    // The marker's centre is already the final label position here, so no alignment offset from an
    // earlier setDimensionValue may remain.
    m_labelOffsets[size_t(index)] = Vec3f::Zero();
    const Vec3f centre = point + offset;
    m_markerSources[size_t(index)]->SetCenter(centre.x(), centre.y(), centre.z());
    m_lines[size_t(index)]->setSegment(point, centre);
    if (isDimensionMovable(index))
        markerActor(index)->InvokeEvent(vtkCommand::UserEvent);
}

void View3DDimensionSet::placeMarkerFromBounds(const int &index, const Vec3f &point, const QString &text,
                                               const Vec3f &offset)
{
    setLabelText(index, text);
    m_labelOffsets[size_t(index)] = Vec3f::Zero();
    double bounds[6];
    // The width can be measured only after the text is set. With point (0, 0, 0), offset (10, 0,
    // 0) and a label 4 wide, the label starts at x = 6 while the leader line still runs to x = 10.
    labelActor(index)->GetBounds(bounds);
    const Vec3f end = point + offset;
    const Vec3f centre(end.x() - float(bounds[1] - bounds[0]), end.y(), end.z());
    m_markerSources[size_t(index)]->SetCenter(centre.x(), centre.y(), centre.z());
    m_lines[size_t(index)]->setSegment(point, end);
    if (isDimensionMovable(index))
        markerActor(index)->InvokeEvent(vtkCommand::UserEvent);
}

void View3DDimensionSet::setDimensionValue(const int &index, const double &value, const Vec3f &anchor, int alignment)
{
    // The value comes in millimetres: 25.4 reads "25.40" in metric display and "1.000" in
    // imperial. The text must be final before the bounds are read, since its width enters the
    // offset.
    const QString text = hmi::param::isImperialDisplay()
        ? QString::number(value * hmi::param::kInchesPerMillimetre, 'f', kImperialDecimals)
        : QString::number(value, 'f', kMetricDecimals);
    setLabelText(index, text);
    double bounds[6];
    labelActor(index)->GetBounds(bounds);
    const Vec3f offset = alignmentOffset(alignment, float(bounds[1] - bounds[0]), float(bounds[3] - bounds[2]));
    m_labelOffsets[size_t(index)] = offset;
    const Vec3f centre = anchor + offset;
    m_markerSources[size_t(index)]->SetCenter(centre.x(), centre.y(), centre.z());
    // A movable label goes through the marker's transform and so lands in the owner's pose. A
    // fixed one is put at the centre as given, without any pose that the marker's transform may
    // hold.
    if (isDimensionMovable(index))
        markerActor(index)->InvokeEvent(vtkCommand::UserEvent);
    else
        labelActor(index)->SetPosition(centre.x(), centre.y(), centre.z());
}

void View3DDimensionSet::placeSubObject(const int &index, const Vec3f &from, const Vec3f &to, const Vec3f &reference,
                                        int alignment)
{
    // The offset shifts the line but not the value, which is measured between the original points.
    // From (0, 0, 0) to (30, 40, 0) with offset (0, 5, 0), the anchor is (15, 25, 0) and the value
    // 50.
    const Vec3f anchor = m_lines[size_t(index)]->placeLinear(from, to, reference);
    setDimensionValue(index, distance3D(from, to), anchor, alignment);
}

void View3DDimensionSet::placeSubObjectOriented(const int &index, const Vec3f &from, const Vec3f &to,
                                                const Vec3f &reference, const DimensionArc &arc, int alignment)
{
    // The layout runs first: if the radius is too small for the chord it throws before any line or
    // label has changed. The value belongs to the arc through the original points and not to the
    // pushed-out one: a chord of 10 on a radius of 10 spans 60 degrees and reads 10.47 in metric
    // display.
    const Vec3f anchor = m_lines[size_t(index)]->placeAngular(from, to, reference, arc);
    setDimensionValue(index, arcLengthFromChord(arc.radius, distance3D(from, to)), anchor, alignment);
}

QList<vtkSmartPointer<vtkActor>> View3DDimensionSet::vtkProps() const
{
    QList<vtkSmartPointer<vtkActor>> props = View3DPolyObject::vtkProps();
    for (const auto &line : m_lines)
        props.append(line->vtkProps());
    return props;
}

void View3DDimensionSet::resetTransforms()
{
    for (int i = 0; i < dimensionCount(); ++i) {
        // A dimension that is not movable keeps the pose it has. The base class's reset is not
        // called, since it knows entries and not dimensions.
        if (!isDimensionMovable(i))
            continue;
        m_lines[size_t(i)]->resetTransforms();
        resetTransform(markerEntry(i));
        moveLabelWithMarker(i);
    }
}

void View3DDimensionSet::transformEntry(int index, const Vec3f &position, const Vec3f &angles, const Vec3f &origin)
{
    if (!isDimensionMovable(index))
        return;
    m_lines[size_t(index)]->transformAll(position, angles, origin);
    // The qualified call is needed: transformEntry is virtual, and an unqualified call would come
    // back here with the marker's entry number taken for a dimension index.
    View3DPolyObject::transformEntry(markerEntry(index), position, angles, origin);
    moveLabelWithMarker(index);
}

void View3DDimensionSet::transformAll(const Vec3f &position, const Vec3f &angles, const Vec3f &origin)
{
    for (int i = 0; i < dimensionCount(); ++i)
        transformEntry(i, position, angles, origin);
}
