#pragma once

#include "config/unitheldmember.h" // the members edited through unit holders
#include "config/wedge/wedgegeometryrecord.h"
#include "config/wedge/wedgevelocityconversion.h" // the velocity's holder

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h" // the members' leaf classes
#include "param/core/coordinateframe.h"
#include "param/enums/thinenumleaves.h"
#include "param/enums/wedgetype.h" // the kinds compared inline
#include "param/values/enumleaffamilies.h"
#include "param/values/grandparentwatcher.h"

#include <QPointer>

// The wedge of a probe: an element of the probe's wedge list. It keeps the
// cut angle and the refracted angle consistent by Snell's law, computes the
// critical angles and the shape of its contact face, and fills the geometry
// record of the ultrasonic computations. Angles are stored in degrees,
// lengths in millimetres. Reads of the probe and of the part go through
// wedgesurroundings; a wedge outside a probe or a configuration keeps its
// own values and computes what it can without them.
// The members that the probe's read-only flag freezes: editable only while
// it is clear, and then by one of three rules.
#define QUILLON_WEDGE_FROZEN_BY_PROBE(rule)                                                                            \
    bool isEditable() const override                                                                                   \
    {                                                                                                                  \
        return WedgeParams::editableWhileProbeUnlocked(*this, WedgeParams::rule, CatalogueParent::isEditable());       \
    }

class WedgeParams : public hmi::param::Param
{
    HMI_PARAM_TYPE(WedgeParams, hmi::param::Param)

public:
    using AngleLeaf = hmi::param::ValueLeaf<hmi::param::RealKindK>;
    using SignedLengthLeaf = hmi::param::ValueLeaf<hmi::param::RealKindS>;
    // Members edited through their unit holders: lengths in mm or in, the
    // velocity in mm/µs or in/µs, angles in degrees in both systems.
    using HeldLength = UnitHeldMember<LengthLeaf, EncoderLengthConversion>;
    using HeldSignedLength = UnitHeldMember<SignedLengthLeaf, EncoderLengthConversion>;
    using HeldVelocity = UnitHeldMember<DoubleLeafIota, WedgeVelocityConversion>;
    using HeldAngle = UnitHeldMember<AngleLeaf, hmi::param::SameValueConversion>;

    // Initial values of the members.
    static constexpr double initialVelocity = 2.33;
    static constexpr double initialCutAngle = 36.0;
    static constexpr double initialRefractedAngle = 60.0;
    static constexpr double initialDiameter = 100.0;
    static constexpr double initialWidth = 20.0;
    static constexpr double initialLength = 40.0;
    static constexpr double initialHeight = 25.0;
    static constexpr double initialBackHeight = 5.0;
    static constexpr double initialXOffset = 10.0;
    // The lowest wedge velocity, which is also the highest value of the
    // range-limited member.
    static constexpr double minimumVelocity = 0.1;
    static constexpr double initialRangeLimited = 0.05;
    // The cut angle's maximum when the critical angle does not bound it.
    static constexpr double cutAngleLimit = 90.0;
    // The offset's maxima: disabled, and without a bound of the geometry.
    static constexpr double xOffsetDisabledMaximum = 1000.0;
    static constexpr double xOffsetFreeMaximum = 500.0;
    static constexpr double halving = 0.5;
    static constexpr double tolerance = 1e-9;

    // The limits of the diameter: shares of the part's diameter, and the
    // maximum while it is disabled.
    static constexpr double diameterAlongLengthShare = 0.95;
    static constexpr double diameterShare = 0.9;
    static constexpr double diameterMaximumShare = 1.1;
    static constexpr double diameterDisabledMaximum = 10000.0;
    // The geometry setter of the offset: the clearance in front of a flat
    // face, the angle the probe face is measured from (radians), the length
    // a face not curved along it is limited to, and the rounding step.
    static constexpr double flatFaceClearance = 5.0;
    static constexpr double probeFaceReferenceAngle = 1.5707963267948966;
    static constexpr double maximumFlatLength = 200.0;
    static constexpr double geometryRoundingStep = 0.01;

    // How a member frozen by the probe's read-only flag is edited otherwise.
    enum ProbeFreezeRule {
        NotLockedByOther,
        EnabledAndNotLocked,
        EditableAndActive
    };
    static bool editableWhileProbeUnlocked(const hmi::param::Param &member, ProbeFreezeRule rule, bool baseEditable);

