// The rows of the layer properties, the core's configuration structures, the
// 2D data-view parameters and the view options, walked through the objects
// they make; the value-category text and the option flags; the product and
// number-pair hooks.

#include "catalogueentryrows.h"
#include "testlayer.h"

#include "common/loggederrors.h"
#include "common/paramtreefixture.h"

#include "param/catalogue/viewlayerentries.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/propagationmode.h"
#include "param/values/intvalueleaf.h"
#include "param/values/realvalueleaves.h"
#include "param/values/scantfmchoices.h"
#include "param/values/stringleaf.h"

#include "support/hexception.h"

namespace {

namespace rowsViewLayer = catalogueentryrows;
using hmi::param::Param;
using hmi::param::ParamLocker;
using rowsViewLayer::record;
using DoubleMember = hmi::param::ValueLeaf<hmi::param::RealKindS>;

QString categoryViewLayer(const char *prefix, int code, const char *valueType)
{
    return QLatin1String(prefix) + hmi::param::enumValueName<SixWayChoiceD>(code) + QLatin1Char(':')
        + QLatin1String(valueType);
}

constexpr int kComputedViewLayer = 3;

QString layerViewLayer(const char *valueType)
{
    return categoryViewLayer("layer member ", kComputedViewLayer, valueType);
}
QString optionViewLayer(const char *enumeration)
{
    return categoryViewLayer("option ", 0, enumeration);
}

using ViewLayerEntriesTest = ParamTreeTest;

TEST_F(ViewLayerEntriesTest, everyRowAnswersItsTypePathTextsAndConstants)
{
    using namespace Parameter;
    using hmi::param::ViewOptionLeaf;
    const std::vector<rowsViewLayer::Record> rows = {
        record<EntryA001>({"Parameter::EntryA001", nullptr, 0, {1}, {}, {}, {}, {}, {}, -1, -1, layerViewLayer("int")}),
        record<::ComputedDoubleBravoSubParam>(
            {"ComputedDoubleBravoSubParam", nullptr, 0, {1}, {}, {}, {}, {}, {}, -1, -1, layerViewLayer("double")}),
        record<::ComputedDoubleUpsilonViewParam>(
            {"ComputedDoubleUpsilonViewParam", nullptr, 0, {1}, {}, {}, {}, {}, {}, -1, -1, layerViewLayer("double")}),
        record<::ComputedLeafDeltaSubParam>(
            {"ComputedLeafDeltaSubParam", nullptr, 0, {1}, {}, {}, {}, {}, {}, -1, -1, layerViewLayer("double")}),
        record<::CreatableClassO, hmi::param::Param>({"CreatableClassO"}),
        record<EntryA002>({"Parameter::EntryA002", nullptr, 0, {}, {}, {}, false}),
        record<::CreatableClassP>({"CreatableClassP"}),
        record<EntryA003>({"Parameter::EntryA003"}),
        record<EntryA004>({"Parameter::EntryA004"}),
        record<EntryA015>({"Parameter::EntryA015"}),
        record<EntryA005>({"Parameter::EntryA005"}),
        record<EntryA006>({"Parameter::EntryA006"}),
        record<EntryA007>({"Parameter::EntryA007"}),
        record<EntryA008>({"Parameter::EntryA008"}),
        record<EntryA009>({"Parameter::EntryA009", "Comment", 0, {1}, {}, {}, QString()}),
        record<EntryA010>({"Parameter::EntryA010"}),
        record<EntryA011>({"Parameter::EntryA011", "Cell count", 0, {2}, {}, {}, 0u}),
        record<EntryA012>({"Parameter::EntryA012"}),
        record<EntryA013>({"Parameter::EntryA013"}),
        record<EntryA014>({"Parameter::EntryA014"}),
        record<EntryA016>({"Parameter::EntryA016", nullptr, 0, {4}}),
        record<EntryA017>({"Parameter::EntryA017"}),
        record<EntryA018>({"Parameter::EntryA018"}),
        record<EntryA019>({"Parameter::EntryA019"}),
        record<EntryA020>({"Parameter::EntryA020"}),
        record<::CreatableClassQ>({"CreatableClassQ", nullptr, 0, {2}}),
        record<EntryA021>({"Parameter::EntryA021"}),
        record<EntryA022>({"Parameter::EntryA022", "Data present", 0, {0}, {}, {}, false}),
        record<EntryA023>({"Parameter::EntryA023"}),
        record<EntryA024>({"Parameter::EntryA024"}),
        record<EntryA025>({"Parameter::EntryA025"}),
        record<EntryA026>({"Parameter::EntryA026"}),
        record<EntryA027>({"Parameter::EntryA027"}),
        record<EntryA029>({"Parameter::EntryA029", "View type"}),
        record<EntryA030>({"Parameter::EntryA030"}),
        record<EntryA031>({"Parameter::EntryA031", nullptr, 0, {1}, {}, {"ultrasoundAxis"}}),
        record<EntryA032>({"Parameter::EntryA032"}),
        record<EntryA033>({"Parameter::EntryA033", nullptr, 0, {}, {}, {"scanAxis"}}),
        record<EntryA034>({"Parameter::EntryA034", nullptr, 0, {}, {}, {"indexAxis"}}),
        record<EntryA035>({"Parameter::EntryA035", nullptr, 0, {}, {}, {"amplitudeAxis"}}),
        record<EntryA036>({"Parameter::EntryA036", nullptr, 0, {}, {}, {"frameAxis"}}),
        record<EntryA037>({"Parameter::EntryA037", "Data source"}),
        record<EntryA038>({"Parameter::EntryA038", "Synchronised", 0, {2}}),
        record<::CreatableClassR>({"CreatableClassR"}),
        record<EntryA039>({"Parameter::EntryA039"}),
        record<EntryA040>({"Parameter::EntryA040", nullptr, 0, {2}}),
        record<ViewOptionLeaf<FourWayChoiceD>>({"param::ViewOptionLeaf<FourWayChoiceD>",
                                                nullptr,
                                                0,
                                                {},
                                                {},
                                                {},
                                                {},
                                                {},
                                                {},
                                                -1,
                                                -1,
                                                optionViewLayer("FourWayChoiceD")}),
        record<ViewOptionLeaf<TwoWayChoiceD>>({"param::ViewOptionLeaf<TwoWayChoiceD>",
                                               nullptr,
                                               0,
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               -1,
                                               -1,
                                               optionViewLayer("TwoWayChoiceD")}),
        record<ViewOptionLeaf<TwoWayChoiceE>>({"param::ViewOptionLeaf<TwoWayChoiceE>",
                                               nullptr,
                                               0,
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               -1,
                                               -1,
                                               optionViewLayer("TwoWayChoiceE")}),
        record<ViewOptionLeaf<TwoWayChoiceF>>({"param::ViewOptionLeaf<TwoWayChoiceF>",
                                               nullptr,
                                               0,
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               -1,
                                               -1,
                                               optionViewLayer("TwoWayChoiceF")}),
        record<EntryA041>(
            {"Parameter::EntryA041", nullptr, 0, {}, {}, {}, {}, {}, {}, -1, -1, optionViewLayer("FiveWayChoiceA")}),
        record<ViewOptionLeaf<TwoWayChoiceG>>({"param::ViewOptionLeaf<TwoWayChoiceG>",
                                               nullptr,
                                               0,
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               -1,
                                               -1,
                                               optionViewLayer("TwoWayChoiceG")}),
        record<ViewOptionLeaf<ThreeWayChoiceA>>({"param::ViewOptionLeaf<ThreeWayChoiceA>",
                                                 nullptr,
                                                 0,
                                                 {},
                                                 {},
                                                 {},
                                                 {},
                                                 {},
                                                 {},
                                                 -1,
                                                 -1,
                                                 optionViewLayer("ThreeWayChoiceA")}),
        record<ViewOptionLeaf<TwoWayChoiceH>>({"param::ViewOptionLeaf<TwoWayChoiceH>",
                                               nullptr,
                                               0,
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               -1,
                                               -1,
                                               optionViewLayer("TwoWayChoiceH")}),
        record<ViewOptionLeaf<EightWayChoiceC>>({"param::ViewOptionLeaf<EightWayChoiceC>",
                                                 nullptr,
                                                 0,
                                                 {},
                                                 {},
                                                 {},
                                                 {},
                                                 {},
                                                 {},
                                                 -1,
                                                 -1,
                                                 optionViewLayer("EightWayChoiceC")}),
        record<ViewOptionLeaf<FourWayChoiceL>>({"param::ViewOptionLeaf<FourWayChoiceL>",
                                                nullptr,
                                                0,
                                                {},
                                                {},
                                                {},
                                                {},
                                                {},
                                                {},
                                                -1,
                                                -1,
                                                optionViewLayer("FourWayChoiceL")}),
        record<ViewOptionLeaf<FiveWayChoiceH>>({"param::ViewOptionLeaf<FiveWayChoiceH>",
                                                nullptr,
                                                0,
                                                {},
                                                {},
                                                {},
                                                {},
                                                {},
                                                {},
                                                -1,
                                                -1,
                                                optionViewLayer("FiveWayChoiceH")}),
    };
    EXPECT_EQ(rows.size(), 57u);
    rowsViewLayer::checkRecords(root(), rows);
}

TEST_F(ViewLayerEntriesTest, pathsOfRowsOverRowsAndOverTheListAndStructureBasesNestTheirBases)
{
    EXPECT_TRUE(Parameter::EntryA005::typePath().startsWith(Parameter::EntryA015::typePath()));
    EXPECT_TRUE(Parameter::EntryA025::typePath().startsWith(CreatableClassO::typePath()));
    EXPECT_EQ(Parameter::EntryA003::typePath().count(QLatin1Char('[')), 3) << "after the root: list, core list, row";
    EXPECT_EQ(Parameter::EntryA039::typePath().count(QLatin1Char('[')), 3) << "after the root: kind, structure, row";
    EXPECT_EQ(Parameter::EntryA039::typePath(), Parameter::EntryA039::typePath()) << "cached";
}

TEST_F(ViewLayerEntriesTest, valueCategoryTextNamesTheCodeOrTheFallbackAndSkipsTheRawStar)
{
    using hmi::param::catalogue::valueCategoryText;
    EXPECT_EQ(valueCategoryText("", 2, "double"), categoryViewLayer("", 2, "double"));
    EXPECT_EQ(valueCategoryText("p ", 5, "*Point"), categoryViewLayer("p ", 5, "Point"));
    const QString fallback = valueCategoryText("", 6, "int");
    EXPECT_TRUE(fallback.endsWith(QLatin1String("(BAD):int"))) << qPrintable(fallback);
}

TEST_F(ViewLayerEntriesTest, bothOptionFlagsNeedTheFirst)
{
    struct Case
    {
        bool first;
        bool second;
        bool both;
    };
    for (const Case &c :
         {Case{false, false, false}, Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        ParamLocker locker;
        hmi::param::ViewOptionLeaf<TwoWayChoiceD> leaf(root(), QStringLiteral("option"));
        EXPECT_FALSE(leaf.firstOptionFlag()) << "clear until the group sets it";
        leaf.setOptionFlags(c.first, c.second);
        EXPECT_EQ(leaf.firstOptionFlag(), c.first);
        EXPECT_EQ(leaf.bothOptionFlags(), c.both);
    }
}

TEST_F(ViewLayerEntriesTest, cellCountIsTheProductOfTheGroupsFirstTwoIntegers)
{
    ParamLocker locker;
    Param group(root(), QStringLiteral("group"));
    auto *columns = new hmi::param::IntValueLeaf(&group, QStringLiteral("columns"), 4u);
    auto *rows = new hmi::param::IntValueLeaf(&group, QStringLiteral("rows"), 0u);
    auto *count = new Parameter::EntryA011(&group, QStringLiteral("count"));
    count->addDependency(columns);
    count->addDependency(rows);
    EXPECT_EQ(count->value(), 0u);
    rows->setValue(3u);
    EXPECT_EQ(count->value(), 12u);
    columns->setValue(5u);
    EXPECT_EQ(count->value(), 15u);
}

TEST_F(ViewLayerEntriesTest, theTranslationFrameMovesAlongTheSecondDoubleInXAndTheFirstInY)
{
    struct Case
    {
        double first;
        double second;
    };
    for (const Case &c : {Case{0.0, 0.0}, Case{12.5, -3.0}, Case{-1.0, 4.0}}) {
        SCOPED_TRACE(c.first);
        ParamLocker locker;
        Param group(root(), QStringLiteral("group"));
        new hmi::param::IntValueLeaf(&group, QStringLiteral("count"), 7u);
        auto *first = new DoubleMember(&group, QStringLiteral("first"), c.first);
        auto *second = new DoubleMember(&group, QStringLiteral("second"), c.second);
        auto *frame = new Parameter::EntryA027(&group, QStringLiteral("frame"));
        frame->addInput(first);
        frame->addInput(second);
        frame->updateIfNeeded();
        QMatrix4x4 expected;
        expected.translate(float(c.second), float(c.first));
        EXPECT_EQ(frame->matrix(), expected);
        EXPECT_EQ(frame->matrix().isIdentity(), c.first == 0.0 && c.second == 0.0);
    }
}

TEST_F(ViewLayerEntriesTest, theTranslationFrameFailsAsTheIdentityWithoutTwoDoubles)
{
    ParamLocker locker;
    Param group(root(), QStringLiteral("group"));
    new DoubleMember(&group, QStringLiteral("only"), 5.0);
    Parameter::EntryA027 frame(&group, QStringLiteral("frame"));
    EXPECT_FALSE(frame.compute());
    EXPECT_TRUE(frame.matrix().isIdentity());
}

TEST_F(ViewLayerEntriesTest, numberPairNeedsTwoNumbers)
{
    struct Case
    {
        const char *text;
        bool valid;
        const char *message;
    };
    const Case cases[] = {
        {"1.5,2", true, ""},
        {"1.5", false, "Expected two numbers, found 1."},
        {"1,,2", true, ""},
        {"1,2,3", false, "Expected two numbers, found 3."},
        {"x,2", false, "Not a number."},
        {"1,y", false, "Not a number."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        ParamLocker locker;
        Parameter::EntryA012 pair(root(), QStringLiteral("pair"), QString::fromLatin1(c.text));
        QString message = QStringLiteral("");
        EXPECT_EQ(pair.preValidate(&message) != hmi::param::PreValidation::Invalid, c.valid);
        EXPECT_EQ(message, QLatin1String(c.message));
        EXPECT_EQ(pair.preValidate(nullptr) != hmi::param::PreValidation::Invalid, c.valid) << "no message";
    }
}

TEST_F(ViewLayerEntriesTest, aLayerMembersLabelNamesTheKindOfItsLayer)
{
    struct Case
    {
        int kind;
        QString kindName;
    };
    const Case cases[] = {
        {0, QStringLiteral("View")},
        {5, QStringLiteral("Gate")},
        {16, QStringLiteral("Auxiliary cursor")},
        {17, hmi::param::enumValueName<SeventeenWayChoiceA>(17)},
        {-1, hmi::param::enumValueName<SeventeenWayChoiceA>(-1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        ParamLocker locker;
        TestLayer layer(root(), QStringLiteral("layer"), 7, c.kind);
        Param *point = layer.addPoint();
        rowsViewLayer::Computed<Parameter::EntryA001> member(point, QStringLiteral("beam"));
        EXPECT_FALSE(c.kindName.isEmpty());
        EXPECT_EQ(member.layerLabel(), member.displayName() + QStringLiteral(" (") + c.kindName + QLatin1Char(')'));
        EXPECT_EQ(member.translatedThirdText(), member.layerLabel());
    }
    EXPECT_TRUE(hmi::param::enumValueName<SeventeenWayChoiceA>(17).contains(QLatin1String("17")));
}

TEST_F(ViewLayerEntriesTest, aLayerMemberOutsideALayerOrWithoutOwnerHasNoLabel)
{
    ParamLocker locker;
    Param owner(root(), QStringLiteral("owner"));
    rowsViewLayer::Computed<::ComputedLeafDeltaSubParam> loose(&owner, QStringLiteral("ratio"));
    try {
        loose.layerLabel();
        ADD_FAILURE() << "no layer holds the member";
    } catch (const HException &error) {
        EXPECT_EQ(error.code(), HException::MissingObject);
        EXPECT_TRUE(error.message().contains(owner.path()));
    }
    rowsViewLayer::Computed<::ComputedLeafDeltaSubParam> alone(nullptr, QStringLiteral("ratio"));
    try {
        alone.layerLabel();
        ADD_FAILURE() << "the member has no owner";
    } catch (const HException &error) {
        EXPECT_EQ(error.code(), HException::MissingElement);
    }
}

TEST_F(ViewLayerEntriesTest, aLayerMemberRecordsItsLinkToAnotherLayerOnly)
{
    ParamLocker locker;
    auto *first = new TestLayer(root(), QStringLiteral("first"), 3, 1);
    auto *second = new TestLayer(root(), QStringLiteral("second"), 8, 5);
    first->addPoint();
    Param *firstPoint = first->addPoint();
    Param *secondPoint = second->addPoint();
    using Member = rowsViewLayer::Computed<::ComputedDoubleBravoSubParam>;
    auto *follower = new Member(firstPoint, QStringLiteral("amplitude"));
    auto *sameLayer = new Member(first->addPoint(), QStringLiteral("amplitude"));
    auto *leader = new Member(secondPoint, QStringLiteral("amplitude"));
    auto *onTheLayer = new Member(second, QStringLiteral("width"));

    const CrossReference earlier{1, 2, 3, 4, 5};
    QList<CrossReference> list{earlier};
    follower->appendCrossReference(list);
    EXPECT_EQ(list.size(), 1) << "no node followed";

    follower->setReferencedNode(sameLayer);
    follower->appendCrossReference(list);
    EXPECT_EQ(list.size(), 1) << "a node of the same layer";

    follower->setReferencedNode(leader);
    follower->appendCrossReference(list);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.first(), earlier);
    EXPECT_EQ(list.last(), (CrossReference{3, 1, 8, 0, 1})) << "ids and point indexes, then the code";

    follower->setReferencedNode(onTheLayer);
    follower->appendCrossReference(list);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list.last(), (CrossReference{3, 1, 8, -1, 1})) << "the layer itself is none of its points";

    Param outside(root(), QStringLiteral("outside"));
    follower->setReferencedNode(new Member(&outside, QStringLiteral("amplitude")));
    follower->appendCrossReference(list);
    EXPECT_EQ(list.size(), 3) << "a node that no layer holds is not recorded, and nothing is thrown";

    follower->setReferencedNode(leader);
    delete leader;
    EXPECT_EQ(follower->referencedNode(), nullptr);
    follower->appendCrossReference(list);
    EXPECT_EQ(list.size(), 3) << "the followed node is gone";
    delete first;
    delete second;
}

TEST_F(ViewLayerEntriesTest, aNameSetHoldsTheIndexesOfTheNamesItsGroupLists)
{
    using hmi::param::enumValueName;
    const QString first = enumValueName<SeventeenWayChoiceC>(LLPropagationMode);
    const QString third = enumValueName<SeventeenWayChoiceC>(LTPropagationMode);
    const QString last = enumValueName<SeventeenWayChoiceC>(NoPropagationMode);
    struct Case
    {
        QString text;
        QSet<qint32> indexes;
        bool known;
    };
    const Case cases[] = {
        {QString(), {}, true},
        {first + QLatin1Char(',') + last, {0, 16}, true},
        {QLatin1Char(',') + third + QStringLiteral(",,") + first, {0, 2}, true},
        {third + QStringLiteral(",noSuchName,") + first, {2}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ParamLocker locker;
        Param group(root(), QStringLiteral("group"));
        new StringLeaf(&group, QStringLiteral("names"), c.text);
        auto *set = new Parameter::EntryA016(&group, QStringLiteral("set"));
        EXPECT_EQ(set->values(), c.indexes);
        EXPECT_EQ(set->isDirty(), !c.known) << "a name it does not know leaves it to compute again";
        EXPECT_EQ(takeLoggedErrors().size(), c.known ? 0 : 1);
    }
}

} // namespace
