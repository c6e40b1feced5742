/*
 * Makes the members of a data view's options, gives them their starting values and links the
 * derived ones to their sources; it also upgrades stored options of earlier versions as they are
 * read. A source is made before the members that follow it, because the links need its pointer or
 * find it by name. Changes then run along the links, for example from the zoom to the visible
 * frame count and on to the first frame. The displayed thresholds are also kept in m_thresholds,
 * through which a new scan reaches them and the destructor removes them first.
 */
#include "config/views/dataviewoptions.h"

#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptionmembers.h"
#include "config/views/dataviewparams.h"
#include "config/views/depthamplitudeoption.h"
#include "config/views/framestartoption.h"
#include "config/views/thresholdbaseoption.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/palettekind.h"

#include <QColor>
#include <QCoreApplication>
#include <QDomElement>
#include <QLocale>

namespace keys = dataviewoptionkeys;
using hmi::param::Param;

namespace {

const char kReferenceAScanContext[] = "DataViewOptions::reference";

// One key serves as the member's name in the constructor and as the tag of its element in readXml,
// so a changed key affects both.
QString keyText(const char *key)
{
    return QString::fromLatin1(key);
}

// The child element of the tag, null when there is none.
QDomElement childElementOf(const QDomElement &element, const char *key)
{
    return element.firstChildElement(keyText(key));
}

// Replaces the child element of the tag by a copy whose value attribute is
// the given text.
void replaceValueOf(QDomElement &element, const char *key, const QString &value)
{
    const QDomElement old = childElementOf(element, key);
    if (old.isNull())
        return;
    // The deep copy keeps the other attributes and the children of the element. An absent element
    // is not added, so its member is left alone.
    QDomElement changed = old.cloneNode(true).toElement();
    changed.setAttribute(QStringLiteral("value"), value);
    element.replaceChild(changed, old);
}

// Doubles the value attribute of the child element, read as a C-locale
// number. An element without a number keeps what it holds, so that its
// member keeps its value rather than taking 0.
void doubleValueOf(QDomElement &element, const char *key)
{
    bool ok = false;
    // An absent element yields an empty attribute, which fails to convert and leaves ok false. The
    // text "12.5" becomes "25"; 17 significant digits are enough to read back the same double.
    const double value = QLocale::c().toDouble(childElementOf(element, key).attribute(QStringLiteral("value")), &ok);
    if (ok)
        replaceValueOf(element, key, QString::number(2.0 * value, 'g', 17));
}

} // namespace

