// The readings a gate publishes in its file's list of derived nodes, on a
// real A-scan of the view tests' data file: their names, texts and sources,
// one set however often they are made, the DGS reading with the scan's
// switch, their removal with the gate, and a creation that fails halfway.
#include "views/cursors/kinds/gatecursor.h"

#include "../../types/ascanviewfixture.h"

#include "views/cursors/hviewcursormanager.h"

#include "document/filelist.h"
#include "document/filenode.h"

#include "config/configmodenode.h"
#include "config/configroot.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/boundedcursorsubgroup.h"
#include "config/layers/coordinatereadings.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/tripleparam.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probelist.h"
#include "config/registeredtypes.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/processingconfiggroup.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlist.h"
#include "param/values/computeddoubleupsilonsource.h"
#include "param/values/derivedleaf.h"
#include "param/values/limitedvalueleaf.h"
#include "param/values/twosourcereadingleaf.h"

#include "common/loggederrors.h"
#include "common/probewedge.h"

namespace gatecursorreadingstest {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

// The readings' labels are put together from these signs. They are initialised in the order
// written, so down must stay before fold, which is built from it.
const QString down(QChar(0x21D3));
const QString across(QChar(0x21D2));
const QString path(QChar(0x21D8));
const QString fold = down + QChar(0x22BB);

// A gate publishes its readings as nodes in the file's excludedList and keeps pointers to them in
// gateReadings. The tests look at both: the list shows what others can find, the pointers what the
// gate regards as its own, and a mismatch means a lost or doubled node.
class GateCursorReadingsTest : public AScanViewTest
{
protected:
    void SetUp() override
    {
        AScanViewTest::SetUp();
        GateCursor::registerKind();
        // The kind is registered before the view is made; a gate can be added as soon as SetUp is
        // done.
        makeView();
    }

    void TearDown() override
    {
        HViewCursorManager::registerKind(GateCursor::gateKind, nullptr);
        AScanViewTest::TearDown();
    }

    GateCursor *addGate()
    {
        const QString id = view->addGateCursor(-1);
        EXPECT_FALSE(id.isEmpty());
        HViewCursorManager &cursors = view->cursorManager();
        return dynamic_cast<GateCursor *>(cursors.cursorAt(cursors.indexOfCursor(id)));
    }

    // The lock is held just for the lookup. A caller that reads or writes the layer needs a
    // ParamLocker of its own. The layer must be that of a gate, as the cast's result is not
    // checked.
    static TwoPointCursorProperties &layerOf(const GateCursor &gate)
    {
        ParamLocker locker;
        return *dynamic_cast<TwoPointCursorProperties *>(gate.layer());
    }

    static QString nameOf(const GateCursor &gate)
    {
        ParamLocker locker;
        return gate.layer()->shortText()->valueText();
    }

    // The names of the list's elements that begin with the gate's name and
    // one of its suffixes' underscore.
    QStringList gateNodeNames(const GateCursor &gate) const
    {
        // With the underscore included, a gate named G1 does not also collect the nodes of a gate
        // named G10.
        const QString prefix = nameOf(gate) + QLatin1Char('_');
        ParamLocker locker;
        QStringList names;
        // The whole list is searched, not the gate's own pointers, so nodes left behind by an
        // earlier creation show up too.
        for (Param *node : file->excludedList()->children()) {
            if (node->objectName().startsWith(prefix))
                names.append(node->objectName());
        }
        return names;
    }

    QStringList ownReadingNames(const GateCursor &gate) const
    {
        ParamLocker locker;
        QStringList names;
        // The gate holds its readings as QPointers, which turn null when a node is deleted; such
        // entries are passed over.
        for (Param *node : gate.gateReadings()) {
            if (node)
                names.append(node->objectName());
        }
        return names;
    }

    // The reading's source as the reading shows it.
    struct Expected
    {
        const char *suffix;
        QString text;
        // Points into the gate's layer and is valid only as long as the gate lives.
        Param *source;
        // Set for the folding readings, which are compared by their shown text; the others are
        // compared as numbers.
        bool asText;
        // The decimals of a position along the path; -1 for the others.
        int decimals = -1;
    };

