// The part section: its members in their order with their rows, the
// velocities following the material, the geometry rules, the surface model,
// refusals of out-of-range values (set or read), the XML round trip and the
// upgrades of older versions.

#include "config/part/materials.h"
#include "config/part/partconfig.h"
#include "config/part/partfileboundwriters.h"
#include "config/part/partupgrade.h"
#include "config/part/quadgroups.h"
#include "config/part/weldlist.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"

#include "param/core/paramlocker.h"
#include "param/core/standardnames.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/partgeometry.h"
#include "param/enums/weldtype.h"
#include "param/units/unitsystemleaf.h"
#include "param/values/unitlinkedlength.h"

#include "support/cylindersurface.h"
#include "support/hexception.h"
#include "support/planesurface.h"
#include "support/unitname.h"

#include "../entryrow.h"
#include "common/configtreefixture.h"
#include "common/loggederrors.h"
#include "common/testfilenode.h"
#include "common/testleaves.h"

#include <QDomDocument>

#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

using namespace entryrow;

// Puts a fresh section under a "config" node for each test. Tests change it through commit(),
// which takes a lock of its own, or through blocks with their own ParamLocker where several steps
// belong together. Tests that need another parent or a second section build one beside it.
class PartConfigTest : public ConfigTreeTest
{
protected:
    void SetUp() override
    {
        // The base has to set up first, since root() is used right after it. A PartConfig also
        // cannot be made in a tree without preferences: its constructor throws, as the last test
        // in this file shows.
        ConfigTreeTest::SetUp();
        ParamLocker locker;
        // The section gets a configuration node as parent, not the root, because its geometry
        // rules look at the scans of the same configuration. The geometry test adds a scan list to
        // this node.
        configuration = new Param(root(), QStringLiteral("config"));
        part = new PartConfig(configuration, QStringLiteral("part"));
    }

    template <typename T>
    T *member(const char *key)
    {
        // Several tests call this while they already hold a ParamLocker, so locks must be able to
        // nest within one thread.
        ParamLocker locker;
        auto *found = dynamic_cast<T *>(part->child(QLatin1String(key)));
        // A missing child and a child of another type both give null, and the EXPECT records the
        // failure without ending the test. Callers that use the result at once depend on the key
        // and type being right. T may also be a base such as Param or Leaf when the test needs no
        // more than that.
        EXPECT_TRUE(found) << key;
        return found;
    }

    // Stores the value in a transaction of its own; false when the
    // validation at its end refused it.
    template <typename L, typename V>
    bool commit(L *leaf, const V &value, QString *message = nullptr)
    {
        ParamLocker locker;
        leaf->setValue(value);
        QString reason = QStringLiteral("");
        // The value is validated while the lock is still held, so a refused value can be taken
        // back before the transaction ends. With a curved part of diameter 40, for example, a
        // thickness of 20.1 is stored, found invalid and rejected, and the leaf reads 10.0 again.
        const bool valid = leaf->isValid(&reason);
        if (message)
            *message = reason;
        if (!valid) {
            // Both calls must run before the locker goes out of scope. They restore the earlier
            // value and drop the change mark, so a refused commit leaves nothing over for the next
            // one.
            leaf->reject();
            leaf->clearChanged();
        }
        return valid;
    }

    // Parses the text into the fixture's document and returns its root element. Each call replaces
    // what the document held, so a test finishes with one element before it parses the next. A
    // parse error is recorded as a failure, but the call still returns.
    QDomElement partElement(const QString &text)
    {
        QString error;
        EXPECT_TRUE(document.setContent(text, &error)) << error.toStdString();
        return document.documentElement();
    }

    // The fixture never deletes these two nodes; both hang in the tree below root().
    Param *configuration = nullptr;
    PartConfig *part = nullptr;
    // A member and not a local, so that a test can compare the whole stored document before and
    // after an upgrade.
    QDomDocument document;
};

TEST_F(PartConfigTest, membersAnswerTheirRowsInTheOrderOfConstruction)
{
    // The velocity limits and step come from the leaf class, so the two velocity rows follow a
    // change of that range. The other numeric limits in the table are written out and have to be
    // changed here by hand.
    const DoubleIotaParamChild::Range velocity = DoubleIotaParamChild::range();
    // Fills the limit, default and step columns of the text members, which have no numbers to put
    // there.
    const QString text;
    using P = PartConfig;
    // The order of the rows matters: the loop below compares row i with child i. A new member of
    // the section needs its row at the place where the section constructs it.
    const std::vector<EntryRow> rows = {
        entry<P::Material>("material", "Material", 0, 1, text, text, text, text, 9999),
        entry<P::SurfaceCondition>("surfaceCondition", "Surface condition", 0, 1, text, text, text, text, 9999),
        entry<P::SurfaceTemperature>("surfaceTemperature", "Surface temperature", 0, 1, kLowest, kLargest, 0.0, 1.0, 1,
                                     Unit::DegreeCelsius),
        entry<P::Component>("component", "Component", 0, 1, text, text, text, text, 9999),
        entry<P::PartSerialNumber>("partSerialNumber", "Serial number", 0, 1, text, text, text, text, 9999),
        entry<P::LocationRef>("locationRef", "Location", 0, 1, text, text, text, text, 9999),
        entry<P::LongWaveVelocity>("longWaveVelocity", "Longitudinal velocity", 16, 1, velocity.minimum,
                                   velocity.maximum, 5.92, velocity.step, 3, Unit::MillimetrePerMicrosecond),
        entry<P::ShearWaveVelocity>("shearWaveVelocity", "Shear velocity", 16, 1, velocity.minimum, velocity.maximum,
                                    3.23, velocity.step, 3, Unit::MillimetrePerMicrosecond),
        entry<P::Haz>("haz", "Heat-affected zone", 16, 1, 0.0, 1000.0, 10.0, 0.1, 2, Unit::Millimetre),
        entry<P::CalBlockType>("calBlockType", "Block type", 0, 1, text, text, text, text, 9999),
        entry<P::CalBlockSerial>("calBlockSerial", "Block serial", 0, 1, text, text, text, text, 9999),
        entry<P::SensibilityReference>("sensibilityReference", "Sensitivity reference", 0, 1, text, text, text, text,
                                       9999),
        entry<P::RejectionCriteria>("rejectionCriteria", "Rejection criteria", 0, 1, text, text, text, text, 9999),
        entry<P::ExtraLength>("extraLength", "Extra length", 21, 1, 0.0, 10.0, 0.0, 1.0, 4, Unit::DecibelPerMillimetre),
        entry<P::PartGeometry>("partGeometry", "Geometry", 0, 1, QVariant::fromValue(FlatPartGeometry),
                               QVariant::fromValue(SecondCurvedPartGeometry), QVariant::fromValue(FlatPartGeometry),
                               choice<ThreeWayChoiceE>(1)),
        entry<P::StreamDirection>("streamDirection", "Stream direction", 16, 2, choice<TwoWayChoiceL>(0),
                                  choice<TwoWayChoiceL>(1), choice<TwoWayChoiceL>(0), choice<TwoWayChoiceL>(1)),
        entry<P::Diameter>("diameter", "Diameter", 0, 1, 0.1, 10000.0, 100.0, 10.0, 1, Unit::Millimetre),
        entry<P::Radius>("radius", "Radius", 0, 1, 0.0, kLargest, 0.0, 1.0, 2, Unit::Millimetre),
        entry<P::Thickness>("thickness", "Thickness", 0x11, 1, 0.5, 1000.0, 10.0, 1.0, 2, Unit::Millimetre),
        entry<P::SurfaceModel>("surfaceModel", nullptr, 0, 1),
        entry<P::SurfaceOption>("surfaceOption", nullptr, 0, 1),
    };
    ParamLocker locker;
    checkEntries(part, rows);
    // There are 21 rows, so 22 children are expected, the weld list being the last. The ASSERT
    // also keeps childAt() within the children in the loop that follows.
    ASSERT_EQ(part->childCount(), int(rows.size()) + 1) << "the members, then the weld list";
    for (int i = 0; i < int(rows.size()); ++i)
        EXPECT_EQ(part->childAt(i)->objectName(), QLatin1String(rows[std::size_t(i)].key)) << i;
    EXPECT_EQ(part->version(), 5u);
    EXPECT_EQ(part->elementTypeName(), QStringLiteral("PartConfig"));
}

