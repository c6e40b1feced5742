#include "app/containers/referenceascantarget.h"

#include "document/filenode.h"
#include "document/filenodelookup.h"

#include "config/configroot.h"
#include "config/referenceascanlist.h"

#include "support/usermessages.h"

#include <QCoreApplication>

ReferenceAScanList *referenceAScanListOf(const QString &fileId)
{
    FileNode *file = fileId.isEmpty() ? nullptr : openFileNodeOf(fileId);
    return file ? file->configRoot()->referenceAScans() : nullptr;
}

bool refuseReferenceAScans(const ReferenceAScanList &list, int count)
{
    if (quint64(list.count()) + quint64(count) <= list.maximumCount())
        return false;
    postUserMessage(UserMessage::Critical,
                    QCoreApplication::translate("QuillonMainWindow",
                                                "References A-Scan files imported limit (%1) is already reached.")
                        .arg(list.maximumCount()));
    return true;
}
