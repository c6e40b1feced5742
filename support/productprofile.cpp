#include "support/productprofile.h"

#include "support/hexception.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <exception>

namespace {

const char kProductProfileContext[] = "ProductProfile";

struct ProfileStore
{
    QString folder = QStringLiteral(":/profiles");
    QHash<QString, QVariantHash> cache;
};

ProfileStore &store()
{
    static ProfileStore instance;
    return instance;
}

const QLatin1String kSuffix(".ini");

// An id names a file of the profile folder only; ids come from loaded files,
// so one that could reach outside the folder names no profile.
bool isProductId(const QString &id)
{
    return !id.isEmpty() && !id.contains(QLatin1Char('/')) && !id.contains(QLatin1Char('\\'));
}

const QString &generalSection()
{
    static const QString name = QStringLiteral("General");
    return name;
}

QVariantHash parseProfile(QTextStream &in)
{
    QVariantHash profile;
    QString section;
    QString line;
    while (in.readLineInto(&line)) {
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const int closer = line.indexOf(QLatin1Char(']'));
            if (closer < 0)
                throw HException(QCoreApplication::translate(kProductProfileContext, "No ']' in header '%1'").arg(line),
                                 HException::Internal);
            section = line.mid(1, closer - 1);
            if (section == generalSection())
                section.clear();
            continue;
        }
        const int separator = line.indexOf(QLatin1Char('='));
        if (separator < 0)
            throw HException(QCoreApplication::translate(kProductProfileContext, "Key without '=': '%1'").arg(line),
                             HException::Internal);
        // Neither side is trimmed: blanks around "=" belong to key and value.
        const QString key = line.left(separator);
        const QString value = line.mid(separator + 1);
        profile.insert(section.isEmpty() ? key : section + QLatin1Char('/') + key, value);
    }
    return profile;
}

QVariantHash readProfile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw HException(QCoreApplication::translate(kProductProfileContext, "Cannot open profile %1").arg(path),
                         HException::Internal);
    const QByteArray bytes = file.readAll();
    file.close();
    // The stream's default decoding: the locale's codec unless a Unicode
    // byte-order mark says otherwise.
    QTextStream in(bytes);
    return parseProfile(in);
}

const QVariant &currentProductValue(const QString &key)
{
    static const QVariant absent;
    const QVariantHash &profile = productProfile(currentProductId());
    const auto it = profile.constFind(key);
    return it == profile.constEnd() ? absent : it.value();
}

} // namespace

const QString &currentProductId()
{
    static const QString id = QStringLiteral("quillon");
    return id;
}

bool isProductOfFamily()
{
    static const QStringList family{QStringLiteral("tellio2"), QStringLiteral("tellio2-pa16")};
    return family.contains(currentProductId());
}

QStringList knownProductIds()
{
    QStringList ids;
    // Case-sensitive, so that every id found names its file through
    // productProfilePath also on case-sensitive file systems.
    QDirIterator it(store().folder, QStringList{QStringLiteral("*.ini")}, QDir::Files | QDir::CaseSensitive);
    while (it.hasNext()) {
        it.next();
        // All but the suffix, so that "a.b.ini" is "a.b", whose path is that file.
        ids << it.fileInfo().completeBaseName();
    }
    return ids;
}

const QList<ProductNameChoice> &productNameChoices()
{
    static const QList<ProductNameChoice> choices = [] {
        QList<ProductNameChoice> made;
        for (const QString &id : knownProductIds()) {
            try {
                made.append({productProfile(id).value(QStringLiteral("productLabel")).toString(), QVariant(id)});
            } catch (const HException &) {
                // An unreadable profile offers no product.
            }
        }
        return made;
    }();
    return choices;
}

bool productProfileExists(const QString &id)
{
    return isProductId(id) && QFileInfo(productProfilePath(id)).isFile();
}

QString productProfilePath(const QString &id)
{
    return store().folder + QLatin1Char('/') + id + kSuffix;
}

QVariantHash loadProfileFile(const QString &path)
{
    try {
        return readProfile(path);
    } catch (const std::exception &e) {
        throw HException(QCoreApplication::translate(kProductProfileContext, "Cannot use product profile %1: %2")
                             .arg(path, QString::fromLocal8Bit(e.what())),
                         HException::Internal);
    }
}

const QVariantHash &productProfile(const QString &id)
{
    ProfileStore &profiles = store();
    const auto cached = profiles.cache.constFind(id);
    if (cached != profiles.cache.constEnd())
        return cached.value();
    if (!isProductId(id))
        throw HException(QCoreApplication::translate(kProductProfileContext, "'%1' is not a product id.").arg(id),
                         HException::Internal);
    // Loaded before the insertion, so that a failed read caches nothing.
    const QVariantHash profile = loadProfileFile(productProfilePath(id));
    return profiles.cache.insert(id, profile).value();
}

bool currentProductFlag()
{
    // QVariant's text-to-bool rule: false for "", "0" and "false" in any case.
    return currentProductValue(QStringLiteral("advanced")).toBool();
}

QString currentProductText()
{
    return currentProductValue(QStringLiteral("productLabel")).toString();
}

QString productProfileFolder()
{
    return store().folder;
}

void setProductProfileFolder(const QString &folder)
{
    ProfileStore &profiles = store();
    profiles.folder = folder;
    profiles.cache.clear();
}
