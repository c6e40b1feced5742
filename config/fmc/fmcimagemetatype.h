#pragma once

#include <Eigen/Core> // the registered type
#include <QMetaType>

// The single-precision matrix of an FMC image travels in variants and queued
// signals as a Qt metatype, registered once, at start-up and by the first
// FMC scan. Qt copies a queued signal's matrix inside its delivery, where an
// exception ends the program: a copy of a matrix beyond the FMC image's
// bound (FmcImageMatrix::largestRows x largestColumns), or one the
// allocation refuses, is an empty matrix and an error line instead.

// The type name stored beside such a variant.
constexpr const char *kFmcImageTypeName = "Eigen::MatrixXf";

int fmcImageMetaTypeId();

template <>
struct QMetaTypeId<Eigen::MatrixXf>
{
    enum {
        Defined = 1
    };
    static int qt_metatype_id() { return fmcImageMetaTypeId(); }
};
