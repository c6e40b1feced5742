// A setting that depends on the part: its trigger watches the part geometry
// while the scan follows the part and, for settings that follow the probes,
// the probe sources while the scan asks for them; the watches always match
// the flags, a change of a source re-evaluates them, the values 1 and 3
// acknowledge the trigger and older XML is upgraded.

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/part/partdependentparam.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/pathwatchregistry.h"
#include "param/core/trigger.h"
#include "param/enums/enumvaluename.h"
#include "param/values/boolvalueleaf.h"

#include "common/configtreefixture.h"
#include "common/loggederrors.h"
#include "common/testleaves.h"

#include <QDomDocument>

#include <memory>
#include <typeinfo>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::PathWatchRegistry;

// A scan structure whose fourth focalisation test the test answers.
class FocalisingScanConfig : public ScanConfig
{
public:
    explicit FocalisingScanConfig(KindTaggedNode *element)
        : ScanConfig(element)
    {
    }
    bool isFocalisationFour() const override { return focalisationFour; }
    // A plain bool rather than a param, so assigning it notifies nobody; a test that changes it
    // has to refresh the setting afterwards to see an effect.
    bool focalisationFour = false;
};

// The scan node the settings hang under. It holds its structure by value, and the narrowed return
// type of scanParameters() lets the fixture reach focalisationFour without a cast.
class FocalisingScan : public ScanKindNode
{
public:
    FocalisingScan(Param *parent, const QString &name)
        : ScanKindNode(parent, name)
        , m_parameters(this)
    {
    }
    int scanKind() const override { return 0; }
    FocalisingScanConfig *scanParameters() override { return &m_parameters; }

private:
    FocalisingScanConfig m_parameters;
};

// Builds a fresh file, configuration and scan for each test. The helpers take the lock for one
// step and release it on return, so a test sees the state after each change has been delivered.
class PartDependentParamTest : public ConfigTreeTest
{
protected:
    void SetUp() override
    {
        // The base comes first because root() must exist before the file node can be hung below
        // it.
        ConfigTreeTest::SetUp();
        ParamLocker locker;
        file = new Param(root(), QStringLiteral("file"));
        config = new ConfigRoot(file, QStringLiteral("config"), QStringLiteral("P1"));
        element = new FocalisingScan(config->scans(), QStringLiteral("scan"));
        scan = element->scanParameters();
        part = config->part();
    }
    void TearDown() override
    {
        {
            // The inner scope gives the lock back before the base class tears down. Settings and
            // observers that a test leaves undeleted hang below the file node and go with it.
            ParamLocker locker;
            delete file;
        }
        ConfigTreeTest::TearDown();
    }

    // Makes the setting directly under the scan, which is where refreshWatches() expects it. The
    // scan owns it. The name is fixed, so the tests that loop delete one setting before they make
    // the next.
    PartDependentParam *makeSetting(bool followsProbes)
    {
        ParamLocker locker;
        return new PartDependentParam(element, QStringLiteral("setting"), followsProbes);
    }
    void setFollowsPart(bool follows)
    {
        ParamLocker locker;
        scan->followsPart()->setValue(follows);
    }
    // Re-evaluates the watches by hand. A setting made here has no source for the scan's flags, so
    // without this call a changed flag would leave its watches as they were.
    static void refresh(PartDependentParam *setting)
    {
        ParamLocker locker;
        setting->refreshWatches();
    }
    // What the trigger watches for the part alone. Comparing for equality with this set works for
    // a setting that does not follow the probes; probe sources add further params, such as the
    // weld's first member.
    QSet<Param *> partSources() const { return {part->radius(), part->thickness(), part->firstWeld()}; }
    // Asks the trigger, not the setting, because the watches are registered in the trigger's name.
    static QSet<Param *> watched(PartDependentParam *setting)
    {
        ParamLocker locker;
        return setting->trigger()->watchedParams();
    }
    // The registry is looked up by reference and watcher together. For a setting the watcher to
    // pass is its trigger, for a plain observer the observer itself.
    static QList<QStringList> probePathsOn(hmi::param::ParamRef *reference, Param *watcher)
    {
        ParamLocker locker;
        return PathWatchRegistry::instance().pathLists(reference, watcher);
    }

    Param *file = nullptr;
    ConfigRoot *config = nullptr;
    FocalisingScan *element = nullptr;
    FocalisingScanConfig *scan = nullptr;
    PartConfig *part = nullptr;
};

