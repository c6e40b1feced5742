#include "gui/menudefinition/applicationmenudefinition.h"

#include "gui/menudefinition/menudefinition.h"
#include "gui/menudefinition/menurowflags.h"

#include "support/hexception.h"

#include <QCoreApplication>
#include <QFile>

namespace hmi {
namespace gui {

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
    applyMenuRowFlags(rows);
    return menuRowPaths(rows);
}

} // namespace gui
} // namespace hmi