// Nothing is committed here, so each value is what the constructor and the first updates leave
// behind. Some differ from the leaf's own default: the radius has 0.0 in its row but reads 50.0,
// as it follows the default diameter of 100.0.
TEST_F(PartConfigTest, newSectionHoldsTheDefaultMaterialItsVelocitiesAFlatGeometryAndOneWeld)
{
    ParamLocker locker;
    EXPECT_EQ(member<PartConfig::Material>("material")->value(), QStringLiteral("Steel"));
    EXPECT_EQ(member<PartConfig::LongWaveVelocity>("longWaveVelocity")->value(), 5.92);
    EXPECT_EQ(member<PartConfig::ShearWaveVelocity>("shearWaveVelocity")->value(), 3.23);
    EXPECT_TRUE(isFlatPartGeometry(*part->partGeometry()));
    ASSERT_TRUE(part->firstWeld());
    // The path and the accessor must lead to the same object. "#0" picks the list's element by
    // position, so the path does not depend on the weld's name.
    EXPECT_EQ(part->findByPath(u"weld/#0"), part->firstWeld()) << "the first element of the weld list";
    EXPECT_EQ(part->weldList()->childCount(), 1);
    EXPECT_TRUE(dynamic_cast<QuadGroupBase *>(part->firstWeld()));
    EXPECT_EQ(part->weld(), part->firstWeld());
    EXPECT_EQ(part->radius()->value(), 50.0) << "half the diameter";
    EXPECT_FALSE(member<Param>("diameter")->isEnabled()) << "a flat part has no diameter";
    EXPECT_FALSE(member<Param>("streamDirection")->isEnabled());
    EXPECT_FALSE(member<Param>("haz")->isEnabled()) << "a weld without bevels has no heat-affected zone";
    EXPECT_EQ(part->firstWeldType(), NoBevelWeldType);
    EXPECT_EQ(part->firstWeldDirection(), 1);
}

TEST_F(PartConfigTest, materialTablesHoldEveryListedMaterialAndShearTheSolidOnes)
{
    // The three tables are kept apart and can drift. Of the 31 choices, all have a longitudinal
    // velocity, and those at index 0 and 13 have no shear velocity, which leaves 29 shared names.
    // The shear table has 30 entries, so one of them belongs to no listed choice. Adding a
    // material means changing these counts too.
    const auto &choices = partmaterials::materialChoices();
    const auto &longitudinal = partmaterials::longWaveVelocityTable();
    const auto &shear = partmaterials::shearWaveVelocityTable();
    ASSERT_EQ(choices.size(), 31);
    // Indexes count from 0, so at(22) is the 23rd entry.
    EXPECT_EQ(choices.at(22).first, partmaterials::defaultMaterial()) << "entry 23 is the default";
    EXPECT_EQ(longitudinal.size(), 31);
    EXPECT_EQ(shear.size(), 30);
    int shared = 0;
    for (const auto &choice : choices) {
        // Each choice pairs a name with the value to store, and the two must be the same text,
        // because the velocity tables are looked up by that name.
        EXPECT_EQ(choice.second.toString(), choice.first);
        EXPECT_TRUE(longitudinal.contains(choice.first)) << choice.first.toStdString();
        shared += shear.contains(choice.first) ? 1 : 0;
    }
    EXPECT_EQ(shared, 29);
    EXPECT_FALSE(shear.contains(choices.at(0).first));
    EXPECT_FALSE(shear.contains(choices.at(13).first));
}

