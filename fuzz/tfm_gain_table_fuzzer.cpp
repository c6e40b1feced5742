// Gain tables of a TFM image as the configuration stores them: the input is
// 2 bytes of the row count, then the tables of as many columns as it holds
// whole (one more every other input, which the matrix must refuse). A matrix
// has the size asked for and a positive, finite factor in every pixel;
// nothing may be read past the tables whatever their bytes claim.
#include "fuzzenvironment.h"

#include "compute/tfm/gaincompensation.h"

#include <QByteArray>
#include <QtEndian>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr std::size_t kParameterBytes = 2;
// Enough rows to pass every point of a table many times, few enough to be
// quick.
constexpr int kLargestRows = 2048;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    if (size < kParameterBytes)
        return 0;
    const quint16 parameters = qFromLittleEndian<quint16>(data);
    const int rows = int(parameters >> 1) % (kLargestRows + 1);
    // The tables lie at the end of the fuzzer's buffer, so a read past them
    // is seen.
    const QByteArray tables =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data + kParameterBytes), int(size - kParameterBytes));
    const int whole = tables.size() / GainPointTable::byteSize;
    const bool oneMore = parameters & 1;
    try {
        const Eigen::MatrixXf factors = gainCompensationMatrix(tables, rows, whole + (oneMore ? 1 : 0));
        if (oneMore || factors.rows() != rows || factors.cols() != whole)
            std::abort();
        for (Eigen::Index i = 0; i < factors.size(); ++i) {
            const float factor = factors.data()[i];
            if (!std::isfinite(factor) || factor <= 0.0f)
                std::abort();
        }
    } catch (const std::invalid_argument &) {
        // Points out of order, or more columns than tables.
    }
    return 0;
}
