#pragma once

#include "param/catalogue/catalogueparents.h" // the members' leaf classes
#include "param/catalogue/taggedparamref.h"   // the master's reference
#include "param/core/coordinateframe.h"       // the two frames
#include "param/core/typepath.h"

class PartConfig;
class ProbeConfig;
class QDomElement;
class WedgeParams;

// Where a probe with its wedge stands on the part: offsets along the index
// and scan axes and a rotation about the vertical axis, or, for a probe
// that follows another one (its master), the way and the spacing at which
// it follows. From them it computes the probe's position and, on a curved
// part, its tilt, and holds them as two frames: the rotations, whose parent
// is the translation to the position. A probe holds it under the key
// "wedgePos", where a follower's master reference and an FMC scan's window
// outline look for it. Angles are in degrees, lengths in millimetres.
class WedgePositionParams : public hmi::param::Param
{
    HMI_PARAM_TYPE(WedgePositionParams, hmi::param::Param)

public:
    using LengthLeaf = hmi::param::ValueLeaf<hmi::param::RealKindO>;
    using SignedLengthLeaf = hmi::param::ValueLeaf<hmi::param::RealKindS>;
    using AngleLeaf = hmi::param::ValueLeaf<hmi::param::RealKindK>;
    using IntLeaf = hmi::param::ValueLeaf<hmi::param::IntKindA>;

    // What the computations read of the part, its first weld and the wedge.
    struct Situation
    {
        int geometry = 0; // 0 flat, 1 and 2 curved
        int weldOrientation = 0;
        int contactSurface = 0;
        double radius = 0.0;
        double thickness = 0.0;
        bool curved() const { return geometry == 1 || geometry == 2; }
        // The wedge sits on the inner surface.
        bool inner() const { return contactSurface == 3 || contactSurface == 4; }
        // The face is curved across its width.
        bool acrossWidth() const { return contactSurface == 1 || contactSurface == 3; }
        // The radius the probe moves on: the inner one for an inner wedge.
        double effectiveRadius() const { return inner() ? radius - thickness : radius; }
    };

    // The probe this one follows. A probe cannot follow itself, a master
    // has at most one follower, and a probe that is followed follows no
    // other; probes are told apart by name. Empty: the probe follows none.
    class MasterProbe : public TaggedParamRef
    {
        HMI_PARAM_TYPE(MasterProbe, TaggedParamRef)

    public:
        static constexpr int probeTag = 6;
        MasterProbe(WedgePositionParams *group, const QString &name, hmi::param::Param *probes);
        ~MasterProbe() override;

        // The numbered text: "Master of probe" and the probe's number.
        QString displayName() const override;
        QString translatedSecondText() const override;
        // Offered only while the file has another probe to follow, and then
        // as the base decides.
        bool isActive() const override;
        // Whether the file's probe list holds more than one probe.
        bool isAvailable() const;
        // The choice of no master first, then the probes of the list.
        hmi::param::NamedValueList allowedValues(bool filter) const override;
        // A probe of the list, as its tag allows, that the rules let this
        // probe follow.
        bool acceptsTarget(hmi::param::Param *node) const override;
        // Invalid when the designated probe breaks a rule; the message says
        // which.
        int preValidate(QString *message) override;

        // Why this probe cannot follow the candidate; the null text when it
        // can. The caller holds the lock.
        QString refusal(const ProbeConfig &candidate) const;
        // The probe of the list, other than the candidate, that follows the
        // candidate; null when none does. The first one wins.
        ProbeConfig *follower(const ProbeConfig &candidate) const;

    private:
        WedgePositionParams *m_group;
    };

    // 0 beside the master along its index axis, 1 along its scan axis; any
    // other value at the origin.
    class SlavePositionMode : public IntLeaf
    {
        HMI_PARAM_TYPE(SlavePositionMode, IntLeaf)

    public:
        using IntLeaf::IntLeaf;
        ~SlavePositionMode() override;
    };

    // The distance between the centres of the probe and its master. Setting
    // it places this probe beside the master; a move of either probe sets
    // it again. Editable only while there is a master.
    class ProbeCenterSpacing : public LengthLeaf
    {
        HMI_PARAM_TYPE(ProbeCenterSpacing, LengthLeaf)

    public:
        ProbeCenterSpacing(WedgePositionParams *group, const QString &name);
        ~ProbeCenterSpacing() override;

