#pragma once

#include "config/tfm/pathdelaymodel.h" // the models are owned
#include "config/tfm/tfmbox.h"         // held by value
#include "config/tfm/tfmelementset.h"  // held by value

#include <QVector>

// Everything a TFM reconstruction takes but the recorded samples: the box,
// the elements with the active ones and the pair distance, the sample
// offset of every pair group (the pairs of one transmitting element), one
// delay model per propagation mode and the pairs each mode reconstructs
// with. A value: its models read its own copy of the elements, copies own
// copies of the models; two set-ups are equal when every part is, so a
// consumer rebuilds its tables only for a new one.
class TfmSetup
{
public:
    TfmSetup() = default;
    TfmSetup(const TfmBox &box, const TfmElementSet &elements, const QVector<int> &groupOffsets,
             const PathDelayModel::Models &models, const QVector<QVector<int>> &pairLists);
    TfmSetup(const TfmSetup &other);
    TfmSetup &operator=(const TfmSetup &other);
    ~TfmSetup();

    const TfmBox &box() const { return m_box; }
    const TfmElementSet &elementSet() const { return m_elements; }
    const QVector<int> &groupOffsets() const { return m_groupOffsets; }
    const PathDelayModel::Models &models() const { return m_models; }
    const QVector<QVector<int>> &pairLists() const { return m_pairLists; }

    bool operator==(const TfmSetup &other) const;
    bool operator!=(const TfmSetup &other) const { return !(*this == other); }

    // Element by element, the pair distance and the active elements.
    static bool sameElementsAs(const TfmElementSet &a, const TfmElementSet &b);

private:
    TfmBox m_box;
    TfmElementSet m_elements;
    QVector<int> m_groupOffsets;
    PathDelayModel::Models m_models;
    QVector<QVector<int>> m_pairLists;
};
