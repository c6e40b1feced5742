#pragma once

#include "param/core/paramref.h" // base class
#include "param/core/typepath.h"

class ScanConfig;

// One entry of a scan's filter selections: the name of the filter chosen in
// one filter group of the hardware (its container, whose children are the
// group's filters), or the automatic keyword, which follows the frequency of
// the scan's transmitting probe. Its default is the group's filter for that
// frequency. The active flag goes back with a rejected transaction, as the
// value does.
class FilterSelectionLeaf : public hmi::param::ParamRef
{
    Q_OBJECT
    HMI_PARAM_TYPE(FilterSelectionLeaf, hmi::param::ParamRef)

public:
    static constexpr unsigned classVersion = 2;

    FilterSelectionLeaf(hmi::param::Param *parent, const QString &name);
    ~FilterSelectionLeaf() override;

    unsigned version() const override { return classVersion; }

    // The group's filter for the transmitter's frequency; while that is not
    // known, the reference's own default.
    QString defaultValue() const override;
    bool holdsDefault() const;
    bool isAutomatic() const;

    // The automatic keyword is stored as it is; any other name designates a
    // filter of the group.
    bool setValue(const QString &value) override;
    bool accept(const QString &candidate) const override;
    int preValidate(QString *message) override;
    void watchedParamChanged(hmi::param::Param *source) override;
    void commit() override;
    void reject() override;

    // Brings a value of an older version up to date first (see the .cpp);
    // in a document stamped 3, an entry left invalid takes its default.
    void readXml(const QDomElement &element) override;

    // The scan that holds the selections (the list's parent); null outside
    // a scan.
    ScanConfig *owningScan() const;
    // The transmitting probe's frequency in Hz; false while the scan has
    // none that resolves.
    bool transmitterFrequency(double &frequency) const;

    // The name an older document meant by the automatic keyword for a probe
    // of that frequency; empty outside every range.
    static QString legacyAutomaticName(double frequency);

private:
    bool m_committedActive = true;
};
