#pragma once

#include "param/model/paramtreecolumn.h" // base class

// A column of the annotation column preferences: the one in which the user
// sets and clears a switch (a check box on every flag leaf), or the one that
// describes it; nothing on groups.
class AnnotationFlagColumn : public hmi::param::ParamTreeColumn
{
public:
    enum Content {
        Switch,
        Description
    };
    explicit AnnotationFlagColumn(Content content = Switch);

    QVariant header() const override;
    QVariant data(hmi::param::Param *node, int role) const override;
    // The check state on a flag: stored through the flag's setter, so that a
    // switch held by another transaction keeps its value.
    bool setData(hmi::param::Param *node, const QVariant &value, int role) override;
    Qt::ItemFlags flags(hmi::param::Param *node) const override;

private:
    Content m_content;
};
