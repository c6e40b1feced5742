// The options of a 2D data view: its members in order with their rows and
// defaults, the computed choices that follow their toggles, the visible frame
// count, and the XML form with the upgrades of versions 1 and 2.

#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptionmembers.h"
#include "config/views/dataviewoptions.h"

#include "param/core/xmlsnapshot.h"
#include "support/hexception.h"

#include "viewcollectionfixture.h"

#include <QColor>
#include <QDomDocument>

#include <cmath>
#include <limits>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;
namespace keys = dataviewoptionkeys;

// The keys are plain char constants so that they can stand in static tables; the Qt calls for
// names, texts and XML tags take a QString, and this is the bridge between the two.
QString key(const char *text)
{
    return QString::fromLatin1(text);
}

class DataViewOptionsTest : public ViewCollectionTest
{
protected:
    // Finds a child by its object name and narrows it to Leaf. qobject_cast gives null both for a
    // missing child and for one of another class, so the one check covers both. It is an EXPECT
    // because the fatal ASSERT form compiles only in functions that return void. Callers use the
    // result at once, so the name has to be that of a Leaf child of the group.
    Leaf *member(Param *options, const char *name) const
    {
        auto *leaf = qobject_cast<Leaf *>(options->findChild(key(name)));
        EXPECT_NE(leaf, nullptr) << name;
        return leaf;
    }

    // Sets a member from its stored text inside the current transaction.
    void set(Param *options, const char *name, const QString &text) const
    {
        // True means that the text was taken, not that the value is in range. "99" for nbSkips
        // passes here although the maximum is 50; the range is checked when the transaction ends.
        EXPECT_TRUE(member(options, name)->setValueText(text)) << name;
    }
};

// One expected child of the group. The position in the table matters as much as the content: the
// construction test compares by index, and the destruction test computes its expected order from
// the same positions.
struct MemberRow
{
    const char *key;
    const char *row; // the catalogue row that the member's class serves
};

// The members in the order of construction, with the row each serves.
const MemberRow kMembers[] = {
    {keys::rulerFlagA, "Parameter::EntryB025"},
    {keys::rulerFlagB, "Parameter::EntryB012"},
    {keys::rulerFlagC, "Parameter::EntryB026"},
    {keys::rulerFlagD, "Parameter::EntryB011"},
    {keys::rulers, "Parameter::Rulers"},
    {keys::circularRuler, "Parameter::CircularRuler"},
    {keys::gridFlagA, "Parameter::EntryB014"},
    {keys::gridFlagB, "Parameter::EntryB016"},
    {keys::gridFlagC, "Parameter::EntryB023"},
    {keys::grids, "Parameter::Grids"},
    {keys::envelopeMode, "Parameter::EntryB024"},
    {keys::referenceAScan, "Parameter::ReferenceAScan"},
    {keys::depthPath, "Parameter::DepthPath"},
    {keys::partOverlay, "Parameter::PartOverlay"},
    {keys::smoothCurves, "Parameter::EntryB013"},
    {keys::aspectRatioModeToggle, "Parameter::AspectRatioModeToggle"},
    {keys::palette, "Parameter::Palette"},
    {keys::dacShow, "Parameter::DacShow"},
    {keys::dgsShow, "Parameter::DgsShow"},
    {keys::tcgShow, "Parameter::TcgShow"},
    {keys::curveEdit, "Parameter::CurveEdit"},
    {keys::cursorsFollowPath, "Parameter::EntryB019"},
    {keys::depthAmplitude, "Parameter::DepthAmplitude"},
    {keys::thresholdMode, "Parameter::EntryB022"},
    {keys::viewTag, "Parameter::ViewTag"},
    {keys::viewGateIndication, "Parameter::ViewGateIndication"},
    {keys::orientation, "Parameter::Orientation"},
    {keys::scrollingMode, "Parameter::ScrollingMode"},
    {keys::encodedScrollingMode, "Parameter::EncodedScrollingMode"},
    {keys::nbSkips, "Parameter::NbSkips"},
    {keys::iftCulling, "Parameter::IftCulling"},
    {keys::palettePos, "Parameter::PalettePos"},
    {keys::zoom, "Parameter::Zoom"},
    {keys::visibleFrameCount, "Parameter::EntryB010"},
    {keys::frameStart, "Parameter::FrameStart"},
    {keys::auxValueA, "Parameter::EntryB028"},
    {keys::auxValueB, "Parameter::EntryB021"},
    {keys::auxValueC, "Parameter::EntryB027"},
    {keys::auxValueD, "Parameter::EntryB027"},
    {keys::auxPair, "Parameter::EntryB017"},
    {keys::lowThresholdBase, "Parameter::EntryB018"},
    {keys::highThresholdBase, "Parameter::EntryB018"},
    {keys::lowAmplitudeThreshold, "Parameter::AmplitudeThreshold"},
    {keys::highAmplitudeThreshold, "Parameter::AmplitudeThreshold"},
    {keys::lowDepthThreshold, "Parameter::DepthThreshold"},
    {keys::highDepthThreshold, "Parameter::DepthThreshold"},
    {keys::lowThresholdC, "Parameter::AmplitudeThreshold"},
    {keys::highThresholdC, "Parameter::AmplitudeThreshold"},
    {keys::lowThresholdD, "Parameter::DepthThreshold"},
    {keys::highThresholdD, "Parameter::DepthThreshold"},
    {keys::showBScan, "Parameter::ShowBScan"},
    {keys::curLineColor, "Parameter::CurLineColor"},
    {keys::minLineColor, "Parameter::MinLineColor"},
    {keys::maxLineColor, "Parameter::MaxLineColor"},
    {keys::avgLineColor, "Parameter::AvgLineColor"},
    {keys::extractionResolution, "Parameter::ExtractionResolution"},
    {keys::scanZoomBar, "Parameter::ScanZoomBar"},
};

