#include "config/views/view3doptions.h"

#include "config/probe/probelist.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "param/core/findconfigroot.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/core/paramsys.h"
#include "param/core/pathwatchregistry.h"
#include "param/core/standardnames.h"
#include "param/values/parentorthrow.h"
#include "support/hexception.h"

#include <QDomElement>

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace {

// What the beam index watches below the scan the scan item designates.
const char kBeamCountPath[] = "focalLawCount";

// The display-mode names of version 1 that changed, in the order they are
// tested: the first old name took the second's place, the third's took the
// first's, the fourth's took the fifth's.
const char *const kRenamedDisplayModes[][2] = {
    {"Display mode 2", "Display mode 3"},
    {"Display mode 5", "Display mode 2"},
    {"Display mode 6", "Display mode 7"},
};

// The first child of the configuration root above the node that is a T, null
// when there is no configuration root or no such child.
template <typename T>
T *configurationListOf(Param *node)
{
    Param *root = nullptr;
    try {
        root = hmi::param::findConfigRoot(node);
    } catch (const HException &) {
        return nullptr;
    }
    for (Param *child : root->children()) {
        if (T *list = dynamic_cast<T *>(child))
            return list;
    }
    return nullptr;
}

// Whether the reference designates a child of its container that it may
// designate: a name that has gone no longer counts, even where unresolved
// names are allowed while a document is read. An empty value is right only
// for an empty container.
bool designatesValidTarget(hmi::param::ParamRef &reference)
{
    Param *container = reference.container();
    if (!container)
        return true;
    const QString current = reference.value();
    if (current.isEmpty())
        return container->childCount() == 0;
    return container->hasChild(current) && reference.isValid(nullptr);
}

// A member of the options beside the asking one; the parameter exception
// (code 3) when the asking member has no parent.
const hmi::param::Leaf &view3dSibling(const Param &member, const char *key)
{
    const Param *sibling = parentOrThrow(&member)->child(QLatin1String(key));
    return *static_cast<const hmi::param::Leaf *>(sibling);
}

int view3dDisplayModeOf(const Param &member)
{
    return view3dSibling(member, "displayMode").integerValue();
}

template <typename Option>
Option *watchingDisplayMode(Option *option, Param *displayMode)
{
    option->watch(displayMode);
    return option;
}

} // namespace

const char *const View3DOptions::skipCountPreferenceKey = "countPreference";

View3DOptions::NbSkips::~NbSkips() = default;

void View3DOptions::NbSkips::watchedParamChanged(Param *)
{
    ParamLocker locker;
    if (hmi::param::Leaf *preference = skipCountPreference())
        setValue(unsigned(preference->integerValue()));
    notifyChanged();
}

View3DOptions::BeamIndex::BeamIndex(Param *parent, const QString &name)
    : View3DBeamIndex(parent, name)
{
    ParamLocker locker;
    setTraits(new UnitHolder(this));
}

View3DOptions::BeamIndex::~BeamIndex() = default;

View3DOptions::BeamIndex::UnitHolder::~UnitHolder() = default;

int View3DOptions::BeamIndex::UnitHolder::minimum() const
{
    ParamLocker locker;
    return owner() ? owner()->minimum() : 0;
}

int View3DOptions::BeamIndex::UnitHolder::maximum() const
{
    ParamLocker locker;
    const auto *options = owner() ? dynamic_cast<const View3DOptions *>(owner()->parentParam()) : nullptr;
    if (!options)
        return 0;
    try {
        auto *scan = dynamic_cast<KindTaggedNode *>(options->scanItem()->target());
        return scan ? qMax(scan->beamCount() - 1, 0) : 0;
    } catch (const HException &) {
        // No scan designated: only the first beam.
        return 0;
    }
}

void View3DOptions::BeamIndex::watchedParamChanged(Param *source)
{
    ParamLocker locker;
    const Param *beam = parentParam() ? parentParam()->findChild(QStringLiteral("beam")) : nullptr;
    if (source != beam) {
        const int index = value();
        if (index < minimum() || index > maximum())
            setValue(0);
    }
    notifyChanged();
}

