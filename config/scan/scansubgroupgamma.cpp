/*
 * Builds the focusing members of a scan and keeps them consistent when the scan kind, the part,
 * the wedges or the preferences change. The constructor wires the watches; a change then arrives
 * in a member's watchedParamChanged, which compares the stored value with the limits of the moment
 * and falls back to defaultValue where it no longer fits. The focus mode is the hub: the two
 * lengths take their bounds from it, and the effective length chooses its source by it. Members
 * find their surroundings upwards, through the sub-group to the scan element and its ScanConfig,
 * and fall back to fixed values where that chain breaks.
 */
#include "config/scan/scansubgroupgamma.h"

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/part/partgeometryleaves.h"
#include "config/part/scankindqueries.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/tfm/tfmsurroundings.h"
#include "config/wedge/wedgeparams.h"

#include "param/catalogue/editflags.h"
#include "param/catalogue/preferenceleaves.h"
#include "param/core/findconfigroot.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/pathwatchregistry.h"
#include "param/core/trigger.h"
#include "param/enums/scankind.h"
#include "param/enums/wedgecontact.h"
#include "param/values/doubleleafiota.h"
#include "param/values/doubleleafphi.h"
#include "param/values/parentorthrow.h"

#include "support/fuzzycompare.h"
#include "support/hexception.h"

#include <QCoreApplication>

#define QUILLON_SCAN_SUBGROUP_GAMMA_DEFINITION(Name, Parent, members)                                                  \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(ScanSubgroupGamma, Name, Parent, members)
// Expands the header's table once more, this time into the definitions of the row classes. The
// overrides that a row merely declares are written out by hand below, so a new override in a row
// needs a body here too.
QUILLON_SCAN_SUBGROUP_GAMMA_ENTRIES(QUILLON_SCAN_SUBGROUP_GAMMA_DEFINITION)
#undef QUILLON_SCAN_SUBGROUP_GAMMA_DEFINITION

namespace {

// Whether the scan lies in a configuration whose part section the part
// watches follow: a configuration root that holds a part.
bool hasConfigurationPart(const ScanConfig &scan)
{
    if (!scan.part())
        return false;
    // A missing root arrives as an exception and a root of another type as a null cast; both count
    // as no configuration part.
    try {
        auto *root = dynamic_cast<ConfigRoot *>(hmi::param::findConfigRoot(scan.element()));
        return root && root->part();
    } catch (const std::exception &) {
        // Outside a configuration (a bad cast or the missing root).
        return false;
    }
}
constexpr const char kIndexedContext[] = "ScanSubgroupGamma::SubgroupIndexedValue";
// Has to stay equal to the context literal in the QT_TRANSLATE_NOOP calls of isValid, because the
// translation is looked up under this name.
constexpr const char kFocusModeContext[] = "ScanSubgroupGamma::FocusMode";
const char kScanModeKey[] = "choiceSettingC";
const char kPreferencesKey[] = "prefs";
const char kAmplitudeRangeKey[] = "amplitudeRange";

// The preferred amplitude range; null while the preferences lack it.
hmi::param::AmplitudeRangeChoice *amplitudeRange()
{
    hmi::param::Param *prefs = hmi::param::ParamSys::root()->findChild(QLatin1String(kPreferencesKey));
    return prefs ? dynamic_cast<hmi::param::AmplitudeRangeChoice *>(prefs->findChild(QLatin1String(kAmplitudeRangeKey)))
                 : nullptr;
}

// The part-dependent state that a change of contact takes back.
constexpr int kStaleDependentState = 3;
constexpr int kRecheckedDependentState = 2;

// A beam, secondary TFM or omega scan on a curved part.
bool curvedContactScan(ScanConfig *scan)
{
    return scan && scan->isBeamSecondaryTfmOrOmegaScan() && scan->hasCurvedPart();
}

// Whether the first wedge of the scan's transmitting probe is a curved one;
// false without a probe or a wedge, and while the reference cannot reach
// its probe list.
bool curvedFirstWedge(ScanConfig *scan)
{
    // A false result therefore covers both a flat wedge and an unknown one. In isValid this lets
    // the flat contact pass and makes the curved contact invalid while no wedge can be read.
    try {
        ProbeConfig *probe = scan ? scan->probeNameTx()->target() : nullptr;
        if (!probe || !probe->hasWedge())
            return false;
        return probe->wedge()->computedKindIsFirst();
    } catch (const HException &) {
        return false;
    }
}

ScanConfig *owningScanOfMember(const hmi::param::Param *member)
{
    // Works during the sub-group's own constructor body too, since the object already has its
    // ScanSubgroupGamma type by then.
    const auto *group = dynamic_cast<const ScanSubgroupGamma *>(member->parentParam());
    return group ? group->owningScan() : nullptr;
}

} // namespace