// Pins the position, object name and row of each child against kMembers. A member that is added,
// removed or moved needs the same change in the table, and the positions written out in the
// destruction test have to be checked with it.
TEST_F(DataViewOptionsTest, theGroupBuildsItsFiftySevenMembersInOrderEachServingItsRow)
{
    ParamLocker locker;
    DataViewOptions *options = appendDataView(QStringLiteral("view"))->options();
    // Fatal on purpose: the loop below runs to childCount() and indexes kMembers with it, so a
    // larger count would read past the end of the table.
    ASSERT_EQ(options->childCount(), int(std::size(kMembers)));
    for (int i = 0; i < options->childCount(); ++i) {
        Param *child = options->childAt(i);
        // Reported positions count from 1, as they do in the destruction test, so position 43 is
        // kMembers[42].
        EXPECT_EQ(child->objectName(), key(kMembers[i].key)) << "position " << i + 1;
        // A row is not unique to one member: lowAmplitudeThreshold, highAmplitudeThreshold,
        // lowThresholdC and highThresholdC all serve Parameter::AmplitudeThreshold. Name and row
        // are therefore checked separately.
        EXPECT_EQ(child->elementTypeName(), QLatin1String(kMembers[i].row)) << kMembers[i].key;
    }
    EXPECT_EQ(options->version(), 3u);
    EXPECT_EQ(DataViewOptions::typePath(), Parameter::EntryB008::typePath() + QStringLiteral("[DataViewOptions]"));
}

// Expected order by position: 50 down to 43, then 57 down to 51, then 42 down to 1. The eight
// thresholds thus go before the two bases at 41 and 42, whose values they follow.
TEST_F(DataViewOptionsTest, theThresholdsGoFirstAndTheOtherMembersInTheReverseOrderOfTheirMaking)
{
    // Declared outside the inner block because the lambdas write to it by reference while the
    // members are destroyed. It is compared only after the locker has gone, so it holds the
    // deletions made by remove() and by the end of the transaction alike.
    QStringList order;
    {
        ParamLocker locker;
        DataViewParams *view = appendDataView(QStringLiteral("view"));
        for (Param *member : view->options()->children()) {
            const QString name = member->objectName();
            // The name is captured by value, since the destroyed signal comes from the QObject
            // destructor, when the derived parts of the member no longer exist.
            QObject::connect(member, &QObject::destroyed, [&order, name] { order.append(name); });
        }
        views->remove(view);
    }
    QStringList expected;
    // These are the positions of the eight thresholds, lowAmplitudeThreshold (43) to
    // highThresholdD (50), counted from 1. Inserting a member before them in kMembers shifts these
    // numbers and the bounds in the loop below.
    for (int position : {50, 49, 48, 47, 46, 45, 44, 43})
        expected.append(key(kMembers[position - 1].key));
    for (int position = int(std::size(kMembers)); position >= 1; --position) {
        if (position < 43 || position > 50)
            expected.append(key(kMembers[position - 1].key));
    }
    EXPECT_EQ(order, expected);
}

