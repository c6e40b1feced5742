/*
 * Builds the member tree of a 2D data view and answers the questions that depend on its view type,
 * its scan and its options. The constructor creates the children and keeps pointers to those that
 * the accessors hand out. The cursor references take their choices from a list two levels above
 * the view, so the view has to be built inside its collection. A new scan or frame count comes in
 * through a setter, which stores it first and then tells the options that depend on it.
 */
#include "config/views/dataviewparams.h"

#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptionmembers.h"
#include "config/views/dataviewoptions.h"
#include "config/views/layerlinks.h"
#include "config/views/layermembernode.h"

#include "config/scan/scanconfig.h"

#include "param/core/leaf.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/enums/palettekind.h"
#include "param/enums/viewtype.h"
#include "param/units/namedvaluelist.h"
#include "support/hexception.h"

#include <QCoreApplication>

#include <algorithm>
#include <initializer_list>

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace {

// The contexts are lookup keys of the translations: changed here alone, the labels fall back to
// their source text.
const char kReferenceCursorContext[] = "DataViewParams::ReferenceCursor";
// The labels of the members: the axis positions, and what the view reads.
const char kAxisLabelContext[] = "DataViewParams::axes";
const char kReadingLabelContext[] = "DataViewParams::readings";
// Amplitudes are in per cent of the full scale, which the amplitude range
// preference scales.
constexpr double kAmplitudePercentScale = 100.0;

// The cursor list of the view collection that holds the view list: its first
// member. HException code 3 when the structure is not in a collection.
Param *cursorListOf(DataViewParams *view)
{
    // The first step up reaches the view list, the second the collection. This runs while the
    // view's constructor is still creating members, so it may use only the parent link that the
    // base class has already set.
    Param *collection = view->requireParent()->requireParent();
    Param *cursors = collection->childAt(0);
    if (!qobject_cast<hmi::param::ParamList *>(cursors)) {
        throw HException(collection->path() + QStringLiteral(": the view collection holds no cursor list"),
                         HException::MissingElement);
    }
    return cursors;
}

bool isAmong(int viewType, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), viewType) != types.end();
}

} // namespace

// The list is looked up once, here, and handed to the base. An exception from the lookup ends the
// construction of the view as well.
DataViewParams::CursorReference::CursorReference(DataViewParams *view, const QString &name)
    : LayerReference(view, name, cursorListOf(view), true, true)
{
}

DataViewParams::CursorReference::~CursorReference() = default;
DataViewParams::MasterCursor::~MasterCursor() = default;
DataViewParams::ReferenceCursor::~ReferenceCursor() = default;

QString DataViewParams::MasterCursor::displayName() const
{
    return QCoreApplication::translate(kReadingLabelContext, "Master cursor");
}

QString DataViewParams::ReferenceCursor::displayName() const
{
    return QCoreApplication::translate(kReadingLabelContext, "Reference cursor");
}

// Defines the two functions that the header's macro declares for each axis value class. A class
// added there needs a line here too, or the program does not link.
#define QUILLON_DATA_VIEW_AXIS_VALUE_LABEL(Name, context, label)                                                       \
    DataViewParams::Name::~Name() = default;                                                                           \
    QString DataViewParams::Name::displayName() const                                                                  \
    {                                                                                                                  \
        return QCoreApplication::translate(context, label);                                                            \
    }
QUILLON_DATA_VIEW_AXIS_VALUE_LABEL(UltrasoundAxisValue, kAxisLabelContext, "Ultrasound position")
QUILLON_DATA_VIEW_AXIS_VALUE_LABEL(ScanAxisPosition, kAxisLabelContext, "Scan position")
QUILLON_DATA_VIEW_AXIS_VALUE_LABEL(IndexAxisReference, kAxisLabelContext, "Index reference")
QUILLON_DATA_VIEW_AXIS_VALUE_LABEL(AmplitudeValue, kReadingLabelContext, "Amplitude")
#undef QUILLON_DATA_VIEW_AXIS_VALUE_LABEL

QString DataViewParams::ReferenceCursor::noCursorName()
{
    return QCoreApplication::translate(kReferenceCursorContext, "No cursor");
}

// The extra choice goes in front whatever the filter says, and carries the same empty text as
// defaultValue(), so picking it unsets the reference. When the base offers two cursors, the result
// has three entries.
hmi::param::NamedValueList DataViewParams::ReferenceCursor::allowedValues(bool filter) const
{
    ParamLocker locker;
    hmi::param::NamedValueList choices;
    choices.append(hmi::param::NamedValueList::Pair(noCursorName(), QVariant::fromValue(QString())));
    choices.append(CursorReference::allowedValues(filter));
    return choices;
}

bool DataViewParams::isGateBoundViewType(int viewType)
{
    return viewtypes::hasTrait(viewType, GateBoundTrait);
}

