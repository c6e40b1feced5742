/*
 * Builds the probe variants and the registries that create configuration structures from a type
 * name. Each variant's constructor lets its base build the members, then sets the ones that define
 * the variant under the lock and has the probe kind computed again. Each registry is a
 * function-local static: the first call fills a factory with creators keyed by name, and later
 * calls return the same object. Some types are registered under a second, fixed key as well.
 */
#include "config/registeredtypes.h"

#include "config/probe/probeidentityleaves.h"
#include "config/probe/probevariantdelta.h"
#include "config/wedge/wedgevariantbeta.h"

#include "config/part/quadgroups.h"
#include "config/scantypes/scantypes.h"

#include "param/core/creatorregistration.h"
#include "param/core/paramfactory.h"

#include "param/core/paramlocker.h"
#include "param/core/typednodebypath.h"

namespace {

// A variant's kind differs from its base's: the kind member computes it anew.
void markKindForRecompute(ProbeConfig *probe)
{
    // While a base constructor runs, probeKind() resolves to that base's override, so a kind
    // computed then would be the wrong one for the finished object. The variants' constructors
    // therefore call this last, when their own override is in force.
    probe->kindMember()->invalidate();
    probe->markChanged(false);
}

// Sets a member of a freshly built probe to the variant's value.
template <typename Member, typename Value>
void setProbeMember(ProbeConfig *probe, const char *key, const Value &value)
{
    // Member must be the class the child really has under this key. The key is a plain string, so
    // the compiler does not notice a misspelling.
    hmi::param::typedChild<Member>(probe, QLatin1String(key))->setValue(value);
}

} // namespace

ProbeVariantAlpha::ProbeVariantAlpha(hmi::param::Param *parent, const QString &name, bool conventional)
    : ProbeConfig(parent, name, conventional)
{
    hmi::param::ParamLocker locker;
    // One row has no distance to a second row, so the pitch across rows is 0.
    setProbeMember<UnsignedLeaf>(this, "nbElementsDim2", 1u);
    setProbeMember<LengthLeaf>(this, "elementPitchDim2", 0.0);
    markKindForRecompute(this);
}

ProbeVariantBeta::ProbeVariantBeta(hmi::param::Param *parent, const QString &name)
    : ProbeConfig(parent, name)
{
    hmi::param::ParamLocker locker;
    setProbeMember<UnsignedLeaf>(this, "nbElementsDim2", 2u);
    markKindForRecompute(this);
}

// The conventional flag goes down as an argument, since a call of isConventional() cannot reach
// this class's override while the bases are being built. ProbeVariantAlpha has already set one row
// with pitch 0; the body reduces that row to a single element.
ProbeVariantGamma::ProbeVariantGamma(hmi::param::Param *parent, const QString &name)
    : ProbeVariantAlpha(parent, name, true)
{
    hmi::param::ParamLocker locker;
    // The display text names the user type.
    watch(userTypeMember());
    setProbeMember<UnsignedLeaf>(this, "nbElementsDim1", 1u);
    setProbeMember<LengthLeaf>(this, "elementPitchDim1", 0.0);
    setProbeMember<hmi::param::IntValueLeafBravo>(this, "firstElement", 0u);
    // ProbeVariantAlpha's constructor has asked for this once already, but as a ProbeVariantAlpha;
    // without a second request the kind could stay that of the base.
    markKindForRecompute(this);
}

const QString &ProbeVariantGamma::displayTextSeparator()
{
    static const QString separator = QStringLiteral(" - ");
    return separator;
}

void ProbeVariantGamma::watchedParamChanged(hmi::param::Param *source)
{
    if (source == userTypeMember())
        notifyChanged();
}

QString ProbeVariantGamma::displayText() const
{
    hmi::param::ParamLocker locker;
    // The user type's own label: its allowed values carry the catalogue's.
    return computedLabel() + displayTextSeparator() + userTypeMember()->displayText();
}
ProbeVariantAlpha::~ProbeVariantAlpha() = default;
ProbeVariantBeta::~ProbeVariantBeta() = default;
ProbeVariantGamma::~ProbeVariantGamma() = default;

