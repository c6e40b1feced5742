/*
 * Answers questions about one scan by looking up members of its element and of the scan structure
 * that the element holds. A required member that is missing ends in an HException, while a scan
 * without a beam record table gives an empty result or 0. The beam functions share one order: find
 * the table, bring it up to date, then read its records or version. Boxes are made from the first
 * and last beam or segment alone, and the profile of the records is kept per thread until the
 * table's version changes.
 */
#include "config/layers/sourcescan.h"

#include "config/scan/beamrecordprofile.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probedependentarrayparam.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"

#include "param/core/computedparam.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"

#include "support/hexception.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace sourcescan {

// The members of the scan structure that have no accessor of their own, by
// the keys under which the structure builds them; literals, so that a lookup
// at every placement makes no text.
QString sampleCountKey()
{
    return QStringLiteral("amplitudesPerBeamPulser");
}

// The box over the four x and the four z of two beams' ends.
SourceScan::BeamBox boxOver(std::initializer_list<double> xs, std::initializer_list<double> zs)
{
    // The ends may come in any order, so both bounds are searched for: x values 10, 30, 0 and 20
    // give lowX 0 and highX 30.
    const auto [lowX, highX] = std::minmax(xs);
    const auto [lowZ, highZ] = std::minmax(zs);
    return SourceScan::BeamBox{lowX, highX, lowZ, highZ};
}

QString stopPathKey()
{
    return QStringLiteral("stopPath");
}

QString rectificationKey()
{
    return QStringLiteral("intSettingC");
}

QString mirroredValueKey()
{
    return QStringLiteral("soundVelocity");
}

QString modeKey()
{
    return QStringLiteral("choiceSettingC");
}

// The value of a leaf as its readers see it: a computed leaf brings itself
// up to date on the read.
double sourceScanDouble(const hmi::param::Leaf *leaf)
{
    return leaf->variantValue().toDouble();
}

} // namespace sourcescan

SourceScan::SourceScan(KindTaggedNode &element)
    : m_element(element)
{
}

ScanConfig &SourceScan::config() const
{
    // Asked of the element on each call and not kept, so a reference from an earlier call is not
    // relied on here.
    ScanConfig *config = m_element.scanParameters();
    if (!config)
        throw HException(QStringLiteral("%1 holds no scan structure").arg(m_element.path()), HException::MissingObject);
    return *config;
}

hmi::param::Leaf *SourceScan::member(const QString &key) const
{
    // The cast gives null both for a missing child and for a child that is not a leaf, so both
    // cases end in the exception below.
    auto *leaf = qobject_cast<hmi::param::Leaf *>(m_element.child(key));
    if (!leaf)
        throw HException(QStringLiteral("%1 has no value %2").arg(m_element.path(), key), HException::MissingObject);
    return leaf;
}

int SourceScan::scanKind() const
{
    return config().scanKind()->integerValue();
}

int SourceScan::beamCount() const
{
    return m_element.beamCount();
}

int SourceScan::sampleCount() const
{
    return sampleCountLeaf()->integerValue();
}

hmi::param::Leaf *SourceScan::sampleCountLeaf() const
{
    // A lookup that throws leaves the pointer null, so the next call searches again. The kept
    // pointer owns nothing and is not checked again once set.
    if (!m_sampleCountLeaf)
        m_sampleCountLeaf = member(sourcescan::sampleCountKey());
    return m_sampleCountLeaf;
}

double SourceScan::startValue() const
{
    return m_element.scanStart();
}

double SourceScan::rangeValue() const
{
    return m_element.scanExtent();
}

hmi::param::Param *SourceScan::rangeLeaf() const
{
    return config().rangePath();
}

double SourceScan::stopPath() const
{
    return sourcescan::sourceScanDouble(stopPathLeaf());
}

hmi::param::Leaf *SourceScan::stopPathLeaf() const
{
    return member(sourcescan::stopPathKey());
}

hmi::param::BoolValueLeaf *SourceScan::flagMember() const
{
    return config().kindVariantFlag();
}

hmi::param::Leaf *SourceScan::rectificationSetting() const
{
    return member(sourcescan::rectificationKey());
}

int SourceScan::rectification() const
{
    return rectificationSetting()->integerValue();
}

hmi::param::Leaf *SourceScan::mirroredValue() const
{
    return member(sourcescan::mirroredValueKey());
}

hmi::param::Leaf *SourceScan::modeSetting() const
{
    return member(sourcescan::modeKey());
}

QVector<SourceScan::Beam> SourceScan::beams() const
{
    auto *table = dynamic_cast<BeamRecordTable *>(config().beamRecords());
    QVector<Beam> beams;
    if (!table)
        return beams;
    // Must come before records() is read, or the beams could be made from outdated records.
    table->updateIfNeeded();
    beams.reserve(table->records().size());
    for (const BeamRecord &record : table->records()) {
        // The table holds the receiving side's angle in degrees.
        const BeamRecordHalf &side = record.column(1);
        // Elements 0 and 2 of a point are taken as x and z; element 1 is left out. An angle of 45
        // degrees becomes about 0.785.
        beams.append({side.startPoint[0], side.startPoint[2], side.endPoint[0], side.endPoint[2],
                      qDegreesToRadians(side.position())});
    }
    return beams;
}