#define QUILLON_VIEW_3D_ITEM_REFERENCE_DEFINITION(Name)                                                                \
    View3DOptions::Name::~Name() = default;                                                                            \
    void View3DOptions::Name::watchedParamChanged(Param *source)                                                       \
    {                                                                                                                  \
        ParamLocker locker;                                                                                            \
        if (!designatesValidTarget(*this)) {                                                                           \
            const QString before = value();                                                                            \
            setValue(defaultValue());                                                                                  \
            if (value() != before)                                                                                     \
                return;                                                                                                \
        }                                                                                                              \
        ItemRow::watchedParamChanged(source);                                                                          \
    }
QUILLON_VIEW_3D_ITEM_REFERENCE_DEFINITION(ScanItem)
QUILLON_VIEW_3D_ITEM_REFERENCE_DEFINITION(ProbeItem)
#undef QUILLON_VIEW_3D_ITEM_REFERENCE_DEFINITION

#define QUILLON_VIEW_3D_DIVERGENCE_OPTION_DEFINITION(Name)                                                             \
    View3DOptions::Name::~Name() = default;                                                                            \
    bool View3DOptions::Name::isEnabled(const Param *) const                                                           \
    {                                                                                                                  \
        ParamLocker locker;                                                                                            \
        if (!bothOptionFlags())                                                                                        \
            return false;                                                                                              \
        const auto *divergence = parentParam() ? dynamic_cast<const Parameter::View3DBeamDivergence *>(                \
                                     parentParam()->findChild(QStringLiteral("beamDivergence")))                       \
                                               : nullptr;                                                              \
        return !(divergence && divergence->value() == FiveWayChoiceH(0) && divergence->bothOptionFlags());             \
    }
QUILLON_VIEW_3D_DIVERGENCE_OPTION_DEFINITION(ScanArea)
QUILLON_VIEW_3D_DIVERGENCE_OPTION_DEFINITION(NearField)
#undef QUILLON_VIEW_3D_DIVERGENCE_OPTION_DEFINITION

View3DOptions::Axis::~Axis() = default;

bool View3DOptions::Axis::isEnabled(const Param *) const
{
    ParamLocker locker;
    return view3dDisplayModeOf(*this) < firstDimensionedDisplayMode
        || view3dSibling(*this, "dimension").variantValue().toBool();
}

View3DOptions::Haz::~Haz() = default;

bool View3DOptions::Haz::isEnabled(const Param *) const
{
    ParamLocker locker;
    return firstOptionFlag() && view3dDisplayModeOf(*this) == sceneDisplayMode;
}

View3DOptions::Pcs::~Pcs() = default;

bool View3DOptions::Pcs::isEnabled(const Param *) const
{
    ParamLocker locker;
    return view3dDisplayModeOf(*this) == sceneDisplayMode;
}

