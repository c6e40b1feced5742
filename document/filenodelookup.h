#pragma once

class FileNode;
class QString;

namespace hmi {
namespace param {
class Param;
}
} // namespace hmi

// The file node that encloses the node, the node itself first. Throws
// HException (code 5) for a null node and FileNodeNotFoundException when no
// file encloses it.
FileNode *findFileNode(hmi::param::Param *node);
const FileNode *findFileNode(const hmi::param::Param *node);

// The open file of the id (its node's name under "files") that holds a
// configuration; null for an empty id or one that names none. The caller
// holds the lock.
FileNode *openFileNodeOf(const QString &fileId);

// Under the lock, the first open file. Throws HException (code 5) when the
// tree has no root or no file is open.
FileNode *firstFileNode();

// Under the lock: a change of a registered file's configuration switches the
// recording of its instrument off. Throws as findFileNode does; does nothing
// for a file outside the list or not yet built.
void stopOwningFileRecording(hmi::param::Param *node);