    // Tests of an enumeration member's value.
    static bool isEnumValueZero(const hmi::param::Leaf &member);
    static bool isEnumValueOneOrTwo(const hmi::param::Leaf &member);
    static bool isEnumValueOneOrThree(const hmi::param::Leaf &member);
    static bool isEnumValueTwoOrFour(const hmi::param::Leaf &member);
    static bool isEnumValueThreeOrFour(const hmi::param::Leaf &member);

    // The type name of the wedge class of a kind: 0 none, 1 angled, 2 the
    // second kind. Throws HException (code 5) for any other value.
    static QString typeNameForValue(int kind);
    // The contact face that fits a part geometry: flat, or curved along the
    // length on the outer surface (the first curved geometry) or on the
    // inner one (the second).
    static int contactSurfaceForGeometry(int geometry);

    class WedgeType : public hmi::param::ComputedLeaf<ThreeWayChoiceP>
    {
        HMI_PARAM_TYPE(WedgeType, hmi::param::ComputedLeaf<ThreeWayChoiceP>)

    public:
        using ComputedLeaf::ComputedLeaf;
        ~WedgeType() override;
        QString elementTypeName() const override { return typeName(); }
        QString displayName() const override;
        // A new wedge is an angled one.
        ThreeWayChoiceP defaultValue() const override { return ThreeWayChoiceP(AngledWedgeType); }
        // Another type replaces the wedge by a new wedge of that type, under
        // its name and in its place, which takes the members of the same
        // name. The type the wedge has, a write under another transaction's
        // lock, and one to a wedge being destroyed (logged) change nothing.
        bool setValue(const ThreeWayChoiceP &value) override;

    protected:
        bool recompute() override;
    };

    QUILLON_NESTED_CATALOGUE_CLASS(WedgeParams, WedgeManufacturer, StringLeaf,
                                   QUILLON_LABEL("Manufacturer") QUILLON_WEDGE_FROZEN_BY_PROBE(NotLockedByOther))
    QUILLON_NESTED_CATALOGUE_CLASS(WedgeParams, WedgeModel, StringLeaf,
                                   QUILLON_LABEL("Model") QUILLON_WEDGE_FROZEN_BY_PROBE(NotLockedByOther))
    QUILLON_NESTED_CATALOGUE_CLASS(WedgeParams, WedgeSerial, StringLeaf, QUILLON_LABEL("Serial number"))
    QUILLON_NESTED_CATALOGUE_CLASS(WedgeParams, CustomizeWedge, FlagLeaf, QUILLON_LABEL("Customized wedge"))
    QUILLON_NESTED_CATALOGUE_CLASS(WedgeParams, WedgeVelocity, HeldVelocity,
                                   QUILLON_LABEL("Wedge velocity") QUILLON_DEFAULT(WedgeParams::initialVelocity)
                                       QUILLON_MINIMUM(WedgeParams::minimumVelocity) QUILLON_MAXIMUM(20.0)
                                           QUILLON_WEDGE_FROZEN_BY_PROBE(EnabledAndNotLocked))

    // An angle whose range closes while it is disabled: its maximum is then
    // 0, and no value above 0 is accepted.
    QUILLON_NESTED_CATALOGUE_CLASS(WedgeParams, WedgeRangeLimitedDouble, DoublePsiParam,
                                   QUILLON_LABEL("Limited angle") QUILLON_SECOND_LABEL("Angle within its range")
                                       QUILLON_DESCRIPTION("An angle limited while the wedge uses it")
                                           QUILLON_GROUP_LABEL("Angles")
                                               QUILLON_DEFAULT(WedgeParams::initialRangeLimited)
                                                   QUILLON_FLAGS(EditorBinding) double maximum() const override;)

    // 0 longitudinal, 1 shear; shear only for a wedge of type 1.
    class WaveMode : public hmi::param::EnumLeaf<TwoWayChoiceX>
    {
        HMI_PARAM_TYPE(WaveMode, hmi::param::EnumLeaf<TwoWayChoiceX>)

    public:
        using EnumLeaf::EnumLeaf;
        ~WaveMode() override;
        QString elementTypeName() const override { return typeName(); }
        QString displayName() const override;
        bool accept(const TwoWayChoiceX &value) const override;
    };

    // The incidence angle in the wedge beyond which the wave of the mode no
    // longer enters the part.
    class CriticalAngle : public ComputedAngleLeaf
    {
        HMI_PARAM_TYPE(CriticalAngle, ComputedAngleLeaf)

    public:
        CriticalAngle(hmi::param::Param *parent, const QString &name, int waveMode);
        ~CriticalAngle() override;
        QString elementTypeName() const override { return typeName(); }

    protected:
        bool recompute() override;