DataViewOptions::DataViewOptions(Param *parent, const QString &name)
    : ViewOptionsBase(parent, name)
{
    hmi::param::ParamLocker locker;
    using namespace Parameter;
    // The toggles come before the two choices computed from them, which read them by name in
    // recompute; addDependency ties each choice to its toggles.
    auto *rulerFlagA = withOptionFlags(new EntryB025(this, keyText(keys::rulerFlagA)));
    auto *rulerFlagB = withOptionFlags(new EntryB012(this, keyText(keys::rulerFlagB)));
    auto *rulerFlagC = withOptionFlags(new EntryB026(this, keyText(keys::rulerFlagC)));
    auto *rulerFlagD = withOptionFlags(new EntryB011(this, keyText(keys::rulerFlagD)));
    auto *rulers = new RulersOption(this, keyText(keys::rulers));
    rulers->addDependency(rulerFlagC);
    rulers->addDependency(rulerFlagD);
    rulers->addDependency(rulerFlagA);
    rulers->addDependency(rulerFlagB);
    withOptionFlags(new CircularRuler(this, keyText(keys::circularRuler)));
    auto *gridFlagA = withOptionFlags(new EntryB014(this, keyText(keys::gridFlagA)));
    auto *gridFlagB = withOptionFlags(new EntryB016(this, keyText(keys::gridFlagB)));
    auto *gridFlagC = withOptionFlags(new EntryB023(this, keyText(keys::gridFlagC)));
    auto *grids = new GridsOption(this, keyText(keys::grids));
    grids->addDependency(gridFlagB);
    grids->addDependency(gridFlagA);
    grids->addDependency(gridFlagC);
    withOptionFlags(new EntryB024(this, keyText(keys::envelopeMode)));
    withOptionFlags(new ReferenceAScanOption(this, keyText(keys::referenceAScan), noReferenceText()));
    auto *depthPath = withOptionFlags(new DepthPath(this, keyText(keys::depthPath)));
    withOptionFlags(new PartOverlay(this, keyText(keys::partOverlay)))->watch(depthPath);
    withOptionFlags(new EntryB013(this, keyText(keys::smoothCurves)))->setValue(false);
    withOptionFlags(new AspectRatioModeToggle(this, keyText(keys::aspectRatioModeToggle)));
    withOptionFlags(new PaletteOption(this, keyText(keys::palette)));
    withOptionFlags(new DacShow(this, keyText(keys::dacShow)))->setValue(true);
    withOptionFlags(new DgsShow(this, keyText(keys::dgsShow)))->setValue(true);
    withOptionFlags(new TcgShow(this, keyText(keys::tcgShow)))->setValue(true);
    withOptionFlags(new CurveEdit(this, keyText(keys::curveEdit)))->setValue(true);
    new EntryB019(this, keyText(keys::cursorsFollowPath));
    // Has to stand before m_thresholds is filled: the threshold constructors look this member up
    // by its key and leave the dependency out, without an error, when they do not find it.
    auto *depthAmplitude = withOptionFlags(new DepthAmplitudeOption(this, keyText(keys::depthAmplitude)));
    (new ThresholdModeNode(this, keyText(keys::thresholdMode)))->watch(depthAmplitude);
    withOptionFlags(new ViewTag(this, keyText(keys::viewTag)))->setValue(true);
    withOptionFlags(new ViewGateIndication(this, keyText(keys::viewGateIndication)))->setValue(true);
    withOptionFlags(new Orientation(this, keyText(keys::orientation)));
    withOptionFlags(new ScrollingMode(this, keyText(keys::scrollingMode)));
    auto *encoded = withOptionFlags(new EncodedScrollingModeOption(this, keyText(keys::encodedScrollingMode)));
    // The starting value depends on the type that the view has at this moment; later changes of
    // type arrive through the watch below.
    encoded->setValue(encoded->defaultValue());
    if (DataViewParams *view = owningView())
        encoded->watch(view->viewTypeLeaf());
    withOptionFlags(new NbSkips(this, keyText(keys::nbSkips)))->setValue(3);
    withOptionFlags(new IftCulling(this, keyText(keys::iftCulling)));
    withOptionFlags(new PalettePos(this, keyText(keys::palettePos)));
    auto *zoom = withOptionFlags(new ZoomOption(this, keyText(keys::zoom)));
    // At the zoom scale visibleFrames returns the whole count, so a new view starts with all its
    // frames shown.
    zoom->setValue(keys::zoomScale);
    auto *visibleFrames = new VisibleFrameCountOption(this, keyText(keys::visibleFrameCount));
    visibleFrames->addDependency(zoom);
    // Watches the computed count and not the zoom.
    withOptionFlags(new FrameStartOption(this, keyText(keys::frameStart), 0u, true))->watch(visibleFrames);
    withOptionFlags(new EntryB028(this, keyText(keys::auxValueA)))->setValue(keys::auxScale);
    withOptionFlags(new EntryB021(this, keyText(keys::auxValueB)))->setValue(keys::auxScale);
    withOptionFlags(new EntryB027(this, keyText(keys::auxValueC)));
    withOptionFlags(new EntryB027(this, keyText(keys::auxValueD)));
    new EntryB017(this, keyText(keys::auxPair));
    auto *lowBase = withOptionFlags(new ThresholdBaseOption(this, keyText(keys::lowThresholdBase), true));
    auto *highBase = withOptionFlags(new ThresholdBaseOption(this, keyText(keys::highThresholdBase), false));
    // A new view spreads its palette over the whole scale of the amplitudes.
    highBase->setValue(globalViewDefaultsValue());
    highBase->watch(lowBase);
    // Low and high alternate, and the flag has to match the key, since it decides the "low" or
    // "high" in the displayed name. The list may hold only objects that the destructor can delete.
    m_thresholds = {new AmplitudeThresholdOption(this, keyText(keys::lowAmplitudeThreshold), true),
                    new AmplitudeThresholdOption(this, keyText(keys::highAmplitudeThreshold), false),
                    new DepthThresholdOption(this, keyText(keys::lowDepthThreshold), true),
                    new DepthThresholdOption(this, keyText(keys::highDepthThreshold), false),
                    new AuxiliaryAmplitudeThresholdOption(this, keyText(keys::lowThresholdC), true),
                    new AuxiliaryAmplitudeThresholdOption(this, keyText(keys::highThresholdC), false),
                    new AuxiliaryDepthThresholdOption(this, keyText(keys::lowThresholdD), true),
                    new AuxiliaryDepthThresholdOption(this, keyText(keys::highThresholdD), false)};
    withOptionFlags(new ShowBScan(this, keyText(keys::showBScan)))->setValue(true);
    auto *current = withOptionFlags(new CurLineColor(this, keyText(keys::curLineColor)));
    current->setValue(current->defaultValue());
    auto *minimum = withOptionFlags(new MinLineColor(this, keyText(keys::minLineColor)));
    minimum->setValue(minimum->defaultValue());
    auto *maximum = withOptionFlags(new MaxLineColor(this, keyText(keys::maxLineColor)));
    maximum->setValue(maximum->defaultValue());
    auto *average = withOptionFlags(new AvgLineColor(this, keyText(keys::avgLineColor)));
    average->setValue(average->defaultValue());
    withOptionFlags(new ExtractionResolution(this, keyText(keys::extractionResolution)));
    withOptionFlags(new ScanZoomBar(this, keyText(keys::scanZoomBar)));
}

