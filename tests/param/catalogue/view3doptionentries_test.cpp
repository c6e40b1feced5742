// The rows of the 3D view options, the data-view thresholds, the cursor and
// layer property members, walked through the objects they make; thresholds
// that mirror their base in value and bounds.

#include "catalogueentryrows.h"

#include "common/loggederrors.h"
#include "common/paramtreefixture.h"
#include "common/testfilenode.h"

#include "param/catalogue/view3doptionentries.h"
#include "param/core/paramlist.h"
#include "param/enums/enumvaluename.h"
#include "param/values/realvalueleaves.h"

namespace {

namespace rowsView3dOption = catalogueentryrows;
using hmi::param::Param;
using hmi::param::ParamLocker;
using rowsView3dOption::record;

template <typename E>
QVariant choiceView3dOption(int value)
{
    return QVariant::fromValue(static_cast<E>(value));
}

// A threshold whose base value is shown doubled.
template <typename Threshold>
class DoubledView3dOption final : public Threshold
{
public:
    DoubledView3dOption(Param *parent, const QString &name, bool low = true)
        : Threshold(parent, name, low)
    {
    }

protected:
    double convertFromSource(double sourceValue) const override { return 2.0 * sourceValue; }
    double convertToSource(double shownValue) const override { return shownValue / 2.0; }
};

using View3dOptionEntriesTest = ParamTreeTest;

TEST_F(View3dOptionEntriesTest, everyRowAnswersItsTypePathTextsConstantsAndLimits)
{
    using namespace Parameter;
    const QVariant on(true);
    const QString threshold =
        QStringLiteral("threshold ") + hmi::param::enumValueName<SixWayChoiceD>(3) + QStringLiteral(":double");
    const std::vector<rowsView3dOption::Record> rows = {
        record<::ComputedDoublePhiParam>({"ComputedDoublePhiParam"}),
        record<View3DLegend>({"Parameter::View3DLegend", "Legend", 21}),
        record<View3DScanItem>({"Parameter::View3DScanItem", "Scan", 23}),
        record<View3DBeamDivergence>({"Parameter::View3DBeamDivergence",
                                      "Beam divergence",
                                      23,
                                      {},
                                      {},
                                      {},
                                      choiceView3dOption<FiveWayChoiceH>(0)}),
        record<View3DElement>({"Parameter::View3DElement", "Elements", 21}),
        record<View3DNbSkips>({"Parameter::View3DNbSkips", "Number of skips", 29, {}, {}, {}, 1u, 1u, 50u}),
        record<View3DProbeItem>({"Parameter::View3DProbeItem", "Probe", 23}),
        record<View3DScanArea>({"Parameter::View3DScanArea", "Scan area", 21}),
        record<View3DScanAxis>({"Parameter::View3DScanAxis", "Scan axis", 21}),
        record<View3DStreamDirection>({"Parameter::View3DStreamDirection", "Stream direction", 21}),
        record<View3DViewOrientation>({"Parameter::View3DViewOrientation", "View orientation", 23}),
        record<View3DDimension>({"Parameter::View3DDimension", "Dimensions", 21}),
        record<View3DDelay>({"Parameter::View3DDelay", "Delay", 21}),
        record<View3DBeamIndex>({"Parameter::View3DBeamIndex", "Beam index", 31, {0}, {}, {}, 0}),
        record<View3DNearField>({"Parameter::View3DNearField", "Near field", 21, {2}}),
        record<DoubledView3dOption<DepthThreshold>, DepthThreshold::CatalogueParent>(
            {"Parameter::DepthThreshold", nullptr, 29, {}, {}, {}, {}, {}, {}, -1, -1, threshold}),
        record<DoubledView3dOption<AmplitudeThreshold>, AmplitudeThreshold::CatalogueParent>(
            {"Parameter::AmplitudeThreshold", nullptr, 29, {0}, {}, {}, {}, {}, {}, -1, -1, threshold}),
        record<EntryC001>({"Parameter::EntryC001", nullptr, 0, {0}}),
        record<EntryC002>({"Parameter::EntryC002"}),
        record<EntryC003>({"Parameter::EntryC003", nullptr, 31}),
        record<EntryC004>({"Parameter::EntryC004", nullptr, 31}),
        record<EntryC005>({"Parameter::EntryC005"}),
        record<EntryC006>({"Parameter::EntryC006"}),
        record<EntryC007>({"Parameter::EntryC007"}),
        record<EntryC009>({"Parameter::EntryC009", nullptr, 0, {1}}),
        record<EntryC010>({"Parameter::EntryC010", nullptr, 31}),
        record<EntryC014>({"Parameter::EntryC014", nullptr, 31}),
        record<EntryC015>({"Parameter::EntryC015"}),
        record<EntryC018>({"Parameter::EntryC018", "Level", 23, {}, {0.0, 100.0}}),
        record<EntryC019>({"Parameter::EntryC019", "X", 0, {1}}),
        record<EntryC020>({"Parameter::EntryC020", "Y"}),
        record<EntryC021>({"Parameter::EntryC021", "Z"}),
        record<EntryC022>({"Parameter::EntryC022", "W", 0, {0}}),
        record<EntryC023>({"Parameter::EntryC023"}),
        record<EntryC024>({"Parameter::EntryC024", "Extent"}),
        record<EntryC025>({"Parameter::EntryC025", "Rate"}),
        record<EntryC027>({"Parameter::EntryC027", "Structure", 0, {0, 0}}),
        record<EntryC028>({"Parameter::EntryC028", "Layer type", 16, {0}}),
        record<EntryC029>(
            {"Parameter::EntryC029", "Synchronisation", 31, {}, {}, {}, choiceView3dOption<ThreeWayChoiceC>(0)}),
        record<EntryC030>({"Parameter::EntryC030", "Blink"}),
        record<EntryC031>({"Parameter::EntryC031"}),
        record<EntryC032>({"Parameter::EntryC032", "Synchronisation offset", 31}),
        record<EntryC033>({"Parameter::EntryC033", nullptr, 0, {}, {}, {"referenced"}}),
        record<EntryC034>({"Parameter::EntryC034", "Triggered by"}),
        record<EntryC035>({"Parameter::EntryC035", nullptr, 0, {0}, {}, {"followsSource"}, on}),
        record<EntryC036>({"Parameter::EntryC036", nullptr, 0, {0}, {}, {"detected"}}),
        record<EntryC037>({"Parameter::EntryC037", nullptr, 31}),
        record<EntryC038>({"Parameter::EntryC038", "Absolute detection", 0, {}, {}, {}, on}),
        record<EntryC039>({"Parameter::EntryC039", nullptr, 0, {}, {}, {"snapToData", "Snap to data"}}),
        record<EntryC040>({"Parameter::EntryC040", "Level follows peak", 23}),
        record<EntryC041>({"Parameter::EntryC041", "Width", 31}),
        record<EntryC042>(
            {"Parameter::EntryC042", "Colour", 31, {1}, {}, {}, choiceView3dOption<FourteenWayChoiceA>(3)}),
        record<EntryC043>({"Parameter::EntryC043", "Locked"}),
        record<EntryC044>({"Parameter::EntryC044", nullptr, 0, {0}, {}, {"layerId"}, -1}),
        record<EntryC045>({"Parameter::EntryC045", "Short text", 16, {0}, {}, {"shortText"}}),
    };
    EXPECT_EQ(rows.size(), 55u) << "the five structure rows are made with their structures, the four measurement "
                                   "groups with the cursor point";
    rowsView3dOption::checkRecords(root(), rows);
    for (const rowsView3dOption::Record &r : rows) {
        if (r.expected.flags != 0) {
            EXPECT_TRUE(r.expected.flags & 16) << r.expected.typeName << ": editable while data are held";
        }
    }
}

TEST_F(View3dOptionEntriesTest, pathsOfTheCursorRowsNestTheirBases)
{
    EXPECT_TRUE(Parameter::EntryC019::typePath().startsWith(ComputedDoublePhiParam::typePath()));
    EXPECT_TRUE(Parameter::EntryC027::typePath().startsWith(hmi::param::ComputedLeaf<ThreeWayChoiceU>::typePath()));
}

// An options group with its two threshold bases.
class ThresholdFixtureView3dOption : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        options = new Param(root(), QStringLiteral("options"));
        lowBase = new hmi::param::ValueLeaf<hmi::param::RealKindI>(
            options, QString::fromLatin1(hmi::param::thresholdmirror::kLowBaseKey), 1.0);
        highBase = new hmi::param::ValueLeaf<hmi::param::RealKindN>(
            options, QString::fromLatin1(hmi::param::thresholdmirror::kHighBaseKey), 5.0);
    }

    Param *options = nullptr;
    hmi::param::ValueLeaf<hmi::param::RealKindI> *lowBase = nullptr;
    hmi::param::ValueLeaf<hmi::param::RealKindN> *highBase = nullptr;
};