TEST_F(PartDependentParamTest, followsThePartGeometryExactlyWhileTheScanFollowsThePart)
{
    PartDependentParam *setting = makeSetting(false);
    EXPECT_TRUE(watched(setting).isEmpty()) << "nothing is watched before the first refresh";
    setFollowsPart(true);
    refresh(setting);
    EXPECT_TRUE(setting->isPartWatched());
    EXPECT_EQ(watched(setting), partSources());
    refresh(setting);
    EXPECT_EQ(watched(setting), partSources()) << "a second refresh changes nothing";

    // Off and on again shows that the watches are taken down and can be put back, not just set up
    // once.
    setFollowsPart(false);
    refresh(setting);
    EXPECT_FALSE(setting->isPartWatched());
    EXPECT_TRUE(watched(setting).isEmpty());
    setFollowsPart(true);
    refresh(setting);
    EXPECT_EQ(watched(setting), partSources());
}

TEST_F(PartDependentParamTest, registersTheProbeSourcesOnlyWhenAllThreeConditionsHold)
{
    // One row meets all three conditions and each other row drops a single one, so a condition
    // missing from the rule would fail in the row made for it.
    const struct
    {
        bool followsProbes;
        bool followsPart;
        bool focalisationFour;
        bool registered;
    } cases[] = {
        {true, true, true, true},
        {false, true, true, false},
        {true, false, true, false},
        {true, true, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.followsProbes << c.followsPart << c.focalisationFour);
        PartDependentParam *setting = makeSetting(c.followsProbes);
        // The scan outlives the rows, so both of its flags are written anew each time before the
        // refresh reads them.
        scan->focalisationFour = c.focalisationFour;
        setFollowsPart(c.followsPart);
        refresh(setting);
        EXPECT_EQ(setting->areProbesWatched(), c.registered);
        // Whole lists are compared: a registered setting has exactly the probe paths, in their
        // order, on both references, and an unregistered one has an empty list.
        const QList<QStringList> expected = c.registered ? PartDependentParam::probePaths() : QList<QStringList>();
        EXPECT_EQ(probePathsOn(scan->probeNameTx(), setting->trigger()), expected);
        EXPECT_EQ(probePathsOn(scan->probeNameRx(), setting->trigger()), expected);
        ParamLocker locker;
        delete setting;
    }
}

TEST_F(PartDependentParamTest, droppingTheProbeSourcesKeepsTheOtherPathWatchesAndThePart)
{
    Param *weldMember = nullptr;
    {
        ParamLocker locker;
        weldMember = part->firstWeld()->child(QStringLiteral("weldtype"));
    }
    // All three conditions hold here, so the refresh sets up both groups of watches, the part's
    // and the probes', before one of them is dropped.
    PartDependentParam *setting = makeSetting(true);
    scan->focalisationFour = true;
    setFollowsPart(true);
    refresh(setting);
    EXPECT_TRUE(watched(setting).contains(weldMember)) << "the weld's first member is a probe source";
    const QList<QStringList> ownPaths{{QStringLiteral("nearField")}};
    {
        ParamLocker locker;
        // Adds a path by hand to probeNameTx alone. Dropping the probe sources must leave this one
        // in place, while probeNameRx, which got nothing extra, has to end up empty.
        setting->registerWithRef(scan->probeNameTx(), ownPaths);
    }

    scan->focalisationFour = false;
    refresh(setting);
    EXPECT_FALSE(setting->areProbesWatched());
    EXPECT_EQ(probePathsOn(scan->probeNameTx(), setting->trigger()), ownPaths);
    EXPECT_TRUE(probePathsOn(scan->probeNameRx(), setting->trigger()).isEmpty());
    const QSet<Param *> after = watched(setting);
    EXPECT_FALSE(after.contains(weldMember)) << "the weld member goes with the probe sources";
    // A subset test, not equality: the path still registered on probeNameTx may keep other params
    // watched besides the part's three.
    EXPECT_TRUE(after.contains(partSources())) << "the part stays watched";

    {
        ParamLocker locker;
        // Takes no path, just the reference, and clears what the setting still has there, in this
        // case the path added by hand.
        setting->unregisterFromRef(scan->probeNameTx());
    }
    EXPECT_TRUE(probePathsOn(scan->probeNameTx(), setting->trigger()).isEmpty());
}

