/*
 * Reconstructs images from complex byte samples, one per propagation mode, and merges them into
 * one. Each mode's samples are summed as integers and turned into a magnitude with gain, offset
 * and upper limit; the combiner then folds the mode images together in table order, and the result
 * is scaled once at the end.
 */
#include "compute/tfm/reconstructmodes.h"

#include "compute/tfm/complexbyteframe.h"
#include "compute/tfm/imagecombiner.h"
#include "compute/tfm/nearestsamplesum.h"
#include "compute/tfm/reconstructiontable.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// 64 bits: no count of pairs overflows a sum of bytes.
struct ComplexByteSum
{
    qint64 inPhase = 0;
    qint64 quadrature = 0;

    ComplexByteSum &operator+=(const ComplexByteSum &other)
    {
        inPhase += other.inPhase;
        quadrature += other.quadrature;
        return *this;
    }
};

} // namespace

TfmImage reconstructMode(const ReconstructionTable &table, const ComplexByteFrame &samples, float gain, float offset)
{
    // Checked first, because the sum below fetches A-scans by pair number.
    tfm_detail::checkPairsWithin(table, samples.aScanCount());
    const std::vector<ComplexByteSum> sums = tfm_detail::sumNearestSamples<ComplexByteSum>(
        table, samples.sampleCount(), [&](int pair) { return samples.aScan(pair); },
        [](ComplexByteSum &sum, const ComplexByte &sample) {
            sum.inPhase += sample.inPhase;
            sum.quadrature += sample.quadrature;
        });
    TfmImage image(table.rows(), table.columns());
    float *pixels = image.data();
    for (std::size_t j = 0; j < sums.size(); ++j) {
        const double magnitude = std::hypot(double(sums[j].inPhase), double(sums[j].quadrature));
        // Sums of 30 and 40 have magnitude 50; gain 0.01 and offset -0.1 make that 0.4. Only the
        // top is limited, so a negative offset can leave a pixel below zero.
        pixels[j] = std::min(float(magnitude * gain + offset), 1.0f);
    }
    return image;
}

TfmImage reconstructModes(const std::vector<ReconstructionTable> &tables, const ComplexByteFrame &samples,
                          const std::vector<float> &gains, float offset, const ImageCombiner &combiner)
{
    if (gains.size() < tables.size())
        throw std::out_of_range("the reconstruction of " + std::to_string(tables.size()) + " modes has "
                                + std::to_string(gains.size()) + " gains");
    // An empty list of tables passes the check on the gains; at() is what refuses it.
    TfmImage image = reconstructMode(tables.at(0), samples, gains[0], offset);
    // Three tables give combine(combine(a, b), c), so the mode images need not all be held at
    // once. A single table never meets the combiner.
    for (std::size_t i = 1; i < tables.size(); ++i)
        image = combiner.combine(image, reconstructMode(tables[i], samples, gains[i], offset));
    return image * modeImageFactor;
}
