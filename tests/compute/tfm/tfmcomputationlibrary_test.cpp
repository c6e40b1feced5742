// The computations the FMC scans reach through their installed library:
// the models it makes, the pairs that reach a box's corners and the
// recording window's ends.

#include "compute/installcomputations.h"
#include "compute/tfm/tfmcomputationlibrary.h"
#include "compute/tfm/tfmdelaymodel.h"
#include "compute/tfm/wedgedelaymodels.h"

#include "tfmtestelements.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A stand-in for any model that has no delay tables.
class TablelessModel final : public PathDelayModel
{
public:
    std::unique_ptr<PathDelayModel> clone() const override { return std::make_unique<TablelessModel>(); }
    std::unique_ptr<PathDelayModel> cloneFor(const TfmElementSet *) const override { return clone(); }
    bool equals(const PathDelayModel *other) const override { return dynamic_cast<const TablelessModel *>(other); }
    int legCount() const override { return 2; }
};

const FmcReconstructionLibrary &library()
{
    const FmcReconstructionLibrary *installed = FmcReconstructionLibrary::installed();
    if (!installed)
        throw std::logic_error("no library installed");
    return *installed;
}

TEST(TfmComputationLibraryTest, theStartUpInstallsTheLibraryAndInstallsItAgainAfterAReplacement)
{
    EXPECT_TRUE(dynamic_cast<const TfmComputationLibrary *>(FmcReconstructionLibrary::installed()));
    FmcReconstructionLibrary::install(nullptr);
    installComputations();
    EXPECT_TRUE(dynamic_cast<const TfmComputationLibrary *>(FmcReconstructionLibrary::installed()));
}

TEST(TfmComputationLibraryTest, theLibraryMakesTheModelOfThePlaceAndLegs)
{
    const TfmElementSet elements = tfm_test::fullSet({{0.0, -1.0}});
    const auto model = library().makeDelayModel(true, PathLegs({5.9, 5.9}), 0.0, -3.0, 3.0, 100.0, &elements);
    ASSERT_TRUE(dynamic_cast<const WedgeDelayModel2 *>(model.get()));
    EXPECT_EQ(dynamic_cast<const TfmDelayModel &>(*model).params().interfaceMax, 3.0);
    EXPECT_FALSE(library().makeDelayModel(true, PathLegs({5.9}), 0.0, -3.0, 3.0, 100.0, &elements));
}

TEST(TfmComputationLibraryTest, theCornerCoverageKeepsThePairsWhosePathsCrossTheFace)
{
    // Corners (0, 1), (5, 1), (0, 6), (5, 6); elements 1 mm above the face
    // at x 0 and 1, one velocity throughout, so that a leg crosses on the
    // straight line. Only (5, 1) is missed: from x 0 at 2.5, inside a face
    // to 2.7; from x 1 at 3, outside. Only the first element's own pair
    // reaches all four corners.
    const TfmElementSet elements = tfm_test::fullSet({{0.0, -1.0}, {1.0, -1.0}});
    const TfmBox box(0.0, 10.0, 1.0, 11.0, 5.0, 5.0);
    PathDelayModel::Models models;
    models.push_back(library().makeDelayModel(true, PathLegs({3.0, 3.0}, 3.0), 0.0, -1.0, 2.7, 10.0, &elements));
    models.push_back(library().makeDelayModel(false, PathLegs({3.0, 3.0}), 0.0, 0.0, 0.0, 10.0, &elements));
    const QVector<PairCoverage> coverages =
        library().cornerPairCoverage(box, models, buildTransmitReceivePairs(elements));
    ASSERT_EQ(coverages.size(), 2);
    EXPECT_EQ(coverages.at(0).pairs, QVector<int>({0}));
    EXPECT_DOUBLE_EQ(coverages.at(0).value, 75.0);
    EXPECT_EQ(coverages.at(1).pairs, QVector<int>({0, 1, 2, 3}));
    EXPECT_DOUBLE_EQ(coverages.at(1).value, 0.0);
}

TEST(TfmComputationLibraryTest, theWindowEndsComeFromTheModelsAndTheRequests)
{
    // As in the arrival tests: the latest echoes of the outline of a
    // 0..10 box in steps of 5, the earliest of a box 2 mm deep.
    const TfmElementSet elements = tfm_test::fullSet({{0.0, 0.0}, {10.0, 0.0}});
    PathDelayModel::Models models;
    models.push_back(library().makeDelayModel(false, PathLegs({1.0, 1.0}), 0.0, 0.0, 0.0, 2.0, &elements));
    EXPECT_EQ(library().latestArrivals(TfmBox(0.0, 10.0, 0.0, 10.0, 5.0, 5.0), models, elements),
              QVector<int>({32, 44}));

    ArrivalRequest request;
    request.legs = PathLegs({5.0, 5.0});
    request.apertureStart = QPointF(0.0, 0.0);
    request.apertureEnd = QPointF(10.0, 0.0);
    request.surfaceMin = 0.0;
    request.surfaceMax = 10.0;
    request.box = TfmBox(4.0, 6.0, 2.0, 10.0, 1.0, 1.0);
    const TfmElementSet transmitting = tfm_test::fullSet({{0.0, 0.0}, {12.0, 0.0}});
    request.elements = &transmitting;
    request.samplingFrequency = 11.0;
    // From (0, 0) by (4, 2): sqrt(20) / 5 + 0.4 µs; from (12, 0) by (6, 2):
    // sqrt(40) / 5 + 0.4.
    EXPECT_EQ(library().earliestArrivals({request}, false), QVector<int>({14, 18}));
}

TEST(TfmComputationLibraryTest, aModelWithoutTablesIsRefused)
{
    const TfmElementSet elements = tfm_test::fullSet({{0.0, 0.0}});
    PathDelayModel::Models models;
    models.push_back(std::make_unique<TablelessModel>());
    EXPECT_THROW(library().latestArrivals(TfmBox(0.0, 1.0, 0.0, 1.0, 0.5, 0.5), models, elements),
                 std::invalid_argument);
    EXPECT_THROW(
        library().cornerPairCoverage(TfmBox(0.0, 1.0, 0.0, 1.0, 0.5, 0.5), models, buildTransmitReceivePairs(elements)),
        std::invalid_argument);
}

} // namespace