TEST_F(PartDependentParamTest, theScanRegistersASettingsWatcherOnBothProbeReferencesInEitherForm)
{
    const QString path = QStringLiteral("wedges/first");
    // The path as the registry keeps it: the text is split at the slash, so "wedges/first" becomes
    // a list of two steps.
    const QList<QStringList> paths{{QStringLiteral("wedges"), QStringLiteral("first")}};
    for (bool variant : {false, true}) {
        SCOPED_TRACE(variant ? "variant" : "plain");
        PartDependentParam *setting = makeSetting(true);
        scan->focalisationFour = true;
        setFollowsPart(true);
        refresh(setting);
        // The setting must already hold its own probe paths, otherwise the flag checked after
        // unregistering would have been false all along.
        ASSERT_TRUE(setting->areProbesWatched());
        {
            ParamLocker locker;
            if (variant)
                scan->registerWatcherWithProbeRefsVariant(setting, path);
            else
                scan->registerWatcherWithProbeRefs(setting, path);
        }
        for (hmi::param::ParamRef *reference : {static_cast<hmi::param::ParamRef *>(scan->probeNameTx()),
                                                static_cast<hmi::param::ParamRef *>(scan->probeNameRx())})
            EXPECT_TRUE(probePathsOn(reference, setting->trigger()).contains(paths.first()));
        {
            ParamLocker locker;
            // Removes both the path added above and the paths of the setting's own refresh, and so
            // must reset areProbesWatched() too; a flag left true would no longer match the
            // registry.
            scan->unregisterWatcherFromProbeRefs(setting);
        }
        EXPECT_FALSE(setting->areProbesWatched()) << "unregistering clears the flag";
        EXPECT_TRUE(probePathsOn(scan->probeNameTx(), setting->trigger()).isEmpty());
        EXPECT_TRUE(probePathsOn(scan->probeNameRx(), setting->trigger()).isEmpty());
        ParamLocker locker;
        delete setting;
    }
}

TEST_F(PartDependentParamTest, aWatcherByPathFollowsTheMemberInsideBothProbes)
{
    testing_leaves::CountingObserver *observer = nullptr;
    {
        ParamLocker locker;
        observer = new testing_leaves::CountingObserver(file, QStringLiteral("observer"));
        // The observer is registered itself, with no trigger in between, and no other paths of its
        // own exist, so the lists below can be compared exactly.
        scan->registerWatcherWithProbeRefsByPath(observer, QStringLiteral("nearField"));
    }
    EXPECT_EQ(probePathsOn(scan->probeNameTx(), observer), (QList<QStringList>{{QStringLiteral("nearField")}}));
    EXPECT_EQ(probePathsOn(scan->probeNameRx(), observer), (QList<QStringList>{{QStringLiteral("nearField")}}));
    ParamLocker locker;
    scan->unregisterPathWatchOnProbeRefs(observer);
    EXPECT_TRUE(probePathsOn(scan->probeNameTx(), observer).isEmpty());
    delete observer;
}

TEST_F(PartDependentParamTest, aDestroyedSettingLeavesNoPathWatchBehind)
{
    PartDependentParam *setting = makeSetting(true);
    scan->focalisationFour = true;
    setFollowsPart(true);
    refresh(setting);
    Param *trigger = setting->trigger();
    // Without this check the empty lists after the deletion would prove nothing.
    ASSERT_FALSE(probePathsOn(scan->probeNameTx(), trigger).isEmpty());
    {
        ParamLocker locker;
        delete setting;
        // Only the pointer value is looked up; the trigger is gone.
        EXPECT_TRUE(PathWatchRegistry::instance().pathLists(scan->probeNameTx(), trigger).isEmpty());
        EXPECT_TRUE(PathWatchRegistry::instance().pathLists(scan->probeNameRx(), trigger).isEmpty());
        // observers() can be null when a param has none, hence the test before contains().
        // Thickness stands for the part's sources.
        EXPECT_FALSE(part->thickness()->observers() && part->thickness()->observers()->contains(trigger));
    }
}

TEST_F(PartDependentParamTest, aChangedSourceReevaluatesTheWatchesAndTellsTheObservers)
{
    PartDependentParam *setting = makeSetting(false);
    testing_leaves::CountingObserver *observer = nullptr;
    {
        ParamLocker locker;
        observer = new testing_leaves::CountingObserver(file, QStringLiteral("observer"));
        observer->watch(setting);
    }
    // A new scan follows the part, so it is switched off first to make the later switch a real
    // change. This happens before the source is added and does not count as a call.
    setFollowsPart(false);
    {
        ParamLocker locker;
        setting->addSource(scan->followsPart());
    }
    EXPECT_FALSE(setting->isPartWatched());
    // No refresh() follows on purpose: followsPart is now a source of the setting, and its change
    // alone has to update the watches.
    setFollowsPart(true);
    EXPECT_TRUE(setting->isPartWatched()) << "the added source's change ran the watch update";
    EXPECT_EQ(observer->calls, 1);
    {
        ParamLocker locker;
        // Reaches the setting only because the update above put the part's members under watch;
        // the count goes from 1 to 2.
        part->thickness()->setValue(12.5);
    }
    EXPECT_EQ(observer->calls, 2) << "a part member's change reaches the setting's observers";

    {
        ParamLocker locker;
        setting->removeSource(scan->followsPart());
    }
    // The flag is off, yet the part stays watched: with the source removed nothing tells the
    // setting to look again until someone refreshes it.
    setFollowsPart(false);
    EXPECT_TRUE(setting->isPartWatched()) << "a removed source no longer re-evaluates";
}

