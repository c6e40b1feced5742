// The gain image of an FMC scan from a data file written with the program's
// own writers and opened through the list of open files, computed by the
// installed computations: with the amplitude correction on in slope mode,
// every beam's column holds the linear factor of the ramp the gain node
// lays over the TFM grid's rows, and the columns beyond the scan's beams
// keep the factor 1.

#include "config/fmc/fmcreconstructionnodes.h"
#include "config/fmc/fmcscanparams.h"
#include "config/processing/gaincurveaxis.h"
#include "config/processing/processingnodeb.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/tfm/tfmconfig.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "fmcdatafile.h"

#include <cmath>

namespace {

using hmi::param::ParamLocker;

TEST_F(FmcDataFileTest, theOpenedScansGainImageIsTheRampOfItsGainNodeOverTheGrid)
{
    ParamLocker locker;
    FmcImageMatrix *image = fmc()->imageMatrix();
    ASSERT_TRUE(forwardToVirtualOfObject(image)) << image->errorText().toStdString();
    EXPECT_TRUE(image->values().isEmpty()) << "the file's scan has no correction on";

    constexpr double slope = 2.0; // dB a millimetre of depth
    hmi::param::Param *tcg = scan()->child(QStringLiteral("tcgGroup"));
    tcg->child(QStringLiteral("peaks"))->setValueFromVariant(true);
    ASSERT_TRUE(static_cast<hmi::param::Leaf *>(tcg->child(QStringLiteral("curveMode")))
                    ->setValueText(QString::number(int(GainCurveAxis::Mode::Slope))));
    tcg->child(QStringLiteral("slope"))->setValueFromVariant(slope);
    ASSERT_TRUE(forwardToVirtualOfObject(image)) << image->errorText().toStdString();

    const int rows = writtenSetup.box().rowCount();
    const int columns = writtenSetup.box().columnCount();
    ASSERT_EQ(image->rows(), rows);
    ASSERT_EQ(image->columns(), columns);
    ASSERT_EQ(image->values().size(), rows * columns);
    const int beams = fmc()->beamQty()->value();
    ASSERT_EQ(beams, fmcdatafile::kElements);
    ASSERT_LT(beams, columns);
    // The ramp starts at the grid's first depth: slope x 4 mm, in tenths of
    // a decibel as the gain table codes it, as a linear factor.
    const float first = float(std::pow(10.0, ProcessingNodeB::gainCode(slope * fmcdatafile::kMinDepth) / 200.0));
    const auto at = [&](int row, int column) { return image->values().at(column * rows + row); };
    for (int column = 0; column < columns; ++column) {
        SCOPED_TRACE(column);
        if (column >= beams) {
            for (int row = 0; row < rows; ++row)
                ASSERT_EQ(at(row, column), 1.0f) << row;
            continue;
        }
        EXPECT_FLOAT_EQ(at(0, column), first);
        for (int row = 1; row < rows; ++row)
            ASSERT_GE(at(row, column), at(row - 1, column)) << row;
        EXPECT_GT(at(rows - 1, column), first) << "the gain grows with depth";
    }
}

} // namespace