ThreeWayChoiceR ScanSubgroupGamma::FocusMode::defaultValue() const
{
    hmi::param::ParamLocker locker;
    ScanConfig *scan = owningScanOfMember(this);
    // The curved part is tested first and so outranks the scan kind. Without a scan both tests
    // fail and the result is ThirdWedgeClassContact.
    if (curvedContactScan(scan))
        return CurvedPartWedgeContact;
    return scan && scan->scanKind()->currentKind() == ScanTypeOmegaKind ? FlatPartWedgeContact : ThirdWedgeClassContact;
}

bool ScanSubgroupGamma::FocusMode::accept(const ThreeWayChoiceR &value) const
{
    if (!CatalogueParent::accept(value))
        return false;
    hmi::param::ParamLocker locker;
    ScanConfig *scan = owningScanOfMember(this);
    const int kind = scan ? scan->scanKind()->currentKind() : -1;
    if (kind == ScanTypeOmegaKind)
        return value == FlatPartWedgeContact;
    if (kind == FmcScanKind)
        return value == FlatPartWedgeContact || value == ThirdWedgeClassContact;
    return true;
}

bool ScanSubgroupGamma::FocusMode::isValid(QString *message)
{
    hmi::param::ParamLocker locker;
    ScanConfig *scan = owningScanOfMember(this);
    const char *reason = nullptr;
    // The first two cases check against the wedge of the transmitting probe, the remaining one
    // against the part and the scan kind. A watched change can turn a stored value invalid without
    // the value itself moving.
    switch (value()) {
    case FlatPartWedgeContact:
        if (curvedFirstWedge(scan))
            reason = QT_TRANSLATE_NOOP("ScanSubgroupGamma::FocusMode", "The flat contact needs a flat first wedge");
        break;
    case CurvedPartWedgeContact:
        if (!curvedFirstWedge(scan))
            reason = QT_TRANSLATE_NOOP("ScanSubgroupGamma::FocusMode", "The curved contact needs a curved first wedge");
        break;
    default:
        if (curvedContactScan(scan))
            reason = QT_TRANSLATE_NOOP("ScanSubgroupGamma::FocusMode", "This contact does not fit a curved part");
        break;
    }
    // The reason is appended behind the member's path, leaving earlier text in place. The message
    // may be null, as it is when watchedParamChanged asks for the verdict alone.
    if (reason) {
        if (message)
            message->append(
                QStringLiteral("%1: %2").arg(path(), QCoreApplication::translate(kFocusModeContext, reason)));
        return false;
    }
    return CatalogueParent::isValid(message);
}

void ScanSubgroupGamma::FocusMode::watchedParamChanged(hmi::param::Param *)
{
    hmi::param::ParamLocker locker;
    // isValid and defaultValue take the locker again while it is held here, so this relies on
    // ParamLocker nesting.
    if (!isValid())
        setValue(defaultValue());
    if (auto *group = dynamic_cast<ScanSubgroupGamma *>(parentParam())) {
        PartDependentState *state = group->partDependentState();
        // Only state 3 is moved, to 2; the other states are left as they are. This happens whether
        // or not the contact was reset above.
        if (int(state->value()) == kStaleDependentState)
            state->setValue(FourWayChoiceE(kRecheckedDependentState));
    }
    notifyChanged();
}

// A change of a source (the companion value and the part's velocity among
// them) re-evaluates the part watches; in a configuration without a part
// section of its own there is no part to watch, and the change is only told.
void ScanSubgroupGamma::PartDependentState::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    auto *group = dynamic_cast<ScanSubgroupGamma *>(parentParam());
    ScanConfig *scan = group ? group->owningScan() : nullptr;
    // The shortcut is limited to calls from the member's own trigger while it is not suspended and
    // lies in a scan. Other calls take the base class's path, even without a part.
    if (source == trigger() && !isSuspended() && scan && !hasConfigurationPart(*scan)) {
        notifyChanged();
        return;
    }
    PartDependentParam::watchedParamChanged(source);
}