    private:
        int m_waveMode;
    };

    // 0 flat; 1 and 3 curved across the width, 2 and 4 along the length;
    // 1 and 2 on the outer surface of the part, 3 and 4 on the inner one.
    class ContactSurface : public hmi::param::EnumLeaf<FiveWayChoiceG>
    {
        HMI_PARAM_TYPE(ContactSurface, hmi::param::EnumLeaf<FiveWayChoiceG>)

    public:
        using CatalogueParent = EnumLeaf;
        using EnumLeaf::EnumLeaf;
        ~ContactSurface() override;
        QString elementTypeName() const override { return typeName(); }
        QString displayName() const override;
        QUILLON_WEDGE_FROZEN_BY_PROBE(EditableAndActive)
        bool accept(const FiveWayChoiceG &value) const override;
        hmi::param::NamedValueList allowedValues(bool filter) const override;
    };

    // Bounded by the critical angle of the wave mode.
    class CutAngle : public HeldAngle
    {
        HMI_PARAM_TYPE(CutAngle, HeldAngle)

    public:
        using HeldAngle::HeldAngle;
        ~CutAngle() override;
        QString elementTypeName() const override { return typeName(); }
        QString displayName() const override;
        double minimum() const override { return 0.0; }
        double maximum() const override;
    };

    // The angle of the wave in the part; setting it sets the cut angle, and
    // in a probe a change of the cut angle, of a velocity or of the wave
    // mode sets it back.
    class WedgeRefractedAngle : public HeldAngle
    {
        HMI_PARAM_TYPE(WedgeRefractedAngle, HeldAngle)

    public:
        using HeldAngle::HeldAngle;
        ~WedgeRefractedAngle() override;
        QString elementTypeName() const override { return typeName(); }
        QString displayName() const override;
        double minimum() const override { return 0.0; }
        double maximum() const override { return cutAngleLimit; }
        bool setValue(const double &angle) override;
        void watchedParamChanged(hmi::param::Param *source) override;
        // Sets the angle that the cut angle refracts to.
        void followCutAngle();

    private:
        bool m_updating = false;
    };

    // The diameter of a curved contact face, used only by one; bounded by
    // the diameter of the part's surface it sits on.
    class WedgeDiameter : public HeldLength
    {
        HMI_PARAM_TYPE(WedgeDiameter, HeldLength)

    public:
        using HeldLength::HeldLength;
        ~WedgeDiameter() override;
        QString elementTypeName() const override { return typeName(); }
        QString displayName() const override;
        double defaultValue() const override { return initialDiameter; }
        bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
        double minimum() const override;
        double maximum() const override;
        // A face that becomes curved on an invalid diameter takes the part's.
        void watchedParamChanged(hmi::param::Param *source) override;

    private:
        // The diameter of the part's surface under the face; false without
        // a part.
        bool surfaceDiameter(double &diameter) const;
    };
    QUILLON_NESTED_CATALOGUE_CLASS(WedgeParams, WedgeWidth, HeldLength,
                                   QUILLON_LABEL("Width") QUILLON_DEFAULT(WedgeParams::initialWidth))
    QUILLON_NESTED_CATALOGUE_CLASS(WedgeParams, WedgeLength, HeldLength,
                                   QUILLON_LABEL("Length") QUILLON_DEFAULT(WedgeParams::initialLength))
    QUILLON_NESTED_CATALOGUE_CLASS(WedgeParams, WedgeHeight, HeldLength,
                                   QUILLON_LABEL("Height") QUILLON_DEFAULT(WedgeParams::initialHeight))
    QUILLON_NESTED_CATALOGUE_CLASS(WedgeParams, WedgeBackHeight, HeldLength,
                                   QUILLON_LABEL("Back height") QUILLON_DEFAULT(WedgeParams::initialBackHeight))
    QUILLON_NESTED_CATALOGUE_CLASS(WedgeParams, RoofAngle, HeldAngle, QUILLON_LABEL("Roof angle"))
    QUILLON_NESTED_CATALOGUE_CLASS(WedgeParams, ProbeCenterDistance, SignedLengthLeaf,
                                   QUILLON_LABEL("Probe centre distance"))
    QUILLON_NESTED_CATALOGUE_CLASS(WedgeParams, ProbeSideDistance, HeldSignedLength,
                                   QUILLON_LABEL("Probe side distance"))
    QUILLON_NESTED_CATALOGUE_CLASS(WedgeParams, ProbeInset, HeldSignedLength, QUILLON_LABEL("Probe inset"))

