// A cursor point of a layer: placed by its data indexes on the beams of its
// scan, shown through its readings, refused while unplaced, restored by a
// rejected transaction, and reached by the catalogue's rows through the
// places of its members.

#include "layerfixture.h"

#include "support/unitname.h"

#include "../entryrow.h"

#include "config/layers/boundedcursorparams.h"
#include "config/layers/coordinatereadings.h"
#include "config/layers/linkableleaf.h"
#include "config/layers/tripleparam.h"

#include "param/catalogue/crossreference.h"

#include "param/catalogue/cursorentries.h"
#include "param/catalogue/preferenceleaves.h"
#include "param/core/standardnames.h"

#include "support/hexception.h"

#include "common/loggederrors.h"

#include <QHash>

#include <limits>
#include <typeinfo>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// A node that counts the notifications of each node it watches.
class NotificationCounter : public Param
{
public:
    using Param::Param;
    // The first notification from a source creates its count at 0 and raises it to 1. A source
    // that told nothing has no entry, and told.value() gives 0 for it.
    void watchedParamChanged(Param *source) override { ++told[source]; }
    QHash<Param *, int> told;
};

class CursorMeasurementsTest : public LayerTest
{
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        layer = addLayer(QStringLiteral("gate"), LayerProperties::gateKind);
        resizePoints(layer, 2);
        // The second of two points is used, so its index in the layer is 1 and differs from the 0
        // of a leader in another layer when links are checked.
        point = layer->point(1);
    }

    LayerProperties *layer = nullptr;
    CursorMeasurements *point = nullptr;
};

TEST_F(CursorMeasurementsTest, aPointIsPlacedOnTheBeamsOfItsScanByItsIndexes)
{
    // Every beam runs from (0, 0) to kBeamEnd; the ultrasound axis starts at
    // the scan's start and spans its range over the samples.
    ParamLocker locker;
    const double start = SourceScan(*scan).startValue();
    // The placed columns hold the indexes after clamping: a sample or beam past the end goes to
    // the last one. With the fixture's 200 samples, 230 becomes 199.
    const struct
    {
        int sample, beam;
        int placedSample, placedBeam;
    } cases[] = {
        {50, 1, 50, 1},
        {0, 0, 0, 0},
        {kSamples + 30, 2, kSamples - 1, 2},
        {10, kBeams + 5, 10, kBeams - 1},
    };
    for (const auto &c : cases) {
        point->setIndexes(c.sample, c.beam);
        const CursorPointRecord &record = point->record();
        // The fraction divides by the number of samples, not by the last index. Sample 50 of 200
        // lies at 0.25 of the beam, and the last one at 199 / 200 = 0.995, just short of the
        // beam's end. The ultrasound position divides its range in the same way.
        const double t = double(c.placedSample) / kSamples;
        EXPECT_EQ(record.sampleIndex, c.placedSample) << c.sample;
        EXPECT_EQ(record.beamIndex, c.placedBeam) << c.beam;
        EXPECT_DOUBLE_EQ(record.x, t * kBeamEnd[0]) << c.sample;
        EXPECT_DOUBLE_EQ(record.z, t * kBeamEnd[1]) << c.sample;
        EXPECT_EQ(point->sampleIndex()->integerValue(), c.placedSample);
        EXPECT_EQ(point->beamIndex()->integerValue(), c.placedBeam);
        EXPECT_DOUBLE_EQ(point->ultrasoundPosition()->value(), start + c.placedSample * kRange / kSamples);
        EXPECT_DOUBLE_EQ(point->beamAngle()->value(), 2.0 * c.placedBeam);
        EXPECT_DOUBLE_EQ(point->dataCoordinates()->firstValue(), record.x);
        EXPECT_DOUBLE_EQ(point->dataCoordinates()->thirdValue(), record.z);
        EXPECT_TRUE(point->onData()->value());
    }
    // This is a copy, because the comparison needs the state from before the two calls. It holds
    // sample 10 on the last beam, so a call that took just its usable index, beam 2 or sample 40,
    // would show.
    const CursorPointRecord placed = point->record();
    point->setIndexes(-1, 2);
    point->setIndexes(40, -1);
    EXPECT_EQ(point->record(), placed) << "an index of -1 places nothing";
}

