#pragma once

#include "param/core/paramfwd.h"

namespace hmi {
namespace param {

class ParamList;

// The node of an open file, as the leaves below it see it: the file-bound
// leaves tell it of every edit that the user must save. The document model's
// file node implements it; the parameter tree finds it by walking up from a
// member, so nothing below the document model includes it.
class ModifiableFile
{
public:
    virtual ~ModifiableFile();

    // Whether the file is built and registered under the parameter root:
    // only then are its edits to be saved.
    virtual bool isRegisteredFile() const = 0;
    virtual void markModified() = 0;
    // The list in which the file's members publish mirrors of themselves;
    // null, as here, for a file that takes none. Only the open files, the
    // elements of the file list, take them.
    virtual ParamList *publishedEntryList() const;
};

// What marking a node's file came to.
enum class FileMarking {
    Marked,
    FileNotRegistered,
    NoFile
};

// The nearest enclosing file, the node itself first; null when none.
ModifiableFile *findOwningFile(const Param *node);

// Under the lock, tells the file that holds the node that it was modified,
// when that file is registered; does nothing otherwise.
FileMarking markOwningFileModified(const Param *node);

} // namespace param
} // namespace hmi
