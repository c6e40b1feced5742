#pragma once

#include "config/layers/axiskindid.h"      // the kinds of the records
#include "views/framework/datadimension.h" // returned by value

#include <QList>

#include <initializer_list>

class HView;

// The hit list of a view type at any position: one record per axis kind
// that it offers, in the order given, each not shown, with the view's file
// key and the name of its data source, and no bounds.
QList<DataDimension> hitRecords(const HView &view, std::initializer_list<TenWayChoice> axisKinds);
