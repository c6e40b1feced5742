/*
 * Builds the group of TFM settings and keeps its propagation modes consistent. The constructor
 * creates the members in order of dependence, since later ones are handed, or look up, earlier
 * ones. The toggle and the four modes feed ActivePropagationModes, which gathers the modes in use,
 * and PropagationModesText follows that node. The second to fourth modes watch the toggle and the
 * modes before them, so that a repeated mode is found whichever member changed. Names from older
 * documents are translated before the base class reads them, and the grid counts come from the
 * region's box node.
 */
#include "config/tfm/tfmconfig.h"

#include "config/tfm/pathlegs.h"
#include "config/tfm/propagationpath.h"
#include "config/tfm/roiboxnode.h"
#include "config/tfm/roiframeleaves.h"
#include "config/tfm/roilengthleaves.h"
#include "config/tfm/tfmsurroundings.h"

#include "param/catalogue/editflags.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/enumvaluename.h"
#include "param/values/prevalidation.h"

#include "support/hexception.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QSet>
#include <QVariant>

// The header expands the same entry list with a declaring macro and this expansion supplies the
// matching definitions, so an entry added to the list reaches both.
#define QUILLON_TFM_MEMBER_DEFINITION(Name, Parent, members)                                                           \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(TfmConfig, Name, Parent, members)
QUILLON_TFM_SETTINGS_ENTRIES(QUILLON_TFM_MEMBER_DEFINITION)
#undef QUILLON_TFM_MEMBER_DEFINITION

namespace {

using hmi::param::EditableInModeOne;
using hmi::param::EditableInModeThree;
using hmi::param::EditableInModeTwo;
using hmi::param::EditableWithAcquisitionData;

// Shown in menu modes 1 and 2 and with acquisition data; the region also in
// mode 3.
constexpr int kTfmRegionFlags =
    hmi::param::EditFlags(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditableWithAcquisitionData);
constexpr int kTfmGridFlags =
    hmi::param::EditFlags(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData);
// The frame range leaves out mode 2 as well: menu mode 1 and acquisition data only.
constexpr int kTfmCountFlags = hmi::param::EditFlags(EditableInModeOne | EditableWithAcquisitionData);

// Must stay equal to the context written out in the constructor's QT_TRANSLATE_NOOP entries, or
// their labels would not be found in the translations.
const char *const kTfmContext = "TfmConfig";
const QString kTfmValueAttribute = QStringLiteral("value");
// The one name of older versions that became mode 13, and the four that
// are no longer modes at all.
const QString kTfmRenamedMode = QStringLiteral("TandLT");
const QStringList kTfmObsoleteModes = {QStringLiteral("LLS"), QStringLiteral("TTS"), QStringLiteral("LTS"),
                                       QStringLiteral("TLS")};
constexpr SeventeenWayChoiceC kTfmRenamedModeValue = LLTTPropagationMode;
const QChar kTfmModeSeparator = QLatin1Char('+');

using ModeLeaf = hmi::param::EnumLeaf<SeventeenWayChoiceC>;

// The mode as a plain int, the form in which the sets below and the node's items hold it.
int modeOf(const ModeLeaf *mode)
{
    return static_cast<int>(mode->value());
}

} // namespace

TfmConfig::IntermodeToggle::~IntermodeToggle() = default;
TfmConfig::PropagationModeLeaf::~PropagationModeLeaf() = default;
TfmConfig::FollowingPropagationModeLeaf::~FollowingPropagationModeLeaf() = default;
TfmConfig::ActivePropagationModes::~ActivePropagationModes() = default;
TfmConfig::PropagationModesText::~PropagationModesText() = default;

QString TfmConfig::IntermodeToggle::displayName() const
{
    return QCoreApplication::translate(kTfmContext, "Combine propagation modes");
}

bool TfmConfig::IntermodeToggle::isEnabled(const hmi::param::Param *askingChild) const
{
    // A toggle that is on stays operable even where FlagLeaf would disable it, so a combination
    // can still be switched off.
    return value() || FlagLeaf::isEnabled(askingChild);
}

