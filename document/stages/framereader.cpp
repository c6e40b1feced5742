#include "document/stages/framereader.h"

#include "document/frames/framerecord.h"
#include "document/store/framestore.h"

#include <QByteArray>
#include <QtEndian>

FrameReader::FrameReader(QObject *parent)
    : SampleStage(parent)
{
}

FrameReader::FrameReader(const FrameSelection &selection, QObject *parent)
    : SampleStage(parent)
    , m_selection(selection)
{
}

bool FrameReader::connectInput(QObject *, const char *)
{
    return false;
}

const char *FrameReader::outputSignal() const
{
    return SIGNAL(signalFrameReady(FrameRecord));
}

int FrameReader::outputKind() const
{
    return FrameOutput;
}

StageSettings *FrameReader::settings()
{
    return &m_selection;
}

void FrameReader::setSettings(const StageSettings &settings)
{
    m_selection = settingsOfType<FrameSelection>(settings);
}

void FrameReader::convertOldRecord(QByteArray &record)
{
    const quint32 count = FrameRecord(record).groupCount();
    qint64 position = 0;
    for (quint32 i = 0; i < count; ++i) {
        if (position + GroupHeader::kHeaderSize > record.size())
            return;
        qToLittleEndian<quint32>(0, record.data() + position + GroupHeader::kTrailingBytesOffset);
        const GroupHeader group = FrameRecord(record).findGroup(i);
        if (group.isNull())
            return;
        position += qint64(group.recordSize());
    }
}

void FrameReader::start()
{
    // A copy: a receiver may hand the reader new settings while it reads.
    const FrameSelection selection = m_selection;
    if (selection.keys.isEmpty() || !selection.store || !selection.store->isOpen())
        return;
    for (const quint32 key : selection.keys) {
        QByteArray bytes = selection.store->readFrame(qint64(key));
        if (bytes.isEmpty()) {
            emit signalFrameReady(FrameRecord());
            continue;
        }
        if (!FrameRecord(bytes).hasValidGroupCount()) {
            emit signalFrameReady(FrameRecord());
            continue;
        }
        if (selection.version < kTrailingBytesVersion)
            convertOldRecord(bytes);
        emit signalFrameReady(FrameRecord(bytes));
    }
}
