// What a probe derives from its members and its instrument: the pulse
// settings, the first element's reset, the record it fills for the
// computations, its exit point projected on a curved part, and the reading
// of documents of older versions.

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/probe/elementgeometrynode.h"
#include "config/probe/elementstatenode.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probelist.h"
#include "config/probe/probepulseleaves.h"
#include "config/probe/proberecord.h"
#include "config/probe/probevariantdelta.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgepositionparams.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/preferencesnode.h"
#include "param/core/standardnames.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/pulsetype.h"
#include "param/values/raypathworkspace.h"

#include "common/paramtreefixture.h"
#include "common/probewedge.h"
#include "common/temporaryprofilefolder.h"

#include <QDomElement>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

// Builds configurations on instrument profiles written for the test, because the limits of pulses
// and the default pulse type come from the profile.
class ProbeComputedValuesTest : public ParamTreeTest
{
protected:
    // The base class sets up first, since the tree's root has to be there before nodes can be hung
    // under it.
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        new hmi::param::PreferencesNode(root(), QStringLiteral("prefs"));
        file = new Param(root(), QStringLiteral("file"));
    }

    // A configuration of the product whose profile holds the properties;
    // its one probe is removed.
    ConfigRoot *configuration(const QByteArray &properties)
    {
        // The counter is raised before use, giving product1, product2 and so on. Each
        // configuration thereby gets a profile that no earlier one has used, and the profile is
        // written before the configuration that names it is made.
        const QString id = QStringLiteral("product%1").arg(++products);
        EXPECT_TRUE(profiles.write(id, properties));
        ParamLocker locker;
        auto *made = new ConfigRoot(file, id, id);
        // No particular probe is named in the removal; the loop runs until the list is empty. Both
        // callers open their own lock only afterwards, so the removal is committed by then.
        while (made->probes()->count() > 0)
            made->probes()->remove(nullptr);
        return made;
    }

    // The cast is unchecked, so the key must name an existing leaf of the probe.
    static Leaf *member(ProbeConfig *probe, const char *key)
    {
        return static_cast<Leaf *>(probe->child(QLatin1String(key)));
    }
    static double number(ProbeConfig *probe, const char *key) { return member(probe, key)->variantValue().toDouble(); }

    // Lives as long as the test, so the profiles stay in place while configurations are built on
    // them.
    TemporaryProfileFolder profiles;
    Param *file = nullptr;
    int products = 0;
};

// The default pulse is half a period of the frequency (in µs for Hz), never
// longer than the instrument's longest pulse nor two periods; the first
// pulse type takes the shortest.
TEST_F(ProbeComputedValuesTest, thePulseWidthFollowsTheFrequencyThePulseTypeAndTheInstrument)
{
    // The profile refers to a pulse type by name and not by number, so the property lines below
    // are put together from the names of the enumeration.
    const QString first = hmi::param::enumValueName<TwoWayChoiceS>(ShortestWidthPulseType);
    const QString second = hmi::param::enumValueName<TwoWayChoiceS>(SetWidthPulseType);
    struct Case
    {
        QByteArray properties;
        QString type;
        int pulseType;    // the default the profile names
        double frequency; // set after construction
        double width;     // the default then
        double maximum;
    };
    // At 4 MHz half a period is 0.125 µs and two periods are 0.5 µs; at 2 MHz they are 0.25 and
    // 1.0. A profile limit of 150 means 0.15 µs and cuts both the default and the maximum. A limit
    // of 500 at 1 MHz cuts the maximum from 2.0 to 0.5. The phased-array property does not touch a
    // conventional probe, and an unknown name falls back to the first type.
    const Case cases[] = {
        {"", ProbeVariantAlpha::typeName(), 0, 4.0e6, 0.0, 0.5},
        {"phasedArrayPulseType=" + second.toLatin1() + "\n", ProbeVariantAlpha::typeName(), 1, 4.0e6, 0.125, 0.5},
        {"phasedArrayPulseType=" + second.toLatin1() + "\n", ProbeVariantGamma::typeName(), 0, 4.0e6, 0.0, 0.5},
        {"conventionalPulseType=" + second.toLatin1() + "\n", ProbeVariantGamma::typeName(), 1, 2.0e6, 0.25, 1.0},
        {"conventionalPulseType=" + second.toLatin1() + "\nconventionalMaxPulseWidth=150\n",
         ProbeVariantGamma::typeName(), 1, 2.0e6, 0.15, 0.15},
        {"phasedArrayPulseType=" + first.toLatin1() + "\nphasedArrayMaxPulseWidth=500\n", ProbeVariantAlpha::typeName(),
         0, 1.0e6, 0.0, 0.5},
        {"phasedArrayPulseType=unknown\n", ProbeVariantAlpha::typeName(), 0, 4.0e6, 0.0, 0.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.properties.toStdString() + c.type.toStdString());
        ConfigRoot *root = configuration(c.properties);
        ParamLocker locker;
        auto *probe = dynamic_cast<ProbeConfig *>(root->probes()->append(c.type));
        ASSERT_TRUE(probe);
        EXPECT_EQ(int(member(probe, "pulseType")->variantValue().value<TwoWayChoiceS>()), c.pulseType);
        // A width of 0.05 matches no expected default, so the check after the next line can pass
        // only if the new frequency replaced it.
        member(probe, "pulseWidth")->setValueFromVariant(0.05);
        member(probe, "frequency")->setValueFromVariant(c.frequency);
        EXPECT_NEAR(number(probe, "pulseWidth"), c.width, 1e-12) << "a new frequency sets the default";
        auto *width = dynamic_cast<ProbePulseWidthLeaf *>(member(probe, "pulseWidth"));
        ASSERT_TRUE(width);
        EXPECT_NEAR(width->maximum(), c.maximum, 1e-12);
        EXPECT_EQ(width->isEnabled(), c.pulseType == 1) << "only the second pulse type has a width to choose";
        // The other pulse type: the default follows it.
        member(probe, "pulseType")->setValueFromVariant(QVariant::fromValue(TwoWayChoiceS(1 - c.pulseType)));
        // After the switch the roles are exchanged. A row that began with the second type must
        // drop to 0; one that began with the first gets half a period within the limit, for
        // example min(0.5, 0.5) at 1 MHz and min(0.125, 0.5) at 4 MHz.
        const double other = c.pulseType == 1 ? 0.0 : std::min(0.5e6 / c.frequency, c.maximum);
        EXPECT_NEAR(number(probe, "pulseWidth"), other, 1e-12);
        // Each row has a profile of its own, so its configuration is taken down before the next
        // one is built.
        delete root;
    }
}

