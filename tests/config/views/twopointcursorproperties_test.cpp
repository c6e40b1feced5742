// The layer properties of the two-point cursors: their members and the
// kind-dependent choices, the copy between structures of one kind, and the
// upgrade of older documents.

#include "config/views/twopointcursorproperties.h"

#include "config/layers/cursormeasurements.h"
#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include "common/paramtreefixture.h"

#include <QDomDocument>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

// Creates the cursor properties on the stack under the root of a parameter tree, with a lock
// declared first, so the structures are gone before the lock is released. The layer kind passed to
// the constructor picks the starting choices, and the tests use kinds 15 and 5 where they need a
// source and a target that differ at first. The document tests build or write an XML element, load
// it and compare the choices that come out.
class TwoPointCursorPropertiesTest : public ParamTreeTest
{
};

// A structure that other structures do not copy into or from.
class OtherCopyKindProperties : public TwoPointCursorProperties
{
public:
    using TwoPointCursorProperties::TwoPointCursorProperties;
    // Differs from the kind of the base class, which is enough for copying to be refused in both
    // directions.
    int copyKind() const override { return 2; }
};

TEST_F(TwoPointCursorPropertiesTest, theChoicesStartFromTheLayerKind)
{
    ParamLocker locker;
    const struct
    {
        int kind, triggeredBy, secondChoice;
    } cases[] = {{15, 1, 4}, {5, 0, 0}, {0, 0, 0}};
    for (const auto &c : cases) {
        TwoPointCursorProperties layer(root(), QStringLiteral("layer%1").arg(c.kind), c.kind);
        EXPECT_EQ(layer.triggeredBy()->integerValue(), c.triggeredBy) << "kind " << c.kind;
        EXPECT_EQ(layer.secondChoice()->integerValue(), c.secondChoice) << "kind " << c.kind;
        ASSERT_EQ(layer.childCount(), 4);
        EXPECT_EQ(layer.childAt(0)->objectName(), QStringLiteral("firstPoint"));
        EXPECT_EQ(layer.childAt(1)->objectName(), QStringLiteral("secondPoint"));
        EXPECT_NE(dynamic_cast<CursorMeasurements *>(layer.childAt(1)), nullptr);
    }
    EXPECT_EQ(TwoPointCursorProperties(root(), QStringLiteral("versioned"), 5).version(), 3u);
    EXPECT_EQ(TwoPointCursorProperties::typePath(),
              Parameter::EntryD008::typePath() + QStringLiteral("[TwoPointCursorProperties]"));
}

TEST_F(TwoPointCursorPropertiesTest, theTriggerIsCopiedOnlyBetweenStructuresOfOneCopyKind)
{
    ParamLocker locker;
    TwoPointCursorProperties source(root(), QStringLiteral("source"), 15);
    TwoPointCursorProperties target(root(), QStringLiteral("target"), 5);
    OtherCopyKindProperties stranger(root(), QStringLiteral("stranger"), 5);
    // The refused copies come first, while stranger holds 0 and source 1, so a trigger that
    // slipped through would show.
    EXPECT_FALSE(stranger.copySettingsFrom(source));
    EXPECT_EQ(stranger.triggeredBy()->integerValue(), 0);
    EXPECT_FALSE(source.copySettingsFrom(stranger));
    EXPECT_EQ(source.triggeredBy()->integerValue(), 1);
    EXPECT_TRUE(target.copySettingsFrom(source));
    EXPECT_EQ(target.triggeredBy()->integerValue(), 1);
    EXPECT_EQ(target.secondChoice()->integerValue(), 0) << "the second choice is not copied";
    // The result tells whether something changed, so false here does not mean the kinds are at
    // odds.
    EXPECT_FALSE(target.copySettingsFrom(source)) << "an equal trigger changes nothing";
}

