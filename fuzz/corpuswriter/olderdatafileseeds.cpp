#include "corpusseeds.h"

#include "seedwriting.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "document/filenode.h"
#include "document/files/documentpropertykeys.h"
#include "document/frames/grouprecordwriter.h"
#include "document/store/framestore.h"
#include "param/enums/encodersetup.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace hmi::param;

namespace corpuswriter {

namespace {

// One group of one beam at the scan position (in micrometres).
QByteArray olderFrame(qint32 scanMicrometres, quint32 groupCount)
{
    const std::vector<qint16> samples{10, 20, 30, 40};
    GroupRecordWriter::Group group;
    group.scanPosition = scanMicrometres;
    group.beamCount = 1;
    group.samplesPerBeam = quint32(samples.size());
    QByteArray frame;
    GroupRecordWriter::append(frame, group, samples.data());
    putSeedWord(frame, 4, groupCount);
    return frame;
}

} // namespace

// Encoded recordings of format version 2, whose frames are keyed by their
// order and which loading keys anew by encoder grid cell and writes back:
// frames 2 mm apart, one of them with a group count no header allows (the
// keying is given up), two of them in one cell.
void writeOlderDataFileSeeds(const QString &target, const QString &folder)
{
    struct Recording
    {
        const char *name;
        qint32 positions[3];
        quint32 secondGroupCount;
    };
    const Recording recordings[] = {
        {"older_encoded.utdata", {0, 2000, 4000}, 1},
        {"older_encoded_bad_group_count.utdata", {0, 2000, 4000}, 9},
        {"older_encoded_one_cell_twice.utdata", {0, 2000, 2000}, 1},
    };
    FileNode file(nullptr, QStringLiteral("older"));
    file.configRoot()->encoders()->setup()->setValue(OneAxisEncoderSetup);
    if (!file.configRoot()->encoders()->isEncoded()) {
        std::fprintf(stderr, "The encoder set-up does not make the older recordings encoded\n");
        std::exit(1);
    }
    for (const Recording &recording : recordings) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(recording.name));
        file.openExportStore(path);
        for (qint64 key = 0; key < 3; ++key) {
            file.secondaryFrameStore()->writeFrame(
                key, olderFrame(recording.positions[key], key == 1 ? recording.secondGroupCount : 1));
        }
        file.writeExportStore();
        file.secondaryFrameStore()->setProperty(DocumentPropertyKeys::formatVersion(), qint64(2));
        file.secondaryFrameStore()->flush();
        QFile input(path);
        input.open(QIODevice::ReadOnly);
        writeSeed(target, QString::fromLatin1(recording.name), QByteArray(1, char(1)) + input.readAll());
    }
}

} // namespace corpuswriter