        bool setValue(const double &spacing) override;
        double maximum() const override;
        bool isEditable() const override;
        void watchedParamChanged(hmi::param::Param *source) override;
        QString displayName() const override;
        QString translatedSecondText() const override;

        // The paths, from the master probe, of the members whose change
        // places this probe again.
        static const QList<QStringList> &masterPaths();

    private:
        WedgePositionParams *m_group;
        bool m_updating = false;
    };

    // An offset along the index or the scan axis; on a curved part the one
    // that runs around the part is an arc length. Editable only without a
    // master.
    class Offset : public SignedLengthLeaf
    {
        HMI_PARAM_TYPE(Offset, SignedLengthLeaf)

    public:
        Offset(WedgePositionParams *group, const QString &name, bool index);
        ~Offset() override;

        // On a curved part the index offset is bounded by the scans that
        // use the probe, the scan offset by the part's circumference.
        double minimum() const override;
        double maximum() const override;
        bool isEditable() const override;
        QString displayName() const override;
        QString translatedSecondText() const override;

    private:
        // The bounds of the index offset on a curved part.
        void indexBounds(double &lower, double &upper) const;

        WedgePositionParams *m_group;
        bool m_index;
    };

    // A coordinate of the probe's position: 0 x, 1 y, 2 z.
    class PositionCoordinate : public ComputedDoubleLeafUpsilon
    {
        HMI_PARAM_TYPE(PositionCoordinate, ComputedDoubleLeafUpsilon)

    public:
        PositionCoordinate(WedgePositionParams *group, const QString &name, int axis);
        ~PositionCoordinate() override;

    protected:
        bool recompute() override;

    private:
        WedgePositionParams *m_group;
        int m_axis;
    };

    // The tilt of the probe on a curved part, about the x or the y axis.
    class Tilt : public ComputedAngleLeaf
    {
        HMI_PARAM_TYPE(Tilt, ComputedAngleLeaf)

    public:
        Tilt(WedgePositionParams *group, const QString &name, bool aboutY);
        ~Tilt() override;

    protected:
        bool recompute() override;

    private:
        WedgePositionParams *m_group;
        bool m_aboutY;
    };

    // The rotation about the vertical axis. On a curved part the wedge
    // allows quarter turns or axial rotations only, by how its face and the
    // weld lie. Editable only without a master.
    class RotationZ : public AngleLeaf
    {
        HMI_PARAM_TYPE(RotationZ, AngleLeaf)

    public:
        RotationZ(WedgePositionParams *group, const QString &name);
        ~RotationZ() override;

        double minimum() const override;
        double maximum() const override;
        bool accept(const double &value) const override;
        int preValidate(QString *message) override;
        bool isEditable() const override;

    private:
        // Whether a curved part asks a quarter turn (else an axial rotation)
        // of this wedge; false where the part leaves the angle free.
        bool curvedRule(bool &quarter) const;

        WedgePositionParams *m_group;
    };

    // Whether the rotation is a quarter turn.
    class QuarterTurn : public ComputedFlagLeaf
    {
        HMI_PARAM_TYPE(QuarterTurn, ComputedFlagLeaf)

    public:
        QuarterTurn(WedgePositionParams *group, const QString &name);
        ~QuarterTurn() override;

    protected:
        bool recompute() override;

    private:
        WedgePositionParams *m_group;
    };

    // The translation to the probe's position.
    class TranslationFrame : public hmi::param::CoordinateFrame
    {
        HMI_PARAM_TYPE(TranslationFrame, hmi::param::Param)

    public:
        TranslationFrame(WedgePositionParams *group, const QString &name);
        ~TranslationFrame() override;

        bool compute() override;

    private:
        WedgePositionParams *m_group;
    };

    // The probe's tilts and rotation, inside the translation.
    class RotationFrame : public hmi::param::CoordinateFrame
    {
        HMI_PARAM_TYPE(RotationFrame, hmi::param::Param)

    public:
        RotationFrame(WedgePositionParams *group, const QString &name);
        ~RotationFrame() override;

        bool compute() override;
        hmi::param::CoordinateFrame *parentFrame(void *context) const override;

    private:
        WedgePositionParams *m_group;
    };

