#pragma once

#include "config/scan/beamrecord.h" // BeamRecords
#include "param/catalogue/scanentries.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>

class BeamRecordTable;
class ImportedSequenceNode;
class InspectionBoundScanValue;
class InspectionConfig;
class KindTaggedNode;
class PartConfig;
class PartDependentParam;
struct ProbePairRecord;
struct ProbeRecord;
struct ScanRecord;
class ScanKindParam;
class ScanUserTypeParam;
class FirstProbeRef;
class SecondProbeRef;

namespace hmi {
namespace param {
class DoubleValueLeafBravo;
class DoubleValueLeafCharlie;
class Leaf;
class ParamRef;
} // namespace param
} // namespace hmi

#define QUILLON_SCAN_MEMBER(Name, Parent, members) QUILLON_NESTED_CATALOGUE_CLASS(ScanConfig, Name, Parent, members)

// The parameter structure of one scan, embedded in its scan element: a plain
// object whose members are children of the element, built in a fixed order
// and deleted in a fixed order. The scan types choose four of the member
// classes through member factories.
class ScanConfig
{
public:
    QUILLON_SCAN_ENTRIES(QUILLON_SCAN_MEMBER)
    // The gain, whose maximum is that of the member made before it
    // (scangainparam.h).
    class ScanGainParam;

    // The interface gate's times in microseconds and its threshold in percent
    // of the full amplitude, as a new scan and a file without them have them.
    using InterfaceGateTime = hmi::param::FileBoundLeaf<hmi::param::DoubleValueLeafBravo>;
    using InterfaceGateLevel = hmi::param::FileBoundLeaf<hmi::param::DoubleValueLeafCharlie>;
    static constexpr double iftGateStartDefault = 0.0;
    static constexpr double iftGateRangeDefault = 10.0;
    static constexpr double iftGateThresholdDefault = 20.0;

    // Makes one member of the class its scan type chooses.
    class MemberFactory
    {
    public:
        virtual ~MemberFactory();
        virtual hmi::param::Param *create(hmi::param::Param *parent, const QString &name, ScanConfig *scan) = 0;
    };

    // The plain scan's classes of the law records, the beam records and the
    // amplitudes per beam, for a scan type that chooses only its range.
    static std::unique_ptr<MemberFactory> defaultLawRecordFactory();
    static std::unique_ptr<MemberFactory> defaultBeamRecordFactory();
    static std::unique_ptr<MemberFactory> defaultAmplitudeCountFactory();

    // Builds the members under the element, which must already have a parent
    // (its list) and must outlive them; with the default member factories.
    explicit ScanConfig(KindTaggedNode *element, bool isExtended = false);
    // The factories make the range, the law records, the beam records and
    // the amplitudes per beam; the caller keeps and deletes them.
    ScanConfig(KindTaggedNode *element, bool isExtended, MemberFactory &factoryOne, MemberFactory &factoryTwo,
               MemberFactory &factoryThree, MemberFactory &factoryFour);
    virtual ~ScanConfig();

    ScanConfig(const ScanConfig &) = delete;
    ScanConfig &operator=(const ScanConfig &) = delete;

    // Whether the structure takes its probes' extra paths (a derived one may).
    virtual bool hasExtraProbePaths() const { return false; }
    // Whether the structure focuses in the fourth way; only an extended
    // structure can.
    virtual bool isFocalisationFour() const { return false; }

    // Fills the record the computations take from the scan's members; false,
    // with part of it written, while a member it reads or a probe reference
    // is invalid.
    virtual bool fillScanRecord(ScanRecord &record);
    // Why the last fill failed, for a failure the members' own validity does
    // not tell; empty otherwise.
    virtual QString fillFailureText() const { return QString(); }
    // The same, then each probe's element block into the record's buffer
    // (the transmitting probe's first) and each probe's record with its
    // wedge's part; false as soon as one of them cannot be filled, a probe
    // without a wedge logged.
    bool fillScanRecord(ScanRecord &record, ProbeRecord &transmitter, ProbeRecord &receiver);
    // Fills the record of the scan's two probes: their wedges, the scan's
    // velocity and whether it is a TFM scan; false, writing nothing, while
    // the velocity is invalid. A probe without a wedge throws HException
    // code 4, as ProbeConfig::wedge does.
    virtual bool fillProbePairRecord(ProbePairRecord &record);
    // Fills the placement part of the transmitting probe's record, then of
    // the receiving one's: where each stands, from its position group.
    // Throws as the references and the group do when a probe cannot be
    // found or placed.
    void fillProbePlacements(ProbeRecord &transmitter, ProbeRecord &receiver);

    // The probe checks of the scan types. A message that is not the null
    // text is replaced by the reason of a failure. A reference that does not
    // resolve throws as its target does. A probe is usable while the
    // instrument has a channel of its kind.
    bool checkProbeUsable(hmi::param::ParamRef *reference, QString *message);
    // The transmitter is of type 1 or 3.
    bool checkFirstProbeKind(QString *message);
    // With a receiver of its own, the receiver is of type 2 for a
    // transmitter of type 1, else of type 4.
    virtual bool checkSecondProbeKind(QString *message);