    // The computed lengths of the contact face and of the probe's place.
    class WedgeLengthValue : public ComputedSignedLengthLeaf
    {
        HMI_PARAM_TYPE(WedgeLengthValue, ComputedSignedLengthLeaf)

    public:
        // Which length the member computes.
        enum Role {
            FaceRadius,
            ArcDepth,
            BackDistance,
            OffsetAlongFace
        };

        WedgeLengthValue(hmi::param::Param *parent, const QString &name, Role role);
        ~WedgeLengthValue() override;
        QString elementTypeName() const override { return typeName(); }

    protected:
        bool recompute() override;

    private:
        Role m_role;
    };

    // The offset of the exit point from the front of the wedge. In a probe,
    // setting it shapes a wedge that is not customized around it.
    class XOffset : public HeldLength
    {
        HMI_PARAM_TYPE(XOffset, HeldLength)

    public:
        using HeldLength::HeldLength;
        ~XOffset() override;
        QString elementTypeName() const override { return typeName(); }
        QString displayName() const override;
        double maximum() const override;
        bool setValue(const double &offset) override;

    private:
        bool m_updating = false;
    };

    // What places the wedge and the probe on it, read once per change of
    // one of its inputs: the frames and the exit point are made from it.
    struct Placement
    {
        double xOffset = 0.0;
        double width = 0.0;
        double length = 0.0;
        int type = 0;
        double cutAngle = 0.0;
        double roofAngle = 0.0;
        double probeBackDistance = 0.0;
        double probeSideDistance = 0.0;
        double probeInset = 0.0;
        double probeLength = 0.0;
        double probeWidth = 0.0;
        double radius = 0.0;
        int contactSurface = 0;
        double arcDepth = 0.0;
    };

    class PlacementNode : public hmi::param::ComputedParam
    {
    public:
        using ComputedParam::ComputedParam;
        ~PlacementNode() override;
        bool compute() override;
        // Brought up to date first.
        const Placement &placement();

    private:
        Placement m_placement;
    };

    // The wedge's own frame: its coordinates moved so that the exit point
    // is the origin, centred across the width.
    class WedgeFrame : public hmi::param::CoordinateFrame
    {
    public:
        WedgeFrame(hmi::param::Param *parent, const QString &name, PlacementNode *placement);
        ~WedgeFrame() override;
        bool compute() override;

    private:
        QPointer<PlacementNode> m_placement;
    };

    // The exit point on the contact face, in the wedge's coordinates. Its
    // label names the wedge's type and offset.
    class ExitPoint : public hmi::param::ComputedParam
    {
    public:
        ExitPoint(hmi::param::Param *parent, const QString &name, PlacementNode *placement);
        ~ExitPoint() override;
        QString displayName() const override;
        bool compute() override;
        Point3D point();

    private:
        QPointer<PlacementNode> m_placement;
        Point3D m_point = zeroPoint3D;
    };

    // The probe's frame in the wedge: up to the back height, tilted by the
    // cut angle and rolled by the roof angle, then moved to the probe's
    // centre. Its points go on through the wedge's own frame.
    class ProbeFrame : public hmi::param::CoordinateFrame
    {
    public:
        using CoordinateFrame::CoordinateFrame;
        ~ProbeFrame() override;
        bool compute() override;
        hmi::param::CoordinateFrame *parentFrame(void *context) const override;
    };

    // Where the probe's origin lies in the wedge's coordinates.
    class ProbeOrigin : public hmi::param::ComputedParam
    {
    public:
        ProbeOrigin(hmi::param::Param *parent, const QString &name, ProbeFrame *frame);
        ~ProbeOrigin() override;
        bool compute() override;
        Point3D point();

    private:
        QPointer<ProbeFrame> m_frame;
        Point3D m_point = zeroPoint3D;
    };

    // flag: the wedge variants pass theirs through; 1 starts the wave mode
    // at shear.
    WedgeParams(hmi::param::Param *parent, const QString &name, int flag = 0);
    ~WedgeParams() override;

    QString elementTypeName() const override { return typeName(); }
    unsigned version() const override { return 5; }

    // 0 no wedge, 1 an angled wedge, 2 a wedge of the second kind; the value
    // of `type`. The variants answer their own.
    virtual int wedgeKind() const { return AngledWedgeType; }

    bool computedKindIsFirst() { return refreshedType() == AngledWedgeType; }
    bool computedKindIsSecond() { return refreshedType() == SecondWedgeType; }