TEST_F(CursorMeasurementsTest, aPlacementTellsEachReadingThatChangedOnceAndNoOtherReading)
{
    // Every beam runs from (0, 0) to kBeamEnd: on another beam the same
    // sample has the same coordinates and ultrasound position.
    ParamLocker locker;
    // The point is placed before the counter starts to watch, so this move is not counted and the
    // first row below repeats a position already held.
    point->setIndexes(50, 1);
    auto *counter = new NotificationCounter(root(), QStringLiteral("counter"));
    Param *const sample = point->sampleIndex();
    Param *const beam = point->beamIndex();
    Param *const path = point->ultrasoundPosition();
    Param *const angle = point->beamAngle();
    Param *const x = point->dataCoordinates()->reading(0);
    Param *const z = point->dataCoordinates()->reading(2);
    Param *const onData = point->onData();
    const QList<Param *> watched{point, sample, beam, path, angle, x, z, onData};
    for (Param *reading : watched)
        counter->watch(reading);
    // Each row starts where the one before left the point. From {60, 1} to {60, 2} only the beam
    // changes, so sample, path, x and z must stay silent. The onData reading is watched but
    // expected in no row, because the point stays on the data throughout.
    const struct
    {
        int sample, beam;
        QList<Param *> told;
    } cases[] = {
        {50, 1, {}},
        {60, 1, {point, sample, path, x, z}},
        {60, 2, {point, beam, angle}},
        {20, 3, {point, sample, beam, path, angle, x, z}},
    };
    for (const auto &c : cases) {
        // Clearing the counts makes them cover this one move. The expected count of 1 also fails a
        // reading that is told twice, not just one that is missed.
        counter->told.clear();
        point->setIndexes(c.sample, c.beam);
        for (Param *reading : watched)
            EXPECT_EQ(counter->told.value(reading), c.told.contains(reading) ? 1 : 0)
                << reading->objectName().toStdString() << " at " << c.sample << ", " << c.beam;
    }
}

TEST_F(CursorMeasurementsTest, anAmplitudeWriteTellsThePointAndTheReadingOnce)
{
    ParamLocker locker;
    auto *counter = new NotificationCounter(root(), QStringLiteral("counter"));
    Param *const amplitude = point->amplitude();
    counter->watch(point);
    counter->watch(amplitude);
    // The second row writes the value already held and so tells nobody. The last one lies above
    // the range and is kept as freeMaximum, which still differs from -12.0 and therefore counts as
    // one change.
    const struct
    {
        double written;
        int told;
    } cases[] = {
        {42.5, 1},
        {42.5, 0},
        {-12.0, 1},
        {AmplitudeReading::freeMaximum + 10.0, 1},
    };
    for (const auto &c : cases) {
        counter->told.clear();
        point->amplitude()->setValue(c.written);
        EXPECT_EQ(counter->told.value(amplitude), c.told) << c.written;
        EXPECT_EQ(counter->told.value(point), c.told) << c.written;
    }
}

TEST_F(CursorMeasurementsTest, aPointOfALockedLayerStaysWhereItIs)
{
    ParamLocker locker;
    point->setIndexes(20, 1);
    // The layer is locked after the first placement, which would otherwise be ignored too and
    // leave no sample 20 to keep.
    layer->locked()->setValue(true);
    point->setIndexes(60, 2);
    EXPECT_EQ(point->record().sampleIndex, 20);
    // A refused placement is silent, whereas a refused amplitude write returns false. The
    // amplitude stays at 0.0, the value it had before any write.
    EXPECT_FALSE(point->amplitude()->setValue(30.0));
    EXPECT_EQ(point->record().amplitude, 0.0);
}

TEST_F(CursorMeasurementsTest, theAmplitudeIsKeptWithinTheRangeOfThePreferences)
{
    ParamLocker locker;
    // The rows without preferences must come first. The range node is made at the first row that
    // asks for it and stays in the tree for the rest of the test, where the checks on the loose
    // point rely on it.
    const struct
    {
        bool preferences;
        double written, kept;
    } cases[] = {
        {false, 1000.0, AmplitudeReading::freeMaximum},
        {false, -1000.0, AmplitudeReading::freeMinimum},
        {false, 42.5, 42.5},
        {true, 150.0, 100.0},
        {true, -150.0, -100.0},
    };
    for (const auto &c : cases) {
        Param *prefs = root()->findChild(hmi::param::StandardNames::prefs());
        if (c.preferences && !prefs->findChild(QStringLiteral("amplitudeRange")))
            new hmi::param::AmplitudeRangeChoice(prefs, QStringLiteral("amplitudeRange"));
        point->amplitude()->setValue(c.written);
        EXPECT_DOUBLE_EQ(point->record().amplitude, c.kept) << c.written;
        EXPECT_DOUBLE_EQ(point->amplitude()->value(), c.kept) << c.written;
    }
    // A point outside every layer keeps the range of the preferences; one
    // that is none of its layer's points is free.
    auto *loose = new CursorMeasurements(root(), QStringLiteral("loose"));
    EXPECT_DOUBLE_EQ(loose->amplitude()->maximum(), 100.0);
    EXPECT_DOUBLE_EQ(loose->amplitude()->minimum(), -100.0);
    EXPECT_DOUBLE_EQ(layer->heldPeak()->amplitude()->maximum(), AmplitudeReading::freeMaximum);
    delete loose;

    hmi::param::Leaf *rectification = SourceScan(*scan).rectificationSetting();
    rectification->setValueFromVariant(2);
    // The last row left the amplitude at -100.0, so a result of 0.0 cannot be an old value that
    // was kept when -40.0 was written.
    point->amplitude()->setValue(-40.0);
    EXPECT_DOUBLE_EQ(point->amplitude()->value(), 0.0) << "a rectified signal has no negative amplitude";
    EXPECT_EQ(point->amplitude()->unitCode(), int(Unit::Percent)) << "in percent of the full scale";
}