// The group takes the view type from its parent while it is built, so a null parent has to end in
// an exception with the code MissingElement and not in a half-built group.
TEST_F(DataViewOptionsTest, aGroupWithoutAParentIsNotBuilt)
{
    ParamLocker locker;
    try {
        // If the constructor throws, the language frees the storage and the delete is not reached.
        // If it returns, the delete avoids a leak before FAIL reports the missing exception.
        delete new DataViewOptions(nullptr, QStringLiteral("options"));
        FAIL() << "built without a view to read the view type of";
    } catch (const HException &error) {
        EXPECT_EQ(error.code(), HException::MissingElement);
    }
}

TEST_F(DataViewOptionsTest, aNewGroupHoldsTheDefaultsOfItsMembers)
{
    ParamLocker locker;
    DataViewOptions *options = appendDataView(QStringLiteral("view"))->options();
    // The palette of a new view spans the whole amplitude scale, in per cent.
    const double fullScale = 100.0;
    // Value type and text are kept loose here: the loop compares both sides as strings, so 3u
    // matches a member that holds any integer type with the value 3, and 100.0 matches as "100".
    const struct
    {
        const char *key;
        QVariant value;
    } defaults[] = {
        {keys::nbSkips, QVariant(3u)},
        {keys::dacShow, true},
        {keys::dgsShow, true},
        {keys::tcgShow, true},
        {keys::curveEdit, true},
        {keys::viewTag, true},
        {keys::viewGateIndication, true},
        {keys::showBScan, true},
        {keys::rulerFlagA, false},
        {keys::smoothCurves, false},
        {keys::scanZoomBar, false},
        {keys::partOverlay, false},
        {keys::zoom, keys::zoomScale},
        {keys::highThresholdBase, fullScale},
        {keys::lowThresholdBase, 0.0},
        {keys::auxValueA, keys::auxScale},
        {keys::auxValueB, keys::auxScale},
        {keys::auxValueC, 0.0},
        {keys::frameStart, QVariant(0u)},
        {keys::palette, QString()},
        {keys::referenceAScan, key(keys::noColour)},
        {keys::curLineColor, key(keys::noColour)},
        {keys::maxLineColor, key(keys::noColour)},
        {keys::minLineColor, QColor::colorNames().value(2)},
        {keys::avgLineColor, QColor::colorNames().value(10)},
        {keys::lowAmplitudeThreshold, 0.0},
        {keys::highAmplitudeThreshold, fullScale},
        {keys::lowDepthThreshold, 0.0},
        {keys::highThresholdD, fullScale},
    };
    for (const auto &expected : defaults) {
        const QVariant actual = member(options, expected.key)->variantValue();
        EXPECT_EQ(actual.toString(), expected.value.toString()) << expected.key;
    }
    // Choice members are compared by index, not by stored text. With all toggles off, both
    // computed choices, rulers and grids, stand at index 0.
    EXPECT_EQ(member(options, keys::depthAmplitude)->integerValue(), 0);
    EXPECT_EQ(member(options, keys::encodedScrollingMode)->integerValue(), 0);
    EXPECT_EQ(member(options, keys::rulers)->integerValue(), 0);
    EXPECT_EQ(member(options, keys::grids)->integerValue(), 0);
}

