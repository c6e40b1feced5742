// The bounded point of a layer: its level checked against its range after
// the group two levels up, the extent of the level's mark, and the catalogue
// rows of the box cursor's points that stand beside the point classes.

#include "layerfixture.h"

#include "config/layers/boundedcursorparams.h"
#include "config/layers/boundedcursorsubgroup.h"
#include "config/layers/layerpointentries.h"

#include "param/core/xmlsnapshot.h"
#include "param/values/prevalidation.h"
#include "param/values/typedleaf.h"

#include "common/loggederrors.h"

#include <limits>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
namespace PreValidation = hmi::param::PreValidation;

// A layer that refuses itself in its own words.
class RefusingLayer : public LayerProperties
{
public:
    using LayerProperties::LayerProperties;

    // The message pointer may be null when the caller wants the result alone, so it is tested
    // before it is written to.
    int preValidate(QString *message) override
    {
        if (message)
            *message = QStringLiteral("the layer refuses");
        return PreValidation::Invalid;
    }
};

// A level without an upper limit.
class OpenLevel : public BoundedCursorParams::Level
{
public:
    using Level::Level;
    // The largest double stands for having no limit, and the message is expected to show a word in
    // its place.
    double maximum() const override { return std::numeric_limits<double>::max(); }
};

using BoundedCursorParamsTest = LayerTest;

TEST_F(BoundedCursorParamsTest, theLevelIsCheckedAgainstItsRange)
{
    LayerProperties *layer = addLayer(QStringLiteral("gate"), LayerProperties::gateKind);
    ParamLocker locker;
    BoundedCursorParams::Level *level = layer->currentPeak()->level();
    EXPECT_DOUBLE_EQ(level->minimum(), 0.0);
    EXPECT_DOUBLE_EQ(level->maximum(), 100.0);
    // A value of 100 plus 1e-10 still passes, so the upper bound has a small tolerance, while 150
    // and -5 fail. One failing row passes no message pointer and must give the same result without
    // it.
    const struct
    {
        double value;
        bool wantsMessage;
        int result;
        const char *inMessage;
    } cases[] = {
        {50.0, true, PreValidation::Valid, nullptr},
        {0.0, true, PreValidation::Valid, nullptr},
        {100.0 + 1e-10, true, PreValidation::Valid, nullptr},
        {150.0, true, PreValidation::Invalid, "levelPercent lies outside 0 to 100."},
        {-5.0, true, PreValidation::Invalid, "currentPeak/levelPercent"},
        {150.0, false, PreValidation::Invalid, nullptr},
    };
    for (const auto &c : cases) {
        // Setting the value does not refuse one outside the range; it is the check below that
        // reports it.
        level->setValue(c.value);
        QString message = QStringLiteral("");
        EXPECT_EQ(level->preValidate(c.wantsMessage ? &message : nullptr), c.result) << c.value;
        // Rows without an expected text check the result alone.
        if (c.inMessage) {
            EXPECT_TRUE(message.contains(QLatin1String(c.inMessage))) << qPrintable(message);
        }
    }
}

TEST_F(BoundedCursorParamsTest, aBoundWithoutLimitIsShownInAWord)
{
    LayerProperties *layer = addLayer(QStringLiteral("gate"), LayerProperties::gateKind);
    ParamLocker locker;
    auto *level = new OpenLevel(layer->currentPeak(), QStringLiteral("open"));
    // The missing upper limit cannot be broken, so a value below the lower bound of 0 is used to
    // make the check fail and produce its text.
    level->setValue(-5.0);
    QString message = QStringLiteral("");
    EXPECT_EQ(level->preValidate(&message), PreValidation::Invalid);
    EXPECT_TRUE(
        message.endsWith(QStringLiteral("outside 0 to ") + hmi::param::typedleaf::unlimitedWord() + QLatin1Char('.')))
        << qPrintable(message);
}

