#pragma once

#include "config/layers/regioncursorproperties.h" // base class

#include <QList>

class StringLeaf;

// The property structure of an annotation rectangle: a box's structure, so
// that an annotation carries every reading and column text of a box, with
// four free texts that the user types in the annotation table and that the
// report and the annotation export print beside the readings. The items are
// children of the structure and travel with its XML; the structure watches
// every child it has once built.
class AnnotationCursorProperties : public RegionCursorProperties
{
    HMI_PARAM_TYPE(AnnotationCursorProperties, RegionCursorProperties)

public:
    static constexpr int itemCount = 4;
    // The first item's name, and the name of the others with their number
    // counted from 1.
    static const char *const firstItemName;
    static const char *const itemNameFormat;

    // As the box structure's constructor, which runs first.
    AnnotationCursorProperties(hmi::param::ParamList *parent, const QString &name, int id, int kind,
                               const AxisPair &axes, const QString &viewKey);
    ~AnnotationCursorProperties() override;

    QString elementTypeName() const override { return typeName(); }

    // An index outside the items reads the first item.
    QString itemText(int index) const;
    QString itemName(int index) const;
    // An index outside the items changes nothing.
    void setItem(int index, const QString &value);

    const QList<StringLeaf *> &items() const { return m_items; }

private:
    const StringLeaf *itemOrFirst(int index) const;

    QList<StringLeaf *> m_items;
};