    // Lists the 18 readings of a gate without the DGS one, in the order in which the gate makes
    // them, as they are compared by index. The level stands at index 4, and the four bounds of the
    // peak come last, after the width at index 13. Labels of the crossing begin with an X, those
    // of the other readings do not.
    QVector<Expected> expectedReadings(const GateCursor &gate) const
    {
        TwoPointCursorProperties &layer = layerOf(gate);
        ParamLocker locker;
        CursorMeasurements *crossing = layer.firstPoint();
        CursorMeasurements *start = layer.point(0);
        CursorMeasurements *end = layer.point(1);
        // The bounds belong to the held peak and not to the gate's two points.
        BoundedCursorSubgroup *bounds = layer.heldPeak()->bounds();
        const QString x = QStringLiteral(" X ");
        const QString e = QStringLiteral(" ");
        return {
            {"_cross_depth_axis", x + down, crossing->dataCoordinates()->third(), false},
            {"_cross_folding", x + fold, crossing->depth(), true},
            {"_crpath", x + path, crossing->ultrasoundPosition(), false, 1},
            {"_cross_along", x + across, crossing->dataCoordinates()->first(), false},
            {"_detect_level", QStringLiteral(" level (%)"), start->amplitude(), false},
            {"_begin_depth_axis", e + down + QStringLiteral(" start"), start->dataCoordinates()->third(), false},
            {"_begin_folding", e + fold + QStringLiteral(" start"), start->depth(), true},
            {"_bgpath", e + path + QStringLiteral(" start"), start->ultrasoundPosition(), false, 1},
            {"_begin_along", e + across + QStringLiteral(" start"), start->dataCoordinates()->first(), false},
            {"_stop_depth_axis", e + down + QStringLiteral(" stop"), end->dataCoordinates()->third(), false},
            {"_stop_folding", e + fold + QStringLiteral(" stop"), end->depth(), true},
            {"_spath", e + path + QStringLiteral(" stop"), end->ultrasoundPosition(), false, 1},
            {"_stop_along", e + across + QStringLiteral(" stop"), end->dataCoordinates()->first(), false},
            {"_width", e + path + QStringLiteral(" window"), layer.width(), false, 1},
            {"_bnd", QStringLiteral(" beamEnd"), bounds->beamEnd(), false},
            {"_lim", QStringLiteral(" pathLim"), bounds->pathLimit(), false},
            {"_lft", QStringLiteral(" pathLft"), bounds->pathLeft(), false},
            {"_mrg", QStringLiteral(" levMarg"), bounds->levelMargin(), false},
        };
    }