TEST_F(CursorMeasurementsTest, anUnplacedPointIsRefusedNamingItsLayer)
{
    ParamLocker locker;
    QString message = QStringLiteral("");
    EXPECT_FALSE(layer->heldPeak()->validate(&message));
    EXPECT_TRUE(message.contains(QStringLiteral("heldPeak"))) << qPrintable(message);
    // The member's name alone does not say which layer the point belongs to, so the message must
    // hold the layer's path as well.
    EXPECT_TRUE(message.contains(layer->pathText())) << qPrintable(message);
    EXPECT_FALSE(layer->currentPeak()->validate(nullptr));
    EXPECT_TRUE(point->validate(nullptr)) << "a point that snaps to the data is placed when it is made";
}

TEST_F(CursorMeasurementsTest, aNewPointIsOffTheData)
{
    ParamLocker locker;
    // The last argument turns off the snapping that the fixture's layer uses. With it on, the new
    // point would be placed on the data at once and its record would no longer equal a default
    // one.
    LayerProperties *free =
        addLayer(QStringLiteral("free"), LayerProperties::gateKind, QStringLiteral("view1"), -1, false);
    resizePoints(free, 1);
    CursorMeasurements *fresh = free->point(0);
    EXPECT_EQ(fresh->record(), CursorPointRecord());
    EXPECT_EQ(fresh->committedRecord(), fresh->record());
    EXPECT_EQ(fresh->beamIndex()->integerValue(), -1);
    EXPECT_EQ(fresh->sampleIndex()->integerValue(), -1);
    EXPECT_FALSE(fresh->onData()->value());
    EXPECT_EQ(fresh->dataIndex()->integerValue(), -1);
}

TEST_F(CursorMeasurementsTest, aRejectedTransactionPutsThePointBack)
{
    {
        // This lock has a block of its own, because its end commits sample 30 on beam 2, the state
        // that the rejection must bring back.
        ParamLocker locker;
        point->setIndexes(30, 2);
    }
    const CursorPointRecord committed = point->record();
    {
        ParamLocker locker;
        point->setIndexes(120, 3);
        point->amplitude()->setValue(25.0);
        EXPECT_EQ(point->record().sampleIndex, 120);
        EXPECT_EQ(point->record().amplitude, 25.0);
        // A length below 0 fails the transaction.
        auto *stray = new hmi::param::ValueLeaf<hmi::param::RealKindO>(root(), QStringLiteral("stray"));
        // The transaction ends with the lock at the closing brace. This one bad value then undoes
        // everything written under the lock, including the point's move and its amplitude, which
        // were acceptable in themselves.
        stray->setValue(-1.0);
    }
    ParamLocker locker;
    EXPECT_EQ(point->record(), committed);
    // The reading is checked beside the record, because after the rollback it must show 30 again
    // and not the 120 it was given in between.
    EXPECT_EQ(point->sampleIndex()->integerValue(), 30);
}

