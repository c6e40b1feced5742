#include "param/catalogue/preferenceleaves.h"

#include "param/catalogue/palettenames.h"
#include "param/core/paramlocker.h"
#include "param/enums/amplituderange.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/interfacepalette.h"

#include "param/units/unitsystem.h"

#include "support/logging.h"
#include "support/usermessage.h"
#include "support/usermessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <array>
#include <cmath>
#include <limits>

namespace hmi {
namespace param {

namespace {

constexpr quint32 kUiPaletteWhite = 0xFFFFFFFFu;
constexpr quint32 kUiPaletteBlack = 0xFF000000u;
constexpr unsigned kReportTypeLeafVersion = 3;

// Value 0 is the language the program's texts are written in.
const char *const kLanguageCodes[] = {"en", "de", "fr", "es", "it", "pt_BR", "zh_CN",
                                      "ja", "ko", "ru", "pl", "nl", "sv",    "cs"};

struct TranslationServices
{
    LanguageChoice::Loader load;
    LanguageChoice::Availability available;
    // The languages whose missing translations were reported in this run.
    QSet<QString> reported;
};

TranslationServices &translationServices()
{
    static TranslationServices services;
    return services;
}

DisplayHelpFlag::Confirmation &helpConfirmation()
{
    static DisplayHelpFlag::Confirmation confirm;
    return confirm;
}

std::array<CommandRunningFlag::Command, 2> &switchCommands()
{
    static std::array<CommandRunningFlag::Command, 2> commands;
    return commands;
}

void runSwitchCommand(const CommandRunningFlag::Command &command, const QString &path)
{
    if (command.program.isEmpty())
        return;
    QProcess process;
    process.start(command.program, command.arguments);
    if (!process.waitForStarted(CommandRunningFlag::kTimeLimitMs)) {
        logError(
            QStringLiteral("%1: the command %2 did not start: %3").arg(path, command.program, process.errorString()));
        return;
    }
    if (!process.waitForFinished(CommandRunningFlag::kTimeLimitMs)) {
        process.kill();
        process.waitForFinished(CommandRunningFlag::kTimeLimitMs);
        logError(QStringLiteral("%1: the command %2 did not end within %3 ms and was stopped")
                     .arg(path, command.program)
                     .arg(CommandRunningFlag::kTimeLimitMs));
        return;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        logError(QStringLiteral("%1: the command %2 failed with exit code %3")
                     .arg(path, command.program)
                     .arg(process.exitCode()));
}

} // namespace

LanguageChoice::LanguageChoice(Param *parent, const QString &name)
    : LeafParam(parent, name)
{
    applyTranslation();
}

QString LanguageChoice::languageCode(int value)
{
    if (value < 0 || value >= int(std::size(kLanguageCodes)))
        return QString();
    return QLatin1String(kLanguageCodes[value]);
}

void LanguageChoice::setTranslationServices(Loader load, Availability available)
{
    ParamLocker locker;
    TranslationServices &services = translationServices();
    services.load = std::move(load);
    services.available = std::move(available);
    services.reported.clear();
}

bool LanguageChoice::setValue(const FourteenWayChoiceB &value)
{
    const bool changed = LeafParam::setValue(value);
    applyTranslation();
    return changed;
}

NamedValueList LanguageChoice::allowedValues(bool filter) const
{
    ParamLocker locker;
    const NamedValueList all = LeafParam::allowedValues(filter);
    const TranslationServices &services = translationServices();
    NamedValueList offered;
    for (const auto &entry : all) {
        const int code = entry.second.toInt();
        if (code == 0 || (services.available && services.available(languageCode(code))))
            offered.append(entry);
    }
    return offered;
}

void LanguageChoice::applyTranslation()
{
    ParamLocker locker;
    TranslationServices &services = translationServices();
    if (!services.load)
        return;
    const int current = int(value());
    const QString code = current == 0 ? QString() : languageCode(current);
    if (services.load(code) || services.reported.contains(code))
        return;
    services.reported.insert(code);
    services.load(QString());
    postUserMessage(UserMessage::Critical,
                    QCoreApplication::translate("Preferences",
                                                "No translations of the language \"%1\" are installed; the "
                                                "interface stays in English.")
                        .arg(code.isEmpty() ? QString::number(current) : code),
                    QCoreApplication::translate("Preferences", "Language"));
}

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

void DisplayHelpFlag::setConfirmation(Confirmation confirm)
{
    ParamLocker locker;
    helpConfirmation() = std::move(confirm);
}

bool DisplayHelpFlag::setValueFromVariant(const QVariant &variant)
{
    if (!variant.canConvert<bool>())
        return false;
    const bool on = variant.toBool();
    Confirmation confirm;
    {
        ParamLocker locker;
        if (on == value())
            return false;
        confirm = helpConfirmation();
    }
    const bool absent = markerFileAbsent();
    const bool asks = on ? !absent : absent;
    if (asks) {
        // Asked without the lock: the dialogue runs an event loop.
        if (!confirm || !confirm(on ? Switch::On : Switch::Off))
            return false;
        if (on)
            QFile::resize(markerFilePath(), 0);
    }
    return setValue(on);
}

void CommandRunningFlag::setCommands(const Command &whenTrue, const Command &whenFalse)
{
    ParamLocker locker;
    switchCommands() = {whenTrue, whenFalse};
}

bool CommandRunningFlag::setValueFromVariant(const QVariant &variant)
{
    if (!variant.canConvert<bool>())
        return false;
    const bool on = variant.toBool();
    Command command;
    {
        ParamLocker locker;
        if (!setValue(on))
            return false;
        command = switchCommands()[on ? 0 : 1];
    }
    runSwitchCommand(command, pathText());
    return true;
}

UnitDependentLength::UnitDependentLength(Param *parent, const QString &name)
    : UnitLinkedLength(parent, name)
{
    ParamLocker locker;
    setValue(isImperialDisplay() ? kImperialDefault : kMetricDefault);
    watchUnitSystem(this);
}

void UnitDependentLength::watchedParamChanged(Param *source)
{
    UnitLinkedLength::watchedParamChanged(source);
    ParamLocker locker;
    Companion *shown = companion();
    const double v = shown->value();
    const bool imperial = unitSystemValue() == ImperialUnitSystem;
    const double step = imperial ? kImperialStep : kMetricStep;
    const double offset = imperial ? kImperialOffset : kMetricOffset;
    const double sign = v < 0.0 ? kNegativeFactor : kPositiveFactor;
    const double quotient = (offset + v * sign) / step;
    // A quotient out of the integer's range has no step count to round to.
    if (!std::isfinite(quotient) || quotient < 0.0 || quotient >= double(std::numeric_limits<quint64>::max())) {
        logError(QStringLiteral("%1: the value %2 cannot be rounded to the unit system's step; it is kept")
                     .arg(pathText())
                     .arg(v));
        return;
    }
    const quint64 steps = quint64(quotient);
    shown->setValue(sign * double(steps) * step);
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
