#include "corpusseeds.h"

#include "seedwriting.h"

#include "document/frames/grouprecordwriter.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <vector>

using namespace hmi::param;

namespace corpuswriter {

namespace {

// Frame records as the system's own writer makes them, behind the decode
// parameters the target reads first: one group with echoes, several groups
// with trailing bytes and a gap in their numbers, a short-form beam count
// with sub-sampling, and a multiplexed group read by selected beams and as
// a fixed layout (the flags choose the layouts and the sync gate; the gain
// byte is also the grid's first index offset).
QByteArray frameRecordParameters(qint16 start, qint16 end, qint16 threshold, qint16 delay, qint16 beam, uint8_t modes,
                                 uint8_t flags = 0x02, qint8 gain = 0)
{
    QByteArray parameters(16, '\0');
    const qint16 words[] = {start, end, threshold, delay, 0, beam};
    for (int i = 0; i < 6; ++i)
        qToLittleEndian<qint16>(words[i], parameters.data() + 2 * i);
    parameters[12] = char(modes);
    parameters[14] = char(gain);
    parameters[15] = char(flags);
    return parameters;
}

// The samples the A-scan reads from a frame, behind what is asked for: a
// beam and an image column of one group, a later group after a gap in the
// numbers, an image larger than the frame, and an image of floats beyond
// the 16-bit range and not numbers.
QByteArray frameSamplesRequest(qint16 group, qint16 beam, qint16 column, qint16 columns, qint16 rows)
{
    QByteArray request(10, '\0');
    const qint16 words[] = {group, beam, column, columns, rows};
    for (int i = 0; i < 5; ++i)
        qToLittleEndian<qint16>(words[i], request.data() + 2 * i);
    return request;
}

} // namespace

void writeFrameRecordSeeds()
{
    const QString target = QStringLiteral("frame_record");
    writeSeed(target, QStringLiteral("one_group"),
              frameRecordParameters(2, 40, 500, 3, 1, 0x55) + echoGroups(1, 4, 64));
    QByteArray trailing = echoGroups(3, 2, 16);
    const int firstSize = 256 + 2 * 16 + 2 * 2 * 16;
    putSeedWord(trailing, 72, 6);
    trailing.insert(firstSize, QByteArray(6, '\x7f'));
    writeSeed(target, QStringLiteral("trailing_bytes"), frameRecordParameters(0, 15, -200, 1, 0, 0x00) + trailing);
    QByteArray shortForm = echoGroups(1, 8, 32);
    putSeedWord(shortForm, 56, 0xcafedecau);
    putSeedWord(shortForm, 20, (1u << 7) | 1u);
    GroupRecordWriter::setPointCount(shortForm.data(), 64);
    writeSeed(target, QStringLiteral("short_form"), frameRecordParameters(5, 30, 300, 0, 7, 0x11) + shortForm);
    writeSeed(target, QStringLiteral("multiplexed_selected"),
              frameRecordParameters(3, 2, 80, 4, 2, 0x09, 0x18, 4) + echoGroups(1, 12, 16));
    writeSeed(target, QStringLiteral("fixed_layout"),
              frameRecordParameters(4, 16, 120, 8, 1, 0x05, 0x07, 2) + echoGroups(1, 4, 64));
}

void writeAScanFrameSamplesSeeds()
{
    const QString target = QStringLiteral("ascan_frame_samples");
    writeSeed(target, QStringLiteral("one_group"), frameSamplesRequest(0, 2, 1, 4, 32) + echoGroups(1, 4, 64));
    writeSeed(target, QStringLiteral("later_group"), frameSamplesRequest(2, 1, 1, 2, 8) + echoGroups(3, 2, 16));
    writeSeed(target, QStringLiteral("image_past_the_frame"),
              frameSamplesRequest(0, 3, 3, 4, 33) + echoGroups(1, 4, 64));
    const std::vector<float> image = {1.5f, -2.5f, 40000.0f, -40000.0f, std::nanf(""), 12.0f, 0.0f, -0.5f};
    std::vector<qint16> words(image.size() * 2);
    std::memcpy(words.data(), image.data(), image.size() * sizeof(float));
    GroupRecordWriter::Group group;
    group.beamCount = 2;
    group.samplesPerBeam = quint32(image.size());
    QByteArray frame;
    GroupRecordWriter::append(frame, group, words.data());
    writeSeed(target, QStringLiteral("float_image"), frameSamplesRequest(0, 1, 1, 2, 4) + frame);
}

} // namespace corpuswriter
