// The layer of the two-point cursors: its members after the layer's, the
// kind-dependent choices, the copy between structures of one kind, the
// upgrade of older documents and the members a view watches on it.

#include "layerfixture.h"

#include "config/layers/twopointcursorproperties.h"

#include "param/core/xmlsnapshot.h"
#include "param/enums/enumleaf.h"
#include "param/enums/gatesyncmode.h"
#include "param/enums/gatetrigger.h"

#include <QDomDocument>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

// A structure that other structures do not copy into or from.
class OtherCopyKindProperties : public TwoPointCursorProperties
{
public:
    using TwoPointCursorProperties::TwoPointCursorProperties;
    int copyKind() const override { return 2; }
};

class TwoPointCursorPropertiesTest : public LayerTest
{
protected:
    TwoPointCursorProperties *addTwoPoint(const QString &name, int kind)
    {
        return addLayer<TwoPointCursorProperties>(name, kind);
    }
};

TEST_F(TwoPointCursorPropertiesTest, theMembersFollowTheLayersAndTheChoicesStartFromTheKind)
{
    const struct
    {
        int kind, triggeredBy, secondChoice;
    } cases[] = {{LayerProperties::interfaceGateKind, CrossingTrigger, 4},
                 {LayerProperties::gateKind, PeakTrigger, 0},
                 {1, PeakTrigger, 0}};
    for (const auto &c : cases) {
        TwoPointCursorProperties *layer = addTwoPoint(QStringLiteral("layer%1").arg(c.kind), c.kind);
        ParamLocker locker;
        EXPECT_EQ(layer->triggeredByValue(), c.triggeredBy) << "kind " << c.kind;
        EXPECT_EQ(layer->secondChoice()->integerValue(), c.secondChoice) << "kind " << c.kind;
        const int count = layer->childCount();
        ASSERT_GE(count, 5);
        EXPECT_EQ(layer->childAt(count - 5)->objectName(), QStringLiteral("absoluteDetection"))
            << "the layer's members come first";
        const Param *added[] = {layer->firstPoint(), layer->secondPoint(), layer->triggeredBy(), layer->secondChoice()};
        const char *keys[] = {"firstPoint", "secondPoint", "triggeredBy", "secondChoice"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(layer->childAt(count - 4 + i), added[i]) << keys[i];
            EXPECT_EQ(added[i]->objectName(), QLatin1String(keys[i]));
        }
        EXPECT_FALSE(layer->firstPoint()->positionsComputed()) << "the held crossing starts unplaced";
        EXPECT_FALSE(layer->secondPoint()->positionsComputed()) << "the current crossing starts unplaced";
        EXPECT_EQ(LayerProperties::enclosing(layer->secondPoint()), layer);
        EXPECT_EQ(layer->version(), 3u);
    }
    EXPECT_EQ(TwoPointCursorProperties::typePath(),
              Parameter::EntryD008::typePath() + QStringLiteral("[TwoPointCursorProperties]"));
}

TEST_F(TwoPointCursorPropertiesTest, theTriggerIsCopiedOnlyBetweenStructuresOfOneCopyKind)
{
    TwoPointCursorProperties *source = addTwoPoint(QStringLiteral("source"), LayerProperties::interfaceGateKind);
    TwoPointCursorProperties *target = addTwoPoint(QStringLiteral("target"), LayerProperties::gateKind);
    auto *stranger = addLayer<OtherCopyKindProperties>(QStringLiteral("stranger"), LayerProperties::gateKind);
    EXPECT_FALSE(stranger->copySettingsFrom(*source));
    EXPECT_EQ(stranger->triggeredByValue(), PeakTrigger);
    EXPECT_FALSE(source->copySettingsFrom(*stranger));
    EXPECT_EQ(source->triggeredByValue(), CrossingTrigger);
    EXPECT_TRUE(target->copySettingsFrom(*source));
    EXPECT_EQ(target->triggeredByValue(), CrossingTrigger);
    ParamLocker locker;
    EXPECT_EQ(target->secondChoice()->integerValue(), 0) << "the second choice is not copied";
    EXPECT_FALSE(target->copySettingsFrom(*source)) << "an equal trigger changes nothing";
}

QDomElement storedLayer(QDomDocument &document, unsigned version, const QString &secondChoice,
                        const QString &synchronised)
{
    QDomElement layer = document.createElement(QStringLiteral("layer"));
    if (version != 1)
        layer.setAttribute(QStringLiteral("ver"), QString::number(version));
    QDomElement second = document.createElement(QStringLiteral("secondChoice"));
    second.setAttribute(QStringLiteral("value"), secondChoice);
    layer.appendChild(second);
    QDomElement flag = document.createElement(QLatin1String(TwoPointCursorProperties::oldSynchronisationKey));
    flag.setAttribute(QStringLiteral("value"), synchronised);
    layer.appendChild(flag);
    document.appendChild(layer);
    return layer;
}

