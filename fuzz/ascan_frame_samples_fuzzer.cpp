// Recorded frames read as the A-scan reads its reference samples: the input
// is 10 bytes of what is asked for (the group, the beam, the image column
// and the image's columns and rows), then the frame. The beam and the image
// column are read whatever the frame's headers claim; nothing may be read
// past the frame, a success gives exactly the samples asked for and a
// failure leaves the output untouched and says why.
#include "fuzzenvironment.h"

#include "views/types/ascanframesamples.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <QtEndian>

#include <cstdlib>

namespace {

constexpr std::size_t kParameterBytes = 10;

void checkFailure(bool read, const QVector<qint16> &samples, const QString &why)
{
    if (!read && (samples.size() != 1 || samples.first() != 7 || why.isEmpty()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    if (size < kParameterBytes)
        return 0;
    const auto at = [data](int offset) { return qFromLittleEndian<qint16>(data + offset); };
    const quint32 group = quint16(at(0)) % 10;
    const int beam = at(2);
    const int column = at(4);
    const int columns = at(6);
    const int rows = at(8);
    // The frame lies at the end of the fuzzer's buffer, so a read past it
    // is seen.
    const QByteArray frame =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data + kParameterBytes), int(size - kParameterBytes));

    QVector<qint16> samples{7};
    QString why;
    checkFailure(ascanframesamples::readBeam(frame, group, beam, &samples, &why), samples, why);

    samples = {7};
    why.clear();
    const bool read = ascanframesamples::readImageColumn(frame, group, column, columns, rows, &samples, &why);
    checkFailure(read, samples, why);
    if (read && samples.size() != rows)
        std::abort();
    return 0;
}
