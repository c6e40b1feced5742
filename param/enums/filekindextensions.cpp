#include "param/enums/filekindextensions.h"

#include "param/enums/enumleaf.h"
#include "param/enums/filekind.h"

#include <QHash>

namespace hmi {
namespace param {

namespace {

// Extensions without the dot, in lower case; the first entry of each list
// is the kind's preferred extension.
const QStringList &extensionsOfKind(qint32 kind)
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
    case AnyFileKind:
        return all;
    case DataFileKind:
        return singles[0];
    case ConfigurationFileKind:
        return singles[1];
    case SessionFileKind:
        return singles[2];
    case ProbeFileKind:
        return singles[3];
    case WedgeFileKind:
        return singles[4];
    case PngImageFileKind:
        return singles[5];
    case ImageFileKind:
        return images;
    case PdfFileKind:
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
    return extensionsOfKind(valuesByName.value(kindName, AnyFileKind));
}

} // namespace param
} // namespace hmi