    // Every reading, in the order made, is named, labelled and valued as its
    // source; a number shows in its source's unit and places and is not
    // edited here.
    void expectReadingsFollowTheirSources(const GateCursor &gate, const char *when)
    {
        // Collected anew on every call, so texts and sources are those of the layer at this
        // moment.
        const QVector<Expected> expected = expectedReadings(gate);
        const QString name = nameOf(gate);
        ParamLocker locker;
        // Stops here on a different number, as the loop uses one index for both lists.
        ASSERT_EQ(gate.gateReadings().size(), expected.size()) << when;
        for (int i = 0; i < expected.size(); ++i) {
            const Expected &e = expected[i];
            // Gives null both for a node already deleted and for one that is no Leaf.
            auto *reading = qobject_cast<Leaf *>(gate.gateReadings()[i].data());
            ASSERT_TRUE(reading) << when << ": reading " << e.suffix;
            // The reading must hang in the file's list itself and not just be held by the gate.
            EXPECT_EQ(reading->parentParam(), file->excludedList());
            EXPECT_EQ(reading->objectName(), name + QLatin1String(e.suffix)) << when;
            EXPECT_EQ(reading->labelText(), name + e.text) << when << ": reading " << e.suffix;
            auto *source = qobject_cast<Leaf *>(e.source);
            ASSERT_TRUE(source) << e.suffix;
            if (e.asText) {
                // A folding reading has no number of its own to compare, so its text must equal
                // that of its source.
                EXPECT_EQ(reading->valueText(), source->valueText()) << when << ": reading " << e.suffix;
            } else {
                EXPECT_DOUBLE_EQ(reading->variantValue().toDouble(), source->variantValue().toDouble())
                    << when << ": reading " << e.suffix;
            }
            // Positions along the path have a fixed number of decimals, 1; other numbers take that
            // of their source, and for texts none is checked.
            if (e.decimals >= 0) {
                EXPECT_EQ(reading->decimals(), e.decimals) << e.suffix;
            } else if (!e.asText) {
                EXPECT_EQ(reading->decimals(), source->decimals()) << e.suffix;
            }
            if (!e.asText) {
                EXPECT_EQ(reading->unitCode(), source->unitCode()) << e.suffix;
                // This concerns editing by a user; code can still write the level reading through
                // setValue.
                EXPECT_FALSE(reading->isEditable()) << e.suffix;
            }
        }
    }
};

TEST_F(GateCursorReadingsTest, theReadingsAreNamedLabelledAndFollowTheirMembers)
{
    GateCursor *gate = addGate();
    ASSERT_TRUE(gate);
    // Checked before any change as well, so a failure after the move points to the following and
    // not to the creation.
    expectReadingsFollowTheirSources(*gate, "placed");
    TwoPointCursorProperties &layer = layerOf(*gate);
    double startDown = 0.0;
    {
        ParamLocker locker;
        // Kept to prove below that the move really changed a published value.
        startDown = layer.point(0)->dataCoordinates()->third()->variantValue().toDouble();
        // Start, end and level all change, so every group of readings tied to the two points has
        // something to follow.
        layer.point(0)->sampleIndex()->setValue(20);
        layer.point(1)->sampleIndex()->setValue(60);
        layer.point(0)->amplitude()->setValue(47.0);
    }
    {
        ParamLocker locker;
        // If the depth were the same after the move, the second comparison would also pass with
        // readings that never update.
        ASSERT_NE(layer.point(0)->dataCoordinates()->third()->variantValue().toDouble(), startDown)
            << "the move changes what the readings show";
    }
    expectReadingsFollowTheirSources(*gate, "moved");
    // Writing the level reading writes the gate's level.
    {
        ParamLocker locker;
        // Index 4 is the detection level, the fifth entry of expectedReadings. The cast also
        // settles that this node can pass a value on to its source.
        auto *level = dynamic_cast<hmi::param::ComputedLeafDeltaSource *>(gate->gateReadings()[4].data());
        ASSERT_TRUE(level);
        EXPECT_TRUE(level->setValue(52.0));
    }
    ParamLocker locker;
    // Both sides are read: the gate's level took the value, and the reading shows it back.
    EXPECT_DOUBLE_EQ(layer.point(0)->amplitude()->value(), 52.0);
    EXPECT_DOUBLE_EQ(gate->gateReadings()[4]->variantValue().toDouble(), 52.0);
}

TEST_F(GateCursorReadingsTest, madeAgainOneSetRemainsAndTheDgsReadingFollowsTheScansSwitch)
{
    GateCursor *gate = addGate();
    ASSERT_TRUE(gate);
    const QString name = nameOf(*gate);
    const QStringList first = ownReadingNames(*gate);
    // The full set without the DGS reading; the scan's switch has not been turned on yet.
    ASSERT_EQ(first.size(), 18);
    // Made twice more on purpose: each creation must replace the set before it rather than add to
    // it.
    gate->createLinkedReadings();
    gate->createLinkedReadings();
    EXPECT_EQ(ownReadingNames(*gate), first);
    // Counted in the file's list, where a set that was not removed would give 2 or 3 of each name.
    for (const QString &reading : first)
        EXPECT_EQ(gateNodeNames(*gate).count(reading), 1) << qPrintable(reading);

    // Kept outside the block, as the same switch is turned off again further down.
    Leaf *dgs = nullptr;
    {
        ParamLocker locker;
        ASSERT_TRUE(scan()->hasChild(QStringLiteral("dgsParams")));
        auto *group = dynamic_cast<ProcessingConfigGroup *>(scan()->child(QStringLiteral("dgsParams")));
        ASSERT_TRUE(group);
        dgs = group->mainFlag();
        ASSERT_TRUE(dgs->setValueFromVariant(true));
    }
    // The switch was changed by itself; the readings are made again so that the gate takes it into
    // account.
    gate->createLinkedReadings();
    {
        ParamLocker locker;
        // One more than the 18 before, added at the end, which is where last() finds it below.
        ASSERT_EQ(gate->gateReadings().size(), 19);
        auto *ers = dynamic_cast<hmi::param::DerivedDoubleLeaf *>(gate->gateReadings().last().data());
        ASSERT_TRUE(ers);
        EXPECT_EQ(ers->objectName(), name + QStringLiteral("_dgsERS"));
        EXPECT_EQ(ers->labelText(), name + QStringLiteral(" (DGS)"));
        // The reading takes its value from the held peak's rangeRatio, not from the amplitude.
        EXPECT_EQ(ers->source(), layerOf(*gate).heldPeak()->rangeRatio());
        ASSERT_TRUE(dgs->setValueFromVariant(false));
    }
    gate->createLinkedReadings();
    // With the switch off, a new creation must also take the nineteenth reading away and leave the
    // same names in the same order.
    EXPECT_EQ(ownReadingNames(*gate), first);
}

TEST_F(GateCursorReadingsTest, deletingTheGateRemovesItsReadingsInOneChangeOfTheList)
{
    GateCursor *gate = addGate();
    ASSERT_TRUE(gate);
    // The names are copied beforehand, since the gate and its pointers are gone after the
    // deletion.
    const QStringList made = ownReadingNames(*gate);
    // With no names the loop below would pass without checking anything.
    ASSERT_FALSE(made.isEmpty());
    hmi::param::ParamList *list = file->excludedList();
    int announced = 0;
    // The receiver goes before the count does: the list outlives the test.
    QObject counter;
    // The counter object serves as the context of the connection: when it is destroyed the
    // connection ends, and the lambda no longer refers to a count that has left the stack.
    QObject::connect(list, &Param::nodeChanged, &counter, [&announced] { ++announced; });
    {
        // The deletion and the look at the list happen under one lock.
        ParamLocker locker;
        view->cursorManager().deleteCursor(gate);
        for (Param *node : list->children())
            EXPECT_FALSE(made.contains(node->objectName())) << qPrintable(node->objectName());
    }
    // Read after the lock is released, so a change announced at that moment is counted too. One
    // change is expected for the whole set, not one for each of its nodes.
    EXPECT_EQ(announced, 1);
}

TEST_F(GateCursorReadingsTest, aCreationThatFailsHalfwayKeepsWhatItMadeAndTheListSaysSoOnce)
{
    GateCursor *gate = addGate();
    ASSERT_TRUE(gate);
    hmi::param::ParamList *list = file->excludedList();
    // The view renders by itself: a rendering while its scan is away fails
    // and says so, whenever the render thread comes to it.
    const auto renderingsOfTheAwayScan = [this] {
        // An ASSERT in a lambda returns from the lambda alone; the test itself goes on. Waiting
        // first lets the render thread log its errors before they are taken.
        ASSERT_TRUE(waitForRenderThread(*view));
        for (const QString &error : takeLoggedErrors()) {
            // Both parts must be in the message: another rendering error, or a missing child of
            // another name, still fails the test.
            EXPECT_TRUE(error.contains(QStringLiteral("rendering failed"))
                        && error.contains(QStringLiteral("has no child named '%1'").arg(scanKey)))
                << qPrintable(error);
        }
    };
    // Renderings begun with the scan still in place are finished before it is renamed.
    ASSERT_TRUE(waitForRenderThread(*view));
    // The view's scan is not found under its key: the creation stops at the
    // bounds, after the positions, the level and the width.
    {
        ParamLocker locker;
        // The scan stays in the file and only its name changes, so a lookup by scanKey fails while
        // the gate's layer remains usable.
        scan()->setObjectName(scanKey + QStringLiteral("_away"));
    }
    // The errors of the render thread are taken before the creation is tried, so they do not mix
    // with the one expected from the gate.
    renderingsOfTheAwayScan();
    int announced = 0;
    // The receiver goes before the count does: the list outlives the test.
    QObject counter;
    QObject::connect(list, &Param::nodeChanged, &counter, [&announced] { ++announced; });
    {
        ParamLocker locker;
        gate->createLinkedReadings();
        EXPECT_TRUE(tookLoggedError(
            QStringLiteral("Gate %1 of file %2 cannot publish its gate readings").arg(nameOf(*gate), fileKey)));
        // What comes before the bounds is kept: four readings of the crossing, the level, four of
        // the start, four of the end and the width make 14.
        EXPECT_EQ(gate->gateReadings().size(), 14);
        QStringList inList;
        for (Param *node : list->children())
            inList.append(node->objectName());
        // Every reading kept by the gate must be in the list exactly once, so the failure neither
        // lost a node nor left an old one beside it.
        for (const QString &reading : ownReadingNames(*gate))
            EXPECT_EQ(inList.count(reading), 1) << qPrintable(reading);
    }
    // Further renderings may have failed meanwhile; their errors are taken here so that they are
    // not left in the log.
    renderingsOfTheAwayScan();
    // Old set removed and partial set added are announced together, even though the creation broke
    // off.
    EXPECT_EQ(announced, 1);
}

// A configuration of its own whose one probe, with a wedge, and scans are
// of the given kinds, and an A-scan with a gate on its first scan.
class OtherConfiguration
{
public:
    // The file is set up completely under the lock before the view is made on it. If adding the
    // gate fails, gate stays null, so a test must assert it before use.
    OtherConfiguration(bool conventional, const QStringList &scanTypes)
    {
        {
            ParamLocker locker;
            file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
            ConfigRoot *config = file->configRoot();
            // Fetched before the new probe is added, so that the right one is removed afterwards.
            Param *first = config->probes()->childAt(0);
            if (conventional) {
                // The new probe is added before the old one is removed, so the list is not empty
                // in between.
                config->probes()->createElement(QStringLiteral("conventional"), ProbeVariantGamma::typeName());
                config->probes()->remove(first);
            }
            // Asked again after the exchange: in the conventional case the first probe is now the
            // new one.
            probe = static_cast<ProbeConfig *>(config->probes()->childAt(0));
            setProbeWedgeClass(probe, WedgeParams::typeName());
            // The scans are exchanged like the probe: remember the old one, append the new ones,
            // then remove it. With an empty scanTypes no scan would remain and childAt(0) below
            // would fail.
            Param *beams = config->scans()->childAt(0);
            for (const QString &type : scanTypes)
                config->scans()->append(type);
            config->scans()->remove(beams);
            // Read after the old scan is gone, so that it is the key of the first new scan.
            scanKey = config->scans()->childAt(0)->objectName();
            // The wedge's shear wave: in the longitudinal mode a plain scan
            // finds the wedge cut beyond the critical angle.
            if (scanTypes.contains(SettingsGroupBeta::typeName()))
                config->scans()->childAt(0)->child(QStringLiteral("waveMode"))->setValueFromVariant(1u);
        }
        // The block above has ended, so the parameter lock is no longer held by it while the view
        // is made.
        view.reset(new HViewAlpha(file->objectName(), scanKey));
        view->postConstruct();
        const QString id = view->addGateCursor(-1);
        HViewCursorManager &cursors = view->cursorManager();
        gate = dynamic_cast<GateCursor *>(cursors.cursorAt(cursors.indexOfCursor(id)));
    }
    ~OtherConfiguration()
    {
        // The view goes first, because it shows a scan of the file that is removed next. The gate
        // goes with the view.
        view.reset();
        ParamLocker locker;
        fileList()->remove(file);
    }

