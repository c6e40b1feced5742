// The measurement table's choice of a reading: its texts, when it may be
// edited, its place in the class tree and what it may designate.

#include "common/paramtreefixture.h"

#include "param/catalogue/editflags.h"
#include "param/catalogue/measurementselectionentries.h"
#include "param/core/paramlocker.h"
#include "param/units/namedvaluelist.h"
#include "param/values/boolvalueleaf.h"

using namespace hmi::param;

namespace {

using MeasurementSelectionTest = ParamTreeTest;

TEST_F(MeasurementSelectionTest, theChoiceIsLabelledAndEditableInEveryModeAndWithAcquisitionData)
{
    ParamLocker locker;
    Parameter::MeasureItemSelection selection(root(), QStringLiteral("measureItemSelection"));
    EXPECT_EQ(selection.displayName(), QStringLiteral("Measurement Selection"));
    const EditFlags flags(selection.extraFlags());
    EXPECT_EQ(int(flags), 31);
    for (int mode = 0; mode < 4; ++mode) {
        EXPECT_TRUE(editAllowedByFlags(flags, mode, false)) << "mode " << mode;
        EXPECT_TRUE(editAllowedByFlags(flags, mode, true)) << "mode " << mode << " with data";
    }
}

TEST_F(MeasurementSelectionTest, theTypePathNamesTheFourLevelsBelowTheNodeAndTheClass)
{
    const QString path = Parameter::MeasureItemSelection::typePath();
    ASSERT_TRUE(path.startsWith(Param::typePath()));
    const QString levels = path.mid(Param::typePath().size());
    EXPECT_EQ(levels.count(QLatin1Char('[')), 5) << levels.toStdString();
    EXPECT_TRUE(levels.endsWith(QLatin1Char('[') + Parameter::MeasureItemSelection::typeName() + QLatin1Char(']')));
    EXPECT_EQ(path,
              hmi::param::NameTagPairLeaf::typePath() + QLatin1Char('[') + Parameter::MeasureItemSelection::typeName()
                  + QLatin1Char(']'));
}

TEST_F(MeasurementSelectionTest, theChoiceDesignatesAnEntryOfThePoolByItsName)
{
    ParamLocker locker;
    auto *pool = new Param(root(), QStringLiteral("readings"));
    new BoolValueLeaf(pool, QStringLiteral("amplitude"), false);
    auto *depth = new BoolValueLeaf(pool, QStringLiteral("depth"), false);
    Parameter::MeasureItemSelection selection(root(), QStringLiteral("measureItemSelection"), pool, true, false);
    EXPECT_TRUE(selection.setTarget(depth));
    EXPECT_EQ(selection.target(), depth);
    EXPECT_EQ(selection.value(), QStringLiteral("depth"));
    const NamedValueList offered = selection.allowedValues(true);
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered.first().second.toString(), QStringLiteral("amplitude"));
}

} // namespace