TEST_F(BoundedCursorParamsTest, aGroupThatDoesNotPassRefusesTheLevelInItsOwnWords)
{
    RefusingLayer *layer = addLayer<RefusingLayer>(QStringLiteral("gate"), LayerProperties::gateKind);
    ParamLocker locker;
    // From the level the way up is the point and then the layer, so the refusing layer is the
    // group two levels up.
    BoundedCursorParams::Level *level = layer->heldPeak()->level();
    // 50 lies inside the range, so the refusal can come from the layer alone.
    level->setValue(50.0);
    QString message = QStringLiteral("");
    EXPECT_EQ(level->preValidate(&message), PreValidation::Invalid);
    // The whole text is compared, so nothing about the range may be added to the layer's words.
    EXPECT_EQ(message, QStringLiteral("the layer refuses"));
}

TEST_F(BoundedCursorParamsTest, theMarkExtentGrowsWithTheRootOfTheLevel)
{
    LayerProperties *layer = addLayer(QStringLiteral("gate"), LayerProperties::gateKind);
    ParamLocker locker;
    BoundedCursorParams *peak = layer->heldPeak();
    // The extent is the square root of the level's magnitude: 25 gives 5 and 4 gives 2. A level of
    // -25 also gives 5, so the sign is dropped before the root is taken.
    const struct
    {
        double level, extent;
    } cases[] = {{0.0, 0.0}, {25.0, 5.0}, {100.0, 10.0}, {-25.0, 5.0}, {4.0, 2.0}};
    for (const auto &c : cases) {
        peak->level()->setValue(c.level);
        EXPECT_DOUBLE_EQ(peak->markExtent()->value(), c.extent) << c.level;
    }
    const QList<Param *> members = peak->children();
    // The last four children are compared in order, which fixes both their sequence and their
    // place at the end.
    EXPECT_EQ(members.mid(members.size() - 4),
              (QList<Param *>{peak->level(), peak->markExtent(), peak->rangeRatio(), peak->bounds()}))
        << "after the point's members";
}

TEST_F(BoundedCursorParamsTest, theRangeRatioFollowsTheAmplitudeAndTheScanRange)
{
    LayerProperties *layer = addLayer(QStringLiteral("gate"), LayerProperties::gateKind);
    ParamLocker locker;
    BoundedCursorParams *peak = layer->currentPeak();
    // The ratio is counted from the start of the scan, so this value is added to the expected
    // numbers below.
    const double start = SourceScan(*scan).startValue();
    // The rows fit ten times the root of the range over the amplitude's magnitude: 90 over 10 is
    // 9, its root 3, the result 30. Four times the amplitude halves the result, from 20 to 10. An
    // amplitude of 0 gives 0 instead of a division by zero.
    const struct
    {
        double range, amplitude, ratio;
    } cases[] = {
        {kRange, 10.0, 20.0}, {kRange, -10.0, 20.0}, {kRange, 40.0, 10.0}, {kRange, 0.0, 0.0}, {90.0, 10.0, 30.0},
    };
    for (const auto &c : cases) {
        scan->scanParameters()->rangePath()->setValueFromVariant(c.range);
        peak->amplitude()->setValue(c.amplitude);
        EXPECT_DOUBLE_EQ(peak->rangeRatio()->value(), start + c.ratio) << c.range << " " << c.amplitude;
    }
}