TEST_F(PartConfigTest, choosingAMaterialSetsTheVelocitiesItsTablesHold)
{
    struct Case
    {
        const char *material;
        double longitudinal;
        double shear;
    };
    // Each case starts from steel.
    const Case cases[] = {
        {"Aluminium", 6.320, 3.130},
        {"Air", 0.330, 3.23},   // no shear wave: the shear velocity stays
        {"Water", 1.480, 3.23}, // likewise
        {"Unobtainium", 5.92, 3.23},
    };
    auto *material = member<PartConfig::Material>("material");
    auto *longitudinal = member<PartConfig::LongWaveVelocity>("longWaveVelocity");
    auto *shear = member<PartConfig::ShearWaveVelocity>("shearWaveVelocity");
    for (const Case &c : cases) {
        // Going back to steel first keeps one case from leaking into the next. Air leaves the
        // shear velocity alone, so straight after aluminium it would read 3.130 and not the 3.23
        // expected here. The last material is in no table, and both velocities stay as steel set
        // them.
        ASSERT_TRUE(commit(material, QStringLiteral("Steel")));
        ASSERT_TRUE(commit(material, QString::fromLatin1(c.material)));
        EXPECT_DOUBLE_EQ(longitudinal->value(), c.longitudinal) << c.material;
        EXPECT_DOUBLE_EQ(shear->value(), c.shear) << c.material;
    }
}

// The velocities and the extra length show in editors through companions
// that present them as stored and pass edits back; a material chosen later
// reaches the companion too.
TEST_F(PartConfigTest, theVelocitiesAndTheExtraLengthShowThroughTheirCompanions)
{
    struct Case
    {
        const char *key;
        double edit;
    };
    const Case cases[] = {{"longWaveVelocity", 6.1}, {"shearWaveVelocity", 3.05}, {"extraLength", 2.5}};
    for (const Case &c : cases) {
        // Taken as the common Leaf type, because the three members have different classes and the
        // test uses their variant interface alone.
        auto *leaf = member<hmi::param::Leaf>(c.key);
        ParamLocker locker;
        // traits() returns the leaf that editors show. For these members it is a separate object
        // whose parent is the stored leaf; the check against the leaf itself rules out a member
        // that merely returns itself.
        hmi::param::Leaf *shown = leaf->traits();
        ASSERT_NE(shown, leaf) << c.key << " has a companion";
        EXPECT_EQ(shown->parentParam(), leaf) << c.key;
        // The two kinds of companion are checked both ways: a velocity must have the first class
        // and not the second, and the extra length the reverse.
        const bool velocity = QLatin1String(c.key) != QLatin1String("extraLength");
        EXPECT_EQ(velocity, dynamic_cast<ComputedDoubleIotaParam *>(shown) != nullptr) << c.key;
        EXPECT_EQ(!velocity, dynamic_cast<KappaDerivedLeaf *>(shown) != nullptr) << c.key;
        EXPECT_EQ(shown->variantValue(), leaf->variantValue()) << c.key;
        ASSERT_TRUE(shown->setValueFromVariant(c.edit)) << c.key;
        EXPECT_DOUBLE_EQ(leaf->variantValue().toDouble(), c.edit) << c.key;
        EXPECT_DOUBLE_EQ(shown->variantValue().toDouble(), c.edit) << c.key;
    }
    // The loop has left the longitudinal velocity at 6.1 by an edit. Choosing aluminium replaces
    // that with 6.320, so a chosen material overrides an edited velocity and the companion shows
    // the new value.
    ASSERT_TRUE(commit(member<PartConfig::Material>("material"), QStringLiteral("Aluminium")));
    ParamLocker locker;
    EXPECT_DOUBLE_EQ(member<hmi::param::Leaf>("longWaveVelocity")->traits()->variantValue().toDouble(), 6.320);
}

// The lengths show in mm or in by the unit system through companions: a
// change of the unit system reaches each companion once and changes what it
// shows, never what is stored; an edit in inches is stored in millimetres.
TEST_F(PartConfigTest, theLengthsShowInTheUnitSystemsUnitThroughTheirCompanions)
{
    using Companion = UnitLinkedLength::Companion;
    struct Case
    {
        const char *key;
        double stored;
    };
    // The lengths are chosen to give plain numbers in inches: 12.7 mm is 0.5, 254 is 10, 127 is 5
    // and 25.4 is 1. The radius is not committed below, because it follows the diameter: 254 / 2 =
    // 127.
    const Case cases[] = {{"haz", 12.7}, {"diameter", 254.0}, {"radius", 127.0}, {"thickness", 25.4}};
    ASSERT_TRUE(commit(member<PartConfig::Haz>("haz"), 12.7));
    ASSERT_TRUE(commit(member<PartConfig::Diameter>("diameter"), 254.0));
    ASSERT_TRUE(commit(part->thickness(), 25.4));
    // Taken after the commits and before any change of units, so that the later comparison can
    // differ only through the unit system. The thickness is edited after that comparison for the
    // same reason.
    const QByteArray metricXml = hmi::param::XmlSnapshot(part).bytes();
    // The lock ends with the lambda, so the change is complete before the caller counts the
    // notifications.
    const auto setUnitSystem = [&](int value) {
        ParamLocker locker;
        prefs->unitSystem()->setValue(TwoWayChoiceY(value));
    };
    // Fetches the companion anew at each use. The result is null when the member has no companion
    // of this class.
    const auto companion = [&](const char *key) {
        ParamLocker locker;
        return dynamic_cast<Companion *>(member<hmi::param::Leaf>(key)->traits());
    };
    // Runs parallel to the cases: observer i watches the companion of case i. The observers are
    // made as children of the "watchers" node, and the vector merely refers to them.
    std::vector<testing_leaves::CountingObserver *> observers;
    {
        ParamLocker locker;
        auto *watchers = new Param(root(), QStringLiteral("watchers"));
        for (const Case &c : cases) {
            Companion *shown = companion(c.key);
            ASSERT_TRUE(shown) << c.key;
            EXPECT_EQ(shown->parentParam(), part->child(QLatin1String(c.key))) << c.key;
            EXPECT_DOUBLE_EQ(shown->value(), c.stored) << c.key << ": metric shows the millimetres";
            EXPECT_EQ(shown->unitCode(), int(Unit::Millimetre)) << c.key;
            observers.push_back(new testing_leaves::CountingObserver(watchers, QLatin1String(c.key)));
            observers.back()->watch(shown);
        }
    }

    setUnitSystem(1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        ParamLocker locker;
        // Exactly one call is expected: none would leave an editor showing the old unit, and a
        // second would mean that the change arrives by two routes. The count is read before the
        // units are switched back.
        EXPECT_EQ(observers[i]->calls, 1) << c.key << " heard the unit system once";
        EXPECT_DOUBLE_EQ(companion(c.key)->value(), c.stored / 25.4) << c.key;
        EXPECT_EQ(companion(c.key)->unitCode(), int(Unit::Inch)) << c.key;
        EXPECT_DOUBLE_EQ(member<hmi::param::Leaf>(c.key)->variantValue().toDouble(), c.stored) << c.key;
    }
    EXPECT_EQ(hmi::param::XmlSnapshot(part).bytes(), metricXml) << "the units are not stored";
    {
        ParamLocker locker;
        // The companion converts on the way in: 0.5 in times 25.4 gives the 12.7 mm that the
        // stored leaf reads next.
        ASSERT_TRUE(companion("thickness")->setValue(0.5));
    }
    EXPECT_DOUBLE_EQ(part->thickness()->value(), 12.7) << "an edit in inches is stored in millimetres";

    setUnitSystem(0);
    ParamLocker locker;
    EXPECT_DOUBLE_EQ(companion("thickness")->value(), 12.7);
    EXPECT_DOUBLE_EQ(companion("radius")->value(), 127.0);
    EXPECT_EQ(companion("haz")->unitCode(), int(Unit::Millimetre));
}

