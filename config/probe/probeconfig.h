#pragma once

#include "config/probe/probeentries.h" // the member classes are nested

#include "param/core/framechain.h"
#include "param/core/param.h"
#include "param/core/typepath.h"
#include "param/enums/probekind.h" // the kinds answered inline

#include "support/pointtypes.h" // the exit point is returned by value

class ElementGeometryNode;
class ElementStateNode;
class ListUniqueIntLeaf;
class PartGeometryBoundList;
class QDomElement;
class RefCountedPairNode;
class WedgeParams;
class WedgePositionParams;
struct ProbeRecord;

#define QUILLON_PROBE_MEMBER(Name, Parent, members) QUILLON_NESTED_CATALOGUE_CLASS(ProbeConfig, Name, Parent, members)

// One ultrasonic probe of a configuration: its identity, pulse settings,
// element geometry, wedges and DGS settings. The registered probe variants
// derive from it; a conventional probe is one built with the conventional
// flag.
class ProbeConfig : public hmi::param::Param
{
    HMI_PARAM_TYPE(ProbeConfig, hmi::param::Param)

public:
    QUILLON_PROBE_ENTRIES(QUILLON_PROBE_MEMBER)
    // A length that only probes placed by their own footprint use
    // (probeoptionaldouble.h).
    class ProbeOptionalDouble;

    // The elements an instrument addresses, without and with the extended
    // aperture.
    static constexpr unsigned int kElementLimit = 128;
    static constexpr unsigned int kExtendedElementLimit = 4096;

    ProbeConfig(hmi::param::Param *parent, const QString &name, bool conventional = false);
    ~ProbeConfig() override;

    QString elementTypeName() const override { return typeName(); }
    unsigned version() const override { return 9; }
    virtual int probeKind() const { return PlainProbeKind; }
    virtual bool isConventional() const { return false; }
    // The test by which the probe list counts its probes: the conventional
    // probes are marked, so the list counts its phased-array probes.
    virtual bool isMarked() const { return isConventional(); }

    // The instrument's properties give the channels of each kind; the
    // defaults hold where the product's profile says nothing.
    static const QString &phasedArrayChannelsKey();
    static const QString &conventionalChannelsKey();
    static constexpr unsigned int kDefaultPhasedArrayChannels = 4;
    static constexpr unsigned int kDefaultConventionalChannels = 2;

    // Invalid while the instrument has no channel of the probe's kind, the
    // reason appended to a message that is not the null text; else the
    // members decide.
    int preValidate(QString *message) override;
    // Valid when every member but the wedges and the element geometry is;
    // the first invalid member's message stays in the message.
    bool validateDetails(QString *message) override;

    // The probe's wedge, which exists from construction on; throws
    // HException code 4 naming the probe should the list have lost it.
    WedgeParams *wedge() const;
    // Whether the probe stands on a wedge: its wedge is not the contact
    // wedge of type 0.
    bool hasWedge() const;
    PartGeometryBoundList *wedgeList() const { return m_wedges; }
    ElementGeometryNode *elementGeometry() const { return m_elementGeometry; }
    ElementStateNode *elementStates() const { return m_elementStates; }
    PartGeometryBoundList *wedgeSlot() const { return m_wedges; }
    // The probe's own DGS diagram; while it is empty the general diagram
    // scaled to the probe serves.
    RefCountedPairNode *dgsData() const { return m_dgsData; }
    // The chain of the wedge's frame in the context; without a wedge the
    // failure is logged and the chain is the identity.
    hmi::param::FrameChain wedgeFrameChain(void *context) const;

    // Where the probe stands on the part, under the key "wedgePos".
    WedgePositionParams *wedgePosition() const { return m_wedgePosition; }
    // The last element's position, seen from the centre of the part's
    // curvature under the wedge, brought onto the part's radius.
    Point3D projectedExitPoint() const;
    // Fills the element array's part of the record; false, writing nothing,
    // while a member it reads is invalid.
    bool fillProbeRecord(ProbeRecord &record) const;
    // The element states as the computations take them: 512 bytes, the
    // states' 128 words of 32 positions in order, each in the machine's byte
    // order. False, writing nothing, while the states are invalid.
    static constexpr int kElementBlockSize = 512;
    bool fillElementBlock(unsigned char *block) const;
    // Whether the probe's file gave its wedge with it: such a wedge already
    // sits as it does on the part, and its tilt takes no correction.
    virtual bool hasIntegratedWedgeGeometry() const;
    // Whether the wedge places the probe by the probe's own footprint and the
    // wedge's probe distances; the single-element probes do.
    virtual bool usesWedgePlacement() const { return false; }

    // Documents before the current version are brought up to it on a copy.
    void readXml(const QDomElement &element) override;
    // The attribute that documents brought up from the second version or
    // before carry, and its value.
    static const QString &upgradedAttribute();
    static const QString &upgradedAttributeValue();

    bool conventionalFlag() const { return m_conventional; }
    bool isReadOnly() const;
    bool isDualElement() const;
    // The display name: the place in the list and the user type.
    QString computedLabel() const;
    UserType *userTypeMember() const { return m_userType; }
    Type *kindMember() const { return m_type; }
    DualElement *dualElementMember() const { return m_dualElement; }
    Mode *modeMember() const { return m_mode; }
    ListUniqueIntLeaf *connectorMember() const { return m_connector; }
    // The probe's place in its list; -1 outside one.
    int listIndex() const;
    // How many elements the instrument addresses for this probe.
    unsigned int elementLimit() const;
    unsigned int elementTotal() const;
    // Whether the elements the counts and the first element give fit in the
    // aperture the instrument addresses.
    bool elementsFit(unsigned int along, unsigned int rows, unsigned int first) const;
    unsigned int elementsAlong() const;
    unsigned int elementRows() const;
    unsigned int firstElement() const;

private:
    bool m_conventional;
    ReadOnly *m_readOnly;
    Type *m_type;
    DualElement *m_dualElement;
    Mode *m_mode;
    UserType *m_userType;
    ListUniqueIntLeaf *m_connector = nullptr;
    Name *m_name = nullptr;
    ExtendedAperture *m_extendedAperture = nullptr;
    NbElementsDim1 *m_along;
    NbElementsDim2 *m_rows;
    NbElements *m_total = nullptr;
    FirstElement *m_first;
    ElementStateNode *m_elementStates = nullptr;
    WedgePositionParams *m_wedgePosition = nullptr;
    ElementGeometryNode *m_elementGeometry = nullptr;
    PartGeometryBoundList *m_wedges = nullptr;
    RefCountedPairNode *m_dgsData = nullptr;
};

#undef QUILLON_PROBE_MEMBER

// Whether the probe is of the two-row kind (BetaProbeKind).
bool isKindTwoVirtual(const ProbeConfig &probe);
// Whether the node's object name is the text.
bool hasObjectName(const hmi::param::Param &node, const QString &name);
