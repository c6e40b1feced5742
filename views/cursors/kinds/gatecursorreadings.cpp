/*
 * Publishes a gate's measurements as derived nodes in the excluded list of the view's file, and
 * withdraws them again. createLinkedReadings rebuilds the derived nodes, removes the previous
 * readings and then, under the parameter lock, lets createGateReadings build the new set under
 * names that begin with the layer's short text. Every node added is also noted in m_gateReadings,
 * the record from which removeLinkedReadings knows what to take out. Which readings exist depends
 * on the configuration mode, the scan kind and the view's scan settings.
 */
#include "param/enums/scankind.h"
#include "views/cursors/kinds/gatecursor.h"

#include "views/cursors/kinds/cursorreadingnodes.h"

#include "views/cursors/cursorscansetting.h"
#include "views/framework/hview.h"

#include "document/filenode.h"

#include "config/configmodenode.h"
#include "config/configroot.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/boundedcursorsubgroup.h"
#include "config/layers/coordinatereadings.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/tripleparam.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/probe/probeconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/values/derivedleaf.h"
#include "param/values/limitedvalueleaf.h"
#include "param/values/twosourcereadingleaf.h"

#include "param/enums/layerkind.h"
#include "support/hexception.h"
#include "support/logging.h"

using hmi::param::Param;
using hmi::param::ParamList;
using hmi::param::ParamLocker;
using namespace cursorreadingnodes;

// The spaces are part of these texts because labels are built by plain concatenation: the short
// text "G1" followed by peakText gives "G1 P ", ready for the axis text that comes after it.
const char *const GateCursor::crossingText = " X ";
const char *const GateCursor::endText = " ";
const char *const GateCursor::startWord = " start";
const char *const GateCursor::endWord = " stop";
const char *const GateCursor::levelText = " level (%)";
const char *const GateCursor::peakText = " P ";
const char *const GateCursor::wedgeText = " wdg";
const char *const GateCursor::windowText = " window";
// The places are filled in the order name, file key, message.
const char *const GateCursor::publishFailureText = "Gate %1 of file %2 cannot publish its gate readings: %3";

namespace {

// The configuration mode of conventional probes only, whose gates also
// measure from the front of the receiving probe's wedge.
constexpr ThreeWayChoiceD wedgeReadingsMode = ConventionalOnlyConfigMode;
// Looked up as a child of the scan element; its presence is one of the two conditions for the DGS
// reading.
const char dgsGroupKey[] = "dgsParams";

// Passes a node through unchanged or throws an HException that names the gate and the missing
// piece. That lets a chain of nodes be followed inside one expression, and while readings are
// being created the exception ends as a log line in createLinkedReadings.
template <typename T>
T *member(T *node, const char *what, const QString &layerId)
{
    if (!node)
        throw HException(QStringLiteral("the gate %1 has no %2").arg(layerId, QLatin1String(what)),
                         HException::MissingObject);
    return node;
}

// The readings of one point along the view's axes: across (first axis),
// down (third axis), the depth fold as text and the position along the
// ultrasound path.
struct PointSuffixes
{
    const char *down;
    const char *fold;
    const char *path;
    const char *across;
};

// The name suffix of a reading measured from the wedge, after the suffix of
// the point's reading across.
const char wedgeSuffix[] = "_w";

} // namespace

void GateCursor::removeLinkedReadings()
{
    // With nothing published, neither the parameter lock nor the file's list is touched.
    if (m_gateReadings.isEmpty())
        return;
    try {
        ParamLocker locker;
        removeFrom(*view()->fileNode()->excludedList(), m_gateReadings);
    } catch (const std::exception &error) {
        // The record is dropped even though the removal failed, so the next createLinkedReadings
        // starts from an empty one and does not try the same nodes again.
        m_gateReadings.clear();
        // An HException carries its own message; any other exception offers just what(), which is
        // read as local 8-bit text.
        const auto *own = dynamic_cast<const HException *>(&error);
        logError(QStringLiteral("Gate %1 of file %2 cannot remove its gate readings: %3")
                     .arg(id(), view()->fileKey(), own ? own->message() : QString::fromLocal8Bit(error.what())));
    }
}

void GateCursor::createLinkedReadings()
{
    // The old readings must leave before new ones are made: the names are built the same way each
    // time, so the list would otherwise hold them twice and m_gateReadings would mix both
    // generations. removeLinkedReadings takes the parameter lock itself, which is why it runs
    // before the locker below.
    rebuildDerivedNodes();
    removeLinkedReadings();
    // The id stands in until the layer's short text is known, so a failure before that point can
    // still be logged with a name.
    QString name = id();
    try {
        ParamLocker locker;
        ParamList *list = view()->fileNode()->excludedList();
        // Spans the additions made in this block. Declared after the locker, it is destroyed
        // before the lock is released, also when an exception leaves the block.
        ListChange change(*list);
        if (const LayerProperties *own = layer())
            name = own->shortText()->valueText();
        createGateReadings(*list);
    } catch (const HException &error) {
        // Readings appended before the exception stay in m_gateReadings, so the next removal takes
        // them out as well.
        logError(QString::fromLatin1(publishFailureText).arg(name, view()->fileKey(), error.message()));
    }
}