// Two text members offer their lists, each text its own name; other texts
// are still taken. The diameter says in its label while it is disabled that
// only curved parts have one.
TEST_F(PartConfigTest, textMembersOfferTheirListsAndTheDiameterSaysWhoHasIt)
{
    struct Case
    {
        const char *key;
        int offered;
    };
    // A count of 0 marks a member that takes free text and offers no list.
    const Case cases[] = {{"surfaceCondition", 3}, {"calBlockType", 25}, {"component", 0}, {"rejectionCriteria", 0}};
    for (const Case &c : cases) {
        auto *text = member<StringLeaf>(c.key);
        ParamLocker locker;
        const hmi::param::NamedValueList offered = text->allowedValues(false);
        EXPECT_EQ(offered.size(), c.offered) << c.key;
        for (const auto &entry : offered)
            EXPECT_EQ(entry.first, entry.second.toString()) << c.key;
    }
    // This text is not among the 25 offered, and the commit must still succeed: the list suggests
    // values and does not limit them.
    EXPECT_TRUE(commit(member<StringLeaf>("calBlockType"), QStringLiteral("A block of our own")));

    auto *diameter = member<hmi::param::Leaf>("diameter");
    EXPECT_EQ(diameter->labelText(), QStringLiteral("Diameter (curved parts only)"));
    ASSERT_TRUE(commit(part->partGeometry(), FirstCurvedPartGeometry));
    EXPECT_EQ(diameter->labelText(), QStringLiteral("Diameter"));
}

TEST_F(PartConfigTest, geometryIsRefusedByTheScansOfTheConfiguration)
{
    struct Case
    {
        const char *scanType;
        bool acceptsFirstCurved;
        bool acceptsSecondCurved;
    };
    // With no scan in the list both curved geometries are accepted, so the refusals come from the
    // scans and not from the section. Each scan type that refuses the first curved geometry also
    // refuses the second, which is why checking the message of the second refusal covers all
    // refusing types.
    const Case cases[] = {
        {nullptr, true, true},
        {"FmcScan", true, true},           // kind 5
        {"SecondaryTfmScan", true, false}, // kind 1
        {"ScanTypeOmega", true, false},    // kind 6
        {"TfmScan", false, false},         // kind 4
    };
    ScanList *scans = nullptr;
    {
        ParamLocker locker;
        scans = new ScanList(configuration, QStringLiteral("scans"));
    }
    PartConfig::PartGeometry *geometry = part->partGeometry();
    for (const Case &c : cases) {
        {
            // The list is emptied and filled in a transaction of its own, which ends before the
            // geometry is committed and checked against it.
            ParamLocker locker;
            scans->clear();
            if (c.scanType) {
                ASSERT_TRUE(scans->append(QString::fromLatin1(c.scanType))) << c.scanType;
            }
        }
        const std::string name = c.scanType ? c.scanType : "no scan";
        QString message;
        EXPECT_EQ(commit(geometry, FirstCurvedPartGeometry, &message), c.acceptsFirstCurved) << name;
        // Back to flat, so that the second curved geometry is tried from the same start as the
        // first. The commit at the end of the loop does the same for the next case, whose scan is
        // then added beside a flat part.
        EXPECT_TRUE(commit(geometry, FlatPartGeometry)) << name;
        EXPECT_EQ(commit(geometry, SecondCurvedPartGeometry, &message), c.acceptsSecondCurved) << name;
        if (!c.acceptsSecondCurved) {
            EXPECT_TRUE(message.contains(geometry->labelText())) << message.toStdString();
            EXPECT_EQ(geometry->value(), FlatPartGeometry) << name << ": the committed value stays";
        }
        EXPECT_TRUE(commit(geometry, FlatPartGeometry)) << name;
    }
}

TEST_F(PartConfigTest, curvedPartBoundsTheThicknessByItsRadius)
{
    auto *thickness = part->thickness();
    EXPECT_EQ(thickness->maximum(), PartThicknessLeaf::storedMaximum);
    // A diameter of 40 gives a radius of 20, but the bound must not move yet, as the geometry is
    // still flat. It takes effect when the geometry becomes curved, without a new commit of the
    // thickness.
    ASSERT_TRUE(commit(member<PartConfig::Diameter>("diameter"), 40.0));
    EXPECT_EQ(thickness->maximum(), PartThicknessLeaf::storedMaximum) << "a flat part has no radius";
    ASSERT_TRUE(commit(part->partGeometry(), FirstCurvedPartGeometry));
    EXPECT_DOUBLE_EQ(thickness->maximum(), 20.0 - PartThicknessLeaf::radiusMargin);
    EXPECT_TRUE(member<Param>("diameter")->isEnabled());
    EXPECT_TRUE(member<Param>("streamDirection")->isEnabled());
    QString message;
    EXPECT_FALSE(commit(thickness, 20.1, &message));
    EXPECT_TRUE(message.contains(thickness->labelText())) << message.toStdString();
    EXPECT_EQ(thickness->value(), 10.0);
    // Together with the refusal of 20.1 this fixes where refusals begin: a wall as thick as the
    // whole radius is still valid, although maximum() is the radius less radiusMargin. The surface
    // test needs this for its solid bar.
    EXPECT_TRUE(commit(thickness, 20.0));
}

