#pragma once

// A threshold of a data view's options that mirrors one of the group's two
// threshold bases through a conversion of its own: its value and its bounds
// are the base's, converted, and a write goes to the base, converted back.
// A low threshold follows the low base, a high one the high base; the keys
// of the two bases are below. It can publish a mirror of itself in the list
// of its open file.

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/values/computedleafparam.h" // the mirrors it publishes
#include "param/values/prevalidation.h"

#include <QString>

namespace hmi {
namespace param {

class ParamList;

namespace thresholdmirror {

// The keys of the group's two threshold bases.
extern const char *const kLowBaseKey;
extern const char *const kHighBaseKey;

// The group's base that a threshold follows, or null when the group has none.
Leaf *sourceOf(const Param *options, bool low);
double sourceValue(const Leaf &source);
double sourceBound(const Leaf &source, int traitIndex);
// Stores the value in the base; false for a value that is no finite number,
// the base's value (within its tolerance) or a base that another
// transaction holds.
bool writeSource(Leaf &source, double value);
// Invalid; a non-null message says the range that the threshold takes.
int refuse(QString *message, double minimum, double maximum);

constexpr int kMinimumTrait = 0;
constexpr int kMaximumTrait = 1;

// The prefix of the names of the published mirrors.
extern const char *const kMirrorPrefix;

using MirrorMaker = Leaf *(*)(ParamList *list, const QString &name, Leaf *watched);

// Makes a mirror of the threshold's value source in the published-entry
// list of the threshold's file, named the prefix, the index and the
// threshold's name, when that file is an open one; the list reports the
// change of its structure. A threshold in no file, or a mirror that cannot
// be made, is logged as an error and leaves the list as it was.
void publish(Leaf &threshold, unsigned index, MirrorMaker make);

} // namespace thresholdmirror

template <typename Parent>
class ThresholdMirror : public Parent
{
public:
    ThresholdMirror(Param *parent, const QString &name, bool low)
        : Parent(parent, name)
        , m_low(low)
        , m_options(parent)
    {
        ParamLocker locker;
        if (Leaf *source = thresholdmirror::sourceOf(m_options, m_low))
            this->addDependency(source);
    }

    bool isLow() const { return m_low; }
    Param *options() const { return m_options; }

    bool enabledState() const { return this->isEnabled(); }

    // A new mirror on every call; it lives as long as its file's list keeps it.
    void publishEntry(unsigned index) { thresholdmirror::publish(*this, index, &makeMirror); }

    // True when the base stored the value; without a base the write is
    // refused as that of any computed value.
    bool setValue(const double &value) override
    {
        ParamLocker locker;
        Leaf *source = thresholdmirror::sourceOf(m_options, m_low);
        if (!source)
            return Parent::setValue(value);
        return thresholdmirror::writeSource(*source, convertToSource(value));
    }

    // Valid while disabled. While its base is valid the threshold is judged
    // as its value class judges it; otherwise it is invalid, and the message
    // gives the threshold's range.
    int preValidate(QString *message) override
    {
        ParamLocker locker;
        if (!this->isEnabled())
            return PreValidation::Valid;
        Leaf *source = thresholdmirror::sourceOf(m_options, m_low);
        if (!source || source->isValid(nullptr))
            return Parent::preValidate(message);
        return thresholdmirror::refuse(message, minimum(), maximum());
    }

    double maximum() const override { return convertedBound(thresholdmirror::kMaximumTrait, Parent::maximum()); }
    double minimum() const override { return convertedBound(thresholdmirror::kMinimumTrait, Parent::minimum()); }

protected:
    // The threshold's value for a value of its base.
    virtual double convertFromSource(double sourceValue) const = 0;
    // The base's value for a value of the threshold.
    virtual double convertToSource(double shownValue) const = 0;

    bool recompute() override
    {
        ParamLocker locker;
        const Leaf *source = thresholdmirror::sourceOf(m_options, m_low);
        if (!source)
            return false;
        this->setComputedValue(convertFromSource(thresholdmirror::sourceValue(*source)));
        return true;
    }

private:
    static Leaf *makeMirror(ParamList *list, const QString &name, Leaf *watched)
    {
        // A read-only copy under the threshold's own labels; once the
        // threshold is gone its last value stays.
        return new typename LinkedLeafOf<Parent>::type(list, name, watched, QString(), true, false);
    }

    double convertedBound(int traitIndex, double unbound) const
    {
        ParamLocker locker;
        const Leaf *source = thresholdmirror::sourceOf(m_options, m_low);
        return source ? convertFromSource(thresholdmirror::sourceBound(*source, traitIndex)) : unbound;
    }

    bool m_low;
    Param *m_options;
};

} // namespace param
} // namespace hmi
