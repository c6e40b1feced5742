// The TFM image of simulated point scatterers under a 64-element array in
// contact, reconstructed with the product's own tables by both kernel forms:
// the nearest analytic sample at the 16-bit delays of the frame
// reconstruction, and real samples interpolated at one-way times. Each
// scatterer images within half a pixel of its place, and the image does not
// depend on the number of threads.

#include "compute/tfm/delaytable.h"
#include "compute/tfm/delaytables.h"
#include "compute/tfm/interpolatedreconstruction.h"
#include "compute/tfm/onewaysampletimes.h"
#include "compute/tfm/reconstructframe.h"
#include "compute/tfm/reconstructiontable.h"
#include "compute/tfm/tfmdelaymodel.h"
#include "config/tfm/tfmbox.h"

#include "simulatedfmc.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using tfm_test::Scatterer;
using tfm_test::SimulatedFmc;

enum class KernelForm {
    nearestAnalytic,
    interpolatedReal
};

const char *formName(KernelForm form)
{
    return form == KernelForm::nearestAnalytic ? "nearest analytic sample" : "interpolated real samples";
}

struct Pixel
{
    int row = 0;
    int column = 0;
};

// 64 elements 0.6 mm apart, 2048 samples; a box of 40 x 40 pixels of 0.2 mm
// from 16 mm deep, under the middle of the array. Its tables are the
// product's, built once for every test.
class ReflectorImageTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        fmc = new SimulatedFmc(64, 2048, 0.6);
        model = fmc->directModel().release();
        box = new TfmBox(-4.0, 4.0, 16.0, 24.0, 0.2, 0.2);
        std::unique_ptr<DelayTable> delays = model->computeDelays(box->allPoints(), nullptr, true);
        table = new ReconstructionTable(quint32(box->rowCount()), quint32(box->columnCount()), std::move(*delays));
        times = new OneWaySampleTimes(oneWaySampleTimes(*model, *box));
    }

    static void TearDownTestSuite()
    {
        delete times;
        delete table;
        delete box;
        delete model;
        delete fmc;
    }

    static TfmImage imageOf(KernelForm form, const FrameSamples &frame)
    {
        if (form == KernelForm::nearestAnalytic)
            return reconstructFrame(*table, frame);
        return reconstructInterpolated(*times, fmc->pairs(), frame.cast<float>());
    }

    // The grid point at the given fractions of a step from grid point (row,
    // column).
    static QPointF offGrid(int row, int column, double rowFraction, double columnFraction)
    {
        return box->pointPosition(row, column) + QPointF(columnFraction * box->xStep(), rowFraction * box->zStep());
    }

    // The brightest pixel within reach pixels of the grid point nearest to
    // the place.
    static Pixel brightestNear(const TfmImage &image, const QPointF &place, int reach)
    {
        const int row = int(std::lround((place.y() - box->zMin()) / box->zStep()));
        const int column = int(std::lround((place.x() - box->xMin()) / box->xStep()));
        Pixel brightest{std::max(row - reach, 0), std::max(column - reach, 0)};
        for (int r = brightest.row; r <= std::min(row + reach, int(image.rows()) - 1); ++r) {
            for (int c = std::max(column - reach, 0); c <= std::min(column + reach, int(image.cols()) - 1); ++c) {
                if (image(r, c) > image(brightest.row, brightest.column))
                    brightest = {r, c};
            }
        }
        return brightest;
    }

    static Pixel brightest(const TfmImage &image)
    {
        Eigen::Index row = 0;
        Eigen::Index column = 0;
        image.maxCoeff(&row, &column);
        return {int(row), int(column)};
    }

    static void expectWithinHalfAPixel(const Pixel &pixel, const QPointF &place)
    {
        const QPointF position = box->pointPosition(pixel.row, pixel.column);
        EXPECT_LE(std::abs(position.x() - place.x()), 0.5 * box->xStep() + 1e-9)
            << "column " << pixel.column << " at x " << position.x() << " for " << place.x();
        EXPECT_LE(std::abs(position.y() - place.y()), 0.5 * box->zStep() + 1e-9)
            << "row " << pixel.row << " at z " << position.y() << " for " << place.y();
    }

    static SimulatedFmc *fmc;
    static TfmDelayModel *model;
    static TfmBox *box;
    static ReconstructionTable *table;
    static OneWaySampleTimes *times;
};

SimulatedFmc *ReflectorImageTest::fmc = nullptr;
TfmDelayModel *ReflectorImageTest::model = nullptr;
TfmBox *ReflectorImageTest::box = nullptr;
ReconstructionTable *ReflectorImageTest::table = nullptr;
OneWaySampleTimes *ReflectorImageTest::times = nullptr;