TEST_F(ProbeComputedValuesTest, theFirstElementGoesBackToZeroWithoutASecondPhasedArrayProbe)
{
    ParamLocker locker;
    // The list lives on the stack and is declared after the lock. It is therefore destroyed first,
    // with its probes, while the lock is still held.
    ProbeList probes(file, QStringLiteral("probes"));
    auto *first = dynamic_cast<ProbeConfig *>(probes.append(ProbeVariantAlpha::typeName()));
    auto *second = dynamic_cast<ProbeConfig *>(probes.append(ProbeVariantAlpha::typeName()));
    // Belongs to the first probe, which stays in the list throughout, so the pointer remains good
    // after the second one is removed.
    Leaf *start = member(first, "firstElement");
    EXPECT_TRUE(start->isEnabled()) << "two phased-array probes share the instrument";
    // A value other than 0 is needed here, or the reset at the end could not be seen.
    start->setValueFromVariant(64u);
    probes.append(ProbeVariantGamma::typeName());
    EXPECT_EQ(start->variantValue().toUInt(), 64u) << "a conventional probe shares nothing";
    // The conventional probe is still in the list but does not count, so the first probe is now
    // the only phased-array one. It loses both the choice and the value chosen.
    probes.remove(second);
    EXPECT_FALSE(start->isEnabled());
    EXPECT_EQ(start->variantValue().toUInt(), 0u);
}

