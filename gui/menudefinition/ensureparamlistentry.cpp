#include "gui/menudefinition/ensureparamlistentry.h"

#include "gui/menudefinition/menugroupentry.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "support/hexception.h"

#include <exception>

namespace hmi {
namespace gui {

QString ensureParamListEntry(const QString &fileId, const QString &name, const QString &caption, bool expandedByDefault)
{
    // A name that no path part can name would make an entry that its row never finds.
    if (!hmi::param::Param::isValidNodeName(name))
        return name;
    hmi::param::ParamLocker locker;
    FileList *files = fileList();
    auto *file = files ? qobject_cast<FileNode *>(files->findChild(fileId)) : nullptr;
    hmi::param::ParamList *misc = file ? file->misc() : nullptr;
    if (!misc || misc->findChild(name))
        return name;
    misc->takeSnapshot();
    try {
        new MenuGroupEntry(misc, name, caption, expandedByDefault);
    } catch (const HException &) {
        // The row then names no node, which the editors show without it.
    } catch (const std::exception &) {
    }
    misc->commitStructure();
    return name;
}

} // namespace gui
} // namespace hmi