const char *const kProbeVariantGammaKey = "MatrixProbe";
const char *const kProbeVariantDeltaKey = "DualModeProbe";
const char *const kTfmScanKey = "TfmScanV1";
const char *const kBeamScanKey = "SectorScan";

namespace {

template <typename T>
void registerConfigurationType(hmi::param::ParamFactory &factory)
{
    factory.registerCreator(T::typeName(), &hmi::param::createParam<T>);
}

} // namespace

hmi::param::ParamFactory &probeTypes()
{
    // The factory is never deleted, so it stays usable while other statics are destroyed at exit.
    // The language runs the initializer once even when threads race for the first call.
    static hmi::param::ParamFactory *const factory = [] {
        auto *made = new hmi::param::ParamFactory(QStringLiteral("probeTypes"));
        registerConfigurationType<ProbeConfig>(*made);
        registerConfigurationType<ProbeVariantAlpha>(*made);
        registerConfigurationType<ProbeVariantBeta>(*made);
        registerConfigurationType<ProbeVariantGamma>(*made);
        registerConfigurationType<ProbeVariantDelta>(*made);
        // A stored "MatrixProbe" makes the same class as the variant's own type name, and the new
        // object reports its own type name, not this key.
        made->registerCreator(QLatin1String(kProbeVariantGammaKey), &hmi::param::createParam<ProbeVariantGamma>);
        made->registerCreator(QLatin1String(kProbeVariantDeltaKey), &hmi::param::createParam<ProbeVariantDelta>);
        return made;
    }();
    return *factory;
}

hmi::param::ParamFactory &wedgeTypes()
{
    static hmi::param::ParamFactory *const factory = [] {
        auto *made = new hmi::param::ParamFactory(QStringLiteral("wedgeTypes"));
        registerConfigurationType<WedgeVariantBeta>(*made);
        // Documents name the inclined wedge by the wedge structure's own type.
        made->registerCreator(WedgeParams::typeName(), &hmi::param::createParam<WedgeVariantBeta>);
        registerConfigurationType<WedgeVariantAlpha>(*made);
        registerConfigurationType<WedgeVariantAlphaDerived>(*made);
        made->registerCreator(WedgeVariantAlphaDerived::noWedgeTypeName(),
                              &hmi::param::createParam<WedgeVariantAlphaDerived>);
        return made;
    }();
    return *factory;
}

hmi::param::ParamFactory &scanTypes()
{
    static hmi::param::ParamFactory *const factory = [] {
        auto *made = new hmi::param::ParamFactory(QStringLiteral("scanTypes"));
        made->registerCreator(QLatin1String(kTfmScanKey), &hmi::param::createParam<TfmScan>);
        registerConfigurationType<SettingsGroupAlpha>(*made);
        registerConfigurationType<BeamScan>(*made);
        registerConfigurationType<SecondaryTfmScan>(*made);
        registerConfigurationType<TfmScan>(*made);
        registerConfigurationType<SettingsGroupBeta>(*made);
        registerConfigurationType<ScanTypeOmega>(*made);
        registerConfigurationType<FmcScan>(*made);
        // "SectorScan" and BeamScan's own type name both lead to BeamScan.
        made->registerCreator(QLatin1String(kBeamScanKey), &hmi::param::createParam<BeamScan>);
        return made;
    }();
    return *factory;
}

hmi::param::ParamFactory &groupTypes()
{
    static hmi::param::ParamFactory *const factory = [] {
        // Named after the weld base, which it also makes: the list's default.
        auto *made = new hmi::param::CreatorRegistration<QuadGroupBase>;
        registerConfigurationType<QuadGroupAlpha>(*made);
        registerConfigurationType<QuadGroupAlphaX>(*made);
        registerConfigurationType<QuadGroupAlphaY>(*made);
        registerConfigurationType<QuadGroupAlphaZ>(*made);
        registerConfigurationType<QuadGroupBeta>(*made);
        registerConfigurationType<QuadGroupBetaW>(*made);
        registerConfigurationType<QuadGroupBetaY>(*made);
        registerConfigurationType<QuadGroupBetaZ>(*made);
        registerConfigurationType<QuadGroupBetaX>(*made);
        return made;
    }();
    return *factory;
}