TEST_F(ProbeComputedValuesTest, theRecordCarriesTheElementArrayOrNothingWhileAMemberIsInvalid)
{
    ParamLocker locker;
    ProbeList probes(file, QStringLiteral("probes"));
    // This kind has two rows, so the fields of both dimensions carry something: 16 along and 2
    // across make 32 elements.
    auto *probe = dynamic_cast<ProbeConfig *>(probes.append(ProbeVariantBeta::typeName()));
    // The values all differ from each other, so a field filled from the wrong member would show.
    member(probe, "nbElementsDim1")->setValueFromVariant(16u);
    member(probe, "elementSizeDim1")->setValueFromVariant(0.4);
    member(probe, "elementPitchDim1")->setValueFromVariant(0.5);
    member(probe, "elementSizeDim2")->setValueFromVariant(4.0);
    member(probe, "elementPitchDim2")->setValueFromVariant(4.5);
    member(probe, "elementOffsetDim1")->setValueFromVariant(0.2);
    member(probe, "elementOffsetDim2")->setValueFromVariant(0.1);
    member(probe, "frequency")->setValueFromVariant(7.5e6);
    member(probe, "extendedAperture")->setValueFromVariant(true);
    member(probe, "elementLayout")->setValueFromVariant(QVariant::fromValue(EightWayChoiceA(3)));
    ProbeRecord record;
    ASSERT_TRUE(probe->fillProbeRecord(record));
    EXPECT_EQ(record.userType, 1);
    EXPECT_EQ(record.elementCount, 32);
    EXPECT_EQ(record.elementsDim1, 16);
    EXPECT_EQ(record.elementsDim2, 2);
    // The gap is the pitch less the element size: 0.5 - 0.4 along and 4.5 - 4.0 across. The
    // subtraction rounds, hence the tolerance, while sizes and offsets are carried over and
    // compared exactly.
    EXPECT_NEAR(record.gapDim1, 0.1, 1e-12);
    EXPECT_NEAR(record.gapDim2, 0.5, 1e-12);
    EXPECT_EQ(record.elementSizeDim1, 0.4);
    EXPECT_EQ(record.elementSizeDim2, 4.0);
    EXPECT_EQ(record.elementOffsetDim1, 0.2);
    EXPECT_EQ(record.elementOffsetDim2, 0.1);
    EXPECT_DOUBLE_EQ(record.frequency, 7.5) << "MHz";
    EXPECT_TRUE(record.extendedAperture);
    EXPECT_EQ(record.elementLayout, 3);

    // An element of 0.4 does not fit a pitch of 0.3. The setter takes the value, and the probe
    // stays invalid within this transaction.
    member(probe, "elementPitchDim1")->setValueFromVariant(0.3);
    ProbeRecord untouched;
    // A count that no probe can have, so any write to the record by the refused call would be
    // noticed.
    untouched.elementCount = -5;
    EXPECT_FALSE(probe->fillProbeRecord(untouched)) << "a pitch below the element";
    EXPECT_EQ(untouched.elementCount, -5);
    // The invalid pitch is dropped before the lock ends, as it would otherwise be judged with the
    // rest of the transaction.
    hmi::param::ParamSys::rejectPendingChanges();
}

TEST_F(ProbeComputedValuesTest, theElementBlockCarriesTheStatesWordByWord)
{
    ParamLocker locker;
    ProbeList probes(file, QStringLiteral("probes"));
    auto *probe = dynamic_cast<ProbeConfig *>(probes.append(ProbeVariantAlpha::typeName()));
    // The new count turns the positions beyond the probe's elements off.
    member(probe, "nbElementsDim1")->setValueFromVariant(16u);
    // Two positions near the two ends of the 16 are switched off, so that a reversed bit order or
    // a shift by one would show in the first word.
    for (int position : {1, 14})
        probe->elementStates()->setElement(position, false);
    // One byte more than the block needs serves as a guard. With every byte preset to 0xAA, the
    // guard reveals writing past the end, and a zero word proves that zeros were really written.
    unsigned char block[ProbeConfig::kElementBlockSize + 1];
    std::fill(std::begin(block), std::end(block), 0xAA);
    ASSERT_TRUE(probe->fillElementBlock(block));
    quint32 words[2];
    // The bytes are copied into whole words, as the array has no alignment that would allow
    // reading them in place.
    std::memcpy(words, block, sizeof(words));
    // Bit n stands for position n. Sixteen elements give 0xFFFF; taking away bit 1 (0x0002) and
    // bit 14 (0x4000) leaves 0xBFFD.
    EXPECT_EQ(words[0], 0x0000BFFDu) << "positions 0 to 15 of the 16 elements";
    EXPECT_EQ(words[1], 0u) << "beyond the probe's elements";
    EXPECT_EQ(block[ProbeConfig::kElementBlockSize], 0xAA) << "512 bytes, no more";

    for (int position = 0; position < 16; ++position)
        probe->elementStates()->setElement(position, false);
    // Marks the first byte, to show that a probe with no element on is refused before the block is
    // touched.
    block[0] = 0x5A;
    EXPECT_FALSE(probe->fillElementBlock(block)) << "no element on";
    EXPECT_EQ(block[0], 0x5A);
    hmi::param::ParamSys::rejectPendingChanges();
}

