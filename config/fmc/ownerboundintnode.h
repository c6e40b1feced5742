#pragma once

#include "config/extendedscan/filemarkingleaf.h"

#include "param/enums/receptionaperture.h" // the aperture codes
#include "param/enums/thinenumleaves.h"
#include "param/values/scantfmchoices.h"

class QDomElement;
class ScanConfig;

// The reception aperture code of a scan that reconstructs TFM images. Bound
// to the scan structure that holds it and to that structure's attribute
// word. A new scan, and any file of an older version, starts with
// AllElementsAperture.
class OwnerBoundIntNode : public FileMarkingLeaf<hmi::param::LeafParam<SixWayChoiceC>>
{
    HMI_PARAM_TYPE(OwnerBoundIntNode, FileMarkingLeaf<hmi::param::LeafParam<SixWayChoiceC>>)

public:
    // Watches the scan's count of transmitting elements.
    OwnerBoundIntNode(hmi::param::Param *parent, const QString &name, ScanConfig *owner, int attributeWord);
    ~OwnerBoundIntNode() override;

    QString displayName() const override;
    QString elementTypeName() const override { return typeName(); }
    unsigned version() const override { return 3; }
    void readXml(const QDomElement &element) override;
    void watchedParamChanged(hmi::param::Param *source) override;

    ScanConfig *owner() const { return m_owner; }
    int attributeWord() const { return m_attributeWord; }

private:
    ScanConfig *m_owner;
    int m_attributeWord;
};