TEST_F(CursorMeasurementsTest, theCatalogueReachesTheMembersByTheirPlaces)
{
    ParamLocker locker;
    // Places count from 1, so 0 and MemberCount + 1 are the nearest positions outside the range
    // and give null.
    const struct
    {
        int position;
        const char *key;
    } members[] = {
        {CursorMeasurements::BeamIndexMember, "beamIndex"},
        {CursorMeasurements::SampleIndexMember, "sampleIndex"},
        {CursorMeasurements::AmplitudeMember, "amplitude"},
        {CursorMeasurements::IndexPositionMember, "indexPosition"},
        {CursorMeasurements::ScanPositionMember, "scanPosition"},
        {CursorMeasurements::IndexStepMember, "indexStep"},
        {CursorMeasurements::ScanStepMember, "scanStep"},
        {CursorMeasurements::DataCoordinatesMember, "dataCoordinates"},
        {CursorMeasurements::UltrasoundPositionMember, "ultrasoundPosition"},
        {CursorMeasurements::BeamAngleMember, "beamAngle"},
        {CursorMeasurements::OnDataMember, "onData"},
        {CursorMeasurements::CursorFrameMember, "cursorFrame"},
        {CursorMeasurements::PartCoordinatesMember, "partCoordinates"},
        {CursorMeasurements::ProbeCoordinatesMember, "probeCoordinates"},
        {CursorMeasurements::ProbeIndexOffsetMember, "probeIndexOffset"},
        {CursorMeasurements::ProbeScanOffsetMember, "probeScanOffset"},
        {CursorMeasurements::DepthMember, "depth"},
        {CursorMeasurements::LegTextMember, "legText"},
        {CursorMeasurements::DataIndexMember, "dataIndex"},
        {CursorMeasurements::ReferenceCoordinatesMember, "referenceCoordinates"},
        {CursorMeasurements::SecondValueMember, "secondValue"},
        {0, nullptr},
        {CursorMeasurements::MemberCount + 1, nullptr},
    };
    // The members are the point's children in the order of their places.
    int previousChild = -1;
    for (const auto &m : members) {
        const Param *member = point->memberAt(m.position);
        if (!m.key) {
            EXPECT_EQ(member, nullptr) << m.position;
            continue;
        }
        ASSERT_NE(member, nullptr) << m.position;
        EXPECT_EQ(member->objectName(), QLatin1String(m.key)) << m.position;
        EXPECT_EQ(member->parentParam(), point);
        // The list of children holds non-const pointers, hence the cast. The indexes only have to
        // rise, so other children may lie between two members, but two members must not swap
        // places.
        const int child = point->children().indexOf(const_cast<Param *>(member));
        EXPECT_GT(child, previousChild) << m.key;
        previousChild = child;
    }
    // Unlike memberAt, coordinateReading counts from 0. The first argument picks the data, part,
    // probe or reference triple and the second its x, y or z, so 4 and 3 are the first values out
    // of range.
    const char *const readings[4][3] = {{"dataX", "dataY", "dataZ"},
                                        {"partX", "partY", "partZ"},
                                        {"probeX", "probeY", "probeZ"},
                                        {"refX", "refY", "refZ"}};
    for (int axis = 0; axis < 4; ++axis) {
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(point->coordinateReading(axis, index)->objectName(), QLatin1String(readings[axis][index]));
        EXPECT_EQ(point->coordinateReading(axis, 3), nullptr);
    }
    EXPECT_EQ(point->coordinateReading(4, 0), nullptr);
    // The index offset row mirrors the third part coordinate.
    entryrow::Uncomputed<Parameter::EntryD014> offset(point, QStringLiteral("offset"));
    // Triple 1 and index 2 mean partZ. The addresses are compared, so another node with an equal
    // value would not pass.
    EXPECT_EQ(&cursorentries::ownerCoordinateReading(offset, 1, 2), point->partCoordinates()->third());
    EXPECT_EQ(offset.translatedSecondText(), point->partCoordinates()->third()->translatedSecondText());
}

TEST_F(CursorMeasurementsTest, thePartCoordinatesFollowTheDataThroughTheLayersFrames)
{
    // The test file has no part: its frames are the identity, and the part
    // and reference coordinates are the data coordinates.
    ParamLocker locker;
    // Sample 100 is half of the 200 samples, hence the factor 0.5, and sample 20 further down
    // gives 20 / 200 = 0.1. The second coordinate is 0.0 because the beams run in x and z alone.
    point->setIndexes(100, 2);
    for (TripleParam *triple : {point->partCoordinates(), point->referenceCoordinates()}) {
        EXPECT_DOUBLE_EQ(triple->firstValue(), 0.5 * kBeamEnd[0]) << qPrintable(triple->objectName());
        EXPECT_DOUBLE_EQ(triple->secondValue(), 0.0);
        EXPECT_DOUBLE_EQ(triple->thirdValue(), 0.5 * kBeamEnd[1]);
    }
    point->setIndexes(20, 2);
    EXPECT_DOUBLE_EQ(point->partCoordinates()->thirdValue(), 0.1 * kBeamEnd[1]) << "the readings follow the point";
}

