#include "param/catalogue/materialvelocities.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

QSet<QString> namesOf(const QMap<QString, double> &table)
{
    const QStringList names = table.keys();
    return QSet<QString>(names.begin(), names.end());
}

TEST(MaterialVelocities, tablesShareTheSolidsAndDifferInLiquidsAndTheSurfaceWave)
{
    const QSet<QString> longitudinal = namesOf(longitudinalVelocities());
    const QSet<QString> shear = namesOf(shearVelocities());
    EXPECT_EQ(longitudinal.size(), 31);
    EXPECT_EQ(shear.size(), 30);
    EXPECT_EQ(QSet<QString>(longitudinal).intersect(shear).size(), 29);
    EXPECT_EQ(QSet<QString>(longitudinal).subtract(shear), (QSet<QString>{QStringLiteral("Water"), QStringLiteral("Oil")}));
    EXPECT_EQ(QSet<QString>(shear).subtract(longitudinal).size(), 1);
}

TEST(MaterialVelocities, everyShearWaveIsSlowerThanTheLongitudinalOne)
{
    const QMap<QString, double> &longitudinal = longitudinalVelocities();
    for (auto it = shearVelocities().begin(); it != shearVelocities().end(); ++it) {
        if (longitudinal.contains(it.key())) {
            EXPECT_LT(it.value(), longitudinal.value(it.key())) << qPrintable(it.key());
        }
    }
    EXPECT_DOUBLE_EQ(longitudinal.value(QStringLiteral("Steel")), 5.92);
    EXPECT_EQ(&longitudinalVelocities(), &longitudinal) << "built once";
}

} // namespace