std::optional<SourceScan::BeamBox> SourceScan::beamBox() const
{
    const QVector<Beam> all = beams();
    if (all.isEmpty())
        return std::nullopt;
    const Beam &first = all.first();
    const Beam &last = all.last();
    // With a single beam, first and last are the same one and the box spans just its two ends.
    return sourcescan::boxOver({first.startX, first.endX, last.startX, last.endX},
                               {first.startZ, first.endZ, last.startZ, last.endZ});
}

std::optional<double> SourceScan::beamAngle(int index, bool *hasBeams) const
{
    auto *table = dynamic_cast<BeamRecordTable *>(config().beamRecords());
    *hasBeams = false;
    // hasBeams is written on every path that returns, so it must not be null. An empty result with
    // it false means no table or no records; with it true, the index was outside.
    if (!table)
        return std::nullopt;
    table->updateIfNeeded();
    const BeamRecords &records = table->records();
    *hasBeams = !records.isEmpty();
    // With three records, indices 0 to 2 pass, while -1 and 3 give an empty result.
    if (index < 0 || index >= records.size())
        return std::nullopt;
    return qDegreesToRadians(records.at(index).column(1).position());
}

quint64 SourceScan::recordsVersion() const
{
    auto *table = dynamic_cast<BeamRecordTable *>(config().beamRecords());
    if (!table)
        return 0;
    table->updateIfNeeded();
    return table->recordsVersion();
}

BeamProfile SourceScan::geometryTableProfile() const
{
    // Held over the lookup, the update and the copying out of the profile.
    hmi::param::ParamLocker locker;
    auto *table = dynamic_cast<ProbeDependentArrayParam *>(m_element.child(QStringLiteral("beamGeometryTable")));
    if (!table)
        throw HException(QStringLiteral("the scan %1 has no beam profile").arg(m_element.objectName()),
                         HException::MissingElement);
    table->updateIfNeeded();
    return table->profile();
}

std::optional<SourceScan::BeamBox> SourceScan::geometryTableBox() const
{
    const BeamProfile profile = geometryTableProfile();
    if (profile.isEmpty())
        return std::nullopt;
    const ProfileSegment &first = profile.first();
    const ProfileSegment &last = profile.last();
    return sourcescan::boxOver({first.nearPoint.x(), first.farPoint.x(), last.nearPoint.x(), last.farPoint.x()},
                               {first.nearPoint.z(), first.farPoint.z(), last.nearPoint.z(), last.farPoint.z()});
}

namespace sourcescan {

// The profiles last made, by the table and its records' version, which no
// other records share: a point placed by its coordinates asks for the
// profile at every placement, and the records change far less often. One
// table a thread; a few scans are placed on at a time.
struct KeptProfile
{
    // Only compared, never followed, so a slot may outlast its table. The version tells a new
    // table at the same address from the old one.
    const BeamRecordTable *table = nullptr;
    quint64 version = 0;
    BeamProfile profile;
};
constexpr std::size_t kKeptProfiles = 8;

BeamProfile profileOfRecords(const BeamRecords &records)
{
    // Needs at least one record; profile() returns before calling this when there are none.
    const BeamRecordHalf &first = records.first().column(1);
    // The length counts all three coordinates: from (0, 0, 0) to (3, 0, 4) it is 5.
    const double length = std::hypot(first.endPoint[0] - first.startPoint[0], first.endPoint[1] - first.startPoint[1],
                                     first.endPoint[2] - first.startPoint[2]);
    return beamProfileOf(records, SourceScan::singleBeamHalfWidth, 0.0, length);
}

} // namespace sourcescan

BeamProfile SourceScan::profile() const
{
    auto *table = dynamic_cast<BeamRecordTable *>(config().beamRecords());
    if (!table)
        return BeamProfile();
    table->updateIfNeeded();
    const BeamRecords &records = table->records();
    if (records.isEmpty())
        return BeamProfile();
    thread_local std::array<sourcescan::KeptProfile, sourcescan::kKeptProfiles> kept;
    // The slot comes from the table's address: 0x1230 shifted is 291, which modulo 8 gives slot 3.
    // Tables that fall on the same slot displace each other, which costs a rebuild but cannot
    // return the wrong profile, as the check below compares the table too.
    sourcescan::KeptProfile &entry = kept[(reinterpret_cast<std::uintptr_t>(table) >> 4) % kept.size()];
    // An unused slot holds a null table, which never equals the one found above, so its first use
    // builds the profile.
    if (entry.table != table || entry.version != table->recordsVersion())
        entry = {table, table->recordsVersion(), sourcescan::profileOfRecords(records)};
    // Returned as a copy, since a later call on this thread may overwrite the slot.
    return entry.profile;
}
