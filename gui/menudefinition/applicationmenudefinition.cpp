/*
 * Holds the program's one menu definition and turns a named section of it into the paths a tree
 * view shows. loadMenuDefinition has to run first, since the other functions read the same object
 * and find no section in it before that. For a section, the rows are expanded, the file's actions
 * they name are made, the flags are written into the nodes, and the texts are returned.
 */
#include "gui/menudefinition/applicationmenudefinition.h"

#include "gui/menudefinition/menudefinition.h"
#include "gui/menudefinition/menurowflags.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/filenodeactionlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "support/hexception.h"

#include <QCoreApplication>
#include <QFile>

namespace hmi {
namespace gui {

namespace {

const QLatin1String kActionPart("/action/");
const QLatin1String kRowEnd("/@");

// The action list of the open file that the replacement names.
FileNodeActionList *actionListOf(const QString &fileReplacement)
{
    auto *file = qobject_cast<FileNode *>(hmi::param::ParamSys::findByPath(fileReplacement));
    // A file node that is not a direct child of the file list gives null too.
    return file && file->parentParam() == fileList() ? file->actions() : nullptr;
}

// The rows that name an action of the file get its node, so that they show
// it: enabled where the program receives the action, disabled elsewhere.
void ensureFileActions(const QVector<MenuRow> &rows, const QString &fileReplacement)
{
    if (fileReplacement.isEmpty())
        return;
    const QString prefix = fileReplacement + kActionPart;
    hmi::param::ParamLocker locker;
    // Looked up at the first row that names an action, so that other sections cost no search.
    FileNodeActionList *actions = nullptr;
    for (const MenuRow &row : rows) {
        QStringView path(row.text);
        if (path.startsWith(QLatin1Char('>')))
            path = path.mid(1);
        // With the replacement "/f/1", the row ">/f/1/action/go/@" leaves the key "go".
        if (path.endsWith(kRowEnd))
            path.chop(kRowEnd.size());
        if (!path.startsWith(prefix))
            continue;
        const QStringView key = path.mid(prefix.size());
        if (key.contains(QLatin1Char('/')))
            continue;
        if (!actions)
            actions = actionListOf(fileReplacement);
        if (!actions)
            return;
        actions->ensureAction(key.toString());
    }
}

} // namespace

MenuDefinition &applicationMenuDefinition()
{
    static MenuDefinition definition;
    return definition;
}

void loadMenuDefinition(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw HException(QCoreApplication::translate("MenuDefinition", "Cannot open the menu definition %1: %2")
                             .arg(path, file.errorString()),
                         HException::Internal);
    }
    // parse clears the old sections first, so a file that cannot be opened leaves them as they
    // were.
    applicationMenuDefinition().parse(file.readAll(), path);
}

bool hasMenuSection(const QString &name)
{
    return applicationMenuDefinition().hasSection(name);
}

QStringList menuSectionParamPaths(const QString &name, const QString &fileReplacement, const QString &marker,
                                  const QString &replacement)
{
    const QVector<MenuRow> rows = applicationMenuDefinition().expandSection(name, fileReplacement, marker, replacement);
    // Has to precede the flags: applyMenuRowFlags skips a row whose node does not exist yet.
    ensureFileActions(rows, fileReplacement);
    applyMenuRowFlags(rows);
    return menuRowPaths(rows);
}

} // namespace gui
} // namespace hmi