TEST_F(ThresholdFixtureView3dOption, aThresholdFollowsOnlyItsOwnBase)
{
    ParamLocker locker;
    auto *low = new DoubledView3dOption<Parameter::DepthThreshold>(options, QStringLiteral("lowDepthThreshold"), true);
    auto *high = new DoubledView3dOption<Parameter::AmplitudeThreshold>(
        options, QStringLiteral("highAmplitudeThreshold"), false);
    EXPECT_TRUE(low->isLow());
    EXPECT_EQ(low->options(), options);
    EXPECT_DOUBLE_EQ(low->value(), 2.0);
    EXPECT_DOUBLE_EQ(high->value(), 10.0);
    lowBase->setValue(3.0);
    EXPECT_DOUBLE_EQ(low->value(), 6.0);
    EXPECT_DOUBLE_EQ(high->value(), 10.0);
    highBase->setValue(-1.0);
    EXPECT_DOUBLE_EQ(low->value(), 6.0);
    EXPECT_DOUBLE_EQ(high->value(), -2.0);
}

TEST_F(ThresholdFixtureView3dOption, theBoundsOfAThresholdAreItsBasesConverted)
{
    ParamLocker locker;
    auto *low = new DoubledView3dOption<Parameter::DepthThreshold>(options, QStringLiteral("lowDepthThreshold"), true);
    EXPECT_DOUBLE_EQ(low->minimum(), 2.0 * lowBase->minimum());
    EXPECT_DOUBLE_EQ(low->maximum(), 2.0 * lowBase->maximum());
    EXPECT_TRUE(low->enabledState());
}

