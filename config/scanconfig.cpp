#include "config/scanconfig.h"

#include "config/kindtaggednode.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"

#define QUILLON_SCAN_MEMBER_DEFINITION(Name, Parent, members)                                      \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(ScanConfig, Name, Parent, members)
QUILLON_SCAN_ENTRIES(QUILLON_SCAN_MEMBER_DEFINITION)
#undef QUILLON_SCAN_MEMBER_DEFINITION

namespace {

// The kind of the element that holds the structure.
class ElementScanKind final : public ScanConfig::ComputedScanKind
{
public:
    ElementScanKind(KindTaggedNode *element, const QString &name)
        : ComputedScanKind(element, name)
        , m_element(element)
    {
    }

protected:
    bool recompute() override
    {
        setComputedValue(static_cast<SevenWayChoiceC>(m_element->scanKind()));
        return true;
    }

private:
    KindTaggedNode *m_element;
};

// One focal law per beam record; the settings-group kinds fire one beam.
class BeamRecordLawCount final : public ScanConfig::FocalLawCount
{
public:
    BeamRecordLawCount(KindTaggedNode *element, const QString &name, ScanConfig::ComputedScanKind *kind,
                       hmi::param::Param *records)
        : FocalLawCount(element, name)
        , m_kind(kind)
        , m_records(records)
    {
        addDependency(kind);
    }

protected:
    bool recompute() override
    {
        const int kind = static_cast<int>(m_kind->value());
        setComputedValue(kind == 2 || kind == 3 ? 1 : m_records->children().size());
        return true;
    }

private:
    ScanConfig::ComputedScanKind *m_kind;
    hmi::param::Param *m_records;
};

} // namespace

ScanConfig::ScanConfig(KindTaggedNode *element)
    : m_element(element)
{
    hmi::param::ParamLocker locker;
    m_scanKind = new ElementScanKind(element, QStringLiteral("scanKind"));
    m_beamRecords = new hmi::param::ParamList(element, QStringLiteral("beamRecords"), 0,
                                              hmi::param::ParamList::NoLimit);
    m_focalLawCount = new BeamRecordLawCount(element, QStringLiteral("focalLawCount"), m_scanKind, m_beamRecords);
    m_scanStart = new ScanStartValue(element, QStringLiteral("scanStart"));
    m_scanExtent = new ScanBoundDoubleParam(element, QStringLiteral("scanLength"));
    m_scanExtent->setValue(m_scanExtent->defaultValue());
}

// The members are the element's children and go with it.
ScanConfig::~ScanConfig() = default;
