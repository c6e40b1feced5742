#pragma once

#include <QObject>

class ConfigRoot;
class FileNode;
class FrameStore;

// Re-keys the frames of an older encoded data file as soon as its file node
// has loaded the configuration, inside the load and in its thread. A child
// of the file node, destroyed with it.
class FileNodeWatcher : public QObject
{
    Q_OBJECT

public:
    explicit FileNodeWatcher(FileNode *file);
    ~FileNodeWatcher() override;

public slots:
    void slotConfigurationLoaded(FrameStore *store, ConfigRoot *config);
};