// Each combination of toggles maps to one index of the computed choice. For the rulers, C gives 1,
// D gives 2 and both give 3; A gives 4, B gives 5 and both give 6. For the grids, B gives 1, A
// gives 2, both give 3 and C alone gives 4.
TEST_F(DataViewOptionsTest, theRulerAndGridChoicesFollowTheirToggles)
{
    const struct
    {
        // Entries left out of an initializer are null pointers, which the loop below skips. A case
        // can therefore name one, two or three toggles.
        const char *toggles[3];
        const char *computed;
        int expected;
    } cases[] = {
        {{keys::rulerFlagC}, keys::rulers, 1},
        {{keys::rulerFlagD}, keys::rulers, 2},
        {{keys::rulerFlagC, keys::rulerFlagD}, keys::rulers, 3},
        {{keys::rulerFlagA}, keys::rulers, 4},
        {{keys::rulerFlagB}, keys::rulers, 5},
        {{keys::rulerFlagA, keys::rulerFlagB}, keys::rulers, 6},
        {{keys::gridFlagB}, keys::grids, 1},
        {{keys::gridFlagA}, keys::grids, 2},
        {{keys::gridFlagA, keys::gridFlagB}, keys::grids, 3},
        {{keys::gridFlagC}, keys::grids, 4},
    };
    int index = 0;
    for (const auto &c : cases) {
        ParamLocker locker;
        // A new view for each case keeps the toggles of one case from adding to those of the next;
        // the counter keeps the view names distinct.
        DataViewOptions *options = appendDataView(QStringLiteral("view%1").arg(index++))->options();
        for (const char *toggle : c.toggles) {
            if (toggle)
                set(options, toggle, QStringLiteral("true"));
        }
        EXPECT_EQ(member(options, c.computed)->integerValue(), c.expected) << c.toggles[0];
    }
    // The toggle cases above reach rulers 1 to 6 only. The round trip through the mask covers all
    // of 1 to 11, and so proves that no two of these choices share a mask. 12 lies past the last
    // choice and has the empty mask 0.
    for (int rulers = 1; rulers <= 11; ++rulers)
        EXPECT_EQ(dataviewoptionmembers::rulersOfMask(dataviewoptionmembers::maskOfRulers(rulers)), rulers);
    EXPECT_EQ(dataviewoptionmembers::maskOfRulers(12), 0);
}

// The third grid toggle selects choice 4 only when it is alone. Joined to gridFlagA it has no
// choice of its own, so grids stays at 2 and does not fall back to 0 or jump to 4.
TEST_F(DataViewOptionsTest, gridsKeepTheirChoiceWhenTheThirdToggleJoinsAnother)
{
    ParamLocker locker;
    DataViewOptions *options = appendDataView(QStringLiteral("view"))->options();
    set(options, keys::gridFlagA, QStringLiteral("true"));
    ASSERT_EQ(member(options, keys::grids)->integerValue(), 2);
    set(options, keys::gridFlagC, QStringLiteral("true"));
    EXPECT_EQ(member(options, keys::grids)->integerValue(), 2);
}

// The count is the number of file frames times the scale, divided by the zoom, and rounded. With
// 1000 frames, twice the scale shows 500 and three times the scale shows 333. The member is read
// inside the open transaction, so it has to be up to date before any commit.
TEST_F(DataViewOptionsTest, theVisibleFrameCountFollowsTheZoomAndTheFileFrames)
{
    ParamLocker locker;
    DataViewParams *view = appendDataView(QStringLiteral("view"));
    view->setFrameCount(1000);
    Leaf *visible = member(view->options(), keys::visibleFrameCount);
    EXPECT_EQ(visible->integerValue(), 1000);
    set(view->options(), keys::zoom, QString::number(2.0 * keys::zoomScale));
    EXPECT_EQ(visible->integerValue(), 500);
    set(view->options(), keys::zoom, QString::number(3.0 * keys::zoomScale));
    EXPECT_EQ(visible->integerValue(), 333);
    // The zoom is still three times the scale here, so this step shows that a new frame count
    // alone also triggers the calculation.
    view->setFrameCount(7);
    EXPECT_EQ(visible->integerValue(), 2) << "7 / 3 rounds to 2";
    const struct
    {
        const char *what;
        double zoom;
        double scale;
        unsigned shown;
    } edges[] = {
        {"never more than the file holds", 0.5, 1.0, 1000u},
        {"a zoom of no number", std::nan(""), 1.0, 1000u},
        {"a scale of no number", 2.0, std::nan(""), 1000u},
        {"an infinite zoom", std::numeric_limits<double>::infinity(), 1.0, 0u},
        {"a negative scale", 2.0, -1.0, 0u},
    };
    for (const auto &e : edges)
        EXPECT_EQ(dataviewoptionmembers::visibleFrames(1000, e.zoom, e.scale), e.shown) << e.what;
}

