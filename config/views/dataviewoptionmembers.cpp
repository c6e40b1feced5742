/*
 * Derives some members of a view's options from their siblings, and carries a choice made on a
 * derived member back to the toggles behind it. The siblings are found by key in the parent group
 * when they are needed, and the frame count and type of the view come from the group's own parent;
 * an absent one is skipped or replaced by a default. The conversions between masks, toggles, zoom
 * and choices are free functions that need no param tree. Locked calls nest, as when a watcher
 * asks for its default value, so one thread can take the ParamLocker again while holding it.
 */
#include "config/views/dataviewoptionmembers.h"

#include "config/configroot.h"
#include "config/referenceascanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewparams.h"
#include "config/views/fileconfigroot.h"
#include "config/views/signedamplituderange.h"

#include "config/layers/sourcescan.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "support/hexception.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QtMath>

#include <algorithm>
#include <iterator>

namespace {

// Translations are looked up by this context together with the source text, so under a changed
// context the existing ones are no longer found and the source words appear instead.
const char kThresholdContext[] = "DataViewOptions::threshold";

// The toggle mask of each ruler choice 1 to 11; the choice 0 is no ruler.
const int kRulerMasks[] = {1, 2, 3, 4, 8, 12, 5, 10, 15, 9, 6};

// An absent child, or one that is not a Leaf, gives null, since qobject_cast passes a null pointer
// through; the three helpers below each test for it. The leaf comes back writable although the
// group is const, which lets setToggle store through a const group.
hmi::param::Leaf *toggleOf(const hmi::param::Param &group, const char *key)
{
    return qobject_cast<hmi::param::Leaf *>(group.findChild(QString::fromLatin1(key)));
}

// An absent toggle reads as off, so a mask built from the toggles simply lacks its bit.
bool optionFlagOf(const hmi::param::Param &group, const char *key)
{
    const hmi::param::Leaf *leaf = toggleOf(group, key);
    return leaf && leaf->variantValue().toBool();
}

void setToggle(const hmi::param::Param &group, const char *key, bool on)
{
    if (hmi::param::Leaf *leaf = toggleOf(group, key))
        leaf->setVariant(on);
}

// An absent toggle counts as disabled, so a choice that needs it is refused by accept.
bool isToggleEnabled(const hmi::param::Param &group, const char *key)
{
    const hmi::param::Leaf *leaf = toggleOf(group, key);
    return leaf && leaf->isEnabled();
}

// The ruler toggles by their bit in a ruler mask.
const struct
{
    // One separate bit for each toggle, so that masks can be summed without carries and tested
    // with &. kRulerMasks and the sum in RulersOption::recompute use the same assignment, and the
    // three have to agree.
    int bit;
    const char *key;
} kRulerToggles[] = {{1, dataviewoptionkeys::rulerFlagC},
                     {2, dataviewoptionkeys::rulerFlagD},
                     {4, dataviewoptionkeys::rulerFlagA},
                     {8, dataviewoptionkeys::rulerFlagB}};

// The grid toggles that each grid choice sets, in the order they are set.
struct GridToggles
{
    // The columns run b, a, c and not alphabetically: the row {true, false, false} is the b toggle
    // alone.
    bool b, a, c;
};
// The row index is the choice, and gridsOfToggles is the way back: row 3 sets b and a, which it
// turns into 1 + 2 = 3, and row 4 sets c alone, which it turns into 4. A new row needs a matching
// case there.
const GridToggles kGridToggles[] = {
    {false, false, false}, {true, false, false}, {false, true, false}, {true, true, false}, {false, false, true}};

} // namespace

