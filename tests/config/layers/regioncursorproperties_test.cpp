// The box cursor's structure: its extents and area follow the corners, its
// readings cycle between set and not available, and its column texts show
// a reading or the placeholder by the box's domains.

#include "layerfixture.h"

#include "config/layers/tripleparam.h"
#include "config/views/layermembernode.h"

#include "support/unitname.h"

#include <functional>
#include <set>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

class RegionCursorPropertiesTest : public LayerTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, as the box is added to what it sets up.
        LayerTest::SetUp();
        box = addLayer<RegionCursorProperties>(QStringLiteral("box"), 6);
    }

    // The columns in the table's order, counted from 1.
    static std::vector<std::function<QString(const RegionCursorProperties &)>> columns()
    {
        using R = RegionCursorProperties;
        // J stands before I: columnTextJ is column 9 and columnTextI column 10. The numbers
        // expected by the tests depend on this order, up to columnTextAA as column 27.
        return {&R::columnTextA, &R::columnTextB, &R::columnTextC, &R::columnTextD, &R::columnTextE, &R::columnTextF,
                &R::columnTextG, &R::columnTextH, &R::columnTextJ, &R::columnTextI, &R::columnTextK, &R::columnTextL,
                &R::columnTextM, &R::columnTextN, &R::columnTextO, &R::columnTextP, &R::columnTextQ, &R::columnTextR,
                &R::columnTextS, &R::columnTextT, &R::columnTextU, &R::columnTextV, &R::columnTextW, &R::columnTextX,
                &R::columnTextY, &R::columnTextZ, &R::columnTextAA};
    }

    // The columns that show the placeholder.
    std::set<int> placeholderColumns() const
    {
        ParamLocker locker;
        std::set<int> found;
        const auto all = columns();
        for (size_t i = 0; i < all.size(); ++i) {
            // Compares the text that is shown, so a column counts whether its reading is missing
            // or does not apply to the box's domains.
            if (all[i](*box) == QLatin1String(RegionCursorProperties::placeholderText))
                found.insert(int(i) + 1);
        }
        return found;
    }

    // Every reading that the peak search sets, with a value.
    void setEveryReading()
    {
        ParamLocker locker;
        box->peakAmplitude()->setIfDifferent(80.0);
        box->peakAmplitudeDb()->setIfDifferent(-1.9);
        box->secondAmplitude()->setIfDifferent(40.0);
        box->peakValueA()->setIfDifferent(3.0);
        box->peakValueB()->setIfDifferent(4.0);
        box->peakValueC()->setIfDifferent(5.0);
        box->boxValue()->setIfDifferent(6.0);
        // Domain 1, for example, gets the start 3 and the end 1. The start may lie above the end,
        // as the callers only ask whether a column shows a reading.
        for (int domain = 0; domain < 3; ++domain)
            box->setRange(domain, domain + 2.0, domain);
    }

    void setDomains(int first, int second)
    {
        // The domains are plain fields, and assigning them tells no one. A test that then reads
        // the area has to invalidate it first.
        ParamLocker locker;
        box->firstDomain = first;
        box->secondDomain = second;
    }

    RegionCursorProperties *box = nullptr;
};

TEST_F(RegionCursorPropertiesTest, aNewBoxLacksItsPeakReadingsAndReadsItsFirstTwoDomains)
{
    ParamLocker locker;
    EXPECT_EQ(box->firstDomain, 0);
    EXPECT_EQ(box->secondDomain, 1);
    EXPECT_TRUE(box->memberIds.isEmpty());
    EXPECT_FALSE(box->boxPoint()->positionsComputed());
    EXPECT_TRUE(box->peakPoint()->positionsComputed());
    EXPECT_TRUE(box->peakAmplitude()->isNotAvailable());
    EXPECT_TRUE(box->peakAmplitudeDb()->isNotAvailable());
    EXPECT_TRUE(box->secondAmplitude()->isNotAvailable());
    // Unlike the three amplitudes, this reading is available from the start.
    EXPECT_FALSE(box->peakValueA()->isNotAvailable());
    // Columns 3, 6, 7 and 24 to 26 are blank because the box does not use domain 2. Columns 8 to
    // 10 are blank because the amplitudes have no value yet; they are gone from the set once each
    // reading is given one.
    EXPECT_EQ(placeholderColumns(), (std::set<int>{3, 6, 7, 8, 9, 10, 24, 25, 26}));
    EXPECT_EQ(RegionCursorProperties::typePath(),
              Parameter::EntryD008::typePath() + QStringLiteral("[RegionCursorProperties]"));
    // The members follow the layer's, in their order.
    const QList<Param *> members = box->children();
    // absoluteDetection is the last member before the box's own, so the box's members start right
    // behind it.
    const int first = members.indexOf(box->absoluteDetection()) + 1;
    const Param *expected[] = {box->extentA(),    box->extentB(),       box->extentC(),         box->area(),
                               box->boxPoint(),   box->peakAmplitude(), box->peakAmplitudeDb(), box->secondAmplitude(),
                               box->peakValueA(), box->peakPoint(),     box->firstPeakPoint(),  box->secondPeakPoint(),
                               box->peakValueB(), box->peakValueC(),    box->boxValue(),        box->rangeAStart(),
                               box->rangeAEnd(),  box->rangeBStart(),   box->rangeBEnd(),       box->rangeCStart(),
                               box->rangeCEnd()};
    // Stops the test before at() can run past the end, and also shows that nothing follows the
    // last range member.
    ASSERT_EQ(members.size(), first + int(std::size(expected)));
    for (int i = 0; i < int(std::size(expected)); ++i)
        EXPECT_EQ(members.at(first + i), expected[i]) << i + 1;
}

