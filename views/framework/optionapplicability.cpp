#include "views/framework/optionapplicability.h"

#include "param/enums/scanpathmode.h"
#include "views/framework/paletteregistry.h"

#include "config/configroot.h"
#include "config/referenceascanlist.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/fileconfigroot.h"

#include "param/catalogue/catalogueentryclass.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"
#include "param/enums/viewtype.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <initializer_list>
#include <vector>

namespace keys = dataviewoptionkeys;
using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

namespace optionapplicability {

namespace {

// The options that the rules name by their role: the encoded scrolling mode is offered by the views that follow an
// encoder, the two scales by the views with a scan and an index axis, interface culling where the A-scan or the part is
// drawn, and the extraction resolution by the shown-value views of full-matrix captures.
const char *const kEncodedScrolling = keys::encodedScrollingMode;
const char *const kScanScale = keys::auxValueA;
const char *const kIndexScale = keys::auxValueB;
const char *const kInterfaceCulling = keys::iftCulling;
const char *const kExtractionResolution = keys::extractionResolution;

// The scan's member that tells how its paths are measured (FourWayChoiceF).
const char kPathModeMember[] = "choiceSettingB";
// The current line's colour while the scan gives no minimum, maximum or
// average lines.
const char kCurrentLineColour[] = "yellow";

// The depth path a line-graph view always measures along; an unsigned
// number is what a choice option takes as a value index.
constexpr unsigned kLineGraphDepthPath = 1;

// The scan inputs: its kind, whether it has a receiver of its own, and its
// path mode; an unknown scan matches no kind and offers no depth path.
struct ScanInputs
{
    int kind = UndeterminedScanKind;
    bool separateReceiver = true;
    int pathMode = -1;
};

bool isKindOneOf(int kind, std::initializer_list<SevenWayChoiceC> kinds)
{
    for (SevenWayChoiceC candidate : kinds) {
        if (kind == candidate)
            return true;
    }
    return false;
}

ScanInputs scanInputsOf(const DataViewParams &view)
{
    ScanInputs inputs;
    const ConfigRoot *root = fileconfigroot::enclosingConfigRoot(view);
    ScanList *scans = root ? root->scans() : nullptr;
    auto *element = scans ? dynamic_cast<KindTaggedNode *>(scans->findChild(view.scanKey())) : nullptr;
    ScanConfig *scan = element ? element->scanParameters() : nullptr;
    if (!scan)
        return inputs;
    inputs.kind = scan->scanKind()->currentKind();
    inputs.separateReceiver = scan->boolChildValue();
    if (const auto *mode = qobject_cast<const Leaf *>(element->findChild(QLatin1String(kPathModeMember))))
        inputs.pathMode = mode->variantValue().toInt();
    return inputs;
}

// The marks and values that the rules give the options of one group, by
// key. The rules hide some options and show them again a step later; only
// the last word on each option is written, so that a run that ends where
// the last one did tells nobody.
class OptionPlan
{
public:
    void show(const char *key, bool shown = true) { entry(key).shown = shown; }
    void hide(const char *key) { show(key, false); }
    void set(const char *key, const QVariant &value) { entry(key).value = value; }
    void setHidden(const char *key, const QVariant &value)
    {
        set(key, value);
        hide(key);
    }

    // Writes through the options' setters, value before mark. A key the group
    // lacks is passed over: the other options still follow the rules.
    void writeTo(DataViewOptions *options) const
    {
        for (const Entry &entry : m_entries) {
            Param *option = options->findChild(QLatin1String(entry.key));
            if (auto *leaf = qobject_cast<Leaf *>(option); leaf && entry.value.isValid())
                leaf->setValueFromVariant(entry.value);
            if (auto *shown = dynamic_cast<hmi::param::ShownOption *>(option); shown && entry.shown)
                shown->setShown(*entry.shown);
        }
    }

private:
    struct Entry
    {
        const char *key;
        std::optional<bool> shown;
        QVariant value;
    };

    Entry &entry(const char *key)
    {
        for (Entry &entry : m_entries) {
            if (qstrcmp(entry.key, key) == 0)
                return entry;
        }
        m_entries.push_back(Entry{key, std::nullopt, QVariant()});
        return m_entries.back();
    }

