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

#include <QtGlobal>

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

// The help flag, guarded by a marker file: it starts true exactly when the
// marker file is absent.
class DisplayHelpFlag : public LeafParam<FlagKind>
{
    HMI_PARAM_TYPE(DisplayHelpFlag, LeafParam<FlagKind>)

public:
    DisplayHelpFlag(Param *parent, const QString &name);

    // In the user's application data folder.
    static QString markerFilePath();
    static bool markerFileAbsent();
};

// A length that differs by unit system: the default of the unit system in
// force when it is built; it watches the unit system from then on.
class UnitDependentLength : public UnitLinkedLength
{
    HMI_PARAM_TYPE(UnitDependentLength, UnitLinkedLength)

public:
    static constexpr double kImperialDefault = 25.4;
    static constexpr double kMetricDefault = 25.0;

    UnitDependentLength(Param *parent, const QString &name);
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
