/*
 * Supplies the choices, the shown text and the description of the data file name. The choice list
 * is built once, and one name source serves all parameters of this type. Both texts have a
 * fallback in the base class: the shown text when the name matches no choice, the description when
 * no next name is available.
 */
#include "config/inspection/datafilenameparam.h"

#include "param/core/paramlocker.h"
#include "param/units/namedvaluelist.h"
#include "param/units/valuetext.h"

#include <QCoreApplication>

namespace {

DataFilenameParam::NextNameSource &nextNameSource()
{
    // Being local to the function, the source is constructed on first use, so installing it does
    // not depend on the order in which statics are initialised.
    static DataFilenameParam::NextNameSource source;
    return source;
}

} // namespace

const QString &DataFilenameParam::wholeFileNameKeyword()
{
    static const QString keyword = QStringLiteral("FILE");
    return keyword;
}

const hmi::param::NamedValueList &DataFilenameParam::namingChoices()
{
    static const hmi::param::NamedValueList choices = [] {
        hmi::param::NamedValueList list =
            hmi::param::makeNamedValueList(QStringLiteral("File name"), wholeFileNameKeyword());
        // Each keyword serves as both label and value. They are appended after the whole-file
        // keyword, which therefore stays first.
        for (const char *keyword : {"job", "site", "operator", "component", "serial", "location"})
            list.append(hmi::param::NamedValueList::Pair(QLatin1String(keyword), QString(QLatin1String(keyword))));
        return list;
    }();
    return choices;
}

hmi::param::NamedValueList DataFilenameParam::allowedValues(bool) const
{
    return namingChoices();
}

QString DataFilenameParam::choiceLabel() const
{
    hmi::param::ParamLocker locker;
    return hmi::param::translatedLabelOf(namingChoices(), QVariant(value()));
}

QString DataFilenameParam::displayText() const
{
    const QString label = choiceLabel();
    return label.isEmpty() ? InspectionDataFilename::displayText() : label;
}

void DataFilenameParam::setNextNameSource(NextNameSource source)
{
    nextNameSource() = std::move(source);
}

void DataFilenameParam::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    // The base class reads first, because only the value it has stored shows whether the name is
    // empty.
    InspectionDataFilename::readXml(element);
    if (value().isEmpty())
        setValue(defaultValue());
}

QString DataFilenameParam::descriptionText() const
{
    // Calling an empty std::function would throw, so a source that is not installed is treated
    // like one that returns an empty name.
    const QString name = nextNameSource() ? nextNameSource()(this) : QString();
    if (name.isEmpty())
        return InspectionDataFilename::descriptionText();
    return QCoreApplication::translate("DataFilenameParam",
                                       "Name of the data files recorded automatically; the next "
                                       "one in an empty folder is named: %1")
        .arg(name);
}