TEST_F(PartConfigTest, geometryAndVelocitiesOutOfRangeAreRefusedWithTheirMessage)
{
    struct Case
    {
        const char *key;
        double value;
    };
    // The values lie just past a limit or well beyond it. The thickness runs from 0.5 to 1000, so
    // 0.0 and 1000.5 both fall outside, and a velocity of exactly 0.0 is refused like a negative
    // one.
    const Case cases[] = {
        {"thickness", 0.0},         {"thickness", -1.0},       {"thickness", 1000.5},
        {"longWaveVelocity", -1.0}, {"longWaveVelocity", 0.0}, {"shearWaveVelocity", 25.0},
    };
    for (const Case &c : cases) {
        auto *leaf = member<hmi::param::Leaf>(c.key);
        const QVariant kept = leaf->variantValue();
        QString message = QStringLiteral("");
        bool valid = true;
        {
            ParamLocker locker;
            // The result of the setter is not used, because the verdict asked for here is that of
            // isValid(). Rejecting under the same lock keeps the bad value from outliving the
            // block.
            leaf->setValueFromVariant(c.value);
            valid = leaf->isValid(&message);
            leaf->reject();
            leaf->clearChanged();
        }
        EXPECT_FALSE(valid) << c.key << " " << c.value;
        EXPECT_EQ(leaf->variantValue(), kept) << c.key;
        EXPECT_TRUE(message.contains(leaf->labelText())) << message.toStdString();
    }
}

TEST_F(PartConfigTest, flatAndCurvedPartsHaveTheirSurfaces)
{
    struct Case
    {
        int geometry;
        double diameter;
        double thickness;
        std::vector<float> radii; // empty for planes
        std::vector<bool> outer;
    };
    // In a curved part one radius is half the diameter and the other is that less the thickness:
    // 100 and 10 give 50 and 40, and 20 and 9.5 give 10 and 0.5. Geometry 1 lists the outer
    // surface first, geometry 2 the inner one. With diameter 1 and thickness 0.5 the inner radius
    // is 0, and one surface remains.
    const Case cases[] = {
        {0, 100.0, 10.0, {}, {false, false}},
        {1, 100.0, 10.0, {50.0f, 40.0f}, {true, false}},
        {2, 100.0, 10.0, {40.0f, 50.0f}, {false, true}},
        {1, 20.0, 9.5, {10.0f, 0.5f}, {true, false}},
        {1, 1.0, 0.5, {0.5f}, {true}}, // no bore left: a solid bar
    };
    for (const Case &c : cases) {
        // The order of these commits matters. A flat part does not bound the thickness by the
        // radius, so diameter and thickness can change one after the other without the values of
        // the previous case getting in the way. The geometry of the case comes last.
        ASSERT_TRUE(commit(part->partGeometry(), FlatPartGeometry));
        ASSERT_TRUE(commit(member<PartConfig::Diameter>("diameter"), c.diameter));
        ASSERT_TRUE(commit(part->thickness(), c.thickness));
        ASSERT_TRUE(commit(part->partGeometry(), ThreeWayChoiceE(c.geometry)));
        ParamLocker locker;
        const BeamPathModel &model = part->surfaceModel()->model();
        ASSERT_EQ(model.surfaces().size(), c.outer.size()) << c.geometry << " " << c.diameter;
        EXPECT_EQ(model.thickness(), c.thickness);
        for (std::size_t i = 0; i < c.outer.size(); ++i) {
            EXPECT_EQ(model.surfaces()[i]->farSide(), c.outer[i]) << i;
            if (c.radii.empty()) {
                const auto *plane = dynamic_cast<const PlaneSurface *>(model.surfaces()[i]);
                ASSERT_TRUE(plane);
                EXPECT_EQ(plane->origin().y(), i == 0 ? 0.0f : float(-c.thickness));
                EXPECT_EQ(plane->normal().y(), i == 0 ? -1.0f : 1.0f) << "the normals point into the part";
            } else {
                const auto *cylinder = dynamic_cast<const CylinderSurface *>(model.surfaces()[i]);
                ASSERT_TRUE(cylinder);
                EXPECT_FLOAT_EQ(cylinder->radius(), c.radii[i]) << c.geometry << " " << i;
                // The centre is placed so that the first surface touches y = 0. With diameter 100
                // and thickness 10, geometry 1 has its centre at -50 and the top of its outer
                // radius of 50 at 0; geometry 2 has its centre at 40 and the bottom of its inner
                // radius of 40 at 0.
                const float height = c.geometry == 1 ? float(-c.diameter / 2) : float(c.diameter / 2 - c.thickness);
                EXPECT_FLOAT_EQ(cylinder->centre().y(), height);
                EXPECT_EQ(cylinder->axisEnd(), Vec3f(0, height, PartSurfaceModelNode::axisLength));
            }
        }
    }
}