namespace dataviewoptionmembers {

// The root, prefs and the range itself may each be absent, and hasRoot is asked first so that
// root() is called only when there is one. The amplitude thresholds ask once, in their
// constructors, so a threshold made before the preference exists does not gain the dependency here
// later.
hmi::param::Param *amplitudeRangePreference()
{
    hmi::param::ParamLocker locker;
    hmi::param::Param *root = hmi::param::ParamSys::hasRoot() ? hmi::param::ParamSys::root() : nullptr;
    hmi::param::Param *prefs = root ? root->findChild(QStringLiteral("prefs")) : nullptr;
    return prefs ? prefs->findChild(QStringLiteral("amplitudeRange")) : nullptr;
}

// Only an HException becomes null; other exceptions go on to the caller. The thresholds'
// followScan takes the null as nothing to depend on and invalidates the threshold instead.
hmi::param::Leaf *rectificationOf(KindTaggedNode &scan)
{
    try {
        return SourceScan(scan).rectificationSetting();
    } catch (const HException &) {
        // A scan without the setting shows its amplitudes from 0.
        return nullptr;
    }
}

QString thresholdName(const hmi::param::Param &threshold, bool low)
{
    hmi::param::ParamLocker locker;
    const hmi::param::Param *group = threshold.parentParam();
    // The threshold's parent is the options group, and the group's parent is the view. When a link
    // is missing or the outer parent is of another type, view is null and the fixed word stays.
    const auto *view = group ? dynamic_cast<const DataViewParams *>(group->parentParam()) : nullptr;
    QString prefix = QCoreApplication::translate(kThresholdContext, "Threshold");
    if (view && view->viewType() != AScanViewType) {
        // A title of several lines, or with a bar between its parts, reads
        // as one line.
        static const QRegularExpression separators(QStringLiteral("\\s*[\\n|]\\s*"));
        // A title with the lines "Top | C-scan" and "Ch 1" splits into Top, C-scan and Ch 1, which
        // gives "Top C-scan Ch 1 (low)". Trimming first makes a title of blanks count as empty,
        // and skipping empty parts avoids a double space where two bars stand side by side.
        const QString title = view->titleLeaf()->valueText().trimmed();
        if (!title.isEmpty())
            prefix = title.split(separators, Qt::SkipEmptyParts).join(QLatin1Char(' '));
    }
    const QString side = low ? QCoreApplication::translate(kThresholdContext, "low")
                             : QCoreApplication::translate(kThresholdContext, "high");
    // Both texts go into one arg call, which fills the places in a single pass, so a title that
    // itself holds %2 is shown unchanged. With two chained calls the side would be put into the
    // title as well.
    return QCoreApplication::translate(kThresholdContext, "%1 (%2)").arg(prefix, side);
}

// A choice is one higher than its index in kRulerMasks: 7 reads entry 6 and gives 5, the bits 1
// and 4. The range check also keeps negative numbers away from the table.
int maskOfRulers(int rulers)
{
    if (rulers < 1 || rulers > int(std::size(kRulerMasks)))
        return 0;
    return kRulerMasks[rulers - 1];
}

// The inverse search: 12 stands at index 5 and gives choice 6. The masks with exactly three bits,
// 7, 11, 13 and 14, are not in the table and give 0, the same as no toggle at all.
int rulersOfMask(int mask)
{
    const int *found = std::find(std::begin(kRulerMasks), std::end(kRulerMasks), mask);
    return found == std::end(kRulerMasks) ? 0 : int(found - std::begin(kRulerMasks)) + 1;
}

// grids is written only when the result is true; after false it still holds what the caller put
// there.
bool gridsOfToggles(bool first, bool second, bool third, int &grids)
{
    if (third) {
        if (first || second)
            return false;
        grids = 4;
        return true;
    }
    grids = (second ? 1 : 0) + (first ? 2 : 0);
    return true;
}

// With a scale of 1, 200 frames at zoom 2.5 give 200 * (1 / 2.5) = 80. The result is rounded to
// the nearest whole frame and can reach 0: a single frame at zoom 4 comes to 0.25.
unsigned visibleFrames(unsigned frameCount, double zoom, double zoomScale)
{
    // A zoom or scale that is not a number (an edit not yet refused) shows
    // every frame rather than rounding a NaN.
    if (!(zoom > 0.0))
        return frameCount;
    const double shown = double(frameCount) * (zoomScale / zoom);
    // Negated so that a NaN, for which every such comparison is false, also returns the count. A
    // zoom below the scale ends here too: 100 frames at half the scale would come to 200.
    if (!(shown < double(frameCount)))
        return frameCount;
    // An unsigned count can exceed the range of int, hence the 64-bit rounding. Without the test
    // against 0, a negative number would turn into a huge unsigned count.
    return shown > 0.0 ? unsigned(qRound64(shown)) : 0u;
}

} // namespace dataviewoptionmembers