// The upper bound is a tenth of the frame count, held between zoomScale and 100. 25 frames give
// 2.5 and 1000 give 100; 5000 would give 500 and is cut to 100. With 10 frames or fewer the bound
// equals the minimum, so there is no room left to zoom.
TEST_F(DataViewOptionsTest, theHighestZoomLeavesTenFramesShownAndStaysWithinAHundred)
{
    ParamLocker locker;
    DataViewParams *view = appendDataView(QStringLiteral("view"));
    // The concrete class is needed for maximum(), minimum() and accept(), which are called on it
    // below.
    auto *zoom = dynamic_cast<Parameter::Zoom *>(member(view->options(), keys::zoom));
    ASSERT_NE(zoom, nullptr);
    const struct
    {
        unsigned frames;
        double highest;
    } cases[] = {
        {0, keys::zoomScale}, {5, keys::zoomScale}, {10, keys::zoomScale}, {25, 2.5},
        {100, 10.0},          {1000, 100.0},        {5000, 100.0},
    };
    for (const auto &c : cases) {
        view->setFrameCount(c.frames);
        EXPECT_DOUBLE_EQ(zoom->maximum(), c.highest) << c.frames << " frames";
        EXPECT_DOUBLE_EQ(zoom->minimum(), keys::zoomScale);
    }
    // The validation takes the bound: a zoom above it is refused.
    view->setFrameCount(100);
    // 100 frames put the bound at 10. The bound itself is accepted, and 10.5 is refused.
    EXPECT_TRUE(zoom->accept(10.0));
    EXPECT_FALSE(zoom->accept(10.5));
}

