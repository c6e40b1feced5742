/*
 * Supplies a parameter list with its one element type and makes missing elements on demand. The
 * factory and the default type name both point to FileAction, and ensureAction uses that same type
 * name when it creates an element.
 */
#include "document/filenodeactionlist.h"

#include "document/fileaction.h"

#include "param/core/creatorregistration.h"
#include "param/core/paramlocker.h"

FileNodeActionList::FileNodeActionList(hmi::param::Param *parent, const QString &name)
    : ParamList(parent, name, 0, NoLimit)
{
}

FileNodeActionList::~FileNodeActionList() = default;

hmi::param::ParamFactory *FileNodeActionList::elementFactory() const
{
    static hmi::param::CreatorRegistration<FileAction> actions;
    return &actions;
}

QString FileNodeActionList::defaultElementTypeName() const
{
    return FileAction::typeName();
}

FileAction *FileNodeActionList::ensureAction(const QString &key)
{
    if (!isValidNodeName(key))
        return nullptr;
    // Taken before the search, so that no other thread can add the key between the search and the
    // creation.
    hmi::param::ParamLocker locker;
    if (hmi::param::Param *existing = findChild(key))
        return dynamic_cast<FileAction *>(existing);
    // Pairs with commitStructure, which the failure path below also calls, so the structure change
    // is closed before the exception leaves.
    takeSnapshot();
    hmi::param::Param *made = nullptr;
    try {
        made = createElement(key, FileAction::typeName());
    } catch (...) {
        commitStructure();
        throw;
    }
    commitStructure();
    return dynamic_cast<FileAction *>(made);
}