namespace keys = dataviewoptionkeys;

RulersOption::~RulersOption() = default;

// The choice is built from the toggles alone, without its previous value. Three toggles on at once
// match no entry of the table and show as 0, although the toggles stay on.
bool RulersOption::recompute()
{
    hmi::param::ParamLocker locker;
    const hmi::param::Param &group = *requireParent();
    const int mask = (optionFlagOf(group, keys::rulerFlagC) ? 1 : 0) + (optionFlagOf(group, keys::rulerFlagD) ? 2 : 0)
        + (optionFlagOf(group, keys::rulerFlagA) ? 4 : 0) + (optionFlagOf(group, keys::rulerFlagB) ? 8 : 0);
    setComputedValue(TwelveWayChoice(dataviewoptionmembers::rulersOfMask(mask)));
    return true;
}

// Choice 10 has mask 9, so C (1) and B (8) are switched on, and D and A off. The choice itself is
// not stored here; recompute derives it from the toggles.
bool RulersOption::setValue(const TwelveWayChoice &value)
{
    hmi::param::ParamLocker locker;
    const hmi::param::Param &group = *requireParent();
    const int mask = dataviewoptionmembers::maskOfRulers(int(value));
    for (const auto &toggle : kRulerToggles)
        setToggle(group, toggle.key, (mask & toggle.bit) != 0);
    return true;
}

// Looks only at the toggles that the choice needs on, not at those it would clear. Choice 7 has
// mask 5, so C and A must each be enabled, or on already, in which case nothing has to change for
// them.
bool RulersOption::accept(const TwelveWayChoice &value) const
{
    hmi::param::ParamLocker locker;
    const int mask = dataviewoptionmembers::maskOfRulers(int(value));
    // Clearing is accepted even while every toggle is disabled.
    if (mask == 0)
        return true;
    const hmi::param::Param &group = *requireParent();
    for (const auto &toggle : kRulerToggles) {
        if ((mask & toggle.bit) && !isToggleEnabled(group, toggle.key) && !optionFlagOf(group, toggle.key))
            return false;
    }
    return true;
}

bool RulersOption::isEnabled(const hmi::param::Param *) const
{
    hmi::param::ParamLocker locker;
    const hmi::param::Param &group = *requireParent();
    for (const auto &toggle : kRulerToggles) {
        if (isToggleEnabled(group, toggle.key))
            return true;
    }
    return false;
}

GridsOption::~GridsOption() = default;

// The toggles change one after another, so going from 4 to 1 passes through b and c both on.
// gridsOfToggles refuses that pair, so a recompute at that moment keeps the last choice until c is
// cleared.
bool GridsOption::setValue(const FiveWayChoiceB &value)
{
    hmi::param::ParamLocker locker;
    // Guards the table index below, for negative numbers too. The toggles stay as they are,
    // whereas RulersOption::setValue clears its own for a choice outside the range.
    if (int(value) < 0 || int(value) >= int(std::size(kGridToggles)))
        return true;
    const hmi::param::Param &group = *requireParent();
    const GridToggles &toggles = kGridToggles[int(value)];
    setToggle(group, keys::gridFlagB, toggles.b);
    setToggle(group, keys::gridFlagA, toggles.a);
    setToggle(group, keys::gridFlagC, toggles.c);
    return true;
}

// Stricter than for the rulers: a needed toggle that is disabled refuses the choice even when it
// is already on. Choice 3 needs b and a enabled; choice 0 needs none.
bool GridsOption::accept(const FiveWayChoiceB &value) const
{
    hmi::param::ParamLocker locker;
    if (int(value) < 0 || int(value) >= int(std::size(kGridToggles)))
        return false;
    const hmi::param::Param &group = *requireParent();
    const GridToggles &toggles = kGridToggles[int(value)];
    return (!toggles.b || isToggleEnabled(group, keys::gridFlagB))
        && (!toggles.a || isToggleEnabled(group, keys::gridFlagA))
        && (!toggles.c || isToggleEnabled(group, keys::gridFlagC));
}