    std::vector<Entry> m_entries;
};

// Steps 2 to 10 of the rules, for a view of the type on the scan: each
// step asks the type's traits in the view-type catalogue.
void applyViewTypeRules(OptionPlan &options, int type, const ScanInputs &scan)
{
    const int k = scan.kind;
    const auto has = [type](ViewTypeTrait trait) { return viewtypes::hasTrait(type, trait); };
    if (has(ScrollingTrait))
        options.show(keys::scrollingMode);
    if (has(EncodedScrollingTrait))
        options.show(kEncodedScrolling);
    if (has(ScanScaleTrait))
        options.show(kScanScale);
    if (has(IndexScaleTrait))
        options.show(kIndexScale);

    const bool isSceneView = has(SceneTrait);
    if (has(AmplitudeTraceTrait)) {
        options.hide(keys::palettePos);
        options.hide(keys::palette);
        for (const char *key : {keys::dacShow, keys::dgsShow, keys::tcgShow, keys::curveEdit, kInterfaceCulling,
                                keys::partOverlay, keys::viewGateIndication, keys::nbSkips})
            options.show(key);
    } else {
        options.show(keys::palettePos);
        options.show(keys::palette);
        for (const char *key : {keys::dacShow, keys::dgsShow, keys::tcgShow, keys::curveEdit, kInterfaceCulling,
                                keys::viewGateIndication})
            options.hide(key);
    }
    if (isSceneView) {
        if (k == FmcScanKind)
            options.setHidden(keys::circularRuler, false);
        else
            options.show(keys::circularRuler);
        options.show(keys::partOverlay);
        options.show(keys::nbSkips);
        options.show(keys::aspectRatioModeToggle, isKindOneOf(k, {SecondaryTfmScanKind, FmcScanKind}));
        options.show(kInterfaceCulling);
    } else {
        options.setHidden(keys::circularRuler, false);
        options.show(keys::aspectRatioModeToggle, has(AspectToggleTrait));
        if (!has(PartOverlayTrait)) {
            options.setHidden(keys::partOverlay, false);
            options.hide(keys::nbSkips);
        }
    }

    if (has(ScanGeometryDepthTrait))
        options.setHidden(keys::palette, PaletteRegistry::defaultPaletteName());

    if (has(ReferenceAScanTrait)) {
        options.show(keys::envelopeMode);
        options.show(keys::referenceAScan);
        if (has(EnvelopeByDefaultTrait))
            options.set(keys::envelopeMode, true);
    } else {
        if (!has(ViewTagTrait))
            options.setHidden(keys::viewTag, false);
        options.setHidden(keys::envelopeMode, false);
        options.setHidden(keys::referenceAScan, DataViewOptions::noReferenceText());
    }

    const bool showsValueChoice = has(ValueChoiceTrait);
    options.show(keys::depthAmplitude, showsValueChoice);
    options.show(kExtractionResolution, showsValueChoice && k == FmcScanKind);

    if (has(DepthPathTrait))
        options.show(keys::depthPath,
                     !scan.separateReceiver && (scan.pathMode == HalfPathLength || scan.pathMode == FullPathLength));

    if (has(ProfileLinesTrait)) {
        options.show(keys::showBScan);
        options.show(keys::curLineColor);
        options.show(keys::depthAmplitude);
        options.setHidden(keys::depthPath, kLineGraphDepthPath);
        if (isKindOneOf(k, {SecondaryTfmScanKind, FmcScanKind, ScanTypeOmegaKind})) {
            for (const char *key : {keys::minLineColor, keys::maxLineColor, keys::avgLineColor})
                options.show(key);
        } else {
            options.set(keys::curLineColor, QString::fromLatin1(kCurrentLineColour));
            for (const char *key : {keys::minLineColor, keys::maxLineColor, keys::avgLineColor})
                options.setHidden(key, DataViewOptions::noReferenceText());
        }
    } else {
        for (const char *key :
             {keys::showBScan, keys::curLineColor, keys::minLineColor, keys::maxLineColor, keys::avgLineColor})
            options.hide(key);
    }
}

// The option of each display switch.
const struct
{
    const char *key;
    DisplaySwitch bit;
} kSwitches[] = {
    {keys::rulerFlagA, TopRulerSwitch},    {keys::rulerFlagB, BottomRulerSwitch},
    {keys::rulerFlagC, LeftRulerSwitch},   {keys::rulerFlagD, RightRulerSwitch},
    {keys::gridFlagA, VerticalGridSwitch}, {keys::gridFlagB, HorizontalGridSwitch},
    {keys::gridFlagC, GridDotsSwitch},     {keys::circularRuler, CircularRulerSwitch},
};

constexpr int kRulerSwitches = TopRulerSwitch | BottomRulerSwitch | LeftRulerSwitch | RightRulerSwitch;
constexpr int kGridSwitches = VerticalGridSwitch | HorizontalGridSwitch | GridDotsSwitch;

bool optionFlag(const DataViewOptions &options, const char *key)
{
    const auto *leaf = qobject_cast<const Leaf *>(options.findChild(QLatin1String(key)));
    return leaf && leaf->variantValue().toBool();
}

} // namespace

int displaySwitchesOf(const DataViewParams *viewParams)
{
    ParamLocker locker;
    const DataViewOptions *options = viewParams ? viewParams->options() : nullptr;
    if (!options)
        return 0;
    int bits = 0;
    for (const auto &entry : kSwitches) {
        if (optionFlag(*options, entry.key))
            bits |= entry.bit;
    }
    return bits;
}

bool gridSwitchesOffered(std::optional<int> viewType)
{
    return !viewType || !viewtypes::hasTrait(*viewType, ScanGeometryDepthTrait);
}

void writeDisplaySwitches(DataViewParams *viewParams, int switches, bool gridsOffered)
{
    ParamLocker locker;
    if (!viewParams)
        return;
    OptionPlan options;
    for (const auto &entry : kSwitches) {
        options.set(entry.key, (switches & entry.bit) != 0);
        if (entry.bit & kRulerSwitches)
            options.show(entry.key);
        else if (entry.bit & kGridSwitches)
            options.show(entry.key, gridsOffered);
    }
    options.writeTo(viewParams->options());
}

std::optional<int> applyOptionApplicability(DataViewParams *viewParams, std::optional<int> viewType)
{
    ParamLocker locker;
    if (!viewParams) {
        logError(QStringLiteral("applyOptionApplicability: the view has no parameter structure"));
        return std::nullopt;
    }
    OptionPlan options;
    for (const char *key :
         {keys::scrollingMode, kEncodedScrolling, kScanScale, kIndexScale, kInterfaceCulling, keys::depthPath})
        options.hide(key);
    if (viewType)
        applyViewTypeRules(options, *viewType, scanInputsOf(*viewParams));
    options.writeTo(viewParams->options());
    return displaySwitchesOf(viewParams);
}

bool envelopeModeOf(const DataViewParams *viewParams)
{
    ParamLocker locker;
    if (!viewParams)
        return false;
    const DataViewOptions *options = viewParams->options();
    if (!options->findChild(QLatin1String(keys::envelopeMode))) {
        logError(QStringLiteral("The options of view %1 have no %2").arg(viewParams->path(), keys::envelopeMode));
        return false;
    }
    return optionFlag(*options, keys::envelopeMode);
}

ReferenceAScan::Samples referenceAScanSamplesOf(const DataViewParams *viewParams)
{
    ParamLocker locker;
    const auto *option = viewParams
        ? qobject_cast<const Leaf *>(viewParams->options()->findChild(QLatin1String(keys::referenceAScan)))
        : nullptr;
    if (!option)
        return {};
    const QString name = option->valueText();
    if (name == DataViewOptions::noReferenceText())
        return {};
    try {
        const ConfigRoot *root = fileconfigroot::enclosingConfigRoot(*viewParams);
        if (!root || !root->referenceAScans())
            throw HException(QStringLiteral("%1 is in no file with reference A-scans").arg(viewParams->path()),
                             HException::MissingElement);
        return static_cast<ReferenceAScan *>(root->referenceAScans()->child(name))->samples();
    } catch (const HException &exception) {
        logError(QStringLiteral("The reference A-scan of the view cannot be shown: ") + exception.message());
        return {};
    }
}

} // namespace optionapplicability
