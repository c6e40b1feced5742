#pragma once

#include "param/values/enumleaffamilies.h" // EnumLeaf<SixWayChoiceA>

class ScanConfig;

// The scan's choice of acquisition frequency among six. The instrument
// offers a subset of them: a mask of the six values, bit n for value n, the
// device property "acquisitionFrequenciesMultiElement" for an extended scan
// and "acquisitionFrequenciesSingleElement" for another, else
// "acquisitionFrequencies" for both; without any, all but value 4. A
// new scan takes the only offered value, or with several the first offered
// one from a start that the transmitting probe's pulse width chooses: short
// pulses want the fastest sampling. A scan built before its transmitter
// resolves takes it then. With one value offered or none, a valid choice
// is not the user's to edit. Its value is not copied with the
// observation-mode XML that a change of the scan's kind goes through: the
// scan of the new kind chooses again.
class SingleEntryChoiceParam : public hmi::param::EnumLeaf<SixWayChoiceA>
{
    HMI_PARAM_TYPE(SingleEntryChoiceParam, hmi::param::EnumLeaf<SixWayChoiceA>)

public:
    static constexpr int valueCount = 6;
    // Pulse widths (the probe's unit) up to which the start is value 0, then
    // value 3; beyond both it is value 5.
    static constexpr double firstThreshold = 0.05;
    static constexpr double secondThreshold = 0.2;

    SingleEntryChoiceParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~SingleEntryChoiceParam() override;

    QString elementTypeName() const override { return typeName(); }
    bool accept(const SixWayChoiceA &value) const override;
    void watchedParamChanged(hmi::param::Param *source) override;
    void commit() override;
    bool isEditable() const override;
    QDomElement writeXml(hmi::param::XmlSnapshot &snapshot) override;

    // The value the rule above gives; 0 when nothing is offered.
    int singleEntryValue() const;
    // The values the instrument offers, in ascending order.
    QList<int> offeredValues() const;

private:
    void applyInitialValue();

    ScanConfig *m_scan;
    // Until the first commit after the transmitter resolved.
    bool m_initialPending = true;
    bool m_transmitterResolved = false;
};
