#pragma once

#include "param/enums/thinenumleaves.h"
#include "param/values/partviewchoices.h"  // the enumeration families
#include "param/values/unitlinkedlength.h" // base of the diameter

class QDomElement;

// The part's geometry: 0 flat, 1 curved with the probe outside, 2 curved
// with the probe inside. A curved part with the probe inside is refused
// while a scan of kind 0, 1 or 6 exists, and every curved part while a TFM
// scan exists.
class PartGeometryLeaf : public hmi::param::EnumParam<ThreeWayChoiceE>
{
    HMI_PARAM_TYPE(PartGeometryLeaf, hmi::param::EnumParam<ThreeWayChoiceE>)

public:
    using EnumParam::EnumParam;
    ~PartGeometryLeaf() override;

    bool accept(const ThreeWayChoiceE &value) const override;
};

bool isFlatPartGeometry(const PartGeometryLeaf &geometry);
bool isCurvedPartGeometry(const PartGeometryLeaf &geometry);
bool isFirstCurvedPartGeometry(const PartGeometryLeaf &geometry);
bool isSecondCurvedPartGeometry(const PartGeometryLeaf &geometry);

// The direction of the stream in a curved part, enabled for curved parts
// only; older files named the first direction by texts of their own.
class StreamDirectionLeaf : public hmi::param::LeafParam<TwoWayChoiceL>
{
    HMI_PARAM_TYPE(StreamDirectionLeaf, hmi::param::LeafParam<TwoWayChoiceL>)

public:
    using LeafParam::LeafParam;
    ~StreamDirectionLeaf() override;

    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    void readXml(const QDomElement &element) override;
};

// A length of the part that only a curved part has.
class CurvedPartLengthLeaf : public UnitLinkedLength
{
    HMI_PARAM_TYPE(CurvedPartLengthLeaf, UnitLinkedLength)

public:
    using UnitLinkedLength::UnitLinkedLength;
    ~CurvedPartLengthLeaf() override;

    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    // While disabled, the label says that only curved parts have it.
    QString labelText() const override;
    // Not while the file's recorded data were focused on the part's
    // curvature (some scan focuses with the fourth focalisation).
    bool isEditable() const override;
    // A stored length out of range is refused and the length kept.
    void readXml(const QDomElement &element) override;
};

// The member's label, and while the member is disabled a text saying that
// only curved parts have it.
QString partMemberLabel(const hmi::param::Param &member, const QString &label);
// Whether the part section that holds the member is curved; false when the
// member is in no section.
bool sectionIsCurved(const hmi::param::Param &member);