// The inspector's writers mark the file before they store, and neither mark
// nor store a value within the tolerance of the current one; a leaf that
// another transaction holds stores nothing and says so.
TEST_F(PartConfigTest, theInspectorsWritersMarkTheFileOnlyForARealChange)
{
    TestFileNode *file = nullptr;
    PartConfig *section = nullptr;
    {
        ParamLocker locker;
        file = new TestFileNode(root(), QStringLiteral("file"));
        // This section sits below a file node of its own, which counts the marks. The fixture's
        // section has no such node above it.
        section = new PartConfig(new Param(file, QStringLiteral("config")), QStringLiteral("part"));
    }
    // Building the section may already have marked the file, so the cases count from here.
    const int built = file->modifications;
    auto *velocity = dynamic_cast<PartConfig::LongWaveVelocity *>(section->child(QStringLiteral("longWaveVelocity")));
    ASSERT_TRUE(velocity);
    PartConfig::Thickness *thickness = section->thickness();
    struct Case
    {
        const char *what;
        std::function<bool(double)> write;
        std::function<double()> read;
        double value;
        bool stored;
        int modifications;
    };
    // The lambdas give the two writers, which take different leaf types, one common signature for
    // the table. They capture the local pointers by reference and must not outlive the test.
    const auto writeVelocity = [&](double v) { return setFileBoundDoubleInPartUnit(*velocity, v); };
    const auto readVelocity = [&] { return velocity->value(); };
    const auto writeThickness = [&](double v) { return setFileBoundDoubleOtherKindInPartUnit(*thickness, v); };
    const auto readThickness = [&] { return thickness->value(); };
    // The cases depend on their order, and the modification counts add up: the velocity is marked
    // once at 6.0, writing 6.0 again adds nothing, and the new thickness makes it two. A case put
    // in between shifts the counts after it.
    const Case cases[] = {
        {"velocity within the tolerance", writeVelocity, readVelocity, partsection::kLongWaveVelocity + 1e-12, false,
         0},
        {"a new velocity", writeVelocity, readVelocity, 6.0, true, 1},
        {"the same velocity again", writeVelocity, readVelocity, 6.0, false, 1},
        {"thickness within the tolerance", writeThickness, readThickness, partsection::kThickness, false, 1},
        {"a new thickness", writeThickness, readThickness, 12.0, true, 2},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.write(c.value), c.stored) << c.what;
        // Holds for the refused writes too, since their values differ from the current one by far
        // less than 1e-9. Whether something was stored shows in the return value and the count,
        // not here.
        EXPECT_NEAR(c.read(), c.value, 1e-9) << c.what;
        EXPECT_EQ(file->modifications - built, c.modifications) << c.what;
    }
    {
        ParamLocker locker;
        // The claim is made under a lock that is released at once, yet the leaf stays held. The
        // writer must then return false and leave the 12.0 of the last case in place.
        thickness->setEditState(Param::LockedEdit);
        thickness->claimForCurrentTransaction();
    }
    EXPECT_FALSE(setFileBoundDoubleOtherKindInPartUnit(*thickness, 15.0));
    EXPECT_DOUBLE_EQ(thickness->value(), 12.0);
    ParamLocker locker;
    delete file;
}

TEST_F(PartConfigTest, writtenSectionReadsBackUnchanged)
{
    ASSERT_TRUE(commit(member<PartConfig::Material>("material"), QStringLiteral("Copper")));
    ASSERT_TRUE(commit(member<PartConfig::Component>("component"), QStringLiteral("Elbow 7")));
    // A curved geometry enables the stream direction and the diameter, so the round trip covers
    // members that are disabled in a new section. The thickness of 12.5 stays well below the
    // radius of 160.
    ASSERT_TRUE(commit(part->partGeometry(), FirstCurvedPartGeometry));
    ASSERT_TRUE(commit(member<PartConfig::StreamDirection>("streamDirection"), TwoWayChoiceL(1)));
    ASSERT_TRUE(commit(member<PartConfig::Diameter>("diameter"), 320.0));
    ASSERT_TRUE(commit(part->thickness(), 12.5));
    const QByteArray written = hmi::param::XmlSnapshot(part).bytes();
    EXPECT_TRUE(written.contains("ver=\"5\""));

    PartConfig *fresh = nullptr;
    {
        ParamLocker locker;
        fresh = new PartConfig(new Param(root(), QStringLiteral("other")), QStringLiteral("part"));
    }
    hmi::param::XmlSnapshot loaded;
    loaded.setContent(written);
    loaded.restoreInto(fresh);
    // Comparing the bytes covers every member that is written, including those not set above. The
    // two checks after it show that the values really arrived in the new section.
    EXPECT_EQ(hmi::param::XmlSnapshot(fresh).bytes(), written);
    EXPECT_DOUBLE_EQ(dynamic_cast<LengthLeaf *>(fresh->child(QStringLiteral("diameter")))->value(), 320.0);
    EXPECT_EQ(fresh->thickness()->value(), 12.5);
}

TEST_F(PartConfigTest, storedValueOutOfRangeIsRefusedAndTheRestOfTheDocumentRead)
{
    // Good values stand between and after the two bad ones, so a reader that stopped at the first
    // refusal would miss the shear velocity or the location.
    const QString text = QStringLiteral("<part ver=\"5\"><component value=\"Flange\"/>"
                                        "<longWaveVelocity value=\"-3\"/><shearWaveVelocity value=\"3.1\"/>"
                                        "<thickness value=\"0\"/><locationRef value=\"North\"/></part>");
    const QDomElement element = partElement(text);
    {
        ParamLocker locker;
        part->readXml(element);
    }
    const QStringList logged = takeLoggedErrors();
    // One error per refused value, in the order of the document. The ASSERT protects the two index
    // accesses below. The refused members keep what they had before the read, here their defaults.
    ASSERT_EQ(logged.size(), 2) << logged.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(logged[0].contains(QStringLiteral("longWaveVelocity"))) << logged[0].toStdString();
    EXPECT_TRUE(logged[1].contains(QStringLiteral("thickness"))) << logged[1].toStdString();
    EXPECT_EQ(member<PartConfig::LongWaveVelocity>("longWaveVelocity")->value(), 5.92);
    EXPECT_EQ(part->thickness()->value(), 10.0);
    EXPECT_EQ(member<PartConfig::ShearWaveVelocity>("shearWaveVelocity")->value(), 3.1);
    EXPECT_EQ(member<PartConfig::Component>("component")->value(), QStringLiteral("Flange"));
    EXPECT_EQ(member<PartConfig::LocationRef>("locationRef")->value(), QStringLiteral("North"));
}