// Elements of the current version, or without a value, go to the base class untouched. Older ones
// have their mode name replaced first; one with a newer version passes through with its value
// unchanged.
template <typename Base>
void TfmConfig::ModeMember<Base>::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    const unsigned fileVersion = hmi::param::readXmlVersion(element);
    if (fileVersion == modeMemberVersion || !element.hasAttribute(kTfmValueAttribute)) {
        Base::readXml(element);
        return;
    }
    // A QDomElement refers to shared nodes, so a plain copy would write the new name into the
    // caller's document. The deep clone keeps that document as it was read.
    QDomElement copy = element.cloneNode(true).toElement();
    if (fileVersion < modeMemberVersion) {
        const QString stored = copy.attribute(kTfmValueAttribute);
        if (stored == kTfmRenamedMode) {
            copy.setAttribute(kTfmValueAttribute, hmi::param::enumValueName<SeventeenWayChoiceC>(kTfmRenamedModeValue));
        } else if (kTfmObsoleteModes.contains(stored)) {
            // Recorded data belong to the mode they were taken with, so putting another mode in
            // its place would describe them wrongly. The exception leaves before the base class
            // has read anything.
            if (tfmsurroundings::holdsAcquisitionData(this))
                throw HException(QCoreApplication::translate(kTfmContext,
                                                             "%1: the data were recorded with the propagation mode "
                                                             "%2, which is no longer supported")
                                     .arg(this->path(), stored),
                                 HException::MissingObject);
            // Without recorded data the obsolete mode is only a setting, and LL takes its place.
            copy.setAttribute(kTfmValueAttribute, hmi::param::enumValueName<SeventeenWayChoiceC>(LLPropagationMode));
        }
    }
    Base::readXml(copy);
}

TfmConfig::PropagationModeLeaf::PropagationModeLeaf(hmi::param::Param *parent, const QString &name, int attributeWord)
    : ModeMember(attributeWord, parent, name)
{
}

QString TfmConfig::PropagationModeLeaf::displayName() const
{
    return QCoreApplication::translate(kTfmContext, "Propagation mode");
}

hmi::param::NamedValueList TfmConfig::PropagationModeLeaf::allowedValues(bool filter) const
{
    // Entries are erased from a deep copy, so the list the base class returned is not altered.
    hmi::param::NamedValueList values = hmi::param::NamedValueList::deepCopy(ModeMember::allowedValues(filter));
    // erase returns the iterator after the removed entry, so only a kept entry advances by one.
    for (auto it = values.begin(); it != values.end();)
        it = it->second.value<SeventeenWayChoiceC>() == NoPropagationMode ? values.erase(it) : it + 1;
    return values;
}

TfmConfig::FollowingPropagationModeLeaf::FollowingPropagationModeLeaf(TfmConfig *group, const QString &name, int flags,
                                                                      int attributeWord, const QString &label,
                                                                      const QList<ModeLeaf *> &earlier)
    : ModeMember(attributeWord, group, name, flags, label)
    , m_group(group)
    , m_earlier(earlier)
{
    // The toggle and the earlier modes must exist by now: both are watched from here on. Starting
    // at None, a new member repeats nothing and adds nothing to the active modes.
    hmi::param::ParamLocker locker;
    watch(group->intermodeToggle());
    for (ModeLeaf *mode : earlier)
        watch(mode);
    setValue(NoPropagationMode);
}

hmi::param::NamedValueList TfmConfig::FollowingPropagationModeLeaf::allowedValues(bool filter) const
{
    // None is never put among the taken modes, so several members may hold it at once. With mode 1
    // at LL and mode 2 at None, the third member's list loses LL and keeps None.
    hmi::param::ParamLocker locker;
    QSet<int> taken;
    for (const ModeLeaf *mode : m_earlier) {
        if (modeOf(mode) != NoPropagationMode)
            taken.insert(modeOf(mode));
    }
    hmi::param::NamedValueList values = hmi::param::NamedValueList::deepCopy(ModeMember::allowedValues(filter));
    for (auto it = values.begin(); it != values.end();)
        it = taken.contains(static_cast<int>(it->second.value<SeventeenWayChoiceC>())) ? values.erase(it) : it + 1;
    return values;
}

bool TfmConfig::FollowingPropagationModeLeaf::isEnabled(const hmi::param::Param *askingChild) const
{
    // The stored mode is kept while the toggle is off; it is merely not editable and not used.
    return m_group->intermodeToggle()->value() && ModeMember::isEnabled(askingChild);
}

// allowedValues only narrows what is offered, while an earlier mode may later change to the one
// already held here. This check catches that. It looks only at earlier members, so of two equal
// modes the later one is refused: with LL, None, LL it is the third, and the message names the
// first. While the toggle is off, repeats are accepted because the extra modes are not used.
int TfmConfig::FollowingPropagationModeLeaf::preValidate(QString *message)
{
    hmi::param::ParamLocker locker;
    const int own = modeOf(this);
    if (m_group->intermodeToggle()->value() && own != NoPropagationMode) {
        for (const ModeLeaf *mode : qAsConst(m_earlier)) {
            if (modeOf(mode) != own)
                continue;
            // The caller may pass no message string and still gets the verdict.
            if (message)
                *message = QCoreApplication::translate(kTfmContext, "%1 repeats the propagation mode %2 of %3")
                               .arg(path(), hmi::param::enumValueName<SeventeenWayChoiceC>(own), mode->path());
            return hmi::param::PreValidation::Invalid;
        }
    }
    return ModeMember::preValidate(message);
}

