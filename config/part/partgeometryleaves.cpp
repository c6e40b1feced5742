/*
 * Decides which part geometries may be chosen and how the members that matter only for curved
 * parts behave. PartGeometryLeaf checks a new geometry against the scans of the configuration. The
 * stream direction and the curved-part lengths ask sectionIsCurved, which reads the geometry from
 * the enclosing section, and are disabled on a flat part. Both kinds of leaf also adapt the
 * reading of stored values.
 */
#include "config/part/partgeometryleaves.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/part/scankindqueries.h"
#include "config/part/storedvaluecheck.h"

#include "param/core/paramlocker.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/partgeometry.h"

#include <QCoreApplication>
#include <QDomElement>

namespace {

// The texts older files stored for the first stream direction.
const char *const kOlderFirstDirectionTexts[] = {"Forward", "Upstream", "Positive"};
constexpr unsigned kStreamDirectionVersion = 2;

int partGeometryValue(const PartGeometryLeaf &geometry)
{
    return int(geometry.value());
}

} // namespace

PartGeometryLeaf::~PartGeometryLeaf() = default;

bool PartGeometryLeaf::accept(const ThreeWayChoiceE &value) const
{
    if (!EnumParam::accept(value))
        return false;
    hmi::param::ParamLocker locker;
    const hmi::param::Param *section = parentParam();
    // This geometry has a condition of its own, on top of the one below that it shares with the
    // first curved geometry.
    if (value == SecondCurvedPartGeometry && scankindqueries::anyScanOfKindSet(section))
        return false;
    // Flat is the only geometry left once hasTfmScan holds; without such a scan, the first curved
    // geometry passes as well.
    return value == FlatPartGeometry || !scankindqueries::hasTfmScan(section);
}

bool isFlatPartGeometry(const PartGeometryLeaf &geometry)
{
    return partGeometryValue(geometry) == FlatPartGeometry;
}

bool isCurvedPartGeometry(const PartGeometryLeaf &geometry)
{
    const int value = partGeometryValue(geometry);
    return value == FirstCurvedPartGeometry || value == SecondCurvedPartGeometry;
}

bool isFirstCurvedPartGeometry(const PartGeometryLeaf &geometry)
{
    return partGeometryValue(geometry) == FirstCurvedPartGeometry;
}

bool isSecondCurvedPartGeometry(const PartGeometryLeaf &geometry)
{
    return partGeometryValue(geometry) == SecondCurvedPartGeometry;
}

QString partMemberLabel(const hmi::param::Param &member, const QString &label)
{
    // The note follows the enabled state, not the geometry directly: a length labelled "Diameter"
    // reads "Diameter (curved parts only)" while it is disabled.
    if (member.isEnabled())
        return label;
    return label + QCoreApplication::translate("CurvedPartLengthLeaf", " (curved parts only)");
}

bool sectionIsCurved(const hmi::param::Param &member)
{
    hmi::param::ParamLocker locker;
    const auto *section = dynamic_cast<const PartConfig *>(member.parentParam());
    // A member whose parent is not a PartConfig counts as not curved and so ends up disabled.
    return section && isCurvedPartGeometry(*section->partGeometry());
}

StreamDirectionLeaf::~StreamDirectionLeaf() = default;

bool StreamDirectionLeaf::isEnabled(const hmi::param::Param *askingChild) const
{
    return sectionIsCurved(*this) && LeafParam::isEnabled(askingChild);
}

void StreamDirectionLeaf::readXml(const QDomElement &element)
{
    const unsigned stored = hmi::param::readXmlVersion(element);
    if (stored == kStreamDirectionVersion) {
        LeafParam::readXml(element);
        return;
    }
    // The rewriting happens on a deep copy, so the caller's element stays untouched.
    QDomElement copy = element.cloneNode(true).toElement();
    const QString valueAttribute = QStringLiteral("value");
    // Only versions up to 1 are translated: a stored "Upstream" becomes the name of value 0. Other
    // texts, and elements newer than version 2, reach the base reader unchanged.
    if (stored <= 1 && copy.hasAttribute(valueAttribute)) {
        const QString text = copy.attribute(valueAttribute);
        for (const char *older : kOlderFirstDirectionTexts) {
            if (text == QLatin1String(older)) {
                copy.setAttribute(valueAttribute, hmi::param::enumValueName<TwoWayChoiceL>(0));
                break;
            }
        }
    }
    LeafParam::readXml(copy);
}

CurvedPartLengthLeaf::~CurvedPartLengthLeaf() = default;

bool CurvedPartLengthLeaf::isEnabled(const hmi::param::Param *askingChild) const
{
    return sectionIsCurved(*this) && UnitLinkedLength::isEnabled(askingChild);
}

QString CurvedPartLengthLeaf::labelText() const
{
    return partMemberLabel(*this, UnitLinkedLength::labelText());
}

bool CurvedPartLengthLeaf::isEditable() const
{
    {
        // The inner block releases this lock before the base class is asked.
        hmi::param::ParamLocker locker;
        const auto *section = parentParam();
        // The configuration is expected two levels above the leaf. If it is not there, the
        // acquisition check is skipped and the base class alone decides.
        const auto *configuration = section ? dynamic_cast<const ConfigRoot *>(section->parentParam()) : nullptr;
        // Both must hold to block editing: the acquisition data flag is set and the scan kind test
        // succeeds.
        if (configuration && configuration->acquisitionDataFlag()->value()
            && ConfigRoot::anyScanKindTest(*configuration))
            return false;
    }
    return LengthLeaf::isEditable();
}

void CurvedPartLengthLeaf::readXml(const QDomElement &element)
{
    readRefusingInvalidValue(*this, [&] { UnitLinkedLength::readXml(element); });
}
