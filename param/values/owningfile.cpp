#include "param/values/owningfile.h"

#include "param/core/param.h"
#include "param/core/paramlocker.h"

namespace hmi {
namespace param {

ModifiableFile::~ModifiableFile() = default;

ParamList *ModifiableFile::publishedEntryList() const
{
    return nullptr;
}

ModifiableFile *findOwningFile(const Param *node)
{
    ParamLocker locker;
    for (const Param *current = node; current; current = current->parentParam()) {
        if (auto *file = dynamic_cast<ModifiableFile *>(const_cast<Param *>(current)))
            return file;
    }
    return nullptr;
}

FileMarking markOwningFileModified(const Param *node)
{
    ParamLocker locker;
    ModifiableFile *file = findOwningFile(node);
    if (!file)
        return FileMarking::NoFile;
    if (!file->isRegisteredFile())
        return FileMarking::FileNotRegistered;
    file->markModified();
    return FileMarking::Marked;
}

} // namespace param
} // namespace hmi
