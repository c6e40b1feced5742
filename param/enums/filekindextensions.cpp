#include "param/enums/filekindextensions.h"

#include "param/enums/enumleaf.h"
#include "param/enums/enumtypes.h"

#include <QHash>

namespace hmi {
namespace param {

namespace {

// Extensions without the dot, in lower case; the first entry of each list
// is the kind's preferred extension.
const QStringList &extensionsOfKind(int kind)
{
    static const QString data = QStringLiteral("utdata"), config = QStringLiteral("utcfg"),
                         session = QStringLiteral("utsession"), probe = QStringLiteral("utprobe"),
                         wedge = QStringLiteral("utwedge"), png = QStringLiteral("png"), bmp = QStringLiteral("bmp"),
                         tif = QStringLiteral("tif"), jpeg = QStringLiteral("jpeg"), jpg = QStringLiteral("jpg"),
                         pdf = QStringLiteral("pdf");
    static const QStringList all{data, config, session, probe, wedge, png, jpg, jpeg, bmp, tif};
    static const QStringList images{png, jpg, jpeg, bmp, tif};
    static const QStringList singles[] = {{data}, {config}, {session}, {probe}, {wedge}, {png}, {pdf}};
    static const QStringList none;
    switch (kind) {
    case 0:
        return all;
    case 1:
        return singles[0];
    case 2:
        return singles[1];
    case 3:
        return singles[2];
    case 4:
        return singles[3];
    case 5:
        return singles[4];
    case 6:
        return singles[5];
    case 7:
        return images;
    case 8:
        return singles[6];
    default:
        return none;
    }
}

} // namespace

QStringList lookupInStaticNameTable(const QString &kindName)
{
    static const QHash<QString, qint32> valuesByName =
        enumleaf::nameTable(qMetaTypeId<ThirteenWayChoice>(), EnumValueCount<ThirteenWayChoice>::value);
    return extensionsOfKind(valuesByName.value(kindName, 0));
}

} // namespace param
} // namespace hmi
