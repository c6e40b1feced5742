#pragma once

#include "config/views/viewoptionsbase.h" // base class

#include <QVector>

class DataViewParams;
class KindTaggedNode;

namespace hmi {
namespace param {
class Leaf;
} // namespace param
} // namespace hmi

// The display options of one 2D data view, the member "options" of its view
// structure: rulers, grids, overlays, palette, curves, thresholds, zoom and
// scrolling, reached by the keys of dataviewoptionkeys.h. Written with
// version 3; documents of versions 1 and 2 are upgraded when read.
class DataViewOptions : public ViewOptionsBase
{
    HMI_PARAM_TYPE(DataViewOptions, Parameter::EntryB008)

public:
    static constexpr unsigned currentVersion = 3;

    // Builds the 56 members in their order. The members that follow the view
    // type find it in the parent, the view structure; under another parent
    // the group reads as the options of any view type but 27.
    DataViewOptions(hmi::param::Param *parent, const QString &name);
    ~DataViewOptions() override;

    QString elementTypeName() const override { return typeName(); }
    unsigned version() const override { return currentVersion; }
    void readXml(const QDomElement &element) override;

    // The 2D view structure that holds the group, null when the parent is no
    // 2D view structure; HException code 3 when the group has no parent.
    DataViewParams *owningView() const;

    // The stored name of the shown-value choice under which version 1 kept
    // its threshold bases at half their value.
    static QString halvedThresholdChoiceName();
    // The reference A-scan's text when no reference is shown.
    static QString noReferenceText();

    // The data units per line of the extracted views at an extraction
    // resolution of 0, and at the finer resolutions.
    static constexpr double defaultLineStep = 1.0;
    static constexpr double fineLineStep = 0.5;
    // The line step that an integer option (the extraction resolution)
    // asks for; under the lock.
    static double intOptionAsDouble(const hmi::param::Leaf *option);

    // The amplitude thresholds show their bases on the scale of this scan
    // from now on (SignedAmplitudeRange), and follow its rectification.
    // Under the lock.
    void followScan(KindTaggedNode *scan);

private:
    // The eight displayed thresholds, in the order they are made; they go
    // first, last one first, before the other members.
    QVector<hmi::param::Param *> m_thresholds;
};
