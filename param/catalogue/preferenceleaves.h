#pragma once

// The leaf classes behind the preferences' members that do more than keep a
// value: the colour theme with its colours, the amplitude range with its
// factor, the auto-save mode that follows the auto-save choice, the report
// type with its upgrade of older files, the palette names offered, the help
// marker file, the unit-dependent length and the flags that start true.
// The member classes of the preferences derive from them.

#include "param/catalogue/viewentryparents.h" // the thin leaf classes
#include "param/values/linkablecomputedleaf.h"
#include "param/values/preferencechoices.h" // the enumerations of the preferences
#include "param/values/unitlinkedlength.h"

#include <QStringList>
#include <QtGlobal>

#include <functional>

namespace hmi {
namespace param {

// The light (0) or dark (1) theme of the user interface.
class UiPaletteChoice : public LeafParam<TwoWayChoiceQ>
{
    HMI_PARAM_TYPE(UiPaletteChoice, LeafParam<TwoWayChoiceQ>)

public:
    using LeafParam::LeafParam;

    // ARGB: white on the light theme, black on the dark one, 0 otherwise.
    quint32 backgroundRgb() const;
    // ARGB: black on the light theme, white on the dark one, 0 otherwise.
    quint32 foregroundRgb() const;
};

// The range of the amplitude scale, as a factor of the stored amplitudes.
class AmplitudeRangeChoice : public EnumLeaf<ThreeWayChoiceM>
{
    HMI_PARAM_TYPE(AmplitudeRangeChoice, EnumLeaf<ThreeWayChoiceM>)

public:
    using EnumLeaf::EnumLeaf;

    static constexpr double kNormalFactor = 1.0;
    static constexpr double kDoubleFactor = 2.0;
    static constexpr double kWideFactor = 8.0;

    // The factor of the value; any value out of range gives the normal one.
    double selectedFactor() const;
};

// The auto-save mode: 0 (never) only while the auto-save choice it follows
// is 0; it moves to 1 when that choice leaves 0.
class AutoSaveModeChoice : public LeafParam<FourWayChoiceJ>
{
    HMI_PARAM_TYPE(AutoSaveModeChoice, LeafParam<FourWayChoiceJ>)

public:
    using LeafParam::LeafParam;

    // Watches the choice from now on.
    void follow(EnumLeaf<ThirteenWayChoice> *choice);

    bool accept(const FourWayChoiceJ &value) const override;
    void watchedParamChanged(Param *source) override;

private:
    EnumLeaf<ThirteenWayChoice> *m_ptrChoice = nullptr;
};

// The report type, of version 3: older files stored two of its values under
// other names, which are read as today's.
class ReportTypeChoice : public LeafParam<ThreeWayChoiceL>
{
    HMI_PARAM_TYPE(ReportTypeChoice, LeafParam<ThreeWayChoiceL>)

public:
    using LeafParam::LeafParam;

    static const QString &oldNameOfValue1();
    static const QString &oldNameOfValue2();

    unsigned version() const override { return 3; }
    void readXml(const QDomElement &element) override;
};

// A flag of the report's contents, which follows the report type: while the
// type is 0 it is the user's to set; any other type fixes it, and type 2
// clears it. The flag that keeps its value stays the user's while the type
// is not 2.
class ReportInfoFlag : public LeafParam<FlagKind>
{
    HMI_PARAM_TYPE(ReportInfoFlag, LeafParam<FlagKind>)

public:
    using LeafParam::LeafParam;

    // Watches the type from now on.
    void follow(ReportTypeChoice *type, bool keepsValue);

    bool isEditable() const override;
    void watchedParamChanged(Param *source) override;

private:
    ReportTypeChoice *m_ptrType = nullptr;
    bool m_keepsValue = false;
};

// A palette name, chosen among the registered palettes.
class PaletteNameLeaf : public LeafParam<TextKind>
{
    HMI_PARAM_TYPE(PaletteNameLeaf, LeafParam<TextKind>)

public:
    using LeafParam::LeafParam;

    NamedValueList allowedValues(bool filter) const override;
};

// The language of the user interface: every set, also of the same value,
// and the construction load its translations through the loader that the
// start-up installs. Value 0 is the source language, which needs no file.
class LanguageChoice : public LeafParam<FourteenWayChoiceB>
{
    HMI_PARAM_TYPE(LanguageChoice, LeafParam<FourteenWayChoiceB>)

public:
    // Loads the translations of a language code into the interface; true
    // when they were found. The empty code asks for the source language.
    using Loader = std::function<bool(const QString &code)>;
    // Whether translations of the code are installed.
    using Availability = std::function<bool(const QString &code)>;