// Thresholds in an open file whose list takes published entries.
class PublishedThresholdView3dOption : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        file = new TestFileNode(root(), QStringLiteral("file"));
        file->published = new hmi::param::ParamList(file, QStringLiteral("misc"), 0, hmi::param::ParamList::NoLimit);
        auto *options = new Param(file, QStringLiteral("options"));
        lowBase = new hmi::param::ValueLeaf<hmi::param::RealKindI>(
            options, QString::fromLatin1(hmi::param::thresholdmirror::kLowBaseKey), 1.0);
        new hmi::param::ValueLeaf<hmi::param::RealKindN>(
            options, QString::fromLatin1(hmi::param::thresholdmirror::kHighBaseKey), 5.0);
        depth = new DoubledView3dOption<Parameter::DepthThreshold>(options, QStringLiteral("lowDepth"), true);
        amplitude =
            new DoubledView3dOption<Parameter::AmplitudeThreshold>(options, QStringLiteral("highAmplitude"), false);
    }

    hmi::param::Leaf *mirror(int index) const
    {
        return qobject_cast<hmi::param::Leaf *>(file->published->childAt(index));
    }

    TestFileNode *file = nullptr;
    hmi::param::ValueLeaf<hmi::param::RealKindI> *lowBase = nullptr;
    DoubledView3dOption<Parameter::DepthThreshold> *depth = nullptr;
    DoubledView3dOption<Parameter::AmplitudeThreshold> *amplitude = nullptr;
};

TEST_F(PublishedThresholdView3dOption, aPublishedMirrorIsNamedAfterItsIndexAndFollowsItsThreshold)
{
    ParamLocker locker;
    const quint64 stamp = file->published->modificationStamp();
    depth->publishEntry(3);
    amplitude->publishEntry(12);
    ASSERT_EQ(file->published->count(), 2);
    EXPECT_NE(file->published->modificationStamp(), stamp) << "the list reports its new structure";
    const QString prefix = QLatin1String(hmi::param::thresholdmirror::kMirrorPrefix);
    EXPECT_EQ(mirror(0)->objectName(), prefix + QStringLiteral("3lowDepth"));
    EXPECT_EQ(mirror(1)->objectName(), prefix + QStringLiteral("12highAmplitude"));
    EXPECT_DOUBLE_EQ(mirror(0)->variantValue().toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(mirror(1)->variantValue().toDouble(), 10.0);
    lowBase->setValue(4.0);
    EXPECT_DOUBLE_EQ(mirror(0)->variantValue().toDouble(), 8.0);
    EXPECT_DOUBLE_EQ(mirror(1)->variantValue().toDouble(), 10.0);
    depth->publishEntry(3);
    EXPECT_EQ(file->published->count(), 3) << "every call makes a mirror of its own";
}

TEST_F(PublishedThresholdView3dOption, aMirrorKeepsItsLastValueOnceItsThresholdIsGone)
{
    ParamLocker locker;
    depth->publishEntry(0);
    EXPECT_DOUBLE_EQ(mirror(0)->variantValue().toDouble(), 2.0);
    delete depth;
    lowBase->setValue(4.0);
    EXPECT_DOUBLE_EQ(mirror(0)->variantValue().toDouble(), 2.0);
}

TEST_F(PublishedThresholdView3dOption, aFileThatTakesNoEntriesOrNoFileGetsNoMirror)
{
    ParamLocker locker;
    hmi::param::ParamList *list = file->published;
    file->published = nullptr;
    depth->publishEntry(1);
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
    file->published = list;
    Param *options = depth->parentParam();
    options->setParentParam(root());
    depth->publishEntry(1);
    EXPECT_EQ(list->count(), 0);
    const QStringList errors = takeLoggedErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(depth->path())) << errors.first().toStdString();
    delete options;
}

} // namespace