TEST_F(PartConfigTest, olderVersionsAreUpgradedOnACopy)
{
    const QString flat = hmi::param::enumValueName(FlatPartGeometry);
    struct Case
    {
        QString stored;
        // What the upgraded copy holds: child tag and attribute "value".
        std::vector<std::pair<QString, QString>> values;
        const char *absentTag;
    };
    // Without a version the copy gains a flat geometry and, having no radius, a diameter of 0.
    // Version 3 turns the radius into a diameter, 2 * 12.5 = 25, and adds no geometry; a radius
    // without a value counts as 0. Version 4 passes through with its radius kept and no diameter
    // made.
    const Case cases[] = {
        {QStringLiteral("<part><thickness value=\"4\"/></part>"),
         {{QStringLiteral("partGeometry"), flat}, {QStringLiteral("diameter"), QStringLiteral("0")}},
         "radius"},
        {QStringLiteral("<part ver=\"3\"><radius value=\"12.5\"/></part>"),
         {{QStringLiteral("diameter"), QStringLiteral("25")}},
         "partGeometry"},
        {QStringLiteral("<part ver=\"3\"><radius/></part>"),
         {{QStringLiteral("diameter"), QStringLiteral("0")}},
         "radius"},
        {QStringLiteral("<part ver=\"4\"><radius value=\"12.5\"/></part>"),
         {{QStringLiteral("radius"), QStringLiteral("12.5")}},
         "diameter"},
    };
    for (const Case &c : cases) {
        const QDomElement element = partElement(c.stored);
        // QDomElement is a shared handle, so an upgrade that worked on the element itself would
        // change this document. Comparing the whole text shows that it did not.
        const QString before = document.toString();
        const QDomElement upgraded = partupgrade::upgradedPartElement(element);
        EXPECT_EQ(document.toString(), before) << "the stored document stays as it was";
        for (const auto &value : c.values)
            EXPECT_EQ(upgraded.firstChildElement(value.first).attribute(QStringLiteral("value")), value.second)
                << c.stored.toStdString() << " " << value.first.toStdString();
        EXPECT_TRUE(upgraded.firstChildElement(QLatin1String(c.absentTag)).isNull()) << c.stored.toStdString();
    }
    // The diameter an upgrade made is the last child.
    const QDomElement upgraded = partupgrade::upgradedPartElement(
        partElement(QStringLiteral("<part ver=\"3\"><radius value=\"2\"/><component value=\"x\"/></part>")));
    EXPECT_EQ(upgraded.lastChildElement().tagName(), QStringLiteral("diameter"));
}

TEST_F(PartConfigTest, olderWeldKindsGainTheirBottomBevels)
{
    const QString cls = hmi::param::StandardNames::classAttribute();
    struct Case
    {
        const char *olderType;
        QString newerType;
        // width and angle of the bottom bevels, left then right; empty: none.
        std::vector<std::pair<QString, QString>> bevels;
    };
    // The single bevel copies its top left bevel to the bottom left and gets no right one. The
    // double bevel copies both sides, 2.5 and 30 to the left, 4 and 45 to the right. The square
    // groove ignores the top bevels and halves the root gap of 3 into 1.5 for each side, at angle
    // 0. An unknown type keeps its class and gains nothing.
    const Case cases[] = {
        {partupgrade::kOlderSingleBevelWeld, QuadGroupAlpha::typeName(), {{"2.5", "30"}}},
        {partupgrade::kOlderDoubleBevelWeld, QuadGroupBeta::typeName(), {{"2.5", "30"}, {"4", "45"}}},
        {partupgrade::kOlderSquareGrooveWeld, QuadGroupBeta::typeName(), {{"1.5", "0"}, {"1.5", "0"}}},
        {"SomeOtherWeld", QStringLiteral("SomeOtherWeld"), {}},
    };
    for (const Case &c : cases) {
        const QString stored =
            QStringLiteral("<part ver=\"2\"><weld><w %1=\"%2\"><topLeftBevel><width val=\"2.5\"/><angle val=\"30\"/>"
                           "</topLeftBevel><topRightBevel><width val=\"4\"/><angle val=\"45\"/></topRightBevel>"
                           "<rootGap val=\"3\"/></w></weld></part>")
                .arg(cls, QLatin1String(c.olderType));
        const QDomElement weld = partupgrade::upgradedPartElement(partElement(stored))
                                     .firstChildElement(QStringLiteral("weld"))
                                     .firstChildElement();
        EXPECT_EQ(weld.attribute(cls), c.newerType) << c.olderType;
        const char *const groups[] = {"bottomLeftBevel", "bottomRightBevel"};
        const char *const sides[] = {"left", "right"};
        for (std::size_t i = 0; i < 2; ++i) {
            const QDomElement group = weld.firstChildElement(QLatin1String(groups[i]));
            // No bevel expected on this side: the group must be missing altogether, not merely
            // empty.
            if (i >= c.bevels.size()) {
                EXPECT_TRUE(group.isNull()) << c.olderType << " " << groups[i];
                continue;
            }
            ASSERT_FALSE(group.isNull()) << c.olderType << " " << groups[i];
            // The order of the children counts: first an element whose value names the side, then
            // the width. The angle is looked up by name and its place is not checked.
            const QDomElement marker = group.firstChildElement();
            EXPECT_EQ(marker.attribute(QStringLiteral("val")), QLatin1String(sides[i]));
            EXPECT_EQ(marker.nextSiblingElement().tagName(), QStringLiteral("width"));
            EXPECT_EQ(group.firstChildElement(QStringLiteral("width")).attribute(QStringLiteral("val")),
                      c.bevels[i].first)
                << c.olderType;
            EXPECT_EQ(group.firstChildElement(QStringLiteral("angle")).attribute(QStringLiteral("val")),
                      c.bevels[i].second)
                << c.olderType;
        }
    }
}

TEST_F(PartConfigTest, olderSectionReadsIntoTheCurrentOne)
{
    const QString curved = hmi::param::enumValueName(FirstCurvedPartGeometry);
    // Goes through readXml, so the upgrade and the reading are tested together. The stored radius
    // of 12.5 becomes a diameter of 25, from which the radius leaf arrives at 12.5 again.
    const QDomElement element = partElement(QStringLiteral("<part ver=\"3\"><partGeometry value=\"%1\"/>"
                                                           "<radius value=\"12.5\"/><thickness value=\"3\"/></part>")
                                                .arg(curved));
    {
        ParamLocker locker;
        part->readXml(element);
    }
    EXPECT_TRUE(isFirstCurvedPartGeometry(*part->partGeometry()));
    EXPECT_EQ(member<PartConfig::Diameter>("diameter")->value(), 25.0);
    EXPECT_EQ(part->radius()->value(), 12.5);
    EXPECT_EQ(part->thickness()->value(), 3.0);
}