void TfmConfig::FollowingPropagationModeLeaf::watchedParamChanged(hmi::param::Param *source)
{
    // If mode 1 is set to LL while mode 2 already holds LL, only mode 1 has changed, yet the check
    // that finds the clash is mode 2's. Marking this member brings it in; its own change needs no
    // second mark.
    if (source != this)
        markChanged(true);
}

TfmConfig::ActivePropagationModes::ActivePropagationModes(TfmConfig *group, const QString &name)
    : TfmGridNode(group, name)
    , m_group(group)
{
    // All four modes are inputs even while only the first is used, so the node needs no rewiring
    // when the toggle changes.
    addInput(group->intermodeToggle());
    for (int index = 0; index < 4; ++index)
        addInput(group->propagationMode(index));
}

bool TfmConfig::ActivePropagationModes::compute()
{
    m_items.clear();
    // With the toggle off, repeats and leftovers in modes 2 to 4 do not matter, so the duplicate
    // test is skipped.
    if (!m_group->intermodeToggle()->value()) {
        m_items.append(modeOf(m_group->propagationMode(0)));
        return true;
    }
    QSet<int> seen;
    for (int index = 0; index < 4; ++index) {
        const int mode = modeOf(m_group->propagationMode(index));
        if (mode == NoPropagationMode)
            continue;
        m_items.append(mode);
        seen.insert(mode);
    }
    // The set drops repeats and the list does not, so a difference in size means a repeated mode:
    // LL, None, LL gives two items but one set entry.
    if (seen.size() != m_items.size()) {
        m_errorText = QCoreApplication::translate(kTfmContext, "%1: a propagation mode is chosen twice").arg(path());
        return false;
    }
    return true;
}

QVector<qint32> TfmConfig::ActivePropagationModes::modes()
{
    // The node is brought up to date before its items are read. They are returned by value, so a
    // later compute, which clears m_items, does not disturb a caller's list.
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    return m_items;
}

bool TfmConfig::ActivePropagationModes::isSingleMode()
{
    // Also true with the toggle on, when the second to fourth modes are all None.
    return modes().size() == 1;
}

bool TfmConfig::ActivePropagationModes::isMultiModeActive()
{
    // The lock spans both reads, so that the mode list and the toggle are taken together. The
    // toggle alone is not enough: with only mode 1 set, nothing is combined.
    hmi::param::ParamLocker locker;
    return !isSingleMode() && m_group->intermodeToggle()->value();
}

int TfmConfig::ActivePropagationModes::refreshedItemCount()
{
    return modes().size();
}

QVector<PathLegs> TfmConfig::ActivePropagationModes::buildRoiItemList(double longitudinal, double transverse,
                                                                      double wedge)
{
    QVector<PathLegs> items;
    // Keeps the order of modes(), so entry i holds the legs of the i-th active mode.
    for (const qint32 mode : modes())
        items.append(makePathLegs(PropagationMode(mode), longitudinal, transverse, wedge));
    return items;
}

QString TfmConfig::ActivePropagationModes::describePropagationModes()
{
    // Reads the members directly instead of modes(), so a repeated mode appears twice in the text
    // rather than being refused. None is skipped together with its separator.
    hmi::param::ParamLocker locker;
    QString text = hmi::param::enumValueName<SeventeenWayChoiceC>(modeOf(m_group->propagationMode(0)));
    if (!m_group->intermodeToggle()->value())
        return text;
    for (int index = 1; index < 4; ++index) {
        const int mode = modeOf(m_group->propagationMode(index));
        if (mode != NoPropagationMode)
            text += kTfmModeSeparator + hmi::param::enumValueName<SeventeenWayChoiceC>(mode);
    }
    return text;
}

TfmConfig::PropagationModesText::PropagationModesText(TfmConfig *group, const QString &name)
    : ComputedTextLeaf(group, name)
    , m_group(group)
{
    // One dependency is enough: the node already has the toggle and the four modes as inputs.
    addDependency(group->activePropagationModes());
}

bool TfmConfig::PropagationModesText::recompute()
{
    setComputedValue(m_group->activePropagationModes()->describePropagationModes());
    return true;
}