// Builds a layer element holding a second choice and the old synchronisation flag, the two members
// the upgrade touches.
QDomElement storedLayer(QDomDocument &document, unsigned version, const QString &secondChoice,
                        const QString &synchronised)
{
    QDomElement layer = document.createElement(QStringLiteral("layer"));
    // Version 1 is marked by having no ver attribute.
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
    // Expected modes come from the enumeration's stored texts, so the test does not depend on
    // their spelling.
    const QStringList modes = hmi::param::enumleaf::storedTexts(qMetaTypeId<ThreeWayChoiceC>(), 3);
    // From version 1 the second choice is renumbered first, 1 to 4, 4 to 1 and 0 as it is;
    // versions 1 and 2 then turn the flag into a mode, true giving index 1 and another text, such
    // as yes, index 0. Version 3 is left alone.
    const struct
    {
        unsigned version;
        const char *storedSecond, *storedFlag;
        const char *secondChoice;
        QString mode; // empty: the old flag stays as it was stored
    } cases[] = {
        {1, "1", "true", "4", modes.at(1)},
        {1, "4", "false", "1", modes.at(0)},
        {1, "0", "true", "0", modes.at(1)},
        {2, "1", "true", "1", modes.at(1)},
        {2, "1", "yes", "1", modes.at(0)},
        {3, "1", "true", "1", QString()},
    };
    for (const auto &c : cases) {
        QDomDocument document;
        const QDomElement stored = storedLayer(document, c.version, QLatin1String(c.storedSecond),
                                               QLatin1String(c.storedFlag));
        const QDomElement upgraded = TwoPointCursorProperties::upgradedElement(stored);
        const std::string label = "version " + std::to_string(c.version) + ", " + c.storedSecond + ", " + c.storedFlag;
        EXPECT_EQ(upgraded.firstChildElement(QStringLiteral("secondChoice")).attribute(QStringLiteral("value")),
                  QLatin1String(c.secondChoice))
            << label;
        const QDomElement mode = upgraded.firstChildElement(QLatin1String(TwoPointCursorProperties::synchronisationModeKey));
        // For version 3 there is no mode element, and a null element gives an empty attribute.
        EXPECT_EQ(mode.attribute(QStringLiteral("value")), c.mode) << label;
        EXPECT_EQ(upgraded.firstChildElement(QLatin1String(TwoPointCursorProperties::oldSynchronisationKey)).isNull(),
                  !c.mode.isEmpty())
            << label;
        EXPECT_EQ(stored.firstChildElement(QStringLiteral("secondChoice")).attribute(QStringLiteral("value")),
                  QLatin1String(c.storedSecond))
            << "the stored element is left as it was";

        ParamLocker locker;
        // Kind 5 starts with second choice 0, so a 1 or 4 found after the read was loaded; readXml
        // gets the stored element and upgrades it itself.
        TwoPointCursorProperties layer(root(), QStringLiteral("layer"), 5);
        layer.readXml(stored);
        EXPECT_EQ(layer.secondChoice()->integerValue(), QString::fromLatin1(c.secondChoice).toInt()) << label;
    }
}

TEST_F(TwoPointCursorPropertiesTest, aWrittenStructureReadsBackUnchanged)
{
    ParamLocker locker;
    TwoPointCursorProperties written(root(), QStringLiteral("written"), 15);
    const XmlSnapshot snapshot(&written);
    // Without the version the element would count as version 1, and the 4 would come back as 1.
    EXPECT_EQ(snapshot.documentElement().attribute(QStringLiteral("ver")), QStringLiteral("3"));
    // Kind 5 starts from 0 and 0, so the 1 and 4 below can only come from the snapshot.
    TwoPointCursorProperties read(root(), QStringLiteral("read"), 5);
    snapshot.restoreInto(&read);
    EXPECT_EQ(read.triggeredBy()->integerValue(), 1);
    EXPECT_EQ(read.secondChoice()->integerValue(), 4);
}

} // namespace
