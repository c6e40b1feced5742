#pragma once

#include "config/extendedscan/calibrationpeak.h"
#include "config/structurenodes/sharedlistparam.h" // base class

#include <QPointer>

class ExtendedScanContext;
class PartDependentParam;

// The peaks a calibration of an extended scan measured, one per beam, with
// an XML form of its own. The list is valid while it is empty or holds one
// peak for every beam of the scan. It is a source of the scan's
// part-dependent setting of the calibration, and empties itself when that
// setting is set to 0 (a part change the user did not keep the calibration
// for); reading a stored list sets the setting to 0, without emptying what
// was read.
class CalibrationPeakList : public SharedListParam<CalibrationPeak>
{
    Q_OBJECT
    HMI_PARAM_TYPE(CalibrationPeakList, SharedListParam<CalibrationPeak>)

public:
    CalibrationPeakList(hmi::param::Param *parent, const QString &name, const ExtendedScanContext *scan,
                        PartDependentParam *partWatch);
    ~CalibrationPeakList() override;

    QString elementTypeName() const override { return typeName(); }
    int preValidate(QString *message) override;
    void watchedParamChanged(hmi::param::Param *source) override;

    // The stored peaks are those of a scan of the kind named by the element;
    // those of another kind are dropped. A damaged element leaves the list
    // empty, with an error that names its line.
    void readXml(const QDomElement &element) override;
    QDomElement writeXml(hmi::param::XmlSnapshot &snapshot) override;

    // Stores the peaks. The part-dependent setting answers every change of
    // its sources; its answer to this one is no request to empty the list.
    bool setValue(const List &peaks);
    // The list becomes empty.
    void reset();

private:
    const ExtendedScanContext *m_scan;
    QPointer<PartDependentParam> m_partWatch;
    bool m_storing = false;
};