TEST_F(BoundedCursorParamsTest, theBoundsFollowThePointOnItsBeam)
{
    LayerProperties *layer = addLayer(QStringLiteral("gate"), LayerProperties::gateKind);
    ParamLocker locker;
    BoundedCursorParams *peak = layer->currentPeak();
    BoundedCursorSubgroup *bounds = peak->bounds();
    EXPECT_EQ(bounds->children().mid(bounds->children().size() - 4),
              (QList<Param *>{bounds->beamEnd(), bounds->pathLimit(), bounds->pathLeft(), bounds->levelMargin()}));
    // The margin is the amplitude's magnitude less the level, so -50 against a level of 30 gives
    // the 20 expected once the point is on the data.
    peak->level()->setValue(30.0);
    peak->amplitude()->setValue(-50.0);
    // Off the data the point has no beam and no margin.
    EXPECT_DOUBLE_EQ(bounds->beamEnd()->value(), 0.0);
    EXPECT_DOUBLE_EQ(bounds->levelMargin()->value(), 0.0);

    // The path limit comes from the scan and not from the point, so it holds even while the point
    // is off the data.
    const double limit = SourceScan(*scan).stopPath();
    EXPECT_DOUBLE_EQ(bounds->pathLimit()->value(), limit);
    const struct
    {
        int sample, beam;
    } places[] = {{0, 0}, {100, 2}, {200, 3}};
    for (const auto &p : places) {
        // Moving the point by its indexes puts it on the data, and the derived members must follow
        // without being told.
        peak->setIndexes(p.sample, p.beam);
        EXPECT_DOUBLE_EQ(bounds->beamEnd()->value(), kBeamEnd[0]) << p.sample;
        EXPECT_DOUBLE_EQ(bounds->pathLeft()->value(), limit - peak->ultrasoundPosition()->value()) << p.sample;
        EXPECT_DOUBLE_EQ(bounds->levelMargin()->value(), 20.0) << p.sample;
    }
    // Without this the check of the path left would also pass for a point whose position stayed 0.
    EXPECT_NE(bounds->pathLeft()->value(), limit) << "the path left follows the point";
    peak->level()->setValue(60.0);
    // 50 less 60 gives -10, so a level above the amplitude makes the margin negative and it is not
    // held at 0.
    EXPECT_DOUBLE_EQ(bounds->levelMargin()->value(), -10.0);
}

TEST_F(BoundedCursorParamsTest, theLevelsOfAWrittenLayerReadBackAndTheDerivedMembersComputeAgain)
{
    LayerProperties *written = addLayer(QStringLiteral("written"), LayerProperties::gateKind);
    LayerProperties *read = addLayer(QStringLiteral("read"), LayerProperties::gateKind);
    ParamLocker locker;
    // The two points get different levels, so a restore that mixed them up would show.
    written->heldPeak()->level()->setValue(42.0);
    written->currentPeak()->level()->setValue(7.0);
    const hmi::param::XmlSnapshot snapshot(written);
    snapshot.restoreInto(read);
    EXPECT_DOUBLE_EQ(read->heldPeak()->level()->value(), 42.0);
    EXPECT_DOUBLE_EQ(read->currentPeak()->level()->value(), 7.0);
    // The amplitude is set after the restore, on the layer read into, so the ratio has to be
    // computed there.
    read->heldPeak()->amplitude()->setValue(40.0);
    EXPECT_DOUBLE_EQ(read->heldPeak()->rangeRatio()->value(), SourceScan(*scan).startValue() + 10.0);
    // The margin stays 0 off the data, so the point is placed first. It then uses the restored
    // level: 40 less 42 is -2.
    read->heldPeak()->setIndexes(10, 1);
    EXPECT_DOUBLE_EQ(read->heldPeak()->bounds()->levelMargin()->value(), 40.0 - 42.0);
}

TEST_F(BoundedCursorParamsTest, aRatioWithoutItsScanLogsWhenTheFailureStartsNotAtEveryRead)
{
    LayerProperties *layer = addLayer(QStringLiteral("gate"), LayerProperties::gateKind);
    ParamLocker locker;
    BoundedCursorParams *peak = layer->currentPeak();
    const QString source = layer->source()->value();
    // Counts just the lines that name this ratio. Taking the errors also empties the log, which is
    // why a second count in the same round can be 0.
    const auto ratioErrors = [] {
        int count = 0;
        for (const QString &line : takeLoggedErrors())
            count += line.contains(QStringLiteral("currentPeak/rat")) ? 1 : 0;
        return count;
    };
    // The second round shows that a failure starting again after a recovery is logged again, once
    // per round and not once in all.
    for (int round = 0; round < 2; ++round) {
        layer->source()->setValue(QStringLiteral("nowhere"));
        // Each new amplitude makes the ratio compute again and fail again. It reads 0 all three
        // times, yet a single error is logged.
        for (double amplitude : {10.0, 20.0, 30.0}) {
            peak->amplitude()->setValue(amplitude);
            EXPECT_DOUBLE_EQ(peak->rangeRatio()->value(), 0.0) << amplitude;
        }
        EXPECT_EQ(ratioErrors(), 1) << "round " << round;
        layer->source()->setValue(source);
        // With the source back, a new amplitude brings the ratio back to a real value, and the
        // recovery itself logs nothing.
        peak->amplitude()->setValue(40.0);
        EXPECT_DOUBLE_EQ(peak->rangeRatio()->value(), SourceScan(*scan).startValue() + 10.0);
        EXPECT_EQ(ratioErrors(), 0) << "round " << round;
    }
}

