// The place of a cursor point as the position-to-pixel strategies read it:
// each member from the point's reading of that role, on a point moved
// through its setters on a scan of beams.
#include "views/framework/layerpointplace.h"

#include "../cursors/testcursor.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"

#include "common/loggederrors.h"

#include <algorithm>
#include <functional>

namespace layerpointplacetest {

using hmi::param::ParamLocker;

class LayerPointPlaceTest : public BeamScanCursorTest
{
protected:
    CursorMeasurements &addPoint()
    {
        const QString id = manager().addCursor(selectableKind, -1);
        EXPECT_FALSE(id.isEmpty());
        ParamLocker locker;
        return *manager().cursorAt(manager().indexOfCursor(id))->layer()->point(0);
    }
};

TEST_F(LayerPointPlaceTest, eachMemberComesFromThePointsReadingOfItsRole)
{
    CursorMeasurements &point = addPoint();
    // How the point is moved before its place is read, and what the move
    // shows in the place.
    const struct
    {
        const char *what;
        std::function<void()> move;
        std::function<void(const LayerPointPlace &)> expect;
    } moves[] = {
        {"onto sample 7 of beam 2", [&point] { point.setIndexes(7, 2); },
         [](const LayerPointPlace &place) {
             EXPECT_EQ(place.sampleIndex, 7);
             EXPECT_EQ(place.beamIndex, 2);
             EXPECT_TRUE(place.sampleIndexSet);
         }},
        {"to its data coordinates", [&point] { point.setCoordinates(0.0, 0.0, 12.0); },
         [](const LayerPointPlace &place) { EXPECT_DOUBLE_EQ(place.third, 12.0); }},
        {"to view positions", [&point] { point.setPosition(0.5, 0.0); },
         [&point](const LayerPointPlace &place) {
             // The index position within the limits of its reading.
             ParamLocker locker;
             const double low = point.indexPosition()->minimum();
             const double high = point.indexPosition()->maximum();
             EXPECT_DOUBLE_EQ(place.offset, std::max(low, std::min(0.5, high)));
         }},
        {"to an amplitude", [&point] { point.amplitude()->setValue(40.0); },
         [](const LayerPointPlace &place) { EXPECT_DOUBLE_EQ(place.level, 40.0); }},
    };
    for (const auto &m : moves) {
        SCOPED_TRACE(m.what);
        {
            ParamLocker locker;
            m.move();
        }
        // The probe of the test's file has no wedge for the frames that the
        // point's readings derive; that is all a move logs.
        for (const QString &error : takeLoggedErrors())
            EXPECT_TRUE(error.contains(QLatin1String("no wedge"))
                        || error.contains(QLatin1String("placed at the origin")))
                << qPrintable(error);
        const LayerPointPlace place = LayerPointPlace::of(point);
        m.expect(place);
        ParamLocker locker;
        const CursorPointRecord &record = point.record();
        EXPECT_DOUBLE_EQ(place.first, record.x);
        EXPECT_DOUBLE_EQ(place.second, record.y);
        EXPECT_DOUBLE_EQ(place.third, record.z);
        EXPECT_EQ(place.lineIndex, point.scanStep()->value()) << "the frame along the scan axis";
        EXPECT_EQ(place.sampleIndex, record.sampleIndex);
        EXPECT_EQ(place.beamIndex, record.beamIndex);
        EXPECT_EQ(place.sampleIndexSet, record.onData != 0);
        EXPECT_EQ(place.sampleOrZero(), record.onData ? record.sampleIndex : 0);
        EXPECT_DOUBLE_EQ(place.level, record.amplitude);
        EXPECT_DOUBLE_EQ(place.offset, record.indexPosition);
        EXPECT_DOUBLE_EQ(place.scanPosition, record.scanPosition);
    }
}

TEST_F(LayerPointPlaceTest, aPointOffTheDataStandsOnSampleZero)
{
    CursorMeasurements &point = addPoint();
    {
        ParamLocker locker;
        ASSERT_EQ(point.record().onData, 0) << "a new point of a plain layer is off the data";
    }
    const LayerPointPlace place = LayerPointPlace::of(point);
    EXPECT_FALSE(place.sampleIndexSet);
    EXPECT_EQ(place.sampleOrZero(), 0);
}

} // namespace layerpointplacetest