    // False at the first member that is not valid; the angles are left to
    // the variants.
    virtual bool fillGeometryRecord(WedgeGeometryRecord &record);
    // Where the probe's centre meets the part, in the wedge's coordinates;
    // false, leaving the point, where the wedge's class does not say.
    virtual bool probeCentrePoint(Point3D &point) const { return false; }

    // Whether the probe face, drawn from the back of the wedge at the cut
    // angle, stays clear of the circle of a contact face curved along the
    // length. False also when no such circle exists.
    bool probeFaceClearsContactArc();

    // Invalid when a face curved along the length cuts the probe face; a
    // message that is not the null text is replaced by the reason.
    int preValidate(QString *message) override;
    // A change of a member of that rule makes the group judged with it.
    void watchedParamChanged(hmi::param::Param *source) override;

    // Shapes the contact geometry around a new exit-point offset: length,
    // back height and height of a wedge that is not customized, and the
    // distance of the probe's centre. Runs in a probe, before the offset is
    // stored.
    void wedgeContactGeometry(double offset);

    // Older documents are upgraded step by step on a copy.
    void readXml(const QDomElement &element) override;

    // The chain that starts at the wedge's own frame, in the context of the
    // chain the wedge sits in; its members map their points through it.
    hmi::param::FrameChain frameChain() const override;

    WedgeType *type() const { return m_type; }
    CustomizeWedge *customizeWedge() const { return m_customize; }
    WedgeVelocity *lwVelocity() const { return m_velocity; }
    WaveMode *waveMode() const { return m_waveMode; }
    CriticalAngle *firstCriticalAngle() const { return m_firstCritical; }
    CriticalAngle *secondCriticalAngle() const { return m_secondCritical; }
    ContactSurface *contactSurface() const { return m_contactSurface; }
    CutAngle *cutAngle() const { return m_cutAngle; }
    WedgeRefractedAngle *refractedAngle() const { return m_refractedAngle; }
    WedgeDiameter *diameter() const { return m_diameter; }
    WedgeLengthValue *faceRadius() const { return m_radius; }
    WedgeWidth *width() const { return m_width; }
    WedgeLength *length() const { return m_length; }
    WedgeLengthValue *arcDepth() const { return m_arcDepth; }
    WedgeHeight *height() const { return m_height; }
    WedgeBackHeight *backHeight() const { return m_backHeight; }
    RoofAngle *roofAngle() const { return m_roofAngle; }
    ProbeCenterDistance *probeCenterDistance() const { return m_centreDistance; }
    WedgeLengthValue *probeBackDistance() const { return m_backDistance; }
    ProbeSideDistance *probeSideDistance() const { return m_sideDistance; }
    XOffset *xOffset() const { return m_xOffset; }
    WedgeLengthValue *xOffsetAlongFace() const { return m_offsetAlongFace; }
    ProbeInset *probeInset() const { return m_inset; }
    PlacementNode *placement() const { return m_placement; }
    WedgeFrame *wedgeFrame() const { return m_wedgeFrame; }
    ExitPoint *exitPoint() const { return m_exitPoint; }
    ProbeFrame *probeFrame() const { return m_probeFrame; }
    ProbeOrigin *probeOrigin() const { return m_probeOrigin; }

    // The member keys the older documents refer to.
    static const QString &faceRadiusKey();
    static const QString &probeCenterDistanceKey();

private:
    int refreshedType();

    // While a document is read the angles take the values it holds.
    bool m_reading = false;

    WedgeType *m_type;
    CustomizeWedge *m_customize;
    WedgeVelocity *m_velocity;
    WaveMode *m_waveMode;
    CriticalAngle *m_firstCritical;
    CriticalAngle *m_secondCritical;
    ContactSurface *m_contactSurface;
    CutAngle *m_cutAngle;
    WedgeRefractedAngle *m_refractedAngle;
    WedgeDiameter *m_diameter;
    WedgeLengthValue *m_radius;
    WedgeWidth *m_width;
    WedgeLength *m_length;
    WedgeLengthValue *m_arcDepth;
    WedgeHeight *m_height;
    WedgeBackHeight *m_backHeight;
    RoofAngle *m_roofAngle;
    ProbeCenterDistance *m_centreDistance;
    WedgeLengthValue *m_backDistance;
    ProbeSideDistance *m_sideDistance;
    XOffset *m_xOffset;
    WedgeLengthValue *m_offsetAlongFace;
    ProbeInset *m_inset;
    PlacementNode *m_placement;
    WedgeFrame *m_wedgeFrame;
    ExitPoint *m_exitPoint;
    ProbeFrame *m_probeFrame;
    ProbeOrigin *m_probeOrigin;
};
