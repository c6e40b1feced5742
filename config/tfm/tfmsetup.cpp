/*
 * Keeps the inputs of a reconstruction together as one value, cloning the delay models against its
 * own element set on construction and on assignment. The copy constructor delegates to the main
 * one, so both clone the same way. Declaring the copy operations suppresses the implicit moves, so
 * moving a set-up clones too.
 */
#include "config/tfm/tfmsetup.h"

// m_elements is declared before m_models, so it is already filled when the cloning receives its
// address.
TfmSetup::TfmSetup(const TfmBox &box, const TfmElementSet &elements, const QVector<int> &groupOffsets,
                   const PathDelayModel::Models &models, const QVector<QVector<int>> &pairLists)
    : m_box(box)
    , m_elements(elements)
    , m_groupOffsets(groupOffsets)
    , m_models(clonePathDelayModels(models, &m_elements))
    , m_pairLists(pairLists)
{
}

TfmSetup::TfmSetup(const TfmSetup &other)
    : TfmSetup(other.m_box, other.m_elements, other.m_groupOffsets, other.m_models, other.m_pairLists)
{
}

TfmSetup &TfmSetup::operator=(const TfmSetup &other)
{
    if (this == &other)
        return *this;
    // Cloned before any member changes, so a throw here leaves the set-up as it was. The address
    // of m_elements stays the same when its contents are replaced below.
    PathDelayModel::Models models = clonePathDelayModels(other.m_models, &m_elements);
    m_box = other.m_box;
    m_elements = other.m_elements;
    m_groupOffsets = other.m_groupOffsets;
    m_models = std::move(models);
    m_pairLists = other.m_pairLists;
    return *this;
}

TfmSetup::~TfmSetup() = default;

bool TfmSetup::sameElementsAs(const TfmElementSet &a, const TfmElementSet &b)
{
    return a == b;
}

bool TfmSetup::operator==(const TfmSetup &other) const
{
    return m_box == other.m_box && sameElementsAs(m_elements, other.m_elements)
        && m_groupOffsets == other.m_groupOffsets && samePathDelayModels(m_models, other.m_models)
        && m_pairLists == other.m_pairLists;
}