double ScanSubgroupGamma::FocusOffset::minimum() const
{
    hmi::param::ParamLocker locker;
    const auto *group = dynamic_cast<const ScanSubgroupGamma *>(parentParam());
    const hmi::param::Leaf *mode = group ? group->scanModeSetting() : nullptr;
    // A missing mode setting counts like mode 0 and leaves the class's own minimum in force.
    return mode && mode->integerValue() != 0 ? 0.0 : CatalogueParent::minimum();
}

double ScanSubgroupGamma::FocusOffset::displayFactor() const
{
    hmi::param::ParamLocker locker;
    return ScanConfig::unitFactorOfPreferences();
}

void ScanSubgroupGamma::FocusOffset::watchedParamChanged(hmi::param::Param *)
{
    hmi::param::ParamLocker locker;
    // The limits are read after the change, so they are already the new ones. When the mode goes
    // from 0 to 1 the minimum becomes 0, and a stored offset of -2 returns to the default 3. A
    // value that misses a limit by no more than the tolerance is kept, so rounding does not
    // trigger a reset.
    const double lower = minimum();
    const double upper = maximum();
    const double tolerance = constants.tolerance;
    if ((value() < lower && !fuzzyEqual(value(), lower, tolerance))
        || (value() > upper && !fuzzyEqual(value(), upper, tolerance)))
        setValue(defaultValue());
    // Told even if the offset stays, because its minimum or its display factor may have changed.
    notifyChanged();
}

hmi::param::Leaf *ScanSubgroupGamma::scanModeSetting() const
{
    // The setting is looked up by key on the scan element at each call, and a child that is no
    // Leaf gives null as well.
    ScanConfig *scan = owningScan();
    return scan ? dynamic_cast<hmi::param::Leaf *>(scan->element()->child(QLatin1String(kScanModeKey))) : nullptr;
}

ScanConfig *ScanSubgroupGamma::owningScan() const
{
    // Relies on the sub-group being a direct child of the scan element; another parent gives null,
    // which callers treat as lying in no scan.
    auto *element = dynamic_cast<KindTaggedNode *>(parentParam());
    return element ? element->scanParameters() : nullptr;
}

const QList<QStringList> &ScanSubgroupGamma::wedgePaths()
{
    static const QList<QStringList> paths{{QStringLiteral("wedges")},
                                          {QStringLiteral("wedges"), QStringLiteral("#0"), QStringLiteral("type")}};
    return paths;
}

double ScanSubgroupGamma::SweepDirection::selectedLength() const
{
    // parentOrThrow covers the missing parent, and the check below covers a parent of another
    // class.
    const auto *group = dynamic_cast<const ScanSubgroupGamma *>(parentOrThrow(this));
    if (!group)
        throw HException(path() + QStringLiteral(": the length selection lies outside its sub-group"),
                         HException::MissingElement);
    hmi::param::ParamLocker locker;
    return int(value()) != 0 ? group->secondLength()->value() : group->firstLength()->value();
}

// Without a part section there is no thickness to take: the last value
// stays until one can be read.
bool ScanSubgroupGamma::FocusDepthValue::recompute()
{
    hmi::param::ParamLocker locker;
    auto *group = parentOrThrow<ScanSubgroupGamma>(this);
    // Mode 0 takes the first length and mode 2 half of the second; mode 1 goes on to the
    // thickness. With the fixed defaults of 10 and 20, modes 0 and 2 both give 10.
    switch (int(group->focusMode()->value())) {
    case 0:
        setComputedValue(group->firstLength()->value());
        return true;
    case 2:
        setComputedValue(group->secondLength()->value() * scansubgroupgamma::kSecondLengthShare);
        return true;
    default:
        break;
    }
    const PartConfig *part = tfmsurroundings::part(group);
    if (!part)
        return false;
    setComputedValue(part->thickness()->value());
    return true;
}