TEST_F(PartConfigTest, olderStreamDirectionTextsReadAsTheFirstDirection)
{
    ASSERT_TRUE(commit(part->partGeometry(), FirstCurvedPartGeometry));
    auto *direction = member<PartConfig::StreamDirection>("streamDirection");
    const QString second = hmi::param::enumValueName<TwoWayChoiceL>(1);
    struct Case
    {
        QString stored;
        int expected;
    };
    const Case cases[] = {
        {QStringLiteral("<streamDirection value=\"Forward\"/>"), 0},
        {QStringLiteral("<streamDirection value=\"Upstream\"/>"), 0},
        {QStringLiteral("<streamDirection value=\"Positive\"/>"), 0},
        {QStringLiteral("<streamDirection value=\"%1\"/>").arg(second), 1},
        {QStringLiteral("<streamDirection ver=\"2\" value=\"%1\"/>").arg(second), 1},
    };
    for (const Case &c : cases) {
        // Starts from the direction that is not expected, so that the read has to change the leaf.
        // A read that did nothing would otherwise pass.
        ASSERT_TRUE(commit(direction, TwoWayChoiceL(c.expected == 0 ? 1 : 0)));
        const QDomElement element = partElement(c.stored);
        {
            ParamLocker locker;
            direction->readXml(element);
        }
        EXPECT_EQ(int(direction->value()), c.expected) << c.stored.toStdString();
    }
}

TEST_F(PartConfigTest, sectionReadsItsWeldAndTheOptionPreference)
{
    using IntLeaf = hmi::param::ValueLeaf<hmi::param::IntKindA>;
    IntLeaf *preference = nullptr;
    PartConfig *section = nullptr;
    {
        ParamLocker locker;
        // The preference must exist before the section is made, which is why this test builds a
        // section of its own: the fixture's section was made without it.
        preference = new IntLeaf(prefs, QStringLiteral("countPreference"));
        preference->setValue(3);
        section = new PartConfig(new Param(root(), QStringLiteral("withPrefs")), QStringLiteral("part"));
    }
    auto *option = dynamic_cast<PartConfig::SurfaceOption *>(section->child(QStringLiteral("surfaceOption")));
    ASSERT_TRUE(option);
    {
        ParamLocker locker;
        // The option is asked to update before the model is read; the stored model is then
        // expected to carry the preference's value as its mode.
        option->updateIfNeeded();
        EXPECT_EQ(section->surfaceModel()->storedModel().mode(), 3);
        preference->setValue(7);
    }
    {
        // A second transaction, so that the new preference value is complete before the option
        // updates.
        ParamLocker locker;
        option->updateIfNeeded();
        EXPECT_EQ(section->surfaceModel()->storedModel().mode(), 7) << "the option follows the preference";
    }
    EXPECT_FALSE(section->child(QStringLiteral("haz"))->isEnabled()) << "a weld of type 0 has no heat-affected zone";
    // Asks for the model anew at each call, so that it reflects the weld as just set. It returns a
    // default vector when the first surface is missing or is not a cylinder, which then fails the
    // comparison below.
    const auto axisEnd = [section] {
        ParamLocker locker;
        const BeamPathModel &model = section->surfaceModel()->model();
        const auto *outer =
            model.surfaces().empty() ? nullptr : dynamic_cast<const CylinderSurface *>(model.surfaces().front());
        return outer ? outer->axisEnd() : Vec3f();
    };
    // The weld's own members, as a file or an editor sets them.
    const struct
    {
        unsigned weldType;
        unsigned direction;
        int expectedType;
        Vec3f axisEnd;
    } cases[] = {
        {2, 2, 2, Vec3f(PartSurfaceModelNode::axisLength, -50.0f, 0)},
        {5, 0, 5, Vec3f(0, -50.0f, PartSurfaceModelNode::axisLength)},
        {4, 2, 4, Vec3f(PartSurfaceModelNode::axisLength, -50.0f, 0)},
    };
    {
        ParamLocker locker;
        section->partGeometry()->setValue(FirstCurvedPartGeometry);
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(c.weldType);
        {
            ParamLocker locker;
            // Set through the weld's children by name, not through the section, so the section has
            // to notice a change made beneath it. The three types used all enable the
            // heat-affected zone, which type 0 leaves disabled.
            EXPECT_TRUE(section->firstWeld()->child(QStringLiteral("weldtype"))->setValueFromVariant(c.weldType));
            section->firstWeld()->child(QStringLiteral("direction"))->setValueFromVariant(c.direction);
        }
        EXPECT_EQ(section->firstWeldType(), c.expectedType);
        EXPECT_EQ(section->firstWeldDirection(), int(c.direction));
        EXPECT_TRUE(section->child(QStringLiteral("haz"))->isEnabled());
        EXPECT_EQ(axisEnd(), c.axisEnd) << "weld direction 2 lays the axis along x";
    }
}

// Derives from ParamTreeTest and not from ConfigTreeTest, so that the tree has no preferences.
class PartWithoutPreferencesTest : public ParamTreeTest
{
};

// The program makes its preferences before any file can be opened, and a
// configuration's inspection settings need them as much: a part made where
// the tree has none throws the program's exception and leaves no half-made
// section behind.
TEST_F(PartWithoutPreferencesTest, aPartMadeWithoutThePreferencesThrowsAndLeavesNothingBehind)
{
    ParamLocker locker;
    auto *configuration = new Param(root(), QStringLiteral("config"));
    const QString name = QStringLiteral("part");
    EXPECT_THROW(static_cast<void>(new PartConfig(configuration, name)), HException);
    // When a constructor throws, C++ destroys the bases and members already built but does not run
    // the destructor of the class itself. The node must therefore have left its parent by way of
    // those parts, or the parent would keep a pointer to freed memory.
    EXPECT_EQ(configuration->childCount(), 0);
}

} // namespace