TEST_F(PartDependentParamTest, theValuesOneAndThreeAcknowledgeTheTriggerEvenWhenUnchanged)
{
    // The row 3 to 3 stores nothing, so setValue() returns false, yet it acknowledges. The rows 0
    // to 2 and 1 to 0 do change the value and leave the trigger fired.
    const struct
    {
        int initial;
        int value;
        bool acknowledged;
    } cases[] = {{0, 1, true}, {3, 3, true}, {0, 2, false}, {1, 0, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.initial << " -> " << c.value);
        PartDependentParam *setting = makeSetting(false);
        ParamLocker locker;
        setting->setValue(FourWayChoiceE(c.initial));
        // Fired after the initial value is stored, because storing 1 or 3 acknowledges and would
        // clear the trigger before the step under test.
        setting->trigger()->fire();
        // Taken after the firing, so a modification stamp above it can only come from the
        // setValue() below.
        const quint64 before = hmi::param::ParamSys::nextStamp();
        EXPECT_EQ(setting->setValue(FourWayChoiceE(c.value)), c.initial != c.value);
        EXPECT_EQ(setting->trigger()->isFired(), !c.acknowledged);
        EXPECT_EQ(setting->trigger()->modificationStamp() > before, c.acknowledged);
        EXPECT_EQ(int(setting->value()), c.value);
        delete setting;
    }
}

TEST_F(PartDependentParamTest, anOlderElementWithTheOldTextReadsAsTheFourthValue)
{
    const QString legacy = PartDependentParam::legacyValueText();
    const QString first = hmi::param::enumValueName<FourWayChoiceE>(1);
    // Versions below 2, or none at all, are upgraded: the old text becomes 3. A current text in
    // version 1 is read as it stands, and a missing value leaves the 2 stored beforehand.
    const struct
    {
        QString xml;
        int expected;
    } cases[] = {
        {QStringLiteral("<setting value=\"%1\"/>").arg(legacy), 3},
        {QStringLiteral("<setting ver=\"1\" value=\"%1\"/>").arg(legacy), 3},
        {QStringLiteral("<setting ver=\"1\" value=\"%1\"/>").arg(first), 1},
        {QStringLiteral("<setting ver=\"1\"/>"), 2},
        {QStringLiteral("<setting ver=\"2\" value=\"%1\"/>").arg(first), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.xml.toStdString());
        QDomDocument document;
        ASSERT_TRUE(document.setContent(c.xml));
        const QString before = document.toString();
        PartDependentParam *setting = makeSetting(false);
        ParamLocker locker;
        // Apart from the row without a value, no row expects 2, so a read that did nothing would
        // be noticed.
        setting->setValue(FourWayChoiceE(2));
        setting->readXml(document.documentElement());
        EXPECT_EQ(int(setting->value()), c.expected);
        // Copies of a QDomElement share their data, so an upgrade written into the element it was
        // given would change the caller's document and show up here.
        EXPECT_EQ(document.toString(), before) << "the caller's element stays as it was";
        delete setting;
    }

    // The current version takes the old text for what it is: no value.
    QDomDocument current;
    ASSERT_TRUE(current.setContent(QStringLiteral("<setting ver=\"2\" value=\"%1\"/>").arg(legacy)));
    PartDependentParam *setting = makeSetting(false);
    ParamLocker locker;
    setting->readXml(current.documentElement());
    EXPECT_EQ(int(setting->value()), 0);
    EXPECT_EQ(takeLoggedErrors().size(), 1);
}

TEST_F(PartDependentParamTest, aSuspendedSettingLeavesItsWatchesAsTheyWere)
{
    // Relies on a new scan following the part; the assertion after the refresh makes sure of it.
    PartDependentParam *setting = makeSetting(true);
    refresh(setting);
    ASSERT_TRUE(setting->isPartWatched());
    // The flag now disagrees with the watches. Any re-evaluation during the suspension would drop
    // the part, so a part still watched proves there was none.
    setFollowsPart(false);
    ParamLocker locker;
    // As the scan list does when it removes the scan.
    element->suspend();
    EXPECT_TRUE(setting->isPartWatched()) << "the suspension re-evaluated nothing";
    element->resume();
}

TEST_F(PartDependentParamTest, aSettingOutsideAScanCannotRefreshItsWatches)
{
    ParamLocker locker;
    // Its parent is the configuration, not a scan. Being declared after the locker, it is
    // destroyed while the lock is still held.
    PartDependentParam stray(config, QStringLiteral("stray"), true);
    // std::bad_cast is what a failed dynamic_cast to a reference throws. The flag must stay false,
    // as nothing was registered before the throw.
    EXPECT_THROW(stray.refreshWatches(), std::bad_cast);
    EXPECT_FALSE(stray.isPartWatched());
}

} // namespace
