#pragma once

#include "param/catalogue/preferenceleaves.h" // base class

// The key and the untranslated texts of one switch of the annotation
// columns; the label is the column's heading.
struct AnnotationColumnRow
{
    const char *key;
    const char *label;
    const char *description;
};

// A switch of one optional column of the annotation table: true after
// construction, with its heading as label and its description as tool tip.
// The row outlives the switch (the rows are static tables).
class AnnotationColumnFlag : public hmi::param::TrueDefaultBoolLeaf
{
    HMI_PARAM_TYPE(AnnotationColumnFlag, hmi::param::TrueDefaultBoolLeaf)

public:
    AnnotationColumnFlag(hmi::param::Param *parent, const AnnotationColumnRow &row);

    QString displayName() const override;
    QString descriptionText() const override;

private:
    const AnnotationColumnRow &m_row;
};
