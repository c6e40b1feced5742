// Scans stored by older versions of the program read into today's
// structure, step by step, without touching the caller's document; a scan of
// a newer version is refused and leaves nothing behind.

#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanelementupgrade.h"
#include "config/scantypes/scantypes.h"
#include "config/tfm/tfmconfig.h"

#include "param/catalogue/catalogueparents.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"
#include "param/enums/enumtypes.h"
#include "param/enums/enumvaluename.h"

#include "support/versionmismatchexception.h"

#include "config/scanfixture.h"

#include <QDomDocument>

#include <utility>
#include <vector>

namespace {

using hmi::param::enumValueName;
using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

using Members = std::vector<std::pair<QString, QString>>;

// A configuration document as older versions wrote it: the inspection
// section and one scan of the given type and version.
class OldDocument
{
public:
    // Builds config with the two sections inspection and scans, and a single scan1 in the latter.
    // The members of the inspection section matter for the oldest versions, which kept some of the
    // scan's values there.
    OldDocument(const QString &type, unsigned version, const Members &members, const Members &inspection = {})
    {
        QDomElement config = m_document.createElement(QStringLiteral("config"));
        m_document.appendChild(config);
        QDomElement section = m_document.createElement(QStringLiteral("inspection"));
        config.appendChild(section);
        add(section, inspection);
        QDomElement scans = m_document.createElement(QStringLiteral("scans"));
        config.appendChild(scans);
        m_scan = m_document.createElement(QStringLiteral("scan1"));
        // The list picks the class of the scan by this attribute, and the version next to it
        // decides which upgrade steps run.
        m_scan.setAttribute(hmi::param::StandardNames::classAttribute(), type);
        hmi::param::setXmlVersionAttribute(m_scan, version);
        scans.appendChild(m_scan);
        add(m_scan, members);
    }

    QDomElement scans() const { return m_scan.parentNode().toElement(); }
    // A QDomElement is a handle to the node and no copy, so a test that sets an attribute or adds
    // children through it changes this document.
    QDomElement scan() const { return m_scan; }
    QString text() const { return m_document.toString(); }

    // Takes the parent by value, which still adds to the caller's element. Order and repeated
    // names are kept as they are given.
    static void add(QDomElement parent, const Members &members)
    {
        for (const auto &member : members) {
            QDomElement e = parent.ownerDocument().createElement(member.first);
            // A null text gives an element without a value, which is how the tests write a group
            // such as dgsParams. An empty text that is not null would still get the attribute.
            if (!member.second.isNull())
                e.setAttribute(QStringLiteral("value"), member.second);
            parent.appendChild(e);
        }
    }

private:
    QDomDocument m_document;
    QDomElement m_scan;
};

// Most tests send an old document through the list as a file would be loaded and look at the
// members. Where elements are renamed or moved, some call ScanElementUpgrade::upgraded() directly
// and look at the XML it returns.
class ScanElementUpgradeTest : public ScanFixture
{
protected:
    void SetUp() override
    {
        ScanFixture::SetUp();
        ParamLocker locker;
        // A sibling of the scan list that tells a data file from a configuration file; one upgrade
        // step depends on it, and the test of that step sets it.
        acquisitionData = new FlagLeaf(scans->parentParam(), QStringLiteral("acquisitionData"));
        // Room for the stored element ranges: a range past the probe is refused.
        for (Param *probe : {probeA, probeB}) {
            static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim2")))->setValueFromVariant(1u);
            // The tests store last elements up to 64, which fit in 128 whether they count from
            // zero or from one.
            static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim1")))->setValueFromVariant(128u);
        }
    }

    // The scan the list reads from the document, once the transaction has
    // kept it.
    KindTaggedNode *read(const OldDocument &document)
    {
        // Releasing the lock ends the transaction, which could delete the scan. The QPointer is
        // then null, and requireScan() gets that instead of a dangling pointer.
        QPointer<KindTaggedNode> scan;
        {
            ParamLocker locker;
            scans->readXml(document.scans());
            scan = scans->typedChild(QStringLiteral("scan1"));
        }
        requireScan(scan.data(), QStringLiteral("scan1"));
        return scan.data();
    }