// On a curved part the exit point lies on the part's radius around the
// centre beside the wedge, on the line towards the last element.
TEST_F(ProbeComputedValuesTest, theExitPointIsTheLastElementBroughtOntoThePartsRadius)
{
    ConfigRoot *root = configuration("");
    ParamLocker locker;
    // The diameter of 300 gives the radius of 150 used below. The part is described completely
    // before the probe is added to it.
    root->part()->child(QStringLiteral("diameter"))->setValueFromVariant(300.0);
    root->part()->partGeometry()->setValueFromVariant(1u);
    root->part()->firstWeld()->child(QStringLiteral("direction"))->setValueFromVariant(0u);
    auto *probe = dynamic_cast<ProbeConfig *>(root->probes()->append(ProbeVariantAlpha::typeName()));
    setProbeWedgeClass(probe, WedgeParams::typeName());
    // Half of this length, 30, is where the centre of the circle lies along the wedge.
    probe->wedge()->length()->setValue(60.0);
    // A wedge fitted to the part, turned as the weld asks.
    probe->wedge()->child(QStringLiteral("diameter"))->setValueFromVariant(300.0);
    probe->wedgePosition()->rotationZ()->setValue(0.0);
    // The centres are stored flat, three numbers for each element, so the last three are x, y and
    // z of the last element.
    const QVector<double> &centres = probe->elementGeometry()->wedgeElements().centres;
    ASSERT_GE(centres.size(), 3);
    const Point3D last(centres.at(centres.size() - 3), centres.at(centres.size() - 2), centres.last());
    const double radius = 150.0;
    // The centre is placed so that the circle of radius 150 passes through both ends of the
    // wedge's 60 mm base: at x = 30 its height is the root of 22500 - 900, about 146.97. It shares
    // the y of the last element, so the projection stays within one plane.
    const Point3D centre(30.0, last.y(), std::sqrt(radius * radius - 30.0 * 30.0));
    const Point3D exit = probe->projectedExitPoint();
    // Two conditions fix the point. It lies one radius from the centre, and the unit vectors to it
    // and to the element have a product of 1, which means the same direction.
    EXPECT_NEAR((exit - centre).norm(), radius, 1e-9);
    EXPECT_NEAR((exit - centre).normalized().dot((last - centre).normalized()), 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(exit.y(), last.y());
    delete root;
}

// A probe element of an older version, with both offsets and the wedge's
// side distance: up to the second version a conventional probe held its
// offset across the array in the wedge.
TEST_F(ProbeComputedValuesTest, olderDocumentsOfConventionalProbesMoveTheOffsetIntoTheWedge)
{
    // The three lengths are what the probe and its wedge must hold after reading; the stored ones
    // are 1.5, 2.0 and 3.0 in each row.
    struct Case
    {
        unsigned version;
        QString type;
        double along;
        double across;
        double side;
    };
    // Versions 9 and 3 are read as they stand. For a conventional probe of version 2 or 1 the
    // offset across is added to the side distance, 3.0 + 2.0 = 5.0, and both offsets become 0. A
    // phased-array probe of version 2 is left alone.
    const Case cases[] = {
        {9, ProbeVariantGamma::typeName(), 1.5, 2.0, 3.0}, {3, ProbeVariantGamma::typeName(), 1.5, 2.0, 3.0},
        {2, ProbeVariantGamma::typeName(), 0.0, 0.0, 5.0}, {1, ProbeVariantDelta::typeName(), 0.0, 0.0, 5.0},
        {2, ProbeVariantAlpha::typeName(), 1.5, 2.0, 3.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " " + c.type.toStdString());
        ParamLocker locker;
        ProbeList probes(file, QStringLiteral("probes"));
        auto *source = dynamic_cast<ProbeConfig *>(probes.append(c.type));
        // The probe is given a full wedge, because the contact wedge it is made with would not do
        // as the holder of the side distance.
        setProbeWedgeClass(source, WedgeParams::typeName());
        hmi::param::XmlSnapshot written(source, hmi::param::XmlIdentity);
        QDomElement element = written.documentElement();
        // The element is a handle on the snapshot's document, so the version and the values set
        // here change that document itself.
        element.setAttribute(hmi::param::StandardNames::ver(), QString::number(c.version));
        // The owner is passed by value but still refers to the same document. Numbers are written
        // in the C locale, so the decimal point does not depend on the machine.
        const auto store = [](QDomElement owner, const char *key, double value) {
            owner.firstChildElement(QLatin1String(key))
                .setAttribute(QStringLiteral("value"), QLocale::c().toString(value));
        };
        store(element, "elementOffsetDim1", 1.5);
        store(element, "elementOffsetDim2", 2.0);
        store(element.firstChildElement(QStringLiteral("wedges")).firstChildElement(), "probeSideDistance", 3.0);
        // Taken after the edits and before the reading, so that the comparison shows only what the
        // reading itself might change.
        const QString before = written.toString();

        // A second probe does the reading, so the stored values cannot be confused with those the
        // source already had.
        auto *probe = dynamic_cast<ProbeConfig *>(probes.append(c.type));
        setProbeWedgeClass(probe, WedgeParams::typeName());
        probe->readXml(element);
        EXPECT_EQ(written.toString(), before) << "the document itself is not changed";
        EXPECT_DOUBLE_EQ(number(probe, "elementOffsetDim1"), c.along);
        EXPECT_DOUBLE_EQ(number(probe, "elementOffsetDim2"), c.across);
        EXPECT_DOUBLE_EQ(probe->wedge()->probeSideDistance()->value(), c.side);
        // The values read are dropped before the lock ends; the row needs them only until here.
        hmi::param::ParamSys::rejectPendingChanges();
    }
}

} // namespace
