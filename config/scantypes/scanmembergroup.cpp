#include "config/scantypes/scanmembergroup.h"

#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanusertypeparam.h"

#include "param/core/paramlocker.h"
#include "param/enums/enumvaluename.h"
#include "param/values/computedleaf.h"

#include "support/hexception.h"

#include <QDomElement>

namespace scanmembergroup {

const QString kValueAttribute = QStringLiteral("value");
// The scan member that the envelope switch follows.
const QString kPrimarySelectorKey = QStringLiteral("choiceSettingD");

// The scans whose curve is drawn in the first mode whatever their table.
bool isPlainKind(ScanConfig *scan)
{
    return scan->isPlainOrTofdScan();
}

bool tableFlagOf(ScanConfig *scan)
{
    hmi::param::ParamLocker locker;
    return scan->probePathFlag()->value();
}

} // namespace scanmembergroup

namespace Parameter {

QUILLON_CATALOGUE_CLASS_DEFINITION(ScanThreeWayChoice, , )

bool ScanThreeWayChoice::accept(const ThreeWayChoiceR &value) const
{
    return int(value) != 1 && CatalogueParent::accept(value);
}

void ScanThreeWayChoice::readXml(const QDomElement &element)
{
    const unsigned stored = hmi::param::readXmlVersion(element);
    if (stored >= version()
        || element.attribute(scanmembergroup::kValueAttribute) != QLatin1String(scanmembergroup::kOldGateModeText)) {
        CatalogueParent::readXml(element);
        return;
    }
    QDomElement copy = element.cloneNode(true).toElement();
    copy.setAttribute(scanmembergroup::kValueAttribute, hmi::param::enumValueName<ThreeWayChoiceR>(2));
    CatalogueParent::readXml(copy);
}

} // namespace Parameter

#define QUILLON_SCAN_MEMBER_GROUP_DEFINITION(Name, Parent, members)                                                    \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(ScanMemberGroup, Name, Parent, members)
QUILLON_SCAN_MEMBER_GROUP_ENTRIES(QUILLON_SCAN_MEMBER_GROUP_DEFINITION)
#undef QUILLON_SCAN_MEMBER_GROUP_DEFINITION

// 1 for the plain kinds and while the table sets the beams, else 0.
ThreeWayChoiceS ScanMemberGroup::CurveMode::defaultValue() const
{
    ScanConfig *scan = owningScanOf(this);
    return ThreeWayChoiceS(scanmembergroup::isPlainKind(scan) || scanmembergroup::tableFlagOf(scan) ? 1 : 0);
}

// The beams of a table never take the first mode.
bool ScanMemberGroup::CurveMode::accept(const ThreeWayChoiceS &value) const
{
    if (!CatalogueParent::accept(value))
        return false;
    return int(value) != 0 || !scanmembergroup::tableFlagOf(owningScanOf(this));
}

void ScanMemberGroup::CurveMode::watchedParamChanged(hmi::param::Param *)
{
    hmi::param::ParamLocker locker;
    if (!accept(value()))
        setValue(defaultValue());
    notifyChanged();
}

void ScanMemberGroup::CurveMode::readXml(const QDomElement &element)
{
    if (hmi::param::readXmlVersion(element) != 1) {
        CatalogueParent::readXml(element);
        return;
    }
    hmi::param::ParamLocker locker;
    const ThreeWayChoiceS fallback = defaultValue();
    const QString stored =
        element.attribute(scanmembergroup::kValueAttribute, hmi::param::enumValueName<ThreeWayChoiceS>(fallback));
    ThreeWayChoiceS chosen = fallback;
    if (stored == QLatin1String(scanmembergroup::kOldTableModeText)) {
        chosen = ThreeWayChoiceS(1);
    } else {
        for (int code = 0; code < 3; ++code) {
            if (hmi::param::enumValueName<ThreeWayChoiceS>(code) == stored)
                chosen = ThreeWayChoiceS(code);
        }
    }
    if (!accept(chosen))
        chosen = fallback;
    QDomElement copy = element.cloneNode(true).toElement();
    copy.setAttribute(scanmembergroup::kValueAttribute, hmi::param::enumValueName<ThreeWayChoiceS>(chosen));
    hmi::param::setXmlVersionAttribute(copy, version());
    CatalogueParent::readXml(copy);
}

