#pragma once

#include <QVector>

#include <algorithm>

// A list of integers and one integer beside it: the first recorded sample of
// every transmitting element and the number of samples every element
// records from there.
struct IntListWithValue
{
    QVector<int> values;
    int value = 0;
};

// The smallest entry; 0 for none.
inline int minOfIntVector(const QVector<int> &values)
{
    int smallest = 0;
    for (int i = 0; i < values.size(); ++i)
        smallest = i == 0 ? values.at(i) : std::min(smallest, values.at(i));
    return smallest;
}
