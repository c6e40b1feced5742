#pragma once

#include "param/core/typepath.h"
#include "param/values/computedleaf.h"      // base class
#include "param/values/inspectionchoices.h" // its enumeration

#include <QPointer>

class EncodersConfig;
class ScanList;

namespace hmi {
namespace param {
class BoolValueLeaf;
} // namespace param
} // namespace hmi

// The encoder flag of the scan axis offered as a choice: 1 while the flag
// is set. Setting the choice sets the flag. The choice 1 is valid with an
// encoded set-up only for a configuration of one conventional scan (kind 2
// or 3) whose line count is at most 1 and whose mode is 1 (a configuration
// without a scan is not asked that), and never with two encoded axes.
class EncoderFlagChoice : public hmi::param::ComputedLeaf<TwoWayChoiceA>
{
    HMI_PARAM_TYPE(EncoderFlagChoice, hmi::param::ComputedLeaf<TwoWayChoiceA>)

public:
    // The two members of the first scan that the rule reads.
    static const QString &lineCountKey();
    static const QString &modeKey();

    EncoderFlagChoice(hmi::param::Param *parent, const QString &name, EncodersConfig *encoders, ScanList *scans);
    ~EncoderFlagChoice() override;

    // The flag of the encoders' scan axis that the choice shows.
    static hmi::param::BoolValueLeaf *scanAxisFlag(EncodersConfig *encoders);

    bool setValue(const TwoWayChoiceA &value) override;
    bool isEditable() const override;
    bool isActive() const override;
    int preValidate(QString *message) override;

protected:
    bool recompute() override;

private:
    // Why the choice 1 is refused; empty when it is taken.
    QString refusal() const;

    EncodersConfig *m_encoders;
    QPointer<ScanList> m_scans;
};