bool GridsOption::isEnabled(const hmi::param::Param *) const
{
    hmi::param::ParamLocker locker;
    const hmi::param::Param &group = *requireParent();
    return isToggleEnabled(group, keys::gridFlagB) || isToggleEnabled(group, keys::gridFlagA)
        || isToggleEnabled(group, keys::gridFlagC);
}

bool GridsOption::recompute()
{
    hmi::param::ParamLocker locker;
    const hmi::param::Param &group = *requireParent();
    int grids = 0;
    // The toggles go in as A, B, C, although the rows of kGridToggles begin with b; swapping the
    // first two would exchange the choices 1 and 2.
    if (dataviewoptionmembers::gridsOfToggles(optionFlagOf(group, keys::gridFlagA),
                                              optionFlagOf(group, keys::gridFlagB),
                                              optionFlagOf(group, keys::gridFlagC), grids))
        setComputedValue(FiveWayChoiceB(grids));
    return true;
}

VisibleFrameCountOption::~VisibleFrameCountOption() = default;

// Without a zoom member the scale takes its place, a ratio of 1 that shows every frame. Without a
// view the count is 0, and so is the result.
bool VisibleFrameCountOption::recompute()
{
    hmi::param::ParamLocker locker;
    hmi::param::Param *group = requireParent();
    const auto *zoom = qobject_cast<const hmi::param::Leaf *>(group->findChild(QString::fromLatin1(keys::zoom)));
    const auto *view = dynamic_cast<const DataViewParams *>(group->parentParam());
    const unsigned frames = view ? view->frameCount() : 0;
    setComputedValue(dataviewoptionmembers::visibleFrames(
        frames, zoom ? zoom->variantValue().toDouble() : keys::zoomScale, keys::zoomScale));
    return true;
}

ZoomOption::~ZoomOption() = default;

// Turns the calculation of visibleFrames round: 50 frames allow 50 / 10 = 5 times the zoom scale,
// at which 50 / 5 = 10 frames are shown. It is worked out on each call, so it needs no notice of a
// changed frame count.
double ZoomOption::maximum() const
{
    hmi::param::ParamLocker locker;
    const hmi::param::Param *group = parentParam();
    const auto *view = group ? dynamic_cast<const DataViewParams *>(group->parentParam()) : nullptr;
    const double frames = view ? double(view->frameCount()) : 0.0;
    const double highest = keys::zoomScale * frames / fewestShownFrames;
    // Four frames would give 0.4 of the scale, a maximum below the zoom at which all frames are
    // already shown.
    if (highest < keys::zoomScale)
        return keys::zoomScale;
    return qMin(highestZoom, highest);
}

EncodedScrollingModeOption::~EncodedScrollingModeOption() = default;

// Reads the type from the view on each call. The constructor of DataViewOptions takes the first
// value from here, and watchedParamChanged the later ones.
TwoWayChoiceG EncodedScrollingModeOption::defaultValue() const
{
    hmi::param::ParamLocker locker;
    const hmi::param::Param *group = parentParam();
    const auto *view = group ? dynamic_cast<const DataViewParams *>(group->parentParam()) : nullptr;
    return TwoWayChoiceG(view && view->viewType() == encodedViewType ? 1 : 0);
}

// Replaces a value chosen by hand as well. The notice comes after the new value is set, and also
// when the default turns out the same as before.
void EncodedScrollingModeOption::watchedParamChanged(hmi::param::Param *)
{
    hmi::param::ParamLocker locker;
    setValue(defaultValue());
    notifyChanged();
}

// The list is looked up once, after the base constructor has received the parent, because the
// search for the enclosing root starts from this member.
ReferenceAScanOption::ReferenceAScanOption(hmi::param::Param *parent, const QString &name, const QString &initial)
    : Parameter::ReferenceAScan(parent, name, initial)
{
    hmi::param::ParamLocker locker;
    const ConfigRoot *root = fileconfigroot::enclosingConfigRoot(*this);
    if (ReferenceAScanList *references = root ? root->referenceAScans() : nullptr)
        watch(references);
}