TEST_F(CursorMeasurementsTest, onlyTheDataTripleCarriesTheLinksOfItsReadings)
{
    ParamLocker locker;
    LayerProperties *other = addLayer(QStringLiteral("other"), LayerProperties::gateKind);
    resizePoints(other, 1);
    CursorMeasurements *leader = other->point(0);
    // The first argument follows the second: the fixture's point becomes the owner of the
    // reference and the leader the one referred to.
    LinkableLeaf::link(point->dataCoordinates()->thirdChild(), leader->dataCoordinates()->thirdChild());
    EXPECT_EQ(point->dataCoordinates()->firstChild().node(), point->dataCoordinates()->first());

    QList<CrossReference> references;
    point->dataCoordinates()->applyToChildren(references);
    ASSERT_EQ(references.size(), 1) << "only the linked coordinate refers to another layer";
    EXPECT_EQ(references[0].ownerLayerId, layer->layerId());
    // Points count from 0 within their layer, so the fixture's point is 1 and the leader 0. The
    // code counts the same way: x would be 0, y 1, and the linked z is 2.
    EXPECT_EQ(references[0].ownerIndex, 1);
    EXPECT_EQ(references[0].referencedLayerId, other->layerId());
    EXPECT_EQ(references[0].referencedIndex, 0);
    EXPECT_EQ(references[0].code, 2) << "coded by the coordinate";

    // The part coordinates are no linkable readings: their triple is
    // disabled and appends nothing, but asking for them as such fails.
    references.clear();
    point->partCoordinates()->applyToChildren(references);
    EXPECT_TRUE(references.isEmpty());
    // The reading exists but is not of the linkable type, and a failed dynamic_cast to a reference
    // throws std::bad_cast. Code that may meet such a triple has to catch this or avoid asking for
    // its children.
    EXPECT_THROW(point->partCoordinates()->firstChild(), std::bad_cast);
    EXPECT_THROW(point->probeCoordinates()->thirdChild(), std::bad_cast);
}

TEST_F(CursorMeasurementsTest, theUnsetValueIsNeverWritten)
{
    ParamLocker locker;
    new hmi::param::AmplitudeRangeChoice(root()->findChild(hmi::param::StandardNames::prefs()),
                                         QStringLiteral("amplitudeRange"));
    ASSERT_TRUE(point->amplitude()->setValue(20.0));
    // The stamp is kept because the value alone would not reveal a write that stored the same 20.0
    // again.
    const qint64 stamp = point->amplitude()->modificationStamp();
    EXPECT_FALSE(point->amplitude()->setUnlessUnset(CursorPointRecord::unsetValue));
    EXPECT_EQ(point->record().amplitude, 20.0);
    EXPECT_EQ(point->amplitude()->modificationStamp(), stamp);
    EXPECT_TRUE(point->amplitude()->setUnlessUnset(30.0));
    EXPECT_EQ(point->record().amplitude, 30.0);

    // A triple passes a value on to its first reading: the part x places
    // the point (on the data it snaps to); the unset value and a NaN place
    // nothing.
    const CursorPointRecord placed = point->record();
    EXPECT_FALSE(point->partCoordinates()->setFirstUnlessUnset(CursorPointRecord::unsetValue));
    // A NaN is unequal to everything, itself included, so comparing with the unset value does not
    // catch it and it needs a check of its own.
    EXPECT_FALSE(point->partCoordinates()->setFirstUnlessUnset(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(point->record(), placed);
    EXPECT_TRUE(point->partCoordinates()->setFirstUnlessUnset(5.0));
    // The check asks for a change and not for exactly 5.0, because the point snaps to a sample,
    // whose x need not be the one requested.
    EXPECT_NE(point->record().x, placed.x);
}

TEST_F(CursorMeasurementsTest, unlinkingAPointTakesOnlyItsIndexStepOutOfTheStepChains)
{
    ParamLocker locker;
    LayerProperties *other = addLayer(QStringLiteral("other"), LayerProperties::gateKind);
    resizePoints(other, 1);
    CursorMeasurements *leader = other->point(0);
    // Both steps are chained first, so the surviving scan step shows how far the unlinking
    // reaches. A caller that wants the point free of its leader in both steps has to unlink the
    // scan step separately.
    LinkableLeaf::link(*point->indexStep(), *leader->indexStep());
    LinkableLeaf::link(*point->scanStep(), *leader->scanStep());
    unlinkCursorChains(point);
    EXPECT_FALSE(point->indexStep()->isChainedTo(*leader->indexStep()));
    EXPECT_TRUE(point->scanStep()->isChainedTo(*leader->scanStep()));
}

} // namespace