TEST_F(RegionCursorPropertiesTest, theColumnsShowWhatTheDomainsOfTheBoxApplyTo)
{
    setEveryReading();
    const struct
    {
        int first, second;
        std::set<int> placeholders;
    } cases[] = {
        {0, 1, {3, 6, 7, 24, 25, 26}},
        {0, 2, {2, 5, 21, 22, 23}},
        {1, 2, {1, 4, 18, 19, 20}},
        {2, 1, {1, 4, 18, 19, 20}},
    };
    for (const auto &c : cases) {
        setDomains(c.first, c.second);
        EXPECT_EQ(placeholderColumns(), c.placeholders) << c.first << ", " << c.second;
    }
}

TEST_F(RegionCursorPropertiesTest, invalidatingShowsThePlaceholderUntilTheNextSetter)
{
    setEveryReading();
    setDomains(1, 2);
    {
        ParamLocker locker;
        box->invalidateReadings();
        EXPECT_FALSE(box->peakPoint()->positionsComputed());
        EXPECT_FALSE(box->secondPeakPoint()->positionsComputed());
    }
    std::set<int> fromEight;
    for (int column = 8; column <= 27; ++column)
        fromEight.insert(column);
    std::set<int> expected = fromEight;
    // Columns 1 and 4 are blank because domain 0 is not used. Columns 2, 3 and 5 to 7 still show
    // their values, as they do not depend on the readings that were invalidated.
    expected.insert({1, 4});
    EXPECT_EQ(placeholderColumns(), expected);
    {
        ParamLocker locker;
        // 80 is the value the reading already held, whereas the range of domain 2 gets new
        // numbers. Both become visible again.
        box->peakAmplitude()->setIfDifferent(80.0);
        box->setRange(1.0, 2.0, 2);
    }
    for (int shown : {8, 24, 25, 26})
        expected.erase(shown);
    EXPECT_EQ(placeholderColumns(), expected) << "a setter shows the value it kept, changed or not";
}

TEST_F(RegionCursorPropertiesTest, setIfDifferentStoresOnlyAValueThatDiffers)
{
    ParamLocker locker;
    RegionCursorProperties::PeakValueA *reading = box->peakValueA();
    ASSERT_TRUE(reading->setIfDifferent(10.0));
    const quint64 stamp = reading->modificationStamp();
    // Marking hides the reading but keeps the 10.0, and counts as a modification of its own.
    reading->markNotAvailable();
    const quint64 marked = reading->modificationStamp();
    EXPECT_GT(marked, stamp);
    const struct
    {
        // The cases build on each other. The first meets a reading marked not available: 10.0 +
        // 1e-12 counts as equal to the kept 10.0, so nothing is stored and the stamp stays, yet
        // the reading is available again. 10.5 is stored once and refused the second time.
        double value;
        bool stored;
    } cases[] = {{10.0 + 1e-12, false}, {10.0, false}, {10.5, true}, {10.5, false}};
    for (const auto &c : cases) {
        const quint64 before = reading->modificationStamp();
        EXPECT_EQ(reading->setIfDifferent(c.value), c.stored) << c.value;
        EXPECT_FALSE(reading->isNotAvailable());
        EXPECT_EQ(reading->modificationStamp() > before, c.stored) << c.value;
    }
    EXPECT_DOUBLE_EQ(reading->value(), 10.5);
}

