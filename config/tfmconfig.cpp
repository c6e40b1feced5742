/*
 * Builds the TFM settings node with its members and defines their nested classes. The class
 * definitions come from the same entry list that the header expands for the declarations, so the
 * two stay in step. The constructor then creates the members under fixed keys.
 */
#include "config/tfmconfig.h"

#include "param/core/paramlocker.h"

#include <QCoreApplication>

#define QUILLON_TFM_MEMBER_DEFINITION(Name, Parent, members)                                       \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(TfmConfig, Name, Parent, members)
QUILLON_TFM_SETTINGS_ENTRIES(QUILLON_TFM_MEMBER_DEFINITION)
#undef QUILLON_TFM_MEMBER_DEFINITION

namespace {

// Shown in menu modes 1 and 2 and with acquisition data; the region also in
// mode 3.
constexpr int kTfmRegionFlags = 0x17;
// Equals the region flags without bit 0x02; the count flags lack 0x04 as well.
constexpr int kTfmGridFlags = 0x15;
constexpr int kTfmCountFlags = 0x11;

} // namespace

TfmConfig::TfmConfig(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
    // Held until the constructor ends, so the members are added under one lock.
    hmi::param::ParamLocker locker;
    new RoiMinIndex(this, QStringLiteral("roiMinIndex"), kTfmRegionFlags);
    new RoiMaxIndex(this, QStringLiteral("roiMaxIndex"), kTfmRegionFlags);
    // Only the two depth limits are kept as pointers, for the accessors; the other members are
    // just given this node as parent.
    m_roiMinDepth = new RoiMinDepth(this, QStringLiteral("roiMinDepth"), kTfmRegionFlags);
    m_roiMaxDepth = new RoiMaxDepth(this, QStringLiteral("roiMaxDepth"), kTfmRegionFlags);
    // The three wave paths share one class, so the key and the translated label passed here are
    // what tell them apart.
    new WavePath(this, QStringLiteral("firstWavePath"), kTfmGridFlags,
                 QCoreApplication::translate("TfmConfig", "First wave path"));
    new WavePath(this, QStringLiteral("secondWavePath"), kTfmGridFlags,
                 QCoreApplication::translate("TfmConfig", "Second wave path"));
    new WavePath(this, QStringLiteral("thirdWavePath"), kTfmGridFlags,
                 QCoreApplication::translate("TfmConfig", "Third wave path"));
    new IndexResolution(this, QStringLiteral("roiIndexResolution"), kTfmGridFlags);
    new DepthResolution(this, QStringLiteral("roiDepthResolution"), kTfmGridFlags);
    new FrameCount(this, QStringLiteral("frameCount"), kTfmCountFlags);
    new PointCount(this, QStringLiteral("pointCount"), kTfmCountFlags);
    new FirstPoint(this, QStringLiteral("firstPoint"), kTfmCountFlags);
    new LastPoint(this, QStringLiteral("lastPoint"), kTfmCountFlags);
}

TfmConfig::~TfmConfig() = default;
