#pragma once

#include "param/core/paramlocker.h"         // the display source is built under the lock
#include "param/units/displayconversions.h" // the unit tables
#include "param/values/computedleaf.h"      // the display source's base
#include "param/values/leafcompanion.h"     // the display source template
#include "param/values/prevalidation.h"     // the validation answers

#include <type_traits>
#include <utility>

namespace encodervalueleaf {

// Whether the tree has the unit-system preference that display sources follow.
bool hasUnitSystem();
// The preference, or metric in a tree without it.
bool showsImperial();
// Makes the display source follow the preference, where the tree has one.
void followUnitSystem(hmi::param::Param *displaySource);

} // namespace encodervalueleaf

// The units of Table by the unit-system preference; metric in a tree
// without preferences, so that a configuration can be built anywhere.
template <const hmi::param::TwoUnitTable &Table>
struct EncoderUnitConversion
{

    template <typename Value>
    static Value toDisplay(int, const Value &stored)
    {
        return encodervalueleaf::showsImperial() ? stored * Table.toImperial : stored;
    }
    template <typename Value>
    static Value fromDisplay(int, const Value &shown)
    {
        return encodervalueleaf::showsImperial() ? shown * Table.fromImperial : shown;
    }
    template <typename Owner>
    static int unitCode(int, const Owner &)
    {
        return encodervalueleaf::showsImperial() ? Table.imperialCode : Table.metricCode;
    }
};

using EncoderLengthConversion = EncoderUnitConversion<hmi::param::kLengthUnits>;
using EncoderResolutionConversion = EncoderUnitConversion<hmi::param::kPerLengthUnitsA>;

// A value member of the encoders section or of an encoder axis: editors see
// it through a linked display source, a child that shows the stored value
// converted by Conversion and writes edits back; a member that is not
// enabled is valid whatever it holds, an enabled one is checked against the
// limits of its class.
template <typename Base, typename Conversion = hmi::param::SameValueConversion>
class EncoderValueLeaf : public Base
{
public:
    using DisplaySource = hmi::param::LeafCompanion<hmi::param::ComputedLeaf<Base>, Conversion>;
    using Value = std::decay_t<decltype(std::declval<const Base &>().value())>;

    EncoderValueLeaf(hmi::param::Param *parent, const QString &name, const Value &initial = Value())
        : Base(parent, name, initial)
    {
        hmi::param::ParamLocker locker;
        auto *source = new DisplaySource(this);
        this->setTraits(source);
        if constexpr (!std::is_same<Conversion, hmi::param::SameValueConversion>::value)
            encodervalueleaf::followUnitSystem(source);
    }

    DisplaySource *displaySource() const { return static_cast<DisplaySource *>(this->traits()); }

    int preValidate(QString *message) override
    {
        if (!this->isEnabled(nullptr))
            return hmi::param::PreValidation::Valid;
        return Base::preValidate(message);
    }
};
