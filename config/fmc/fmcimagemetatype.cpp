/*
 * Gives Qt its own construct and destruct functions for an Eigen matrix, so that a copy which
 * would throw ends as an empty matrix.
 */
#include "config/fmc/fmcimagemetatype.h"

#include "config/fmc/fmcreconstructionnodes.h"

#include "support/logging.h"

#include <QString>

#include <new>

namespace {

void destructFmcImage(void *where)
{
    static_cast<Eigen::MatrixXf *>(where)->~Matrix();
}

void *constructFmcImage(void *where, const void *copy)
{
    // Qt passes null when it wants a default value rather than a copy.
    if (!copy)
        return new (where) Eigen::MatrixXf();
    const auto &source = *static_cast<const Eigen::MatrixXf *>(copy);
    const QString size = QStringLiteral("%1 x %2").arg(source.rows()).arg(source.cols());
    // Each dimension is tested by itself, so a matrix of few values but too many rows is refused
    // too.
    if (source.rows() > FmcImageMatrix::largestRows || source.cols() > FmcImageMatrix::largestColumns) {
        logError(QStringLiteral("An FMC image of %1 values is larger than %2 x %3 and travels empty")
                     .arg(size)
                     .arg(FmcImageMatrix::largestRows)
                     .arg(FmcImageMatrix::largestColumns));
        return new (where) Eigen::MatrixXf();
    }
    try {
        return new (where) Eigen::MatrixXf(source);
    } catch (const std::bad_alloc &) {
        logError(QStringLiteral("An FMC image of %1 values could not be copied and travels empty").arg(size));
        // The failed constructor left no object behind, so the same storage can take the empty
        // matrix, which allocates nothing.
        return new (where) Eigen::MatrixXf();
    }
}

// Registered when the program starts, before any signal carries one.
const int g_fmcImageMetaTypeId = fmcImageMetaTypeId();

} // namespace

int fmcImageMetaTypeId()
{
    // The function-local static registers once, whether the constant above or a later caller comes
    // first.
    static const int id = QMetaType::registerNormalizedType(
        QMetaObject::normalizedType(kFmcImageTypeName), destructFmcImage, constructFmcImage,
        int(sizeof(Eigen::MatrixXf)),
        QMetaType::NeedsConstruction | QMetaType::NeedsDestruction | QMetaType::MovableType, nullptr);
    return id;
}