// Setting a base has to carry over to its thresholds within the same transaction. The four reads
// take one member from each of the amplitude, depth, C and D pairs, two on the low side and two on
// the high side.
TEST_F(DataViewOptionsTest, theThresholdsFollowTheirBase)
{
    ParamLocker locker;
    DataViewOptions *options = appendDataView(QStringLiteral("view"))->options();
    set(options, keys::highThresholdBase, QStringLiteral("40"));
    set(options, keys::lowThresholdBase, QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(member(options, keys::lowAmplitudeThreshold)->variantValue().toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(member(options, keys::lowThresholdD)->variantValue().toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(member(options, keys::highDepthThreshold)->variantValue().toDouble(), 40.0);
    EXPECT_DOUBLE_EQ(member(options, keys::highThresholdC)->variantValue().toDouble(), 40.0);
}

// The group is written with the halved choice selected and a low base of 15. Since the document
// carries version 3, the doubling meant for version 1 must not touch it: 15 has to come back as
// 15, not 30.
TEST_F(DataViewOptionsTest, aWrittenGroupReadsBackUnchanged)
{
    ParamLocker locker;
    DataViewOptions *options = appendDataView(QStringLiteral("written"))->options();
    set(options, keys::rulerFlagB, QStringLiteral("true"));
    set(options, keys::depthAmplitude, DataViewOptions::halvedThresholdChoiceName());
    set(options, keys::highThresholdBase, QStringLiteral("60"));
    set(options, keys::lowThresholdBase, QStringLiteral("15"));
    set(options, keys::palette, QStringLiteral("Rainbow"));
    set(options, keys::nbSkips, QStringLiteral("7"));
    set(options, keys::encodedScrollingMode, QStringLiteral("1"));
    set(options, keys::auxValueA, QStringLiteral("2.5"));
    const XmlSnapshot written(options);
    EXPECT_EQ(written.documentElement().attribute(QStringLiteral("ver")), QStringLiteral("3"));

    DataViewOptions *copy = appendDataView(QStringLiteral("read"))->options();
    written.restoreInto(copy);
    // Comparing the text of the children covers the members that were not set above as well. The
    // numeric check after it makes sure that the match is not one of two equally wrong documents.
    EXPECT_EQ(childrenText(XmlSnapshot(copy).documentElement()), childrenText(written.documentElement()));
    EXPECT_DOUBLE_EQ(member(copy, keys::lowThresholdBase)->variantValue().toDouble(), 15.0);
}

// A document of the group in an older version, written as that version
// stored it: the members named here with their value texts.
QDomElement olderGroup(QDomDocument &document, unsigned version, const QList<QPair<const char *, QString>> &values)
{
    QDomElement group = document.createElement(QStringLiteral("options"));
    // A version 1 group carries no "ver" attribute, so the reader has to take its absence as
    // version 1. Writing "1" here would leave that path untested.
    if (version != 1)
        group.setAttribute(QStringLiteral("ver"), QString::number(version));
    for (const auto &value : values) {
        QDomElement element = document.createElement(key(value.first));
        element.setAttribute(QStringLiteral("value"), value.second);
        group.appendChild(element);
    }
    document.appendChild(group);
    return group;
}

// Each case stores bases 10 and 40 and an auxValueA of 3. Version 1 with the halved choice doubles
// the bases to 20 and 80, and with the other choice leaves them. Version 1 also ends with
// auxValueA at auxScale instead of 3. Version 2 keeps all three values as stored.
TEST_F(DataViewOptionsTest, olderDocumentsAreUpgradedToTheCurrentVersion)
{
    const QString halved = DataViewOptions::halvedThresholdChoiceName();
    const QString other = hmi::param::enumleaf::storedTexts(qMetaTypeId<TwoWayChoiceF>(), 2).value(0);
    // Without two different texts the first two cases would store the same choice and could not
    // tell doubled bases from untouched ones.
    ASSERT_NE(halved, other);
    const struct
    {
        unsigned version;
        int viewType;
        QString shown;
        double low, high, auxA;
        int encoded;
    } cases[] = {
        // Version 1 kept the bases at half their value under one choice, and
        // another scale.
        {1, 0, halved, 20.0, 80.0, keys::auxScale, 1},
        {1, 0, other, 10.0, 40.0, keys::auxScale, 1},
        // Views of type 27 drop the stored scrolling mode of versions 1 and 2.
        {1, 27, other, 10.0, 40.0, keys::auxScale, 1},
        {2, 27, halved, 10.0, 40.0, 3.0, 1},
        {2, 3, halved, 10.0, 40.0, 3.0, 1},
        // Current and newer versions are read as they stand.
        {3, 27, halved, 10.0, 40.0, 3.0, 0},
        {4, 0, halved, 10.0, 40.0, 3.0, 1},
    };
    int index = 0;
    for (const auto &c : cases) {
        DataViewParams *view = appendDataView(QStringLiteral("view%1").arg(index++), c.viewType);
        ParamLocker locker;
        DataViewOptions *options = view->options();
        // The stored mode differs from the default of every view type.
        const int stored = c.viewType == 27 ? 0 : 1;
        if (c.viewType == 27) {
            // A dropped mode can be told from a read one only if stored value and default differ.
            // For type 27 the default is 1 and 0 is stored: versions 1 and 2 end at 1 because the
            // 0 is dropped, and version 3 ends at 0 because it is read.
            ASSERT_EQ(member(options, keys::encodedScrollingMode)->integerValue(), 1) << "the default of type 27";
        }
        QDomDocument document;
        const QDomElement element = olderGroup(document, c.version,
                                               {{keys::depthAmplitude, c.shown},
                                                {keys::lowThresholdBase, QStringLiteral("10")},
                                                {keys::highThresholdBase, QStringLiteral("40")},
                                                {keys::auxValueA, QStringLiteral("3")},
                                                {keys::encodedScrollingMode, QString::number(stored)}});
        options->readXml(element);
        const std::string label = "version " + std::to_string(c.version) + ", view type " + std::to_string(c.viewType);
        EXPECT_DOUBLE_EQ(member(options, keys::lowThresholdBase)->variantValue().toDouble(), c.low) << label;
        EXPECT_DOUBLE_EQ(member(options, keys::highThresholdBase)->variantValue().toDouble(), c.high) << label;
        EXPECT_DOUBLE_EQ(member(options, keys::auxValueA)->variantValue().toDouble(), c.auxA) << label;
        EXPECT_EQ(member(options, keys::encodedScrollingMode)->integerValue(), c.encoded) << label;
        // Copies of a QDomElement share one node, so passing the element as const does not protect
        // it. An upgrade made in place would leave 20 in the caller's document in the first case.
        EXPECT_EQ(element.firstChildElement(key(keys::lowThresholdBase)).attribute(QStringLiteral("value")),
                  QStringLiteral("10"))
            << "the upgrade works on a copy";
    }
}

// The low base is stored as 5 and doubled to 10. The high base element is there but has no value
// attribute; reading that as a number would give 0, and doubling the current value would give 60.
// The member has to stay at the 30 set before the read.
TEST_F(DataViewOptionsTest, aVersionOneThresholdBaseWithoutAValueKeepsItsValue)
{
    ParamLocker locker;
    DataViewOptions *options = appendDataView(QStringLiteral("view"))->options();
    set(options, keys::highThresholdBase, QStringLiteral("30"));
    QDomDocument document;
    QDomElement element = olderGroup(document, 1,
                                     {{keys::depthAmplitude, DataViewOptions::halvedThresholdChoiceName()},
                                      {keys::lowThresholdBase, QStringLiteral("5")}});
    // Added by hand because olderGroup() gives a value attribute to each element it makes.
    element.appendChild(document.createElement(key(keys::highThresholdBase)));
    options->readXml(element);
    EXPECT_DOUBLE_EQ(member(options, keys::lowThresholdBase)->variantValue().toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(member(options, keys::highThresholdBase)->variantValue().toDouble(), 30.0)
        << "nothing to double: the member is not set to 0";
}

// An absent option has to read as on, while a stored "false" still counts. The document also sets
// tcgShow to false, which proves that it was read and that curveEdit does not simply follow its
// neighbour.
TEST_F(DataViewOptionsTest, anAScanDocumentWithoutTheCurveEditOptionReadsItOn)
{
    const struct
    {
        const char *stored;
        bool expected;
    } cases[] = {{nullptr, true}, {"false", false}, {"true", true}};
    int index = 0;
    for (const auto &c : cases) {
        DataViewParams *view = appendDataView(QStringLiteral("ascan%1").arg(index++), AScanViewType);
        ParamLocker locker;
        QList<QPair<const char *, QString>> values = {{keys::tcgShow, QStringLiteral("false")}};
        // A null entry leaves the element out altogether, which is a different case from an
        // element without a value.
        if (c.stored)
            values.append({keys::curveEdit, QLatin1String(c.stored)});
        QDomDocument document;
        view->options()->readXml(olderGroup(document, 3, values));
        const char *label = c.stored ? c.stored : "absent";
        EXPECT_EQ(member(view->options(), keys::curveEdit)->variantValue().toBool(), c.expected) << label;
        EXPECT_FALSE(member(view->options(), keys::tcgShow)->variantValue().toBool()) << label;
    }
}

// The unknown element stands before the zoom, so the value 4 also shows that reading goes on after
// an element that matches no member. nbSkips is not in the document and stays at its default of 3.
TEST_F(DataViewOptionsTest, aMissingMemberKeepsItsValueAndAnUnknownElementIsIgnored)
{
    ParamLocker locker;
    DataViewOptions *options = appendDataView(QStringLiteral("view"))->options();
    QDomDocument document;
    options->readXml(
        olderGroup(document, 3, {{"noSuchMember", QStringLiteral("5")}, {keys::zoom, QStringLiteral("4")}}));
    EXPECT_DOUBLE_EQ(member(options, keys::zoom)->variantValue().toDouble(), 4.0);
    EXPECT_EQ(member(options, keys::nbSkips)->integerValue(), 3);
}

} // namespace

namespace {

// One value out of range takes back everything set in the same transaction: the zoom returns to
// its default together with nbSkips.
TEST_F(DataViewOptionsTest, aTransactionThatFailsValidationLeavesTheGroupAsCommitted)
{
    // Made before the transaction opens, so that the failure undoes the two settings and not the
    // view that the checks below still read.
    DataViewOptions *options = appendDataView(QStringLiteral("view"))->options();
    {
        ParamLocker locker;
        set(options, keys::zoom, QStringLiteral("4"));
        set(options, keys::nbSkips, QStringLiteral("99")); // above the maximum of 50
    }
    // A second transaction, opened after the first has closed, so the values read are the ones
    // left after validation and not the pending 4 and 99.
    ParamLocker locker;
    EXPECT_DOUBLE_EQ(member(options, keys::zoom)->variantValue().toDouble(), keys::zoomScale);
    EXPECT_EQ(member(options, keys::nbSkips)->integerValue(), 3);
}

// The same rule for values that come from a document: the zoom is not kept when nbSkips in the
// same document is refused.
TEST_F(DataViewOptionsTest, aDocumentValueOutOfRangeRefusesTheWholeRead)
{
    DataViewOptions *options = appendDataView(QStringLiteral("view"))->options();
    QDomDocument document;
    const QDomElement element =
        olderGroup(document, 3, {{keys::nbSkips, QStringLiteral("99")}, {keys::zoom, QStringLiteral("4")}});
    {
        // The block matters. Values can be read back straight after readXml() while the
        // transaction is open, as the test with the unknown element does; the refusal shows only
        // once this locker has gone out of scope.
        ParamLocker locker;
        options->readXml(element);
    }
    // The read is one transaction, and validation refuses it whole.
    ParamLocker locker;
    EXPECT_EQ(member(options, keys::nbSkips)->integerValue(), 3);
    EXPECT_DOUBLE_EQ(member(options, keys::zoom)->variantValue().toDouble(), keys::zoomScale);
}

} // namespace