// A primary selector other than 0 draws no envelope.
void ScanMemberGroup::ShowEnvelope::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (source == primarySelectorOf(owningScanOf(this)) && source->variantValue().toInt() != 0)
        setValue(false);
    notifyChanged();
}

ScanMemberGroup::ScanMemberGroup(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
    hmi::param::ParamLocker locker;
    auto add = [this](auto *member) {
        m_members.append(member);
        return member;
    };
    ScanConfig *scan = owningScanOf(this);
    m_curveMode = add(new CurveMode(this, QStringLiteral("curveMode")));
    m_autoRefresh = add(new AutoRefresh(this, QStringLiteral("autoRefresh")));
    m_gateMode = add(new Parameter::ScanThreeWayChoice(this, QStringLiteral("gateMode")));
    m_showEnvelope = add(new ShowEnvelope(this, QStringLiteral("envelope")));
    m_referenceGain = add(new ReferenceGain(this, QStringLiteral("referenceGain")));
    m_showPeaks = add(new ShowPeaks(this, QStringLiteral("peaks")));
    m_holdPeaks = add(new HoldPeaks(this, QStringLiteral("holdPeaks")));
    m_curveLevel = add(new CurveLevel(this, QStringLiteral("curveLevel")));
    m_attenuation = add(new Attenuation(this, QStringLiteral("attenuation")));
    m_partDependence = add(new PartDependence(this, QStringLiteral("geometric"), true));
    m_windowStart = add(new WindowStart(this, QStringLiteral("windowStart")));
    m_windowWidth = add(new WindowWidth(this, QStringLiteral("windowWidth")));
    m_windowOffset = add(new WindowOffset(this, QStringLiteral("windowOffset")));
    m_windowSlope = add(new WindowSlope(this, QStringLiteral("slope")));

    // The first values are stored as changes, so that the first commit
    // validates and tells them.
    m_curveMode->setValue(m_curveMode->defaultValue());
    m_gateMode->setValue(m_gateMode->defaultValue());
    m_curveLevel->setValue(m_curveLevel->defaultValue());
    m_attenuation->setValue(m_attenuation->defaultValue());
    m_windowStart->setValue(m_windowStart->defaultValue());
    m_windowWidth->setValue(m_windowWidth->defaultValue());
    m_windowOffset->setValue(m_windowOffset->defaultValue());
    m_windowSlope->setValue(m_windowSlope->defaultValue());

    m_curveMode->watch(scan->probePathFlag());
    m_curveMode->watch(scan->userType());
    if (hmi::param::Param *selector = primarySelectorOf(scan))
        m_showEnvelope->watch(selector);
}

ScanMemberGroup::~ScanMemberGroup()
{
    hmi::param::ParamLocker locker;
    for (int i = m_members.size() - 1; i >= 0; --i)
        delete m_members.at(i);
}

int ScanMemberGroup::preValidate(QString *)
{
    hmi::param::ParamLocker locker;
    return int(m_partDependence->value()) == 0 ? 2 : 1;
}

ScanConfig *ScanMemberGroup::owningScanOf(const hmi::param::Param *member)
{
    const hmi::param::Param *group = member->parentParam();
    const hmi::param::Param *element = group ? group->parentParam() : nullptr;
    if (dynamic_cast<const ScanMemberGroup *>(member))
        element = group;
    auto *scan = dynamic_cast<const KindTaggedNode *>(element);
    if (!scan) {
        throw HException(
            QStringLiteral("%1 (%2): the member lies in no scan").arg(member->path(), member->objectName()),
            HException::MissingElement);
    }
    return const_cast<KindTaggedNode *>(scan)->scanParameters();
}

hmi::param::Param *ScanMemberGroup::primarySelectorOf(ScanConfig *scan)
{
    return scan->element()->findChild(scanmembergroup::kPrimarySelectorKey);
}
