#pragma once

#include <QString>

class DataViewParams;
class FileNode;
class KindTaggedNode;

// The keys by which an overlay of the graphics-scene view finds its file
// among the open files, the scan it shows and the view's parameter
// structure. Each lookup answers null when there is no such node; the
// caller holds the parameter lock.
struct SceneOverlayKeys
{
    QString fileKey;
    QString scanKey;
    QString viewKey;

    FileNode *fileNode() const;
    DataViewParams *viewParams() const;
    KindTaggedNode *scan() const;
};