TEST_F(TwoPointCursorPropertiesTest, olderDocumentsAreUpgradedStepByStep)
{
    const QStringList modes = hmi::param::enumleaf::storedTexts(qMetaTypeId<ThreeWayChoiceC>(), 3);
    const struct
    {
        unsigned version;
        const char *storedSecond, *storedFlag;
        const char *secondChoice;
        QString mode; // empty: the old flag stays as it was stored
    } cases[] = {
        {1, "1", "true", "4", modes.at(1)}, {1, "4", "false", "1", modes.at(0)}, {1, "0", "true", "0", modes.at(1)},
        {2, "1", "true", "1", modes.at(1)}, {2, "1", "yes", "1", modes.at(0)},   {3, "1", "true", "1", QString()},
    };
    int made = 0;
    for (const auto &c : cases) {
        QDomDocument document;
        const QDomElement stored =
            storedLayer(document, c.version, QLatin1String(c.storedSecond), QLatin1String(c.storedFlag));
        const QDomElement upgraded = TwoPointCursorProperties::upgradedElement(stored);
        const std::string label = "version " + std::to_string(c.version) + ", " + c.storedSecond + ", " + c.storedFlag;
        EXPECT_EQ(upgraded.firstChildElement(QStringLiteral("secondChoice")).attribute(QStringLiteral("value")),
                  QLatin1String(c.secondChoice))
            << label;
        const QDomElement mode =
            upgraded.firstChildElement(QLatin1String(TwoPointCursorProperties::synchronisationModeKey));
        EXPECT_EQ(mode.attribute(QStringLiteral("value")), c.mode) << label;
        EXPECT_EQ(upgraded.firstChildElement(QLatin1String(TwoPointCursorProperties::oldSynchronisationKey)).isNull(),
                  !c.mode.isEmpty())
            << label;
        EXPECT_EQ(stored.firstChildElement(QStringLiteral("secondChoice")).attribute(QStringLiteral("value")),
                  QLatin1String(c.storedSecond))
            << "the stored element is left as it was";

        TwoPointCursorProperties *layer = addTwoPoint(QStringLiteral("layer%1").arg(++made), LayerProperties::gateKind);
        ParamLocker locker;
        layer->readXml(stored);
        EXPECT_EQ(layer->secondChoice()->integerValue(), QString::fromLatin1(c.secondChoice).toInt()) << label;
        EXPECT_EQ(layer->syncModeValue(), c.mode.isEmpty() ? 0 : modes.indexOf(c.mode)) << label;
    }
}

TEST_F(TwoPointCursorPropertiesTest, aWrittenStructureReadsBackUnchanged)
{
    TwoPointCursorProperties *written = addTwoPoint(QStringLiteral("written"), LayerProperties::gateKind);
    TwoPointCursorProperties *read = addTwoPoint(QStringLiteral("read"), LayerProperties::gateKind);
    ParamLocker locker;
    written->triggeredBy()->setValueFromVariant(QVariant::fromValue(TwoWayChoiceK(1)));
    written->secondChoice()->setValueFromVariant(3);
    written->syncMode()->setValue(TrackingGateSync);
    const XmlSnapshot snapshot(written);
    EXPECT_EQ(snapshot.documentElement().attribute(QStringLiteral("ver")), QStringLiteral("3"));
    snapshot.restoreInto(read);
    EXPECT_EQ(read->triggeredByValue(), CrossingTrigger);
    EXPECT_EQ(read->secondChoice()->integerValue(), 3);
    EXPECT_EQ(read->syncModeValue(), 1) << "the layer's members are read with the structure's";
}

TEST_F(TwoPointCursorPropertiesTest, aViewWatchesTheHandlesOfAGateOnlyWhileTheGateStaysWhereItWasPut)
{
    TwoPointCursorProperties *gate = addTwoPoint(QStringLiteral("gate"), LayerProperties::gateKind);
    resizePoints(gate, 2);
    ParamLocker locker;
    const QSet<Param *> always = {gate->point(0)->amplitude(), gate->triggeredBy(), gate->absoluteDetection(),
                                  gate->syncMode(), gate->syncOffset()};
    const QSet<Param *> handles = {gate->point(0)->sampleIndex(), gate->point(1)->sampleIndex()};
    for (int mode : {0, 1}) {
        gate->syncMode()->setValue(ThreeWayChoiceC(mode));
        Param observer(root(), QStringLiteral("observer%1").arg(mode));
        LayerProperties::watchPositionMembers(*gate, &observer);
        EXPECT_EQ(observer.watchedParams(), mode == 0 ? always + handles : always) << "mode " << mode;
    }
}

} // namespace
