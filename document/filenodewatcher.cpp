/*
 * Links a file node's load signal to the re-keying of its frames.
 */
#include "document/filenodewatcher.h"

#include "document/filenode.h"
#include "document/files/framerekeying.h"
#include "document/store/framestore.h"

#include "config/configroot.h"

FileNodeWatcher::FileNodeWatcher(FileNode *file)
    : QObject(file)
{
    // A direct connection runs the slot before the emitting call returns, whichever thread emits;
    // a queued one would let the load go on first.
    connect(file, &FileNode::signalConfigurationLoaded, this, &FileNodeWatcher::slotConfigurationLoaded,
            Qt::DirectConnection);
}

FileNodeWatcher::~FileNodeWatcher() = default;

void FileNodeWatcher::slotConfigurationLoaded(FrameStore *store, ConfigRoot *config)
{
    rekeyFramesByGridPosition(store, config);
}