// Only the amplitude thresholds depend on the rectification of the scan; the depth ones match
// neither cast and are passed over. A null scan is handed on too, which makes the thresholds drop
// their former setting.
void DataViewOptions::followScan(KindTaggedNode *scan)
{
    hmi::param::ParamLocker locker;
    for (hmi::param::Param *threshold : qAsConst(m_thresholds)) {
        if (auto *amplitude = dynamic_cast<AmplitudeThresholdOption *>(threshold))
            amplitude->followScan(scan);
        else if (auto *auxiliary = dynamic_cast<AuxiliaryAmplitudeThresholdOption *>(threshold))
            auxiliary->followScan(scan);
    }
}

// The thresholds watch the members that they follow: they go while those
// still stand, and the rest then goes in the reverse order of its making.
DataViewOptions::~DataViewOptions()
{
    hmi::param::ParamLocker locker;
    // takeLast removes the pointer from the list before the object is deleted, so the list does
    // not hold a deleted threshold while its destructor runs.
    while (!m_thresholds.isEmpty())
        delete m_thresholds.takeLast();
}

// Null when the parent is not a DataViewParams; the constructor and readXml both test for that and
// leave out the steps that depend on the view.
DataViewParams *DataViewOptions::owningView() const
{
    return dynamic_cast<DataViewParams *>(requireParent());
}

// Translated at the time of the call, so the reference option starts with the wording of the
// language in use when the options are made.
QString DataViewOptions::noReferenceText()
{
    return QCoreApplication::translate(kReferenceAScanContext, keys::noColour);
}

// The stored text of the depth choice, which readXml compares with the attribute in the file; it
// has to be the stored form and not a translated one.
QString DataViewOptions::halvedThresholdChoiceName()
{
    return hmi::param::enumleaf::storedTexts(qMetaTypeId<TwoWayChoiceF>(), 2).value(DepthPaletteKind);
}

// Every value other than 0, negative ones included, gives the fine step. The option must not be
// null.
double DataViewOptions::intOptionAsDouble(const hmi::param::Leaf *option)
{
    hmi::param::ParamLocker locker;
    return option->integerValue() == 0 ? defaultLineStep : fineLineStep;
}

void DataViewOptions::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    const unsigned stored = hmi::param::readXmlVersion(element);
    // Options of the current version or a later one are read as they stand, so the steps below
    // cannot double a threshold that was stored after the change.
    if (stored >= currentVersion) {
        readChildrenXml(element);
        return;
    }
    // QDom elements are handles on shared nodes, so the steps below would change the caller's
    // document without this deep copy, and a second reading would double the thresholds again.
    QDomElement upgraded = element.cloneNode(true).toElement();
    if (stored <= 1) {
        // With the depth choice stored, bases of 12.5 and 50 are read as 25 and 100; with the
        // other choice they stay. An absent element has no attribute, so the hasAttribute test
        // covers that case as well.
        const QDomElement shown = childElementOf(upgraded, keys::depthAmplitude);
        if (shown.hasAttribute(QStringLiteral("value"))
            && shown.attribute(QStringLiteral("value")) == halvedThresholdChoiceName()) {
            for (const char *base : {keys::lowThresholdBase, keys::highThresholdBase})
                doubleValueOf(upgraded, base);
        }
        // Done for either choice: a stored value gives way to auxScale, the same value that the
        // constructor sets.
        replaceValueOf(upgraded, keys::auxValueA, QString::number(keys::auxScale, 'g', 17));
    }
    const DataViewParams *view = owningView();
    // Applies to every version before the current one. Without its element the scrolling mode is
    // not read from the file and keeps the value that followed from the view type. The type is
    // taken from the view itself, so it must be in place before the options are read.
    if (view && view->viewType() == EncodedScrollingModeOption::encodedViewType) {
        const QDomElement encoded = childElementOf(upgraded, keys::encodedScrollingMode);
        if (!encoded.isNull())
            upgraded.removeChild(encoded);
    }
    readChildrenXml(upgraded);
}