    // Throws as hmi::param::parentOrThrow does outside a probe.
    WedgePositionParams(hmi::param::Param *parent, const QString &name);
    ~WedgePositionParams() override;

    // The probe's wedges: a wedge that comes or goes changes what the
    // position and the tilts watch.
    void followWedges(hmi::param::Param *wedgeList);
    void watchedParamChanged(hmi::param::Param *source) override;
    // The probe's number in its list, counted from 1, as the probe's list
    // watcher last counted it; 0 outside a list.
    int probeNumber() const;
    // The wedge's tilt correction: half the angle that the wedge's length
    // takes on the radius, in degrees; 0 where none applies.
    double wedgeTiltCorrection(const Situation &s) const;

    QString elementTypeName() const override { return typeName(); }
    unsigned version() const override { return 2; }
    // A first-version document held the offsets under the keys of the
    // computed x and y; they move to the offsets, and no computed member is
    // read from it.
    void readXml(const QDomElement &element) override;
    // Starts at the rotation frame, in the context of the chain the group
    // sits in.
    hmi::param::FrameChain frameChain() const override;

    // Whether the master reference designates a probe.
    bool resolveLinkedMember() const;
    // The rotation a new probe starts with: 0 on a curved part under a wedge
    // curved across its width, the reference angle otherwise.
    double defaultOffsetForMode() const;
    // Tests of the rotation about the vertical axis.
    bool isRotationQuarterA() const;
    bool angleValueUnderLock() const;
    bool isRotationZero() const;
    bool isRotationHalf() const;
    bool isRotationQuarter() const;
    bool isRotationAxial() const;
    // Where and how turned this probe stands at the spacing from its master.
    Point2D slavePositionFromMaster(double spacing) const;
    double slaveRotationFromMaster() const;

    // Throws HException when the group is not in a probe of a configuration
    // or the probe has no wedge.
    Situation situation() const;
    // The master's position group; null without a master.
    WedgePositionParams *masterPosition() const;
    ProbeConfig *probe() const { return m_probe; }
    WedgeParams *wedge() const;

    MasterProbe *masterProbeName() const { return m_master; }
    SlavePositionMode *slavePositionMode() const { return m_mode; }
    ProbeCenterSpacing *probeCenterSpacing() const { return m_spacing; }
    Offset *indexOffset() const { return m_indexOffset; }
    Offset *scanOffset() const { return m_scanOffset; }
    PositionCoordinate *positionX() const { return m_x; }
    PositionCoordinate *positionY() const { return m_y; }
    PositionCoordinate *positionZ() const { return m_z; }
    Tilt *rotationX() const { return m_rotationX; }
    RotationZ *rotationZ() const { return m_rotationZ; }
    Tilt *rotationY() const { return m_rotationY; }
    QuarterTurn *quarterTurn() const { return m_quarter; }
    TranslationFrame *translationFrame() const { return m_translation; }
    RotationFrame *rotationFrame() const { return m_rotation; }

    // The keys of the computed members and the frames.
    static const char *const xKey;
    static const char *const yKey;
    static const char *const zKey;
    static const char *const rotationXKey;
    static const char *const rotationYKey;
    static const char *const quarterTurnKey;
    static const char *const translationKey;
    static const char *const rotationFrameKey;

private:
    // Throws HException outside a configuration with a part.
    PartConfig *configurationPart() const;
    // Stores the value unless another transaction holds the leaf or it
    // equals the current one within the tolerance.
    static void storeValue(hmi::param::Leaf *leaf, double value);
    // Makes the member watch every input of the part, the weld and the wedge
    // that its value may follow; a missing one is logged as a warning.
    void watchSurroundings(hmi::param::Param *member, bool withLength);
    void watchAllSurroundings();

    ProbeConfig *m_probe;
    hmi::param::Param *m_wedgeList = nullptr;
    MasterProbe *m_master;
    SlavePositionMode *m_mode;
    ProbeCenterSpacing *m_spacing;
    Offset *m_indexOffset;
    Offset *m_scanOffset;
    PositionCoordinate *m_x;
    PositionCoordinate *m_y;
    PositionCoordinate *m_z;
    Tilt *m_rotationX;
    RotationZ *m_rotationZ;
    Tilt *m_rotationY;
    QuarterTurn *m_quarter;
    TranslationFrame *m_translation;
    RotationFrame *m_rotation;
};
