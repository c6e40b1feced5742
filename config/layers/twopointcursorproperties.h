#pragma once

#include "config/layers/layerproperties.h" // the base layer

class QDomElement;

// The layer of the cursors that span two points with a trigger: the layer's
// members, then the held and the current crossing of a gate, what a gate
// synchronised on this one follows, and a second choice; both choices start
// from values that depend on the layer kind. Written with version 3; older
// documents are upgraded when read.
class TwoPointCursorProperties : public LayerProperties
{
    HMI_PARAM_TYPE(TwoPointCursorProperties, Parameter::EntryD008)

public:
    static constexpr unsigned currentVersion = 3;
    // The kind that layer structures copy their settings between: two
    // structures copy only when they answer the same.
    static constexpr int twoPointCopyKind = 1;

    // As the layer structure's constructor, which runs first. Both points
    // start unplaced.
    TwoPointCursorProperties(hmi::param::ParamList *parent, const QString &name, int id, int kind, const AxisPair &axes,
                             const QString &viewKey);
    ~TwoPointCursorProperties() override;

    QString elementTypeName() const override { return typeName(); }
    unsigned version() const override { return currentVersion; }
    void readXml(const QDomElement &element) override;

    virtual int copyKind() const { return twoPointCopyKind; }
    // Takes the other structure's gate settings and trigger when both
    // answer the same copy kind; true when the trigger changed.
    bool copySettingsFrom(const TwoPointCursorProperties &other);

    CursorMeasurements *firstPoint() const { return m_firstPoint; }
    CursorMeasurements *secondPoint() const { return m_secondPoint; }
    hmi::param::Leaf *triggeredBy() const { return m_triggeredBy; }
    hmi::param::Leaf *secondChoice() const { return m_secondChoice; }
    // Under the lock.
    int triggeredByValue() const;

    // The element as the current version reads it: version 1 renames two
    // second choices, versions 1 and 2 turn the old synchronisation flag into
    // the synchronisation mode. A copy; the element itself is not changed.
    static QDomElement upgradedElement(const QDomElement &element);
    // The key of the synchronisation flag that versions 1 and 2 stored, and
    // the key of the layer's synchronisation mode that replaces it.
    static const char *const oldSynchronisationKey;
    static const char *const synchronisationModeKey;

private:
    CursorMeasurements *m_firstPoint;
    CursorMeasurements *m_secondPoint;
    hmi::param::Leaf *m_triggeredBy;
    hmi::param::Leaf *m_secondChoice;
};
