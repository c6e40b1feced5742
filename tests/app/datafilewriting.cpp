/*
 * Builds small data files for tests through the program's own file nodes and frame store. A caller
 * gets a node with its encoder axes from appendFileWithScanAxis, may change further members by
 * name, and hands it to storeAndClose, which asks a callback for the bytes of each frame;
 * peakFrameBytes can supply them. The frame count given to the first and the last step should
 * agree. storeAndClose takes the node out of the open files, so it is the last call on it.
 */
#include "datafilewriting.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/frames/grouprecordwriter.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/encoders/encodersleaves.h"

#include "param/core/leaf.h"

#include "support/hexception.h"

#include <vector>

namespace datafilewriting {

// The name must be that of a Leaf, as the cast does not check the type; only a missing child
// throws.
void setMember(hmi::param::Param *node, const char *name, const QVariant &value)
{
    auto *leaf = static_cast<hmi::param::Leaf *>(node->child(QLatin1String(name)));
    if (!leaf)
        throw HException(QStringLiteral("%1 has no member %2").arg(node->path(), QLatin1String(name)),
                         HException::MissingElement);
    leaf->setValueFromVariant(value);
}

FileNode *appendFileWithScanAxis(int frames, double scanStep)
{
    auto *written = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    EncodersConfig *encoders = written->configRoot()->encoders();
    encoders->setup()->setValue(FourWayChoiceK(TwoAxisEncoderSetup));
    // The positions lie on the step boundaries: one more than the steps.
    EncoderAxisConfig *scanAxis = encoders->scanAxis();
    scanAxis->start()->setValue(0.0);
    scanAxis->step()->setValue(scanStep);
    // For example, 5 frames with a step of 0.5 give a distance of 2.0 and the positions 0, 0.5, 1,
    // 1.5 and 2.
    scanAxis->distance()->setValue((frames - 1) * scanStep);
    EncoderAxisConfig *indexAxis = encoders->indexAxis();
    indexAxis->start()->setValue(0.0);
    indexAxis->step()->setValue(1.0);
    indexAxis->distance()->setValue(0.0);
    return written;
}

QByteArray peakFrameBytes(int frame, int beams, int samples, const std::function<int(int beam)> &peakSample,
                          const std::function<qint16(int beam)> &peakLevel, qint16 lowLevel)
{
    std::vector<qint16> values;
    values.reserve(std::size_t(beams * samples));
    // Values lie beam after beam: with 4 samples per beam, a peak at sample 2 of beam 1 is value
    // 6. A peak outside the samples leaves the beam flat.
    for (int b = 0; b < beams; ++b) {
        const int peak = peakSample(b);
        for (int i = 0; i < samples; ++i)
            values.push_back(i == peak ? peakLevel(b) : lowLevel);
    }
    GroupRecordWriter::Group group;
    group.scanPosition = frame;
    group.indexPosition = 0;
    group.beamCount = beams;
    group.samplesPerBeam = samples;
    QByteArray bytes;
    GroupRecordWriter::append(bytes, group, values.data());
    return bytes;
}

void storeAndClose(FileNode *written, const QString &path, const QByteArray &sheet, int frames,
                   const std::function<QByteArray(int frame)> &frameBytes)
{
    written->setSessionLayout(sheet);
    written->openExportStore(path);
    FrameStore *store = written->secondaryFrameStore();
    for (int k = 0; k < frames; ++k)
        store->writeFrame(k, frameBytes(k));
    // This follows the last frame, and the store is closed before the node it came from is
    // removed.
    written->writeExportStore();
    store->close();
    fileList()->remove(written);
}

} // namespace datafilewriting