const KernelForm kForms[] = {KernelForm::nearestAnalytic, KernelForm::interpolatedReal};

TEST_F(ReflectorImageTest, aScattererImagesAtItsPixelOffTheGridAndNearEveryEdge)
{
    const int last = 39;
    const struct
    {
        const char *what;
        QPointF place;
    } cases[] = {
        {"off the grid", offGrid(20, 20, 0.3, -0.3)},
        {"off the grid the other way", offGrid(17, 23, -0.3, 0.3)},
        {"off the grid, nearly between columns", offGrid(22, 14, 0.1, 0.4)},
        {"near the top edge", offGrid(0, 18, 0.2, 0.1)},
        {"near the bottom edge", offGrid(last, 21, -0.2, -0.2)},
        {"near the left edge", offGrid(19, 0, -0.1, 0.25)},
        {"near the right edge", offGrid(24, last, 0.2, -0.25)},
        {"in a corner", offGrid(last, last, -0.25, -0.2)},
    };
    for (const auto &c : cases) {
        const FrameSamples frame = fmc->record({Scatterer{c.place}});
        for (KernelForm form : kForms) {
            SCOPED_TRACE(std::string(c.what) + ", " + formName(form));
            expectWithinHalfAPixel(brightest(imageOf(form, frame)), c.place);
        }
    }
}

TEST_F(ReflectorImageTest, twoScatterersImageAsTwoSeparatePeaks)
{
    const QPointF left = offGrid(12, 11, 0.3, 0.2);
    const QPointF right = offGrid(26, 28, -0.2, -0.3);
    const FrameSamples frame = fmc->record({Scatterer{left}, Scatterer{right, 0.7}});
    for (KernelForm form : kForms) {
        SCOPED_TRACE(formName(form));
        const TfmImage image = imageOf(form, frame);
        const Pixel leftPeak = brightestNear(image, left, 3);
        const Pixel rightPeak = brightestNear(image, right, 3);
        expectWithinHalfAPixel(leftPeak, left);
        expectWithinHalfAPixel(rightPeak, right);
        // Each a peak of its own: halfway between them the image is low.
        const float weaker = std::min(image(leftPeak.row, leftPeak.column), image(rightPeak.row, rightPeak.column));
        EXPECT_GT(weaker, 0.5f * image.maxCoeff());
        EXPECT_LT(image((leftPeak.row + rightPeak.row) / 2, (leftPeak.column + rightPeak.column) / 2), 0.3f * weaker);
    }
}

TEST_F(ReflectorImageTest, aTableLoweredByTheWindowOpeningsImagesTheWindowedRecordingAtTheSamePixel)
{
    // Every transmitter's window opens 300 samples or more after its pulse,
    // past the echoes of the box's upper rows: their lowered delays are
    // negative and add nothing.
    QVector<int> openings;
    for (int element = 0; element < fmc->elements().size(); ++element)
        openings.append(300 + element % 5);
    DelayTable lowered = table->delays();
    subtractGroupOffsets(openings, fmc->elements(), lowered, nullptr);
    ASSERT_LT(lowered.minCoeff(), 0);
    const ReconstructionTable windowed(table->rows(), table->columns(), std::move(lowered));
    const QPointF place = offGrid(30, 15, -0.3, 0.2);
    const TfmImage image = reconstructFrame(windowed, fmc->record({Scatterer{place}}, openings));
    expectWithinHalfAPixel(brightest(image), place);
}

TEST_F(ReflectorImageTest, theImageIsTheSameForOneThreeAndEightThreads)
{
    const FrameSamples frame =
        fmc->record({Scatterer{offGrid(12, 11, 0.3, 0.2)}, Scatterer{offGrid(26, 28, 0.1, 0.3)}});
    const int threads = omp_get_max_threads();
    for (KernelForm form : kForms) {
        SCOPED_TRACE(formName(form));
        omp_set_num_threads(1);
        const TfmImage alone = imageOf(form, frame);
        for (int count : {3, 8}) {
            SCOPED_TRACE(count);
            omp_set_num_threads(count);
            const TfmImage shared = imageOf(form, frame);
            // The tiles fix each pixel's order of summation; the pairs shared
            // out at the nearest sample add up in another order.
            if (form == KernelForm::interpolatedReal)
                EXPECT_TRUE(shared == alone);
            else
                EXPECT_LE((shared - alone).cwiseAbs().maxCoeff(), 1e-5f * alone.maxCoeff());
        }
    }
    omp_set_num_threads(threads);
}

} // namespace