TEST_F(RegionCursorPropertiesTest, theExtentsFillTheRangesOfTheBoxDomainsOnly)
{
    setDomains(0, 2);
    ParamLocker locker;
    // Clears the ranges first, so that one which is available afterwards was filled by setExtents.
    box->invalidateReadings();
    // The arrays go by the place of the domain in the box, not by its number: element 0 belongs to
    // domain 0 and element 1 to domain 2. Range C therefore becomes 2 to 5.
    const double starts[2] = {1.0, 2.0};
    const double ends[2] = {3.0, 5.0};
    box->setExtents(starts, ends);
    EXPECT_FALSE(box->rangeAStart()->isNotAvailable());
    EXPECT_DOUBLE_EQ(box->rangeAStart()->value(), 1.0);
    EXPECT_DOUBLE_EQ(box->rangeAEnd()->value(), 3.0);
    EXPECT_FALSE(box->rangeCEnd()->isNotAvailable());
    EXPECT_DOUBLE_EQ(box->rangeCStart()->value(), 2.0);
    EXPECT_DOUBLE_EQ(box->rangeCEnd()->value(), 5.0);
    EXPECT_TRUE(box->rangeBStart()->isNotAvailable());
    EXPECT_TRUE(box->rangeBEnd()->isNotAvailable());
    for (int outside : {-1, 3})
        box->setRange(7.0, 8.0, outside);
    EXPECT_TRUE(box->rangeBStart()->isNotAvailable()) << "a domain outside 0 to 2 changes nothing";
}

TEST_F(RegionCursorPropertiesTest, theSizeOfARangeHasTheDecimalsAndUnitOfItsStart)
{
    ParamLocker locker;
    box->setRange(10.0, 12.5, 0);
    // The size is the end minus the start, 12.5 - 10.0.
    EXPECT_EQ(box->columnTextT(), QStringLiteral("2.50") + unitName(Unit::Millimetre, false));
    // -4.25 - (-3.0) gives -1.25: the size keeps its sign when the end lies below the start.
    box->setRange(-3.0, -4.25, 1);
    EXPECT_EQ(box->columnTextW(), QStringLiteral("-1.25") + unitName(Unit::Millimetre, false));
}

TEST_F(RegionCursorPropertiesTest, theExtentsAndTheAreaFollowTheCorners)
{
    // The corners take the view's scan position 5 as they are made, then
    // corner 3 is put at the position 12; corners 0 and 3 then lie on
    // samples 20 and 100 of one beam.
    {
        // Has to be set before the corners are made, because they take their scan position from
        // it.
        ParamLocker locker;
        view->dataPosition()->rawScanPosition()->setValue(5.0);
    }
    resizePoints(box, 3);
    {
        ParamLocker locker;
        EXPECT_DOUBLE_EQ(box->extentA()->value(), 0.0) << "a box without its four corners";
        EXPECT_DOUBLE_EQ(box->area()->value(), 0.0);
    }
    resizePoints(box, 4);
    {
        ParamLocker locker;
        // Keeps the corner's index position and changes only the scan position, so extent A
        // becomes 12 - 5 = 7.
        box->point(3)->setPosition(box->point(3)->record().indexPosition, 12.0);
        box->point(0)->setIndexes(20, 1);
        box->point(3)->setIndexes(100, 1);
    }
    ParamLocker locker;
    // Corners on samples 20 and 100 are 80 samples apart, which is 0.4 of the beam's end at 200
    // samples to the whole. With corner 3 on sample 60 the distance is 40 samples, or 0.2.
    const double extentB = 0.4 * kBeamEnd[0];
    const double extentC = 0.4 * kBeamEnd[1];
    EXPECT_DOUBLE_EQ(box->extentA()->value(), 7.0);
    EXPECT_DOUBLE_EQ(box->extentB()->value(), extentB);
    EXPECT_DOUBLE_EQ(box->extentC()->value(), extentC);
    const struct
    {
        int first, second;
        double area;
    } cases[] = {
        {0, 1, 7.0 * extentB}, {1, 0, 7.0 * extentB},     {0, 2, 7.0 * extentC},
        {2, 0, 7.0 * extentC}, {1, 2, extentB * extentC},
    };
    for (const auto &c : cases) {
        setDomains(c.first, c.second);
        // The area does not notice the new domains by itself; without this it could still give the
        // product for the previous pair.
        box->area()->invalidate();
        EXPECT_DOUBLE_EQ(box->area()->value(), c.area) << c.first << ", " << c.second;
    }
    box->point(3)->setIndexes(60, 1);
    EXPECT_DOUBLE_EQ(box->extentC()->value(), 0.2 * kBeamEnd[1]) << "the extents follow corner 3";
    // The domains are still 1 and 2 from the last case. No invalidate is needed this time, because
    // moving a corner reaches the area through the extents' own updates.
    EXPECT_DOUBLE_EQ(box->area()->value(), extentB / 2 * (0.2 * kBeamEnd[1]));
}

} // namespace