View3DOptions::View3DOptions(Param *parent, const QString &name)
    : ViewOptionsBase(parent, name)
{
    ParamLocker locker;
    using namespace Parameter;
    m_displayMode = withOptionFlags(new View3DDisplayMode(this, QStringLiteral("displayMode")));
    Param *mode = m_displayMode;
    watchingDisplayMode(withOptionFlags(new View3DViewOrientation(this, QStringLiteral("viewOrientation"))), mode);
    watchingDisplayMode(withOptionFlags(new View3DPart(this, QStringLiteral("part"))), mode);
    watchingDisplayMode(withOptionFlags(new Haz(this, QStringLiteral("haz"))), mode);
    watchingDisplayMode(withOptionFlags(new View3DWedge(this, QStringLiteral("wedge"))), mode);
    watchingDisplayMode(withOptionFlags(new View3DElement(this, QStringLiteral("element"))), mode);
    auto *beam = watchingDisplayMode(withOptionFlags(new View3DBeam(this, QStringLiteral("beam"))), mode);
    watchingDisplayMode(withOptionFlags(new View3DDimension(this, QStringLiteral("dimension"))), mode);
    auto *divergence =
        watchingDisplayMode(withOptionFlags(new View3DBeamDivergence(this, QStringLiteral("beamDivergence"))), mode);
    withOptionFlags(new ScanArea(this, QStringLiteral("scanArea")))->watch(divergence);
    watchingDisplayMode(withOptionFlags(new View3DWireOnly(this, QStringLiteral("wireOnly"))), mode)->setValue(true);
    watchingDisplayMode(withOptionFlags(new Axis(this, QStringLiteral("axis"))), mode);
    watchingDisplayMode(withOptionFlags(new View3DScanAxis(this, QStringLiteral("scanAxis"))), mode);
    m_nbSkips = watchingDisplayMode(withOptionFlags(new NbSkips(this, QStringLiteral("nbSkips"))), mode);
    if (hmi::param::Leaf *preference = skipCountPreference()) {
        setIntAndMirrorDefault(m_nbSkips, preference->integerValue());
        m_nbSkips->watch(preference);
    } else {
        m_nbSkips->setValue(m_nbSkips->defaultValue());
    }
    watchingDisplayMode(withOptionFlags(new View3DLegend(this, QStringLiteral("legend"))), mode);
    watchingDisplayMode(withOptionFlags(new Pcs(this, QStringLiteral("pcs"))), mode);
    m_probeItem = watchingDisplayMode(
        new ProbeItem(this, QStringLiteral("probeItem"), configurationListOf<ProbeList>(this), false, false), mode);
    m_scanItem = watchingDisplayMode(
        new ScanItem(this, QStringLiteral("scanItem"), configurationListOf<ScanList>(this), false, true), mode);
    m_beamIndex = withOptionFlags(new BeamIndex(this, QStringLiteral("beamIndex")));
    m_beamIndex->watch(m_scanItem);
    m_beamIndex->watch(beam);
    Param::watchPaths(m_scanItem, m_beamIndex, QStringList{QString::fromLatin1(kBeamCountPath)});
    withOptionFlags(new NearField(this, QStringLiteral("nearField")))->watch(divergence);
    withOptionFlags(new View3DDelay(this, QStringLiteral("delay")));
    withOptionFlags(new View3DStreamDirection(this, QStringLiteral("streamDirection")));
}

View3DOptions::~View3DOptions()
{
    ParamLocker locker;
    hmi::param::unregisterPathWatch(m_scanItem, m_beamIndex);
}

hmi::param::Leaf *View3DOptions::skipCountPreference()
{
    ParamLocker locker;
    Param *root = hmi::param::ParamSys::rootNode();
    Param *preferences = root ? root->findChild(hmi::param::StandardNames::prefs()) : nullptr;
    return preferences
        ? qobject_cast<hmi::param::Leaf *>(preferences->findChild(QString::fromLatin1(skipCountPreferenceKey)))
        : nullptr;
}

bool View3DOptions::setIntAndMirrorDefault(hmi::param::Leaf *leaf, int value)
{
    const QString text = QString::number(value);
    {
        ParamLocker locker;
        if (leaf->isLockedByOtherTransaction() || leaf->integerValue() == value || !leaf->setValueText(text))
            return false;
    }
    ParamLocker locker;
    hmi::param::Leaf *preference = skipCountPreference();
    if (preference && !preference->isLockedByOtherTransaction() && preference->integerValue() != value)
        preference->setValueText(text);
    return true;
}

QString View3DOptions::upgradedDisplayModeName(const QString &storedName)
{
    for (const auto &renamed : kRenamedDisplayModes) {
        if (storedName == QLatin1String(renamed[0]))
            return QString::fromLatin1(renamed[1]);
    }
    return storedName;
}

void View3DOptions::readXml(const QDomElement &element)
{
    ParamLocker locker;
    const QDomElement mode = element.firstChildElement(QStringLiteral("displayMode"));
    if (hmi::param::readXmlVersion(element) != 1 || !mode.hasAttribute(QStringLiteral("value"))) {
        readChildrenXml(element);
        return;
    }
    QDomElement upgraded = element.cloneNode(true).toElement();
    const QDomElement old = upgraded.firstChildElement(QStringLiteral("displayMode"));
    QDomElement renamed = upgraded.ownerDocument().createElement(QStringLiteral("displayMode"));
    renamed.setAttribute(QStringLiteral("value"), upgradedDisplayModeName(old.attribute(QStringLiteral("value"))));
    upgraded.replaceChild(renamed, old);
    readChildrenXml(upgraded);
}