    LanguageChoice(Param *parent, const QString &name);

    // The code of a value ("en", "de", "pt_BR" ...); empty out of range.
    static QString languageCode(int value);
    // Replaces the loader and the availability test; empty ones load nothing.
    static void setTranslationServices(Loader load, Availability available);

    bool setValue(const FourteenWayChoiceB &value) override;
    // The source language and the languages whose translations are found.
    NamedValueList allowedValues(bool filter) const override;

    // A language without translations leaves the source language shown and
    // posts one message per language and run of the program.
    void applyTranslation();
};

// The help flag, guarded by a marker file: it starts true exactly when the
// marker file is absent. A user's switch goes through the confirmation that
// the interface installs; reading, undo and code store without asking.
class DisplayHelpFlag : public LeafParam<FlagKind>
{
    HMI_PARAM_TYPE(DisplayHelpFlag, LeafParam<FlagKind>)

public:
    enum class Switch {
        // Switching off while the marker file is absent.
        Off,
        // Switching on while the marker file exists.
        On,
    };
    // Asks the user to confirm the switch; true when confirmed.
    using Confirmation = std::function<bool(Switch)>;

    DisplayHelpFlag(Param *parent, const QString &name);

    // In the user's application data folder.
    static QString markerFilePath();
    static bool markerFileAbsent();
    // Without one, a switch that needs confirmation is refused.
    static void setConfirmation(Confirmation confirm);

    // The editors' path: asks where the marker file says so, then stores.
    bool setValueFromVariant(const QVariant &value) override;
};

// A flag whose change by the user runs a fixed program, one for each value,
// with a time limit; reading, undo and a refused write run nothing. On this
// platform both command lists are empty.
class CommandRunningFlag : public BoolValueLeaf
{
    HMI_PARAM_TYPE(CommandRunningFlag, BoolValueLeaf)

public:
    // A program and its arguments, run without a shell; empty: nothing runs.
    struct Command
    {
        QString program;
        QStringList arguments;
    };
    static constexpr int kTimeLimitMs = 3000;

    using BoolValueLeaf::BoolValueLeaf;

    // The commands for true and for false.
    static void setCommands(const Command &whenTrue, const Command &whenFalse);

    // The editors' path: stores, and runs the command when the value changed.
    bool setValueFromVariant(const QVariant &value) override;
};

// A length that differs by unit system: the default of the unit system in
// force when it is built; it watches the unit system from then on, and each
// change rounds the shown value to the new system's step (whole inches,
// half millimetres).
class UnitDependentLength : public UnitLinkedLength
{
    HMI_PARAM_TYPE(UnitDependentLength, UnitLinkedLength)

public:
    static constexpr double kImperialDefault = 25.4;
    static constexpr double kMetricDefault = 25.0;
    static constexpr double kImperialStep = 1.0;
    static constexpr double kImperialOffset = 0.5;
    static constexpr double kMetricStep = 0.5;
    static constexpr double kMetricOffset = 0.25;
    static constexpr double kNegativeFactor = -1.0;
    static constexpr double kPositiveFactor = kImperialStep;

    UnitDependentLength(Param *parent, const QString &name);

    void watchedParamChanged(Param *source) override;
};

// A flag that starts true with a change stamp, and takes the values
// registered for its name. Under a node that another transaction holds it
// stays false. The second constructor starts at the value, unchanged.
class TrueDefaultBoolLeaf : public BoolValueLeaf
{
    HMI_PARAM_TYPE(TrueDefaultBoolLeaf, BoolValueLeaf)

public:
    TrueDefaultBoolLeaf(Param *parent, const QString &name);
    TrueDefaultBoolLeaf(Param *parent, const QString &name, bool value);
};

// A flag that starts true with a change stamp.
class TrueDefaultBoolLeafB : public BoolValueLeaf
{
    HMI_PARAM_TYPE(TrueDefaultBoolLeafB, BoolValueLeaf)

public:
    TrueDefaultBoolLeafB(Param *parent, const QString &name);
};

} // namespace param
} // namespace hmi