// The view type comes before the options, whose members look it up in this structure while they
// are being built. The destructor deletes none of the children: the stored pointers are only
// shortcuts into the tree.
DataViewParams::DataViewParams(Param *parent, const QString &name)
    : ViewParams(parent, name)
{
    ParamLocker locker;
    m_viewType = new Parameter::EntryA029(this, QStringLiteral("viewType"));
    m_masterCursor = new MasterCursor(this, QStringLiteral("masterCursor"));
    m_referenceCursor = new ReferenceCursor(this, QStringLiteral("referenceCursor"));
    new UltrasoundAxisValue(this, QStringLiteral("ultrasoundAxisValue"), 0.0, true);
    new ScanAxisPosition(this, QStringLiteral("scanAxisPosition"));
    new IndexAxisReference(this, QStringLiteral("indexAxisReference"), 0.0, true);
    new AmplitudeValue(this, QStringLiteral("amplitudeValue"), 0.0, true);
    new Parameter::EntryA036(this, QStringLiteral("frameAxisCoordinates"));
    m_options = new DataViewOptions(this, QStringLiteral("options"));
    m_dataPosition = new LayerMemberNode(this, QStringLiteral("dataPosition"));
    m_displayMode = new hmi::param::ValueLeaf<hmi::param::IntKindA>(this, QStringLiteral("displayMode"));
    m_absoluteSampleIndex = new hmi::param::BoolValueLeaf(this, QStringLiteral("absoluteSampleIndex"));
    m_readoutFormText = new hmi::param::LeafParam<hmi::param::TextKind>(this, QStringLiteral("readoutFormText"));
    invalidateKind();
}

DataViewParams::~DataViewParams() = default;

// Only the direct parent is examined. An entry inside the options group therefore gives null,
// since its parent is the group and not the view.
DataViewParams *DataViewParams::ofMember(const Param *member)
{
    return dynamic_cast<DataViewParams *>(member->requireParent());
}

int DataViewParams::viewType() const
{
    ParamLocker locker;
    return m_viewType->integerValue();
}

// A range value of 0.25 stands for 25 while depth is shown. With amplitudes and a preference
// factor of 2 the scale is 200, and the same 0.25 stands for 50. A missing choice, or one that is
// no leaf, counts as amplitude.
double DataViewParams::kindValueOfOwner() const
{
    ParamLocker locker;
    const auto *shown =
        qobject_cast<const hmi::param::Leaf *>(m_options->child(QLatin1String(dataviewoptionkeys::depthAmplitude)));
    if (shown && shown->integerValue() == DepthPaletteKind)
        return depthRangeScale;
    return globalViewDefaultsValue();
}

// A factor of 1 gives 100, a factor of 2 gives 200. The function takes no lock of its own, so the
// caller must hold it.
double globalViewDefaultsValue()
{
    return kAmplitudePercentScale * ScanConfig::unitFactorOfPreferences();
}

bool DataViewParams::isGateBoundViewKind() const
{
    return isGateBoundViewType(viewType());
}

// Membership is spelled out here and not read from the trait table, so a new view type stays
// outside the set until it is added to the list.
bool DataViewParams::isViewKindInSetA() const
{
    return isAmong(viewType(),
                   {SecondBeamProfileImageViewType, BeamProfileExtractViewType, RegionEndViewType, RegionTopViewType,
                    BeamProfileImageViewType, PlainBeamSectionViewType, FixedScaleDepthViewType});
}

// Shares none of its names with set A; a type named in neither list answers false to both.
bool DataViewParams::isViewKindInSetB() const
{
    return isAmong(viewType(),
                   {BeamProfileViewType, BeamMetalPathViewType, ExtractedRegionViewType, MasterRegionEndViewType,
                    MasterRegionTopViewType, SceneRequestBViewType, GeometricDepthViewType});
}

bool DataViewParams::isViewKind27() const
{
    return viewType() == CursorProjectionTopViewType;
}

// For a view that is not bound to a gate the layer is not looked at, so even null is accepted; a
// bound view refuses null.
bool DataViewParams::acceptsCursor(Param *layer) const
{
    return !isGateBoundViewKind() || acceptsOwnScanGateCursor(layer);
}

// Scans are compared by identity, not by content. Until setScan() has supplied a scan, and again
// once that scan has been destroyed, the guarded pointer is null and every layer is refused.
bool DataViewParams::acceptsOwnScanGateCursor(Param *layer) const
{
    ParamLocker locker;
    if (!layer || layerlinks::layerKindOf(*layer) != layerlinks::gateCursorKind || !scan())
        return false;
    try {
        return layerlinks::sourceScanOf(*layer) == scan();
    } catch (const HException &) {
        // A gate whose source cannot be followed reads no scan of this view.
        return false;
    }
}

// There is no test for an unchanged scan: the options are told on every call, and a null scan is
// passed on as it is.
void DataViewParams::setScan(KindTaggedNode *scan)
{
    ParamLocker locker;
    m_scan = scan;
    m_options->followScan(scan);
}

// The count is stored before the option is invalidated, so a recomputation finds the new value.
// Going from 0 to 12 invalidates the option; setting 12 again returns early and leaves it alone.
void DataViewParams::setFrameCount(unsigned count)
{
    ParamLocker locker;
    if (count == m_frameCount)
        return;
    m_frameCount = count;
    if (auto *visible = dynamic_cast<VisibleFrameCountOption *>(
            m_options->findChild(QString::fromLatin1(dataviewoptionkeys::visibleFrameCount))))
        visible->invalidate();
}
