#pragma once

#include "config/extendedscan/beamgeometry.h" // the gate lists are values
#include "param/catalogue/pairparams.h"       // the nested reference's base
#include "param/core/framechain.h"            // returned by value
#include "param/core/param.h"
#include "param/core/typepath.h"

#include <QStringList>

class DataProcessingNode;
class ScanConfig;

// The node kind of the scan elements.
class ScanNodeKind : public hmi::param::Param
{
    HMI_PARAM_TYPE(ScanNodeKind, hmi::param::Param)

public:
    using Param::Param;
    ~ScanNodeKind() override;
};

// The common base of the scan elements of a file's scan list: views,
// cursors, processing and export read a scan's kind, structure, focal-law
// count and sample range through it without knowing the scan's type.
class KindTaggedNode : public ScanNodeKind
{
    HMI_PARAM_TYPE(KindTaggedNode, ScanNodeKind)

public:
    // A reference of a scan option to a scan of the file's scan list, with
    // the tag that chooses which scans it may designate; unresolved names
    // are kept. Translated in the context of the tagged references.
    class TaggedParamRefVariant : public PairParamSigma
    {
        HMI_PARAM_TYPE(TaggedParamRefVariant, PairParamSigma)

    public:
        TaggedParamRefVariant(hmi::param::Param *parent, const QString &name, hmi::param::Param *container, int tag);
        ~TaggedParamRefVariant() override;

        QString elementTypeName() const override { return typeName(); }
        int extraFlags() const override;
        QString displayName() const override;
        QString translatedSecondText() const override;

        int tag() const { return m_tag; }
        // Whether the option applies to the scan; the tag chooses the test:
        // 0 kinds 0, 1, 6 with choiceSettingC 1; 1 to 6 the kinds 0 to 5;
        // 7 kinds 2, 3; 8 the same with choiceSettingC 1; 9 not kind 3; 10
        // the same with choiceSettingC 1; 11 neither kind 3 nor 4; 12 nor a
        // flagged kind 5; 13 any kind but 2 and 3; 14 a wedge-bound array
        // scan; 15 and above none. A test that throws counts as applying.
        bool appliesTo(KindTaggedNode *scan) const;
        // Only scans the option applies to may be designated.
        bool acceptsTarget(hmi::param::Param *node) const override;

    private:
        int m_tag;
    };

    using ScanNodeKind::ScanNodeKind;
    ~KindTaggedNode() override;

    QString elementTypeName() const override { return typeName(); }
    unsigned version() const override;
    // "Scan <number>" with the user's scan type while it is known; the
    // number counts from 1 in the scan list.
    QString displayText() const override;
    // An element of an older version is upgraded on a copy, then read.
    void readXml(const QDomElement &element) override;

    // The scan kind of the type: 0 to 6, one per registered scan type.
    virtual int scanKind() const = 0;
    // The parameter structure embedded in the element.
    virtual ScanConfig *scanParameters() = 0;

    // The structure's settings that the editors never offer are disabled;
    // every other child as the node itself is.
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;

    // Invalid, saying why, while the configuration has no probe (the reason
    // begins with the scan's path), while a beam needs one instrument channel
    // twice, while the instrument takes no scan of this kind, or while the
    // configuration holds a kind 4 scan and this one has a receiver of its
    // own or is a single-element scan (that reason replaces the caller's
    // text); then as its children are.
    bool isValid(QString *message = nullptr) override;
    // Every child by its own check, the beam records last.
    bool validateDetails(QString *message) override;

    // Whether either probe reference designates the probe at that index of
    // the probe list; false while one cannot be resolved.
    bool usesProbe(int probeNumber);
    // The transmitting probe's wedge: whether it is of some kind, whether it
    // is of the first; false while the probe or its wedge cannot be found.
    bool firstProbeWedgeFlag();
    bool firstProbeWedgeValue();
    // The frame of the receiving probe's wedge in the context; the identity,
    // with a warning, while the probe or its wedge cannot be found.
    hmi::param::FrameChain coordinateFrame(void *context);
    // A focal-law file named by the inspection section (custom laws) or by
    // the scan (an imported ESBT file) sets the scan's imported-sequence
    // flag; no name changes nothing.
    void refreshSequenceImportedFlag();

    // The structure's watches through both probe references.
    void registerProbePathWatches(hmi::param::Param *watcher, const QList<QStringList> &paths);
    void unregisterProbePathWatch(hmi::param::Param *watcher);

    // The processing node whose curves the scan's output sends: the TCG
    // curves while the TCG group's first free switch is on, else the DAC
    // curves while the DAC and its second flag are on, else the DGS curves
    // while the DGS group's first two switches are on; null otherwise.
    DataProcessingNode *selectedSourceValue();

    // The gate curves and their samples over the scan's beams (see
    // gatecurves.h), with the scan's structure as the scan; a structure
    // that is not an extended one has no gates and gives empty lists.
    GatePoints rangeFromScanA(const BeamSegments &segments, double origin, double position);
    GatePoints rangeFromScanB(const BeamSegments &segments, double depth);
    GatePoints rangeFromScanC(const BeamSegments &segments, double depth);
    GatePoints rangeFromScanD(const BeamSegments &segments, double depth);
    QVector<int> sampleListFromScan(const BeamSegments &segments, const GatePoints &points, int n);

    // The structure's record lookups.
    int nearestRecordIndex(double x, int column);
    int lastRecordIndexBelow(double x, int column);
    int firstRecordIndexAbove(double x, int column);

    // The structure's count, recomputed first when it is out of date.
    virtual int focalLawCount();
    // The same count, under the name the beam-wise readers use.
    virtual int beamCount();
    virtual double scanExtent();
    virtual double scanStart();
};

// The scan nodes of the scan list.
class ScanKindNode : public KindTaggedNode
{
    HMI_PARAM_TYPE(ScanKindNode, KindTaggedNode)

public:
    using KindTaggedNode::KindTaggedNode;
    ~ScanKindNode() override;

    // Always reads a copy, so that the caller's document stays as it was.
    void readXml(const QDomElement &element) override;
    // Invalid, the reason replacing the caller's text, while a probe it
    // names cannot be used or cannot be found; then as a scan element.
    bool isValid(QString *message = nullptr) override;

    // Gives the scan's editable members what its imported sequence says,
    // all in one transaction: the four active-element bounds; for kind 1 the
    // first beam's angle and the fired element count, for kind 0 the first
    // and the last beam's angles (a sequence without beams leaves the angles
    // as they are). Throws std::bad_cast, the bounds already set, when a kind
    // 0 or 1 scan does not hold that kind's structure.
    virtual void applyImportedSequence();
};

class ScanKindNodeVariant : public ScanKindNode
{
    HMI_PARAM_TYPE(ScanKindNodeVariant, ScanKindNode)

public:
    using ScanKindNode::ScanKindNode;
    ~ScanKindNodeVariant() override;
};

// The holder of the settings-group scans.
class SettingsGroupHolder : public KindTaggedNode
{
    HMI_PARAM_TYPE(SettingsGroupHolder, KindTaggedNode)

public:
    using KindTaggedNode::KindTaggedNode;
    ~SettingsGroupHolder() override;
};