    // The time the sound takes over the scan's range, in microseconds.
    virtual double pathTime();
    // The highest pulse rate of a full-matrix-capture scan, in hertz: the
    // rate at which listening over the range round trip fills the share of
    // the period that the instrument allows, never above the scan's rate
    // limit.
    double effectiveRateLimit();
    // The index of the beam record whose position (column 0 transmit side,
    // 1 receive side) lies nearest to x; the first of equally near ones, 0
    // for an empty table.
    int nearestRecordIndex(double x, int column);
    // The last record whose position in the column lies strictly below x,
    // -1 when none does; the first from index 1 whose position lies above
    // x, 0 when x lies below the first record or the table is empty, the
    // record count when none lies above. Positions grow with the index.
    int lastRecordIndexBelow(double x, int column);
    int firstRecordIndexAbove(double x, int column);

    // Whether some beam needs one instrument channel twice: two elements of
    // one side on one channel, or, unless shared channels are allowed, a
    // channel both sides use while the scan has a receiver of its own and
    // is not of kind 2 or 3. The channel count is the instrument's element
    // limit; a count below 1 or an unresolved probe finds no conflict.
    bool hasChannelConflict(const BeamRecords &records, bool sharedChannelsAllowed);
    // The test over the scan's own beam records, shared channels refused.
    bool beamRecordsHaveChannelConflict();

    // The two settings the scan element reports disabled whatever their
    // values: intSettingA and computedIntA.
    bool isUnofferedSetting(const hmi::param::Param *member) const
    {
        return member == m_intSettingA || member == m_computedIntA;
    }

    bool isExtended() const { return m_isExtended; }
    KindTaggedNode *element() const { return m_element; }
    // Every member the structure built, in the order it built them.
    const QList<hmi::param::Param *> &members() const { return m_members; }

    // The kind predicates; each reads the kind, brought up to date first. An
    // undetermined kind answers every one false.
    bool isBeamScan() const;
    bool isSecondaryTfmScan() const;
    bool isPlainScan() const;
    bool isTofdScan() const;
    bool isTfmScan() const;
    bool isFmcScan() const;
    bool isOmegaScan() const;
    bool isSecondaryTfmOrOmegaScan() const;
    bool isPlainOrTofdScan() const;
    bool isBeamSecondaryTfmOrOmegaScan() const;
    bool isNeitherPlainNorTofdScan() const;
    // A beam, secondary TFM or omega scan whose probes' paths flag says so.
    bool isFlaggedBeamSecondaryTfmOrOmegaScan() const;

    // The probe references. Whether both designate one probe; a reference
    // that does not resolve throws as its target does.
    bool probeRefsDesignateSameProbe() const;
    void registerPathWatchesOnProbeRefs(hmi::param::Param *watcher, const QList<QStringList> &paths);
    void registerPathWatchOnProbeRefs(hmi::param::Param *watcher, const QString &path);
    void unregisterPathWatchOnProbeRefs(hmi::param::Param *watcher);
    // One path, split on "/", watched through both references.
    void registerWatcherWithProbeRefsByPath(hmi::param::Param *watcher, const QString &path);
    // A part-dependent setting's watcher on both references: on the
    // transmitter first, then the receiver; the variant the other way round;
    // unregistering clears the setting's probes-watched flag.
    void registerWatcherWithProbeRefs(PartDependentParam *param, const QString &path);
    void registerWatcherWithProbeRefsVariant(PartDependentParam *param, const QString &path);
    void unregisterWatcherFromProbeRefs(PartDependentParam *param);
    // Whether a focal-law sequence is imported (its flag set and valid).
    bool hasImportedSequence() const;
    // The selected law of the imported sequence.
    ImportedSequenceNode *importedSequence() const;

    // While manualSampleCount is not 0, the element counts and ranges of
    // both sides are the transmitting probe's elements along its array; 0
    // otherwise, and while the transmitter does not resolve.
    unsigned int elementOverride() const;

    // Whether the receiver may differ from the transmitter.
    bool boolChildValue() const;

    // A full-matrix-capture scan whose TFM settings combine the modes.
    // Throws std::bad_cast for a full-matrix-capture scan of another structure.
    bool isFmcScanCombiningModes() const;
    bool isChoiceSettingCOne() const;
    // The part section names a curved geometry; false without one.
    bool hasCurvedPart() const;
    // The file of the node holds acquisition data; false outside a
    // configuration root.
    static bool holdsAcquisitionData(const hmi::param::Param *node);
    // The factor of the preferences' amplitude range; 1 without preferences.
    static double unitFactorOfPreferences();