TfmConfig::TfmConfig(hmi::param::Param *parent, const QString &name, ScanConfig *owner, int attributeWord)
    : Param(parent, name)
    , m_owner(owner)
{
    hmi::param::ParamLocker locker;
    m_intermode = new IntermodeToggle(this, QStringLiteral("intermodeToggle"));
    m_modes.append(new PropagationModeLeaf(this, QStringLiteral("tfmPropagationMode1"), attributeWord));
    const char *const labels[] = {QT_TRANSLATE_NOOP("TfmConfig", "Second propagation mode"),
                                  QT_TRANSLATE_NOOP("TfmConfig", "Third propagation mode"),
                                  QT_TRANSLATE_NOOP("TfmConfig", "Fourth propagation mode")};
    // Each new leaf receives m_modes as it stands before the append and keeps its own copy. Mode 2
    // thus knows mode 1, mode 3 knows modes 1 and 2, and mode 4 knows modes 1 to 3. Creating them
    // in another order would change which member has to give way on a repeat.
    for (int index = 0; index < 3; ++index) {
        m_modes.append(new FollowingPropagationModeLeaf(
            this, QStringLiteral("tfmPropagationMode%1").arg(index + 2), kTfmGridFlags, attributeWord,
            QCoreApplication::translate(kTfmContext, labels[index]), m_modes));
    }
    // Its constructor fetches the toggle and propagationMode(0) to propagationMode(3), so all of
    // them must exist. The text comes after it because it depends on this node.
    m_active = new ActivePropagationModes(this, QStringLiteral("activePropagationModes"));
    m_text = new PropagationModesText(this, QStringLiteral("propagationModesText"));
    m_roiMinIndex = new RoiMinIndexLeaf(this, QStringLiteral("roiMinIndex"), owner, attributeWord, kTfmRegionFlags);
    m_roiMaxIndex = new RoiMaxIndexLeaf(this, QStringLiteral("roiMaxIndex"), owner, attributeWord, kTfmRegionFlags);
    // The depth step precedes the depth start, whose default is one step, and the start precedes
    // the depth end, which watches it. Until a member is assigned here, its accessor returns null.
    m_roiDepthResolution =
        new RoiDepthResolutionLeaf(this, QStringLiteral("roiDepthResolution"), owner, attributeWord, kTfmGridFlags);
    m_roiMinDepth = new RoiMinDepthLeaf(this, QStringLiteral("roiMinDepth"), owner, attributeWord, kTfmRegionFlags);
    m_roiMaxDepth = new RoiMaxDepthLeaf(this, QStringLiteral("roiMaxDepth"), owner, attributeWord, kTfmRegionFlags);
    m_roiIndexResolution =
        new RoiIndexResolutionLeaf(this, QStringLiteral("roiIndexResolution"), owner, attributeWord, kTfmGridFlags);
    // The local variable keeps the concrete type, which the last-frame leaf is given below; the
    // group's field has only the catalogue type.
    auto *firstScanFrame =
        new RoiFirstScanFrameLeaf(this, QStringLiteral("roiFirstScanFrame"), owner, attributeWord, kTfmCountFlags,
                                  QCoreApplication::translate(kTfmContext, "First scan frame"), false);
    m_roiFirstScanFrame = firstScanFrame;
    m_roiLastScanFrame =
        new RoiLastScanFrameLeaf(this, QStringLiteral("roiLastScanFrame"), owner, attributeWord, kTfmCountFlags,
                                 QCoreApplication::translate(kTfmContext, "Last scan frame"), false, firstScanFrame);
    // Paired like the scan frames, but both leaves are passed true where the scan frames are
    // passed false.
    auto *firstIndexFrame =
        new RoiFirstIndexFrameLeaf(this, QStringLiteral("roiFirstIndexFrame"), owner, attributeWord, kTfmCountFlags,
                                   QCoreApplication::translate(kTfmContext, "First index frame"), true);
    m_roiFirstIndexFrame = firstIndexFrame;
    m_roiLastIndexFrame =
        new RoiLastIndexFrameLeaf(this, QStringLiteral("roiLastIndexFrame"), owner, attributeWord, kTfmCountFlags,
                                  QCoreApplication::translate(kTfmContext, "Last index frame"), true, firstIndexFrame);
    // Created last, when the lengths that make up the box are all in place.
    m_roiBox = new RoiBoxNode(this, QStringLiteral("roiBox"));
}

int TfmConfig::roiIndexPointCount() const
{
    // Columns run along the index axis. The count is taken anew on each call, and an empty range
    // gives 0.
    return m_roiBox->box().columnCount();
}

int TfmConfig::roiDepthPointCount() const
{
    // Rows run in depth, so this is also the number of points in one column of the grid.
    return m_roiBox->box().rowCount();
}

TfmBox TfmConfig::shiftedRoiBox(const ProbePositionRecord &record) const
{
    return m_roiBox->shiftedRoiBox(record);
}

TfmConfig::~TfmConfig() = default;
