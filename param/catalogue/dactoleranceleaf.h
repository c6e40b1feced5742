#pragma once

#include "param/values/doubleleafsigma.h" // base class

// The members of the DAC group that a tolerance reads by name (the unit
// choice is hmi::param::kDacUnitsName).
extern const char kDacMainFlagKey[];
extern const char kDacSubCurveCountKey[];

// The tolerance of one entry of a scan's DAC tolerance list: a level whose
// default follows the entry's index, shown in percent or in decibels as the
// DAC group's unit choice says, and available only while the group's DAC
// is switched on.
class DacToleranceLeaf : public DoubleLeafSigma
{
public:
    // The entry's index is fixed here; the group's unit choice, when there
    // is one, sets the unit at once and is watched.
    DacToleranceLeaf(hmi::param::Param *parent, const QString &name, int entryIndex);
    ~DacToleranceLeaf() override;

    static double defaultFor(int entryIndex);

    int entryIndex() const { return m_entryIndex; }
    double defaultValue() const override { return m_default; }
    // Whether the group's count of sub-curves reaches this entry.
    bool isInUse() const;

    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    // Numbered from 1 by the entry's place when it made the tolerance.
    QString displayName() const override;
    QString translatedSecondText() const override;
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    // The group two levels up (entry, list), null outside one.
    hmi::param::Param *group() const;
    void applyUnitChoice();
    QString numberedText() const;

    double m_default;
    int m_entryIndex;
    hmi::param::Param *m_unitChoice = nullptr;
};