    static QString textOf(KindTaggedNode *scan, const QString &member)
    {
        ParamLocker locker;
        return static_cast<Leaf *>(scan->child(member))->valueText();
    }

    // Numbers compare as numbers, whatever the decimals their leaf writes.
    static bool reads(KindTaggedNode *scan, const QString &member, const QString &expected)
    {
        // The expected texts are short, such as 42, while a leaf may write 42.00; both parse to
        // the same number. If either side is no number, as with true or the name of a choice, the
        // texts have to be equal.
        const QString text = textOf(scan, member);
        bool isNumber = false;
        bool expectsNumber = false;
        const double number = text.toDouble(&isNumber);
        const double expectedNumber = expected.toDouble(&expectsNumber);
        return isNumber && expectsNumber ? number == expectedNumber : text == expected;
    }

    // Direct children only, in document order and with repeated names, so it shows moves and
    // leftovers alike.
    static QStringList childNames(const QDomElement &element)
    {
        QStringList names;
        for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            names.append(e.tagName());
        return names;
    }

    FlagLeaf *acquisitionData = nullptr;
};

// One stored scan and what its members read afterwards. The members of inspection go into the
// section outside the scan, and expected names only the members the case is about.
struct UpgradeCase
{
    const char *what;
    unsigned version;
    Members members;
    Members inspection;
    Members expected; // member, value text after reading
};

// Cases come in pairs around a version limit: the last version that needs a step, and the first
// that must be left alone, where the old element is ignored and the member keeps its first value.
TEST_F(ScanElementUpgradeTest, everyOlderVersionReadsIntoTodaysMembers)
{
    const QString mode1 = enumValueName<TwoWayChoiceX>(1);
    // The choices are stored by name, so the names are taken from the enum. Choice 3 as a set of
    // one is the bit 1 << 3, which is the 8 expected of intSettingB; the 1 in the cases without
    // the step is its first value.
    const QString choice3 = enumValueName<SixWayChoiceD>(3);
    // In the cases with a last element, 64 counted from one is 63 counted from zero. They do not
    // check the receiving side, although it is stored, because it keeps its own value only with a
    // separate receiver.
    const std::vector<UpgradeCase> cases = {
        {"the inspection's member moves into the scan up to version 4",
         4,
         {},
         {{"waveMode", mode1}},
         {{"waveMode", mode1}}},
        {"and no later", 5, {}, {{"waveMode", mode1}}, {{"waveMode", enumValueName<TwoWayChoiceX>(0)}}},
        {"a single choice becomes a set of one up to version 6",
         6,
         {{"computedIntA", choice3}},
         {},
         {{"intSettingB", "8"}}},
        {"a text that names no choice changes nothing", 6, {{"computedIntA", "nothing"}}, {}, {{"intSettingB", "1"}}},
        {"and no later", 7, {{"computedIntA", choice3}}, {}, {{"intSettingB", "1"}}},
        {"the repetition frequency is manual up to version 7",
         7,
         {{"prfValue", "42"}},
         {},
         {{"manualPrf", "42"}, {"prfControl", "1"}}},
        {"also when none was stored", 7, {}, {}, {{"prfControl", "1"}}},
        {"and no later", 8, {{"prfValue", "42"}}, {}, {{"prfControl", "0"}}},
        {"the DGS member stored under the scan up to version 8 comes back to it",
         8,
         {{"valueSettingD", "3.5"}},
         {},
         {{"valueSettingD", "3.5"}}},
        {"the element step became a choice at version 11", 10, {{"elementStep", "5"}}, {}, {{"choiceSettingE", "5"}}},
        {"and no later", 11, {{"elementStep", "5"}}, {}, {{"choiceSettingE", "3"}}},
        {"up to version 16 the last elements of a flagged kind count from one",
         15,
         {{"kindVariantFlag", "true"}, {"lastActiveElementTx", "64"}, {"lastActiveElementRx", "32"}},
         {},
         {{"kindVariantFlag", "true"}, {"lastActiveElementTx", "63"}}},
        {"not those of an unflagged one",
         15,
         {{"kindVariantFlag", "false"}, {"lastActiveElementTx", "64"}, {"lastActiveElementRx", "32"}},
         {},
         {{"lastActiveElementTx", "64"}}},
        {"before version 15 the flag reads false",
         14,
         {{"lastActiveElementTx", "64"}},
         {},
         {{"kindVariantFlag", "false"}, {"lastActiveElementTx", "64"}}},
        {"and from version 17 on they count from zero",
         17,
         {{"kindVariantFlag", "true"}, {"lastActiveElementTx", "64"}},
         {},
         {{"lastActiveElementTx", "64"}}},
    };
    for (const UpgradeCase &c : cases) {
        SCOPED_TRACE(c.what);
        OldDocument document(BeamScan::typeName(), c.version, c.members, c.inspection);
        // Kept to show that the steps work on a copy: they rename and remove elements, and the
        // caller may still need the document as it was stored.
        const QString before = document.text();
        KindTaggedNode *scan = read(document);
        for (const auto &expected : c.expected)
            EXPECT_TRUE(reads(scan, expected.first, expected.second))
                << expected.first.toStdString() << " reads " << textOf(scan, expected.first).toStdString();
        EXPECT_EQ(document.text(), before) << "the caller's document stays as it was";
        ParamLocker locker;
        // Each case reads a scan named scan1 into the same list, so it has to be gone before the
        // next one.
        scans->remove(scan);
    }
}

// Version 16 is the last one that counts from one, so this also covers the upper limit of that
// step: 64 becomes 63 and 32 becomes 31.
TEST_F(ScanElementUpgradeTest, theReceivingElementCountOfAFlaggedKindCountsFromOneToo)
{
    // With a separate receiver the receiving side keeps its own value.
    OldDocument document(BeamScan::typeName(), 16,
                         {{"separateRxProbe", "true"},
                          {"kindVariantFlag", "true"},
                          {"probeNameRx", "B"},
                          {"lastActiveElementTx", "64"},
                          {"lastActiveElementRx", "32"}});
    KindTaggedNode *scan = read(document);
    EXPECT_EQ(textOf(scan, QStringLiteral("lastActiveElementTx")), QStringLiteral("63"));
    EXPECT_EQ(textOf(scan, QStringLiteral("lastActiveElementRx")), QStringLiteral("31"));
}

// The pulse width was stored with the scan and now belongs to a probe. The scan names B, so the
// step has to follow the stored probeNameTx and not the default, which is A.
TEST_F(ScanElementUpgradeTest, theProbeValueOfVersionEightGoesToTheTransmittingProbe)
{
    OldDocument document(BeamScan::typeName(), 8, {{"probeNameTx", "B"}, {"probePulseWidth", "0.25"}});
    // The returned scan is not needed, since the value ends up in the probe, outside the scan.
    read(document);
    ParamLocker locker;
    EXPECT_EQ(static_cast<Leaf *>(probeB->child(QStringLiteral("pulseWidth")))->variantValue().toDouble(), 0.25);
    EXPECT_NE(static_cast<Leaf *>(probeA->child(QStringLiteral("pulseWidth")))->variantValue().toDouble(), 0.25);
}

TEST_F(ScanElementUpgradeTest, theDgsElementsOfVersionEightMoveIntoTheirGroupUnderTodaysNames)
{
    // All of these stood directly under the scan. Four get a new name on the way: dgsVelocity,
    // dgsAttenuation, dgsCut and dgsResponse become filterVelocity, filterAttenuation,
    // filterThreshold and filterResponse. valueSettingD is in the middle of the list because it
    // must not go along.
    const QStringList old{"filterEnabled", "dgsSplit",       "rectify",     "dgsCurveCount", "filterGain",
                          "dgsVelocity",   "dgsAttenuation", "filterRatio", "dgsCut",        "dgsResponse",
                          "filterShape",   "filterLowCut",   "dgsRegLevel", "valueSettingD", "dgsNbrSubDGS",
                          "dgsUnits",      "dgsTolerance",   "geometric",   "dgsRefCorrect"};
    Members members;
    for (const QString &name : old)
        members.emplace_back(name, QStringLiteral("1"));
    OldDocument document(BeamScan::typeName(), 8, members);
    BeamScan *scan = appendScan<BeamScan>();
    // Looks at the upgraded XML itself, since reading it into leaves would not show where an
    // element stood or whether an old one was left behind.
    const QDomElement upgraded = ScanElementUpgrade::upgraded(scan, document.scan());

    const QDomElement dgs = upgraded.firstChildElement(QStringLiteral("dgsParams"));
    ASSERT_FALSE(dgs.isNull());
    // Compares the order too. It follows the stored order with valueSettingD taken out, so 19
    // elements give 18 in the group.
    EXPECT_EQ(childNames(dgs),
              (QStringList{"filterEnabled", "dgsSplit", "rectify", "dgsCurveCount", "filterGain", "filterVelocity",
                           "filterAttenuation", "filterRatio", "filterThreshold", "filterResponse", "filterShape",
                           "filterLowCut", "dgsRegLevel", "dgsNbrSubDGS", "dgsUnits", "dgsTolerance", "geometric",
                           "dgsRefCorrect"}));
    EXPECT_FALSE(upgraded.firstChildElement(QStringLiteral("valueSettingD")).isNull());
    // Elements are moved and not copied: a second filterGain under the scan would be a leftover.
    EXPECT_TRUE(upgraded.firstChildElement(QStringLiteral("filterGain")).isNull());

    const OldDocument bare(BeamScan::typeName(), 8, {});
    EXPECT_TRUE(ScanElementUpgrade::upgraded(scan, bare.scan()).firstChildElement(QStringLiteral("dgsParams")).isNull())
        << "no group without an element to put in it";
}

// Here the group exists already and holds valueSettingD, which belongs to the scan. Versions 9 and
// 15 bring it back out; in 16 the element stays in the group, the scan does not find it, and the
// member reads 0.
TEST_F(ScanElementUpgradeTest, theScanMemberKeptInTheDgsGroupComesBackUpToVersionFifteen)
{
    for (unsigned version : {9u, 15u, 16u}) {
        SCOPED_TRACE(version);
        OldDocument document(BeamScan::typeName(), version, {{"dgsParams", QString()}});
        OldDocument::add(document.scan().firstChildElement(QStringLiteral("dgsParams")), {{"valueSettingD", "3.5"}});
        KindTaggedNode *scan = read(document);
        EXPECT_TRUE(reads(scan, QStringLiteral("valueSettingD"), QString::fromLatin1(version <= 15 ? "3.5" : "0")));
        ParamLocker locker;
        scans->remove(scan);
    }
}

// The same four old elements stored as versions 6, 13 and 14. The later the version, the fewer
// steps run, so each result shows which step has dropped out.
TEST_F(ScanElementUpgradeTest, renamedAndDuplicatedElementsOfTheMiddleVersions)
{
    BeamScan *scan = appendScan<BeamScan>();
    const Members members{{"computedIntA", enumValueName<SixWayChoiceD>(3)},
                          {"processingNodeA", "a"},
                          {"processingNodeC", "c"},
                          {"amplitudeCount", "7"}};
    // The result for a document of version 6, with every step checked here still to run.
    const QDomElement twelve = ScanElementUpgrade::upgraded(scan, OldDocument(BeamScan::typeName(), 6, members).scan());
    EXPECT_TRUE(twelve.firstChildElement(QStringLiteral("computedIntA")).isNull());
    // processingNodeC is copied to processingNodeD and processingNodeA to processingNodeB. The
    // value c is still under C afterwards, so this is a duplicate and no rename.
    EXPECT_EQ(twelve.firstChildElement(QStringLiteral("processingNodeD")).attribute("value"), QStringLiteral("c"));
    EXPECT_EQ(twelve.firstChildElement(QStringLiteral("processingNodeB")).attribute("value"), QStringLiteral("a"));
    EXPECT_EQ(twelve.firstChildElement(QStringLiteral("processingNodeC")).attribute("value"), QStringLiteral("c"));
    EXPECT_EQ(twelve.firstChildElement(QStringLiteral("computedIntH")).attribute("value"), QStringLiteral("7"));

    const QDomElement thirteen =
        ScanElementUpgrade::upgraded(scan, OldDocument(BeamScan::typeName(), 13, members).scan());
    // At version 13 nothing is duplicated any more, but amplitudeCount still becomes computedIntH;
    // at 14 that rename is gone as well.
    EXPECT_TRUE(thirteen.firstChildElement(QStringLiteral("processingNodeD")).isNull());
    EXPECT_FALSE(thirteen.firstChildElement(QStringLiteral("computedIntH")).isNull());
    const QDomElement fourteen =
        ScanElementUpgrade::upgraded(scan, OldDocument(BeamScan::typeName(), 14, members).scan());
    EXPECT_TRUE(fourteen.firstChildElement(QStringLiteral("computedIntH")).isNull());
}

// The manual frequency is overwritten only if all conditions hold: a data file, the right device
// model and no sub-sampling. The second and third case each break one of them and keep the stored
// 250.
TEST_F(ScanElementUpgradeTest, aDataFileOfTheOldSeriesWithoutSubSamplingHasItsManualFrequencySet)
{
    // Choice 0 of the selector is given by its name, as it is stored. prfControl 1 makes the
    // frequency manual, so manualPrf is the value in use.
    const Members members{
        {"subSamplingSelector", enumValueName<NineWayChoice>(0)}, {"prfControl", "1"}, {"manualPrf", "250"}};
    struct Case
    {
        const char *what;
        bool dataFile;
        const char *device;
        const char *manualPrf;
    };
    // The last case differs from the first only in the case of the letters, so the model has to
    // match exactly.
    const Case cases[] = {{"a data file of the series", true, "UTX-32", "1"},
                          {"a configuration file", false, "UTX-32", "250"},
                          {"another device", true, "utx-32", "250"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            ParamLocker locker;
            // Set before the document is read, because the step looks at the flag while it
            // upgrades the scan.
            acquisitionData->setValue(c.dataFile);
        }
        OldDocument document(BeamScan::typeName(), 16, members);
        // The device model is an attribute of the scan element and no member, so it is added after
        // the document is built.
        document.scan().setAttribute(QStringLiteral("deviceModel"), QString::fromLatin1(c.device));
        KindTaggedNode *scan = read(document);
        EXPECT_TRUE(reads(scan, QStringLiteral("manualPrf"), QString::fromLatin1(c.manualPrf)));
        ParamLocker locker;
        scans->remove(scan);
    }
}

TEST_F(ScanElementUpgradeTest, theTfmSettingsOfVersionSeventeenTakeTodaysNames)
{
    // The name of the group is taken from a real scan, so the test does not depend on how the
    // structure calls it.
    const QString tfmName = [this] {
        ParamLocker locker;
        return appendScan<TfmScan>()->scanParameters()->tfm()->objectName();
    }();
    for (unsigned version : {17u, 18u}) {
        SCOPED_TRACE(version);
        OldDocument document(TfmScan::typeName(), version, {{tfmName, QString()}});
        QDomElement tfm = document.scan().firstChildElement(tfmName);
        OldDocument::add(tfm, {{"roiDepthMin", "4"}, {"roiDepthMax", "40"}});
        ParamLocker locker;
        TfmScan *scan = dynamic_cast<TfmScan *>(scans->append(TfmScan::typeName()));
        // Reads into a scan made beforehand and not through the list, so the concrete type with
        // its tfm() is at hand.
        scan->readXml(document.scan());
        TfmConfig *read = scan->scanParameters()->tfm();
        // In version 17 the stored roiDepthMin of 4 arrives under the new name. In version 18 the
        // old name means nothing, so the element is ignored and the default stays.
        EXPECT_EQ(read->roiMinDepth()->value(), version == 17 ? 4.0 : read->roiMinDepth()->defaultValue());
        EXPECT_EQ(read->roiMaxDepth()->value(), version == 17 ? 40.0 : read->roiMaxDepth()->defaultValue());
    }
}

// Version 1 runs the longest chain of steps in these tests. probeName becomes probeNameTx and
// receiverName becomes probeNameRx, and both values must survive all the steps that follow.
TEST_F(ScanElementUpgradeTest, versionOneNamedTheProbeReferencesOtherwise)
{
    // Neither name is the references' default, A; B is of the receiving
    // type of C.
    {
        // Probe C has to exist before the scan that refers to it is read, and the block ends its
        // transaction first.
        ParamLocker locker;
        Param *c = probes->createElement(QStringLiteral("C"), ProbeVariantAlpha::typeName());
        static_cast<Leaf *>(c->child(QStringLiteral("nbElementsDim1")))->setValueFromVariant(128u);
    }
    OldDocument document(BeamScan::typeName(), 1,
                         {{"separateRxProbe", "true"}, {"probeName", "C"}, {"receiverName", "B"}});
    const QString before = document.text();
    ScanConfig *scan = read(document)->scanParameters();
    ParamLocker locker;
    EXPECT_EQ(scan->probeNameTx()->value(), QStringLiteral("C"));
    EXPECT_EQ(scan->probeNameRx()->value(), QStringLiteral("B"));
    EXPECT_EQ(document.text(), before);
}

TEST_F(ScanElementUpgradeTest, aScanOfTheCurrentOrANewerVersionRunsNoStep)
{
    BeamScan *scan = appendScan<BeamScan>();
    // 18 is the current version and 19 a newer one. upgraded() returns both with their old element
    // names untouched; it does not refuse the newer one, which is left to reading the scan, as the
    // next test shows.
    for (unsigned version : {18u, 19u}) {
        OldDocument document(BeamScan::typeName(), version, {{"elementStep", "5"}, {"prfValue", "4"}});
        EXPECT_EQ(childNames(ScanElementUpgrade::upgraded(scan, document.scan())),
                  (QStringList{"elementStep", "prfValue"}))
            << version;
    }
}

TEST_F(ScanElementUpgradeTest, aScanOfANewerVersionIsRefusedAndNothingOfItIsKept)
{
    OldDocument document(BeamScan::typeName(), 19, {{"gain", "30"}});
    // Set only in the handler, so the test also fails if readXml() returns without throwing.
    bool refused = false;
    {
        ParamLocker locker;
        try {
            scans->readXml(document.scans());
        } catch (const VersionMismatchException &e) {
            refused = true;
            EXPECT_EQ(e.code(), 4) << e.message().toStdString();
            // The message names the scan, so a user with many scans can tell which one is too new.
            EXPECT_TRUE(e.message().contains(QLatin1String("scan1"))) << e.message().toStdString();
        }
        // The loader refuses the file: the transaction goes.
        hmi::param::ParamSys::rejectPendingChanges();
    }
    EXPECT_TRUE(refused);
    ParamLocker locker;
    // Looks again under a new lock, after the rejected transaction has ended, so a scan created
    // before the exception would be seen here.
    EXPECT_EQ(scans->childCount(), 0);
}

TEST_F(ScanElementUpgradeTest, aChildMovesOnlyWhenItIsThere)
{
    OldDocument document(BeamScan::typeName(), 1, {{"a", "1"}, {"b", "2"}, {"a", "3"}});
    QDomElement from = document.scan();
    // Made by the same document but not attached anywhere, so it holds nothing except what is
    // moved into it.
    QDomElement to = from.ownerDocument().createElement(QStringLiteral("to"));
    // Takes the first a, with value 1; the second one, with value 3, stays behind b.
    ScanElementUpgrade::moveChild(QStringLiteral("a"), from, to);
    // A name that is not there changes neither side, and no empty element is made for it. Steps
    // can therefore name every element a version may have had without checking for it first.
    ScanElementUpgrade::moveChild(QStringLiteral("missing"), from, to);
    EXPECT_EQ(childNames(from), (QStringList{"b", "a"}));
    EXPECT_EQ(childNames(to), QStringList{"a"});
    EXPECT_EQ(to.firstChildElement().attribute("value"), QStringLiteral("1")) << "the first of that name";
}

} // namespace
