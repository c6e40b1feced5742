#include "param/catalogue/preferenceleaves.h"

#include "param/catalogue/palettenames.h"
#include "param/core/paramlocker.h"
#include "param/enums/amplituderange.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/interfacepalette.h"

#include <QDir>
#include <QDomElement>
#include <QFileInfo>
#include <QStandardPaths>

namespace hmi {
namespace param {

namespace {

constexpr quint32 kUiPaletteWhite = 0xFFFFFFFFu;
constexpr quint32 kUiPaletteBlack = 0xFF000000u;
constexpr unsigned kReportTypeLeafVersion = 3;

} // namespace

quint32 UiPaletteChoice::backgroundRgb() const
{
    switch (value()) {
    case LightInterfacePalette:
        return kUiPaletteWhite;
    case DarkInterfacePalette:
        return kUiPaletteBlack;
    default:
        return 0;
    }
}

quint32 UiPaletteChoice::foregroundRgb() const
{
    switch (value()) {
    case LightInterfacePalette:
        return kUiPaletteBlack;
    case DarkInterfacePalette:
        return kUiPaletteWhite;
    default:
        return 0;
    }
}

double AmplitudeRangeChoice::selectedFactor() const
{
    switch (value()) {
    case DoubleAmplitudeRange:
        return kDoubleFactor;
    case WideAmplitudeRange:
        return kWideFactor;
    default:
        return kNormalFactor;
    }
}

void AutoSaveModeChoice::follow(EnumLeaf<ThirteenWayChoice> *choice)
{
    ParamLocker locker;
    m_ptrChoice = choice;
    watch(choice);
}

bool AutoSaveModeChoice::accept(const FourWayChoiceJ &value) const
{
    if (int(value) == 0)
        return !m_ptrChoice || int(m_ptrChoice->value()) == 0;
    return LeafParam::accept(value);
}

void AutoSaveModeChoice::watchedParamChanged(Param *source)
{
    LeafParam::watchedParamChanged(source);
    ParamLocker locker;
    if (source == m_ptrChoice && int(m_ptrChoice->value()) != 0 && int(value()) == 0)
        setValue(FourWayChoiceJ(1));
}

const QString &ReportTypeChoice::oldNameOfValue1()
{
    static const QString name = QStringLiteral("Short");
    return name;
}

const QString &ReportTypeChoice::oldNameOfValue2()
{
    static const QString name = QStringLiteral("Custom");
    return name;
}

void ReportTypeChoice::readXml(const QDomElement &element)
{
    if (readXmlVersion(element) >= kReportTypeLeafVersion) {
        LeafParam::readXml(element);
        return;
    }
    // The stored document is never changed: the copy is upgraded and read.
    QDomElement copy = element.cloneNode(true).toElement();
    const QString valueAttribute = QStringLiteral("value");
    const QString text = copy.attribute(valueAttribute);
    if (text == oldNameOfValue1())
        copy.setAttribute(valueAttribute, enumValueName<ThreeWayChoiceL>(1));
    else if (text == oldNameOfValue2())
        copy.setAttribute(valueAttribute, enumValueName<ThreeWayChoiceL>(2));
    setXmlVersionAttribute(copy, kReportTypeLeafVersion);
    LeafParam::readXml(copy);
}

void ReportInfoFlag::follow(ReportTypeChoice *type, bool keepsValue)
{
    ParamLocker locker;
    m_ptrType = type;
    m_keepsValue = keepsValue;
    watch(type);
}

bool ReportInfoFlag::isEditable() const
{
    ParamLocker locker;
    if (!m_ptrType)
        return LeafParam::isEditable();
    const int type = int(m_ptrType->value());
    return (m_keepsValue ? type != 2 : type == 0) && LeafParam::isEditable();
}

void ReportInfoFlag::watchedParamChanged(Param *source)
{
    LeafParam::watchedParamChanged(source);
    if (source != m_ptrType)
        return;
    ParamLocker locker;
    if (!m_keepsValue && int(m_ptrType->value()) == 2)
        setValue(false);
    // Its editability changed with the type.
    notifyChanged();
}

NamedValueList PaletteNameLeaf::allowedValues(bool) const
{
    ParamLocker locker;
    return defaultChoiceList();
}

DisplayHelpFlag::DisplayHelpFlag(Param *parent, const QString &name)
    : LeafParam(parent, name)
{
    ParamLocker locker;
    setValue(markerFileAbsent());
}

QString DisplayHelpFlag::markerFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("helpmarker"));
}

bool DisplayHelpFlag::markerFileAbsent()
{
    return !QFileInfo::exists(markerFilePath());
}

UnitDependentLength::UnitDependentLength(Param *parent, const QString &name)
    : UnitLinkedLength(parent, name)
{
    ParamLocker locker;
    setValue(isImperialDisplay() ? kImperialDefault : kMetricDefault);
    watchUnitSystem(this);
}

TrueDefaultBoolLeaf::TrueDefaultBoolLeaf(Param *parent, const QString &name)
    : BoolValueLeaf(parent, name)
{
    ParamLocker locker;
    setValue(true);
    setRegistryKey(name);
}

TrueDefaultBoolLeaf::TrueDefaultBoolLeaf(Param *parent, const QString &name, bool value)
    : BoolValueLeaf(parent, name, value)
{
    setRegistryKey(name);
}

TrueDefaultBoolLeafB::TrueDefaultBoolLeafB(Param *parent, const QString &name)
    : BoolValueLeaf(parent, name)
{
    ParamLocker locker;
    setValue(true);
}

} // namespace param
} // namespace hmi