    int mode() const
    {
        ParamLocker locker;
        return int(file->configRoot()->configMode()->value());
    }

    // Belongs to the file list and is taken out of it by the destructor; probe points into it and
    // is valid for the same time.
    FileNode *file = nullptr;
    ProbeConfig *probe = nullptr;
    QString scanKey;
    std::unique_ptr<HViewAlpha> view;
    // Belongs to the view's cursor manager, so it must not be deleted here or used after the view
    // is gone.
    GateCursor *gate = nullptr;
};

// With conventional probes only, the gate's first readings measure the
// held peak and the crossing along the first axis from the front of the
// receiving probe's wedge; otherwise there are none of them.
TEST_F(GateCursorReadingsTest, withConventionalProbesOnlyTheGateMeasuresFromTheWedgeToo)
{
    // Both kinds of probe go through the same steps, so the difference in the readings can only
    // come from the probe.
    for (const bool conventional : {true, false}) {
        SCOPED_TRACE(conventional ? "conventional probes" : "a phased-array probe");
        OtherConfiguration other(conventional, {SettingsGroupBeta::typeName()});
        ASSERT_TRUE(other.gate);
        // The mode is not set by the test; it has to result from the probes in the configuration.
        EXPECT_EQ(other.mode() == ConventionalOnlyConfigMode, conventional);
        const QString name = nameOf(*other.gate);
        ParamLocker locker;
        // A reference to the gate's own list, not a copy, so it holds only as long as other lives.
        const QList<QPointer<Param>> &made = other.gate->gateReadings();
        ASSERT_GE(made.size(), 2);
        // The type tells the cases apart: with a phased-array probe the first two readings are
        // ordinary ones and the casts give null.
        auto *peak = dynamic_cast<TwoSourceReadingLeaf *>(made[0].data());
        auto *crossing = dynamic_cast<TwoSourceReadingLeaf *>(made[1].data());
        if (!conventional) {
            EXPECT_FALSE(peak);
            EXPECT_FALSE(crossing);
            continue;
        }
        ASSERT_TRUE(peak);
        ASSERT_TRUE(crossing);
        auto &layer = *dynamic_cast<TwoPointCursorProperties *>(other.gate->layer());
        Param *front = other.probe->wedge()->xOffset();
        EXPECT_EQ(peak->objectName(), name + QStringLiteral("_begin_along_w"));
        EXPECT_EQ(crossing->objectName(), name + QStringLiteral("_cross_along_w"));
        EXPECT_EQ(peak->labelText(), name + QStringLiteral(" P ") + across + QStringLiteral(" wdg"));
        EXPECT_EQ(crossing->labelText(), name + QStringLiteral(" X ") + across + QStringLiteral(" wdg"));
        // Each of the two has its own first source, the peak or the crossing, while the second
        // source, the wedge's front, is shared.
        EXPECT_EQ(peak->firstSource(), layer.heldPeak()->dataCoordinates()->first());
        EXPECT_EQ(crossing->firstSource(), layer.firstPoint()->dataCoordinates()->first());
        EXPECT_EQ(peak->secondSource(), front);
        EXPECT_EQ(crossing->secondSource(), front);
        // The value is the position along the first axis less the front's offset: 12 with an
        // offset of -5, for example, would read 17.
        EXPECT_DOUBLE_EQ(crossing->value(),
                         layer.firstPoint()->dataCoordinates()->first()->variantValue().toDouble()
                             - front->variantValue().toDouble());
        // The two wedge readings come before the usual 18, which moves those up by two places.
        EXPECT_EQ(made.size(), 20) << "the others follow";
    }
}

// A gate on a scan of kind 6 publishes no bounds of its peak.
TEST_F(GateCursorReadingsTest, aGateOnAScanOfKindSixHasNoBoundsOfItsPeak)
{
    OtherConfiguration other(false, {ScanTypeOmega::typeName()});
    ASSERT_TRUE(other.gate);
    QStringList suffixes;
    const QString name = nameOf(*other.gate);
    {
        ParamLocker locker;
        // Confirms that the type appended does report kind 6, on which the missing bounds depend.
        ASSERT_EQ(static_cast<KindTaggedNode *>(other.file->configRoot()->scans()->childAt(0))->scanKind(), 6);
        // The gate's name is cut off, as it differs from gate to gate; what remains is the suffix.
        for (Param *node : other.gate->gateReadings())
            suffixes.append(node->objectName().mid(name.size()));
    }
    // The usual 18 less the four bounds. No error is involved here, unlike in a creation that
    // breaks off with the same number.
    EXPECT_EQ(suffixes.size(), 14);
    for (const char *bound : {"_bnd", "_lim", "_lft", "_mrg"})
        EXPECT_FALSE(suffixes.contains(QLatin1String(bound))) << bound;
    // The width is the last reading before the bounds, so its presence shows that nothing else was
    // dropped.
    EXPECT_TRUE(suffixes.contains(QStringLiteral("_width")));
}

// The published level reading, found in the file's pool by its name, shows
// the gate level's unit and places and keeps its own label.
TEST_F(GateCursorReadingsTest, thePublishedLevelShowsTheGateLevelsUnitAndPlaces)
{
    GateCursor *gate = addGate();
    ASSERT_TRUE(gate);
    const QString name = nameOf(*gate);
    ParamLocker locker;
    Leaf *level = layerOf(*gate).point(0)->amplitude();
    // Looked up by name in the list, the way other users of the file's nodes would find it, and
    // not through the gate's pointers.
    auto *published = qobject_cast<Leaf *>(file->excludedList()->child(name + QStringLiteral("_detect_level")));
    ASSERT_TRUE(published);
    EXPECT_EQ(published->unitCode(), level->unitCode());
    EXPECT_EQ(published->decimals(), level->decimals());
    // Unit and decimals are taken from the source, but the label must not be: it names the gate,
    // so that the levels of several gates can be told apart.
    EXPECT_NE(published->labelText(), level->labelText());
    EXPECT_FALSE(published->isEditable());
}

} // namespace gatecursorreadingstest
