#pragma once

#include "param/catalogue/catalogueparents.h"
#include "param/enums/enumleafinstances.h"
#include "param/enums/probeusertype.h" // the user types its callers compare
#include "param/values/computedleaf.h"

class ProbeConfig;

// The probe's kind as the user chooses it: it tells a single-element from a
// dual-element probe of the conventional kind 4. Computed from the probe's
// kind and its dual-element flag; editable while the probe is not read-only;
// the instrument's probe limits decide which user types are accepted.
//   0 phased array (kind 1), 1 two-row phased array (kind 2), 2 conventional
//   of kind 4, 3 conventional (kind 3), 4 dual element (kind 4).
class UserTypeLeaf : public hmi::param::ComputedLeaf<FiveWayChoiceE>
{
    HMI_PARAM_TYPE(UserTypeLeaf, hmi::param::ComputedLeaf<FiveWayChoiceE>)

public:
    // The instrument's properties that give how many probes of each channel
    // kind it takes; absent, four of each.
    static const QString &phasedArrayLimitKey();
    static const QString &conventionalLimitKey();
    static constexpr unsigned int kDefaultLimit = 4;

    // The structure a user type stands for.
    struct Structure
    {
        int kind;
        bool dualElement;
        int mode;
    };
    // False for a value beyond the five.
    static bool structureFor(int userType, Structure &structure);

    // The user type of a probe of the kind, with or without a second element;
    // -1 for a kind beyond the five.
    static int userTypeFor(int kind, bool dualElement);
    static QString label(int userType);

    UserTypeLeaf(hmi::param::Param *parent, const QString &name);
    ~UserTypeLeaf() override;

    // Watches the members the user type follows, and the configuration's
    // flag that tells of a change of instrument (null outside a configuration).
    void watchProbeMembers(hmi::param::Param *dualElement, hmi::param::Param *readOnly, hmi::param::Param *mode,
                           hmi::param::Param *configurationFlag);

    // The choice offered to the user: never the two-row phased array, and
    // only the channel kinds the instrument takes.
    bool accept(const FiveWayChoiceE &value) const override;
    // The computed user type is judged by its range only: the choice the
    // user is offered does not make a probe of the two-row variant invalid.
    int preValidate(QString *message) override;
    bool isEditable() const override;
    QString displayText() const override;
    // Gives the probe the kind, second element and mode of the user type;
    // a new kind replaces the probe (looked up again by its name). Not
    // judged by accept; a value beyond the five is logged and changes
    // nothing.
    bool setValue(const FiveWayChoiceE &userType) override;

protected:
    bool recompute() override;
};

// The probe's display name: its place in the list and its user type.
class ProbeNameLeaf : public ComputedTextLeaf
{
    HMI_PARAM_TYPE(ProbeNameLeaf, ComputedTextLeaf)

public:
    ProbeNameLeaf(hmi::param::Param *parent, const QString &name, hmi::param::Param *index, UserTypeLeaf *userType);
    ~ProbeNameLeaf() override;

protected:
    bool recompute() override;

private:
    hmi::param::Param *m_index;
    UserTypeLeaf *m_userType;
};