ScanSubgroupGamma::ScanSubgroupGamma(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
    using namespace scansubgroupgamma;
    hmi::param::ParamLocker locker;
    // Registers each member for the destructor and hands it back with its concrete type. A member
    // created without it would not be deleted there.
    auto add = [this](auto *member) {
        m_members.append(member);
        return member;
    };
    // Has to be the first child: the lengths' displayName takes the group's first child as the
    // mode, and their constructors already ask focusMode() for their defaults.
    m_focusMode = add(new FocusMode(this, QStringLiteral("type")));
    // The first type is stored as a change, so that the first commit
    // validates and tells it; the lengths start from it.
    m_focusMode->setValue(m_focusMode->defaultValue());
    m_firstLength = add(new SubgroupIndexedValue(this, QStringLiteral("firstLength"), 1));
    m_secondLength = add(new SubgroupIndexedValue(this, QStringLiteral("secondLength"), 2));
    m_apertureStart = add(new ApertureStart(this, QStringLiteral("unitValueA"), kApertureStart));
    m_apertureEnd = add(new ApertureEnd(this, QStringLiteral("unitValueB"), kApertureEnd));
    m_firstOffset = add(new FocusOffset(this, QStringLiteral("preferenceValueA"), kFocusOffset));
    m_stepStart = add(new StepStart(this, QStringLiteral("unitValueC"), kStepStart));
    // Shares its default with the last aperture, so the steps run from 4 to 16 at first.
    m_stepEnd = add(new StepEnd(this, QStringLiteral("unitValueD"), kApertureEnd));
    m_secondOffset = add(new FocusOffset(this, QStringLiteral("preferenceValueB"), kFocusOffset));
    m_lengthSelection = add(new SweepDirection(this, QStringLiteral("lengthSelection")));
    m_effectiveLength = add(new FocusDepthValue(this, QStringLiteral("effectiveLength")));
    // These are the values that recompute reads; an input added there needs a dependency here, or
    // the effective length would go stale.
    for (hmi::param::Param *input :
         {static_cast<hmi::param::Param *>(m_firstLength), static_cast<hmi::param::Param *>(m_secondLength),
          static_cast<hmi::param::Param *>(m_focusMode)})
        m_effectiveLength->addDependency(input);
    // The thickness is joined only if the part can be found at this moment, so the part section
    // has to exist before the sub-group is built.
    if (PartConfig *part = tfmsurroundings::part(this))
        m_effectiveLength->addDependency(part->thickness());
    m_firstShownValue = add(new hmi::param::DoubleValueLeafAlpha(this, QStringLiteral("unitValueE")));
    m_secondShownValue = add(new hmi::param::DoubleValueLeafAlpha(this, QStringLiteral("unitValueF")));
    m_companionValue = add(new DoubleLeafIota(this, QStringLiteral("companionValue"), 0.0, true));
    m_plainValue = add(new DoubleLeafPhi(this, QStringLiteral("plainValue")));
    m_partDependentState = add(new PartDependentState(this, QStringLiteral("partDependentState"), false));
    // The companion value must already be built here, and it outlives the state because deletion
    // runs in reverse.
    m_partDependentState->addSource(m_companionValue);

    // Outside a scan none of these watches is set and m_transmitter stays null, which the
    // destructor checks.
    if (ScanConfig *scan = owningScan()) {
        if (PartConfig *part = scan->part()) {
            m_focusMode->watch(part->partGeometry());
            // Geometry and thickness both enter thicknessBound, and through it the maximum and the
            // default of each length.
            for (SubgroupIndexedValue *length : {m_firstLength, m_secondLength}) {
                length->watch(part->partGeometry());
                length->watch(part->thickness());
            }
        }
        // Kept apart from the part's watches because the focus mode exists without a part as well.
        for (SubgroupIndexedValue *length : {m_firstLength, m_secondLength})
            length->watch(m_focusMode);
        m_focusMode->watch(scan->scanKind());
        // The mode setting decides the offsets' minimum and the preference affects how they are
        // shown; either source may be absent and is then skipped.
        for (FocusOffset *offset : {m_firstOffset, m_secondOffset}) {
            if (hmi::param::Leaf *mode = scanModeSetting())
                offset->watch(mode);
            if (hmi::param::AmplitudeRangeChoice *range = amplitudeRange())
                offset->watch(range);
        }
        // Remembered so that the destructor can undo the registration. The wedge paths lead to the
        // focus mode, whose validity depends on the first wedge.
        m_transmitter = scan->probeNameTx();
        hmi::param::Param::registerPathWatches(m_transmitter, m_focusMode, wedgePaths());
    }
}