    // The sections of the configuration that holds the scan, found as the
    // scan is built; null where the configuration has none.
    InspectionConfig *inspection() const;
    PartConfig *part() const;
    // The instrument's properties: the configuration root's product profile.
    hmi::param::Param *deviceProperties() const;
    // A member of the inspection section by its name; null without it.
    hmi::param::Leaf *inspectionMember(const QString &name) const;
    // The inspection section's focal-law source: 1 custom laws from a law
    // file, 2 an ESBT file imported into the scans; 0 without the section.
    int focalLawsSource() const;
    // Custom focal laws are in use: the source is 1 and the custom file's
    // name is set and valid.
    bool usesCustomLaws() const;
    // The inspection section's element limits A and B, found by name.
    hmi::param::Leaf *elementLimitA() const;
    hmi::param::Leaf *elementLimitB() const;
    // The inspection member the scan follows: the phased-array probes' pulse
    // width for an extended scan, the conventional probes' for a plain one.
    hmi::param::Param *inspectionLink() const;

    ScanKindParam *scanKind() const { return m_scanKind; }
    ScanUserTypeParam *userType() const { return m_userType; }
    hmi::param::BoolValueLeaf *separateRxProbe() const { return m_separateRxProbe; }
    hmi::param::BoolValueLeaf *kindVariantFlag() const { return m_kindVariantFlag; }
    // Whether the scan's part-dependent settings follow the part geometry.
    hmi::param::BoolValueLeaf *followsPart() const { return m_followsPart; }
    FirstProbeRef *probeNameTx() const { return m_probeNameTx; }
    SecondProbeRef *probeNameRx() const { return m_probeNameRx; }
    FileBoundBoolLeaf *sequenceImportedFlag() const { return m_sequenceImportedFlag; }
    hmi::param::FileBoundLeaf<FlagLeaf> *iftActive() const { return m_iftActive; }
    // Where the interface gate opens, how long it stays open and the level
    // at which an echo in it triggers.
    InterfaceGateTime *iftGateStart() const { return m_iftGateStart; }
    InterfaceGateTime *iftGateRange() const { return m_iftGateRange; }
    InterfaceGateLevel *iftGateThreshold() const { return m_iftGateThreshold; }
    ScanStartValue *startPath() const { return m_startPath; }
    hmi::param::Param *rangePath() const { return m_rangePath; }
    hmi::param::Param *beamRecords() const { return m_beamRecords; }
    FocalLawCount *beamQty() const { return m_beamQty; }
    // Whether the probes' paths flag the scan (its computedFlagA).
    ComputedFlagLeaf *probePathFlag() const { return m_probePathFlag; }
    // The earlier names of the start, the extent and the beam count.
    ScanStartValue *scanStartValue() const { return m_startPath; }
    ScanBoundDoubleParam *scanExtentValue() const;
    FocalLawCount *focalLawCount() const { return m_beamQty; }
    // The share of each pulse period the scan listens (its computedNodeC).
    InspectionBoundScanValue *listeningShare() const { return m_listeningShare; }

private:
    void build(MemberFactory &factoryOne, MemberFactory &factoryTwo, MemberFactory &factoryThree,
               MemberFactory &factoryFour);
    template <typename T, typename... Args>
    T *add(const char *name, Args &&...args);

    void findSections();

    bool m_isExtended;
    KindTaggedNode *m_element;
    // Guarded: a section may go before the scan when the root is destroyed.
    QPointer<InspectionConfig> m_inspection;
    // The section by its name, whatever its class: the element limits.
    mutable QPointer<hmi::param::Param> m_inspectionNode;
    QPointer<PartConfig> m_part;
    QPointer<hmi::param::Param> m_deviceProperties;
    QPointer<hmi::param::Param> m_inspectionLink;
    QList<hmi::param::Param *> m_members;
    // The members the destructor deletes first, in that order.
    QList<hmi::param::Param *> m_ownedMembers;
    hmi::param::Param *m_importSequence = nullptr;

    ScanKindParam *m_scanKind = nullptr;
    ScanUserTypeParam *m_userType = nullptr;
    hmi::param::BoolValueLeaf *m_separateRxProbe = nullptr;
    hmi::param::BoolValueLeaf *m_kindVariantFlag = nullptr;
    hmi::param::BoolValueLeaf *m_followsPart = nullptr;
    FirstProbeRef *m_probeNameTx = nullptr;
    SecondProbeRef *m_probeNameRx = nullptr;
    FileBoundBoolLeaf *m_sequenceImportedFlag = nullptr;
    hmi::param::FileBoundLeaf<FlagLeaf> *m_iftActive = nullptr;
    InterfaceGateTime *m_iftGateStart = nullptr;
    InterfaceGateTime *m_iftGateRange = nullptr;
    InterfaceGateLevel *m_iftGateThreshold = nullptr;
    ScanStartValue *m_startPath = nullptr;
    hmi::param::Param *m_rangePath = nullptr;
    hmi::param::Param *m_beamRecords = nullptr;
    FocalLawCount *m_beamQty = nullptr;
    ComputedFlagLeaf *m_probePathFlag = nullptr;
    hmi::param::Leaf *m_prfLimit = nullptr;
    InspectionBoundScanValue *m_listeningShare = nullptr;
    ImportedSequenceNode *m_sequence = nullptr;
    hmi::param::Param *m_intSettingA = nullptr;
    hmi::param::Param *m_computedIntA = nullptr;
};

#undef QUILLON_SCAN_MEMBER