ReferenceAScanOption::~ReferenceAScanOption() = default;

// Passes the change on without comparing the stored reference with the list.
void ReferenceAScanOption::watchedParamChanged(hmi::param::Param *)
{
    notifyChanged();
}

ThresholdModeNode::~ThresholdModeNode() = default;

// The group must make its depthAmplitude member before these thresholds: the constructor finds it
// by name, and when it is absent the threshold is made without that dependency.
#define QUILLON_DATA_VIEW_THRESHOLD_DEFINITION(Name, Base)                                                             \
    Name::Name(hmi::param::Param *parent, const QString &name, bool low)                                               \
        : Base(parent, name, low)                                                                                      \
    {                                                                                                                  \
        hmi::param::ParamLocker locker;                                                                                \
        if (hmi::param::Param *shown = parent->findChild(QString::fromLatin1(keys::depthAmplitude)))                   \
            addDependency(shown);                                                                                      \
    }                                                                                                                  \
    Name::~Name() = default;

// followScan unwatches the former setting before m_scanSetting is overwritten, since afterwards
// the pointer to it is gone; being a QPointer, it turns null by itself when the leaf is deleted. A
// new setting is linked by addDependency; without one, invalidate is called, because the former
// scale no longer applies. Both conversions build their range from the same leaf, so a threshold
// is read and written on one scale.
#define QUILLON_DATA_VIEW_AMPLITUDE_THRESHOLD_DEFINITION(Name)                                                         \
    Name::Name(hmi::param::Param *parent, const QString &name, bool low)                                               \
        : AmplitudeThreshold(parent, name, low)                                                                        \
    {                                                                                                                  \
        hmi::param::ParamLocker locker;                                                                                \
        if (hmi::param::Param *shown = parent->findChild(QString::fromLatin1(keys::depthAmplitude)))                   \
            addDependency(shown);                                                                                      \
        if (hmi::param::Param *range = dataviewoptionmembers::amplitudeRangePreference())                              \
            addDependency(range);                                                                                      \
    }                                                                                                                  \
    Name::~Name() = default;                                                                                           \
                                                                                                                       \
    void Name::followScan(KindTaggedNode *scan)                                                                        \
    {                                                                                                                  \
        hmi::param::ParamLocker locker;                                                                                \
        if (m_scanSetting)                                                                                             \
            trigger()->unwatch(m_scanSetting);                                                                         \
        m_scanSetting = scan ? dataviewoptionmembers::rectificationOf(*scan) : nullptr;                                \
        if (m_scanSetting)                                                                                             \
            addDependency(m_scanSetting);                                                                              \
        else                                                                                                           \
            invalidate();                                                                                              \
    }                                                                                                                  \
                                                                                                                       \
    double Name::convertFromSource(double sourceValue) const                                                           \
    {                                                                                                                  \
        hmi::param::ParamLocker locker;                                                                                \
        return SignedAmplitudeRange::ofRectification(m_scanSetting.data()).shown(sourceValue);                         \
    }                                                                                                                  \
                                                                                                                       \
    double Name::convertToSource(double shownValue) const                                                              \
    {                                                                                                                  \
        hmi::param::ParamLocker locker;                                                                                \
        return SignedAmplitudeRange::ofRectification(m_scanSetting.data()).base(shownValue);                           \
    }

// The two amplitude classes share this code but are separate types, each with its own followScan,
// which is why DataViewOptions::followScan tests for both.
QUILLON_DATA_VIEW_AMPLITUDE_THRESHOLD_DEFINITION(AmplitudeThresholdOption)
QUILLON_DATA_VIEW_AMPLITUDE_THRESHOLD_DEFINITION(AuxiliaryAmplitudeThresholdOption)

#undef QUILLON_DATA_VIEW_AMPLITUDE_THRESHOLD_DEFINITION
QUILLON_DATA_VIEW_THRESHOLD_DEFINITION(DepthThresholdOption, DepthThreshold)
QUILLON_DATA_VIEW_THRESHOLD_DEFINITION(AuxiliaryDepthThresholdOption, DepthThreshold)

#undef QUILLON_DATA_VIEW_THRESHOLD_DEFINITION