ScanSubgroupGamma::~ScanSubgroupGamma()
{
    hmi::param::ParamLocker locker;
    // The registration names m_focusMode as the watcher, so it has to go before that member is
    // deleted.
    if (m_transmitter)
        hmi::param::unregisterPathWatch(m_transmitter, m_focusMode);
    // Reverse order removes the effective length before the lengths and the mode it depends on.
    for (int i = m_members.size() - 1; i >= 0; --i)
        delete m_members.at(i);
}

ScanSubgroupGamma::SubgroupIndexedValue::SubgroupIndexedValue(hmi::param::Param *parent, const QString &name,
                                                              int memberIndex)
    : LengthLeaf(parent, name, memberIndex * scansubgroupgamma::kIndexedLength)
    , m_memberIndex(memberIndex)
{
    hmi::param::ParamLocker locker;
    // The base class received the fixed length, 10 or 20. The thickness rule needs m_memberIndex
    // and the parent, so it can only be applied here, once both are set.
    setValue(defaultValue());
}

bool ScanSubgroupGamma::SubgroupIndexedValue::thicknessBound(double *thickness) const
{
    hmi::param::ParamLocker locker;
    const auto *group = dynamic_cast<const ScanSubgroupGamma *>(parentParam());
    // The cheap conditions come first, and the scan and part are looked up only for the third
    // contact type. On a false result *thickness is left untouched, so callers must test the
    // result before using it.
    if (!group || !group->focusMode() || group->focusMode()->value() != ThirdWedgeClassContact)
        return false;
    ScanConfig *scan = group->owningScan();
    PartConfig *part = scan ? scan->part() : nullptr;
    if (!part || !scan->hasCurvedPart() || !scankindqueries::anyScanOfKindSet(part))
        return false;
    *thickness = part->thickness()->value();
    return true;
}

double ScanSubgroupGamma::SubgroupIndexedValue::defaultValue() const
{
    double thickness = 0.0;
    // With a thickness of 24 the first length starts at 6 and the second at 12, both within the
    // maximum of 24.
    if (thicknessBound(&thickness))
        return m_memberIndex * thickness / scansubgroupgamma::kThicknessDivisor;
    return m_memberIndex * scansubgroupgamma::kIndexedLength;
}

double ScanSubgroupGamma::SubgroupIndexedValue::maximum() const
{
    double thickness = 0.0;
    return thicknessBound(&thickness) ? thickness : scansubgroupgamma::kIndexedLimit;
}

void ScanSubgroupGamma::SubgroupIndexedValue::watchedParamChanged(hmi::param::Param *)
{
    hmi::param::ParamLocker locker;
    // Only the upper limit is checked, as the lower one is the constant floor. If the thickness
    // drops to 24 while the first length holds 30, the length goes to 6, its new default, and not
    // to the limit.
    const double limit = maximum();
    if (value() > limit && !fuzzyEqual(value(), limit, constants.tolerance))
        setValue(defaultValue());
    notifyChanged();
}

ScanSubgroupGamma::SubgroupIndexedValue::~SubgroupIndexedValue() = default;

int ScanSubgroupGamma::SubgroupIndexedValue::extraFlags() const
{
    return hmi::param::EditableInModeOne;
}

QString ScanSubgroupGamma::SubgroupIndexedValue::displayName() const
{
    const Param *group = parentOrThrow(this);
    // The list cannot be empty, since this length is itself a child of the group. If the first
    // child is no Leaf, the label has an empty mode text.
    const auto *mode = dynamic_cast<const hmi::param::Leaf *>(group->children().constFirst());
    return QCoreApplication::translate(kIndexedContext, "%1 length %2")
        .arg(mode ? Param::valueTextWithUnit(*mode) : QString())
        .arg(m_memberIndex);
}

QString ScanSubgroupGamma::SubgroupIndexedValue::descriptionText() const
{
    // The word is inserted twice, in lower case and as written, so index 1 reads "The first length
    // of the focus mode (First)". Any index other than 1 reads as the second.
    const QString word = QLatin1String(m_memberIndex == 1 ? "First" : "Second");
    return QCoreApplication::translate(kIndexedContext, "The %1 length of the focus mode (%2)")
        .arg(word.toLower(), word);
}
