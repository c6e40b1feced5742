/*
 * Rebuilds the frame index of older encoded files so that each frame is found by its encoder grid
 * cell. The new index is computed from the frame headers and put into the open store first. If the
 * store is writable, a copy of the file then receives the index and a flag and replaces the
 * original, and the store is opened again on it. Failures in writing back or reopening are logged
 * as warnings, not passed on.
 */
#include "document/files/framerekeying.h"

#include "document/files/documentpropertykeys.h"
#include "document/frames/framerecord.h"
#include "document/frames/groupheader.h"
#include "document/live/instrumentunits.h"
#include "document/store/frameindexeditor.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"

#include "support/hexception.h"
#include "support/hfileexception.h"
#include "support/logging.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

namespace Keys = DocumentPropertyKeys;

// The newest format version whose frames are keyed otherwise.
constexpr int kLastOlderKeyingVersion = 4;
// Copies go in pieces of 1 MiB, so that a large data file is never held in memory whole.
constexpr qint64 kRekeyCopyChunk = qint64(1) << 20;

QString rekeyText(const char *text)
{
    return QCoreApplication::translate("FrameRekeying", text);
}

// The index by grid cell; false when a frame has no usable header, also
// when it reads empty: dropping it would lose it from the file written back.
bool indexByGridCell(const FrameStore &store, const FrameStore::FrameIndex &index, const EncodersConfig &encoders,
                     FrameStore::FrameIndex *result)
{
    // Only the keys change; each value is carried over as it is. Frames visited in the order 0, 1,
    // 2 that lie in cells 5, 7, 5 give two entries: 5 with the value of frame 2, and 7 with that
    // of frame 1.
    for (auto entry = index.cbegin(); entry != index.cend(); ++entry) {
        const QByteArray bytes = store.readFrame(entry.key());
        if (bytes.isEmpty())
            return false;
        const FrameRecord record(bytes);
        const GroupHeader header = GroupHeader::at(record.data(), record.size());
        if (header.isNull() || !record.hasValidGroupCount())
            return false;
        // The header's positions are divided by the unit factor before the grid lookup; both
        // coordinates must be scaled alike.
        const double scan = header.scanPosition() / InstrumentUnits::kPositionUnitFactor;
        const double position = header.indexPosition() / InstrumentUnits::kPositionUnitFactor;
        // A later frame of the same cell takes the cell.
        result->insert(encoders.gridIndexOf(scan, position), entry.value());
    }
    return true;
}

void copyRekeyedSource(const QString &from, QFile &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        throw HFileException(from, rekeyText("The file cannot be read: %1").arg(source.errorString()));
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kRekeyCopyChunk);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError)
            throw HFileException(from, rekeyText("The file cannot be read: %1").arg(source.errorString()));
        if (to.write(chunk) != chunk.size())
            throw HFileException(to.fileName(), rekeyText("The copy cannot be written: %1").arg(to.errorString()));
    }
    // Buffered bytes must reach the file before it is opened under its name as a store.
    if (!to.flush())
        throw HFileException(to.fileName(), rekeyText("The copy cannot be written: %1").arg(to.errorString()));
}

// Writes the file anew with the index and the flag: a copy beside it takes
// them and then replaces it, so that the file holds either its old or its
// new content at any moment.
void writeRekeyedFile(FrameStore &store, const FrameStore::FrameIndex &index)
{
    const QString path = store.fileName();
    const QFileInfo info(path);
    // Made in the same folder, because a rename cannot cross file systems. Qt replaces the X
    // characters with a unique part, and the copy is deleted on destruction unless that is
    // switched off.
    QTemporaryFile copy(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!copy.open())
        throw HFileException(copy.fileTemplate(), rekeyText("The copy cannot be created: %1").arg(copy.errorString()));
    copyRekeyedSource(path, copy);
    // Closing keeps the file on disk, so the store below can open it by name.
    copy.close();
    {
        FrameStore rekeyed(copy.fileName(), FrameStore::OpenExisting);
        {
            // The inner scope ends the editor before the flag is set and the store is flushed and
            // closed.
            FrameIndexEditor editor(rekeyed);
            editor.replaceIndex(index, true);
        }
        rekeyed.setProperty(Keys::framesRekeyed(), true);
        rekeyed.flush();
        rekeyed.close(false);
    }
    if (std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        throw HFileException(
            path, rekeyText("The file cannot be replaced: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    // The copy now bears the original's name, so there is no temporary file left to delete.
    copy.setAutoRemove(false);
}

} // namespace

void rekeyFramesByGridPosition(FrameStore *store, ConfigRoot *root)
{
    // Also leaves a configuration alone that has fewer than two ancestors in the parameter tree.
    if (!store || !root || store->frameCount() == 0 || !root->parentParam() || !root->parentParam()->parentParam())
        return;
    // A file without the property counts as version 1 and is re-keyed; version 4 still is, version
    // 5 is not.
    const int version = store->property(Keys::formatVersion(), 1).toInt();
    if (version < 0 || version > kLastOlderKeyingVersion)
        return;
    // The flag is set in the rewritten copy, so a file is not worked through again after a
    // successful write.
    if (store->property(Keys::framesRekeyed(), false).toBool())
        return;
    const EncodersConfig &encoders = *root->encoders();
    if (!encoders.isEncoded())
        return;

    // Filled apart from the store's own index: when a frame stops the run halfway, the partial
    // result is dropped and the store keeps its index.
    FrameStore::FrameIndex rekeyed;
    {
        FrameIndexEditor editor(*store);
        // An index that comes out the same also ends here, so the file is neither rewritten nor
        // flagged.
        if (!indexByGridCell(*store, editor.currentIndex(), encoders, &rekeyed) || rekeyed == editor.currentIndex())
            return;
        logWarning(
            QStringLiteral("The frames of %1 are keyed anew by their encoder grid cells.").arg(store->fileName()));
        editor.replaceIndex(rekeyed, false);
    }
    // A store that cannot be written keeps the new index for this session only; the next load
    // computes it again.
    if (!store->isWritable())
        return;
    const QString path = store->fileName();
    try {
        writeRekeyedFile(*store, rekeyed);
    } catch (const HException &e) {
        logWarning(QStringLiteral("The re-keyed frames of %1 were not written back, the file is as it was: %2")
                       .arg(path, e.message()));
        // The store stays open on the unchanged file and goes on with the index set above.
        return;
    }
    // The store still reads the replaced file.
    try {
        store->close(false);
        store->open(path, FrameStore::OpenReadWrite);
    } catch (const HException &e) {
        logWarning(QStringLiteral("The re-keyed file %1 cannot be opened again: %2").arg(path, e.message()));
    }
}
