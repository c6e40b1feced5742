#pragma once

#include "config/extendedscan/filemarkingleaf.h" // base class
#include "config/scan/scanconfig.h"
#include "config/tfm/tfmconfig.h" // the catalogue classes are nested in the group

#include "param/core/paramlocker.h"

#include "support/fuzzycompare.h"

// In which scans a member of the region of interest refuses a value outside
// its limits; in every other scan it takes any value.
enum class RoiRangeCheck {
    TfmScans,
    TfmAndFmcScans,
    TfmDataFiles,
};

// Whether the owning scan makes the member check its range.
bool roiChecksRange(RoiRangeCheck check, const ScanConfig *owner, const hmi::param::Param *member);

// What the six lengths of the region of interest share: the group, the
// owning scan and the attribute word, the edits that mark the file, the
// range check that follows the scan, and the re-clamping to a moved bound.
// Catalogue is the member's catalogue class.
template <typename Catalogue>
class RoiLengthLeaf : public FileMarkingLeaf<Catalogue>
{
public:
    static constexpr double tolerance = 1e-9;

    RoiLengthLeaf(TfmConfig *group, const QString &name, ScanConfig *owner, int attributeWord, int flags,
                  RoiRangeCheck check)
        : FileMarkingLeaf<Catalogue>(group, name, flags)
        , m_group(group)
        , m_owner(owner)
        , m_attributeWord(attributeWord)
        , m_check(check)
    {
    }

    // Judged against the limits, within the tolerance, only in the scans
    // where the member checks.
    bool accept(const double &value) const override
    {
        return !roiChecksRange(m_check, m_owner, this) || this->withinLimits(value);
    }

    // Judged again with the transaction that moved what it watches. Quietly:
    // partners watch each other, and a notice that went on would come back.
    void watchedParamChanged(hmi::param::Param *) override { this->markChanged(true); }

    TfmConfig *group() const { return m_group; }
    ScanConfig *owner() const { return m_owner; }
    int attributeWord() const { return m_attributeWord; }

protected:
    // The value moved back inside a bound it has left.
    void lowerToMaximum()
    {
        hmi::param::ParamLocker locker;
        const double upper = this->maximum();
        if (this->value() > upper && !fuzzyEqual(this->value(), upper, tolerance))
            this->setValue(upper);
    }
    void raiseToMinimum()
    {
        hmi::param::ParamLocker locker;
        const double lower = this->minimum();
        if (this->value() < lower && !fuzzyEqual(this->value(), lower, tolerance))
            this->setValue(lower);
    }
    // The default, stored as an edit of the user would be.
    void takeDefault() { this->setValue(this->defaultValue()); }

private:
    TfmConfig *m_group;
    ScanConfig *m_owner;
    int m_attributeWord;
    RoiRangeCheck m_check;
};
