#include "document/paramtextformatter.h"

#include "document/filenode.h"
#include "document/filenodelookup.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/inspection/datafilenameparam.h"
#include "config/inspection/inspectionconfig.h"
#include "config/part/partconfig.h"
#include "config/preferencesbase.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"
#include "param/enums/enumtyperegistry.h"
#include "param/enums/enumtypes.h"
#include "param/enums/fileincrement.h"
#include "param/enums/filekind.h"
#include "param/enums/filekindextensions.h"

#include "support/filenumbering.h"
#include "support/hexception.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

namespace {

const QChar kSeparator = QLatin1Char('_');
constexpr int kLeastIndexDigits = 4;

struct Keyword
{
    const char *word;
    const char *member;
    bool ofPart;
};

// In the order of the parts, whatever their order in the pattern; the data
// file name offers the words as its choices.
const Keyword kKeywords[] = {
    {"job", "jobCustomerName", false},    {"site", "site", false},
    {"operator", "operatorName", false},  {"component", "component", true},
    {"serial", "partSerialNumber", true}, {"location", "locationRef", true},
};

QString leafText(hmi::param::Param *section, const char *member)
{
    const auto *leaf =
        section ? qobject_cast<const hmi::param::Leaf *>(section->findChild(QLatin1String(member))) : nullptr;
    return leaf ? leaf->plainValueText() : QString();
}

int leafNumber(hmi::param::Param *section, const char *member)
{
    const auto *leaf =
        section ? qobject_cast<const hmi::param::Leaf *>(section->findChild(QLatin1String(member))) : nullptr;
    return leaf ? leaf->integerValue() : 0;
}

QString dateFormat(int choice)
{
    switch (choice) {
    case YearFirstDate:
        return QStringLiteral("yyyy-MM-dd");
    case DayFirstDate:
        return QStringLiteral("dd-MM-yyyy");
    case MonthFirstDate:
        return QStringLiteral("MM-dd-yyyy");
    default:
        return QString();
    }
}

int preferredDateFormat()
{
    hmi::param::Param *root = hmi::param::ParamSys::rootNode();
    const auto *preferences = root && root->hasChild(hmi::param::StandardNames::prefs())
        ? dynamic_cast<const PreferencesBase *>(root->child(hmi::param::StandardNames::prefs()))
        : nullptr;
    return preferences ? preferences->dateFormat()->integerValue() : YearFirstDate;
}

QString dataFileSuffix()
{
    const QStringList *kinds = hmi::param::EnumTypeRegistry::labels(qMetaTypeId<ThirteenWayChoice>());
    return kinds ? hmi::param::lookupInStaticNameTable(kinds->value(DataFileKind)).value(0) : QString();
}

} // namespace

ParamTextFormatter::ParamTextFormatter(FileNode *file)
    : m_file(file)
{
}

QString ParamTextFormatter::namePart(const QString &text)
{
    QString part = text;
    part.remove(QLatin1Char(' '));
    for (QChar &c : part) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = kSeparator;
    }
    if (part == QLatin1String(".") || part == QLatin1String(".."))
        return QString();
    return part;
}

QString ParamTextFormatter::format(const QString &folder)
{
    hmi::param::ParamLocker locker;
    m_parts.clear();
    ConfigRoot *config = m_file ? m_file->configRoot() : nullptr;
    if (!config)
        return QString();
    appendKeywordParts(leafText(config->inspection(), "dataFilename"));
    switch (leafNumber(config->inspection(), "incrementType")) {
    case RunningIndexIncrement:
        appendRunningIndex(folder);
        break;
    case DateAndTimeIncrement:
        appendDateAndTime();
        break;
    case PositionIncrement:
        appendPositions();
        break;
    default:
        break;
    }
    return m_parts.join(kSeparator);
}

void ParamTextFormatter::appendKeywordParts(const QString &pattern)
{
    if (pattern == DataFilenameParam::wholeFileNameKeyword()) {
        appendPart(QFileInfo(m_file->filePath()).completeBaseName());
        return;
    }
    ConfigRoot *config = m_file->configRoot();
    for (const Keyword &keyword : kKeywords) {
        if (!pattern.contains(QLatin1String(keyword.word), Qt::CaseInsensitive))
            continue;
        hmi::param::Param *section = keyword.ofPart ? static_cast<hmi::param::Param *>(config->part())
                                                    : static_cast<hmi::param::Param *>(config->inspection());
        appendPart(leafText(section, keyword.member));
    }
}

void ParamTextFormatter::appendRunningIndex(const QString &folder)
{
    const QString prefix = m_parts.isEmpty() ? QString() : m_parts.join(kSeparator) + kSeparator;
    int number = leafNumber(m_file->configRoot()->inspection(), "startIndex");
    if (!folder.isEmpty())
        number = std::max(number, nextFileNumber(folder, prefix, dataFileSuffix()));
    m_parts << QStringLiteral("%1").arg(number, kLeastIndexDigits, 10, QLatin1Char('0'));
}

void ParamTextFormatter::appendDateAndTime()
{
    const QString date = dateFormat(preferredDateFormat());
    m_parts << QDateTime::currentDateTime().toString(date + QStringLiteral("'_'HH-mm-ss"));
}

void ParamTextFormatter::appendPositions()
{
    EncodersConfig *encoders = m_file->configRoot()->encoders();
    if (!encoders)
        return;
    QStringList positions;
    for (EncoderAxisConfig *axis : {encoders->scanAxis(), encoders->indexAxis()}) {
        if (!axis || !axis->isEnabled(nullptr))
            continue;
        positions << QStringLiteral("%1-%2").arg(namePart(axis->axisName()->plainValueText()),
                                                 namePart(axis->start()->displayText()));
    }
    appendPart(positions.join(kSeparator));
}

void ParamTextFormatter::appendPart(const QString &text)
{
    const QString part = namePart(text);
    if (!part.isEmpty())
        m_parts << part;
}

void installDataFilenameDescription()
{
    DataFilenameParam::setNextNameSource([](const DataFilenameParam *pattern) {
        hmi::param::ParamLocker locker;
        try {
            // A pattern outside an open file (a template, a test tree) has no name to show.
            auto *file = const_cast<FileNode *>(findFileNode(pattern));
            return ParamTextFormatter(file).format(QString());
        } catch (const HException &) {
            return QString();
        }
    });
}