// Expects the caller to hold the parameter lock and to have emptied m_gateReadings. Names are the
// short text plus a fixed suffix: a layer "G1" yields "G1_cross_along", "G1_detect_level" and
// "G1_width".
void GateCursor::createGateReadings(ParamList &list)
{
    TwoPointCursorProperties *own = gateLayer();
    const QString name = own->shortText()->valueText();
    // Crossing, peak and bounds are fetched before the first append, so a gate that lacks one of
    // them publishes nothing at all.
    CursorMeasurements *crossing = member(own->firstPoint(), "crossing", id());
    BoundedCursorParams *peak = member(own->heldPeak(), "peak", id());
    BoundedCursorSubgroup *bounds = member(peak->bounds(), "bounds of its peak", id());
    const auto append = [this](Param *reading) { m_gateReadings.append(reading); };

    // A point's position along the view's axes: down and across follow the
    // data coordinates (members of the point itself), the depth fold is
    // published as its text, the position along the path to a tenth.
    const auto pointReadings = [&](CursorMeasurements *point, const PointSuffixes &suffixes, const QString &text,
                                   const QString &word) {
        const QString shown = name + text;
        append(downReading(list, name + QLatin1String(suffixes.down), *point, shown, word));
        append(foldReading(list, name + QLatin1String(suffixes.fold), *point, shown, word));
        append(pathReading(list, name + QLatin1String(suffixes.path), *point, shown, word));
        append(acrossReading(list, name + QLatin1String(suffixes.across), *point, shown, word));
    };

    // These two sets have names because the wedge readings reuse their suffix for the position
    // across; the set of the stop point is needed once and is written in place.
    const PointSuffixes crossingSuffixes{"_cross_depth_axis", "_cross_folding", "_crpath", "_cross_along"};
    const PointSuffixes startSuffixes{"_begin_depth_axis", "_begin_folding", "_bgpath", "_begin_along"};
    const QString crossingLabel = QLatin1String(crossingText);
    const QString endLabel = QLatin1String(endText);
    if (wedgeReadingsOn()) {
        // Along the first axis from the front of the receiving probe's
        // wedge: the held peak's position and the crossing's.
        Param *front = receivingWedge()->xOffset();
        // Checks each link on the way to the coordinate, so the exception says whether the
        // coordinates or the position across were absent.
        const auto acrossOf = [&](CursorMeasurements *point) {
            return member(member(point->dataCoordinates(), "coordinates", id())->first(), "position across", id());
        };
        const QString fromWedge = alongFirstAxis + QLatin1String(wedgeText);
        // The value is the held peak's, while the name takes the start point's suffix: for "G1" it
        // is "G1_begin_along_w", next to the plain "G1_begin_along" added further down.
        append(new TwoSourceReadingLeaf(&list, name + QLatin1String(startSuffixes.across) + QLatin1String(wedgeSuffix),
                                        acrossOf(peak), front, name + QLatin1String(peakText) + fromWedge));
        append(new TwoSourceReadingLeaf(&list,
                                        name + QLatin1String(crossingSuffixes.across) + QLatin1String(wedgeSuffix),
                                        acrossOf(crossing), front, name + crossingLabel + fromWedge));
    }
    pointReadings(crossing, crossingSuffixes, crossingLabel, QString());
    append(new hmi::param::ComputedLeafDeltaSource(&list, name + QLatin1String("_detect_level"),
                                                   own->point(0)->amplitude(), name + QLatin1String(levelText), true,
                                                   true));
    // Both ends share the same blank label text and are told apart by the word " start" or "
    // stop"; the crossing has its own text and passes an empty word.
    pointReadings(own->point(0), startSuffixes, endLabel, QLatin1String(startWord));
    pointReadings(own->point(1), {"_stop_depth_axis", "_stop_folding", "_spath", "_stop_along"}, endLabel,
                  QLatin1String(endWord));
    append(new LimitedValueLeaf(&list, name + QLatin1String("_width"), member(own->width(), "width", id()), QString(),
                                name + endLabel + alongPath + QLatin1String(windowText), positionDecimals,
                                positionDecimals, positionLinked));

    KindTaggedNode *scan = scanElement();
    // An omega scan gets none of the four bound readings. For other kinds each row becomes one
    // node: with "G1" the first is named "G1_bnd" and labelled "G1 beamEnd".
    if (scan->scanKind() != ScanTypeOmegaKind) {
        const struct
        {
            Param *source;
            const char *suffix;
            const char *text;
        } boundRows[] = {{bounds->beamEnd(), "_bnd", " beamEnd"},
                         {bounds->pathLimit(), "_lim", " pathLim"},
                         {bounds->pathLeft(), "_lft", " pathLft"},
                         {bounds->levelMargin(), "_mrg", " levMarg"}};
        for (const auto &row : boundRows)
            append(new hmi::param::DerivedPhiLeaf(&list, name + QLatin1String(row.suffix), row.source,
                                                  name + QLatin1String(row.text), true, true));
    }
    // Both conditions must hold: the scan element has the group, and the view's scan setting for
    // the DGS curve is on. The group is tested first, so the setting is not consulted without it.
    if (scan->hasChild(QLatin1String(dgsGroupKey)) && cursorScanSettingOn(*view(), DgsCurveLayerKind))
        append(new hmi::param::DerivedDoubleLeaf(&list, name + QLatin1String("_dgsERS"), peak->rangeRatio(),
                                                 name + QLatin1String(" (DGS)"), true, true));
}

// A missing configuration mode throws instead of counting as "off", which ends the creation of
// readings with a log line.
bool GateCursor::wedgeReadingsOn() const
{
    ConfigModeNode *mode = member(view()->fileNode()->configRoot()->configMode(), "configuration mode", id());
    return mode->value() == wedgeReadingsMode;
}

// Goes from the scan element to its scan structure, on to the reference for the receiving probe,
// and through its target to the wedge. createGateReadings asks for it just after wedgeReadingsOn
// has returned true.
WedgeParams *GateCursor::receivingWedge() const
{
    ScanConfig *scan = member(scanElement()->scanParameters(), "scan structure", id());
    return member(scan->probeNameRx(), "receiving probe", id())->target()->wedge();
}
