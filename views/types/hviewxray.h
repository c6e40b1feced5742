#pragma once

#include "views/types/focallawgraphview.h" // base class

#include "param/enums/viewtype.h" // the type id

// The focal-law view of the scan's curve settings (view-type id 29): the
// strongest echo of every law of the scan within the band of its auxiliary
// gate, which any beam may bound, on the level scale of the data mapping,
// with the scan's reference amplitude as a solid line and the member
// group's curve level and window slope as dashed lines. Serves scans of
// kinds 0, 1, 5 and 6.
class HViewXray : public FocalLawGraphView
{
    Q_OBJECT

public:
    static constexpr int typeId = SampledFocalLawGraphViewType;

    HViewXray(const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    ~HViewXray() override;

protected:
    bool servesScanKind(int kind) const override;
    // Throws std::bad_cast also for a scan without a member group.
    BandSettings bandSettings(KindTaggedNode &scan) const override;
    SizeSettings sizeSettings(KindTaggedNode &scan) const override;
    QList<hmi::param::Param *> watchedMembers(KindTaggedNode &scan) const override;
    bool fixesLevelRange() const override { return false; }
    void drawLevelLines(ViewGeometry &geometry, const LawGraphRecord &record) override;
};
