#pragma once

#include "config/tfm/tfmelement.h" // the records are held by value

#include <QVector>

#include <bitset>

// The elements of a TFM computation: the records in set order (the order
// whose index measures the distance of two elements), the active ids, and
// the largest distance of two elements that form a transmit/receive pair.
class TfmElementSet
{
public:
    static constexpr int maximumElements = 4096;
    using ActiveSet = std::bitset<maximumElements>;

    TfmElementSet() = default;
    // Throws std::invalid_argument for no element, or a distance that is
    // negative or beyond the element count.
    TfmElementSet(const QVector<TfmElement> &elements, const ActiveSet &active, int maximumPairDistance);
    // Every element may pair with every element.
    TfmElementSet(const QVector<TfmElement> &elements, const ActiveSet &active);
    // The distance is the element count times the fraction, rounded up.
    TfmElementSet(const QVector<TfmElement> &elements, const ActiveSet &active, double fraction);

    const QVector<TfmElement> &elements() const { return m_elements; }
    const ActiveSet &active() const { return m_active; }
    int maximumPairDistance() const { return m_maximumPairDistance; }
    int size() const { return m_elements.size(); }
    bool isEmpty() const { return m_elements.isEmpty(); }

    // Same records in the same order, same distance, same active ids.
    bool operator==(const TfmElementSet &other) const;
    bool operator!=(const TfmElementSet &other) const { return !(*this == other); }

private:
    QVector<TfmElement> m_elements;
    ActiveSet m_active;
    int m_maximumPairDistance = 0;
};

// Whether the elements of set indices a and b are near enough to pair.
bool withinPairDistance(const TfmElementSet &set, int a, int b);