TEST_F(BoundedCursorParamsTest, theMembersGoInTheReverseOrderOfTheirMaking)
{
    LayerProperties *layer = addLayer(QStringLiteral("gate"), LayerProperties::gateKind);
    QStringList order;
    {
        ParamLocker locker;
        // An extra point is made directly under the layer so that the test can delete it without
        // touching the layer's own points.
        auto *peak = new BoundedCursorParams(layer, QStringLiteral("extra"));
        BoundedCursorSubgroup *bounds = peak->bounds();
        for (Param *member :
             QList<Param *>{peak->level(), peak->markExtent(), peak->rangeRatio(), bounds, bounds->beamEnd(),
                            bounds->pathLimit(), bounds->pathLeft(), bounds->levelMargin(), peak->beamIndex()}) {
            // The name is copied beforehand, because the signal comes when the member is already
            // being torn down. The list is captured by reference and outlives the deleted point.
            const QString name = member->objectName();
            QObject::connect(member, &QObject::destroyed, [&order, name] { order.append(name); });
        }
        delete peak;
    }
    // The group was made last and goes first, its four members ahead of itself. The ratio, the
    // mark's extent and the level follow in reverse, and the beam index of the base point comes
    // last, since base members outlive derived ones.
    EXPECT_EQ(order,
              (QStringList{QStringLiteral("w"), QStringLiteral("z"), QStringLiteral("y"), QStringLiteral("x"),
                           QStringLiteral("bounds"), QStringLiteral("rat"), QStringLiteral("reach"),
                           QStringLiteral("levelPercent"), QStringLiteral("beamIndex")}));
}

TEST_F(BoundedCursorParamsTest, theBoxPointRowsNestThePathsOfThePointClasses)
{
    // Each row pairs a path with the one it nests in. The path of Parameter::EntryC011 is that of
    // BoundedCursorParams followed by its own name in square brackets, and that path in turn
    // extends the one of CursorMeasurements.
    const struct
    {
        const QString &(*path)();
        const QString &(*basePath)();
        const char *name;
    } rows[] = {
        {&BoundedCursorParams::typePath, &CursorMeasurements::typePath, "BoundedCursorParams"},
        {&Parameter::EntryC008::typePath, &CursorMeasurements::typePath, "Parameter::EntryC008"},
        {&Parameter::EntryC011::typePath, &BoundedCursorParams::typePath, "Parameter::EntryC011"},
        {&Parameter::EntryC012::typePath, &BoundedCursorParams::typePath, "Parameter::EntryC012"},
        {&Parameter::EntryC013::typePath, &BoundedCursorParams::typePath, "Parameter::EntryC013"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(r.path(), r.basePath() + QLatin1Char('[') + QLatin1String(r.name) + QLatin1Char(']')) << r.name;
    // The point class and its entry must give the same path, or the rows above would nest under a
    // different one.
    EXPECT_EQ(CursorMeasurements::typePath(), CursorMeasurementsEntry::typePath());
    EXPECT_EQ(Parameter::EntryC008::integerConstant(0), 2);
    EXPECT_EQ(BoundedCursorParams::integerConstant(0), 1);
}

} // namespace
