#include "param/catalogue/materialvelocities.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kMaterialNoWave = std::numeric_limits<double>::quiet_NaN();

// X(name, longitudinal, shear); kMaterialNoWave where a material carries no such wave.
#define QUILLON_MATERIAL_VELOCITIES(X) \
    X("Aluminium", 6.32, 3.13) \
    X("Beryllium", 12.90, 8.88) \
    X("Brass", 4.28, 2.03) \
    X("Bronze", 3.53, 2.23) \
    X("Cadmium", 2.78, 1.50) \
    X("Copper", 4.66, 2.33) \
    X("Gold", 3.24, 1.20) \
    X("Inconel", 5.82, 3.02) \
    X("Iron", 5.90, 3.23) \
    X("Cast iron", 4.60, 2.60) \
    X("Lead", 2.16, 0.70) \
    X("Magnesium", 5.77, 3.05) \
    X("Molybdenum", 6.25, 3.35) \
    X("Nickel", 5.63, 2.96) \
    X("Platinum", 3.96, 1.67) \
    X("Silver", 3.60, 1.59) \
    X("Steel", 5.92, 3.23) \
    X("Stainless steel", 5.74, 3.12) \
    X("Steel 4340", 5.85, 3.24) \
    X("Tin", 3.32, 1.67) \
    X("Titanium", 6.10, 3.12) \
    X("Tungsten", 5.18, 2.87) \
    X("Zinc", 4.17, 2.41) \
    X("Zirconium", 4.65, 2.25) \
    X("Acrylic", 2.73, 1.43) \
    X("Polystyrene", 2.34, 1.15) \
    X("Rexolite", 2.34, 1.15) \
    X("Nylon", 2.62, 1.08) \
    X("Glass", 5.66, 3.42) \
    X("Water", 1.48, kMaterialNoWave) \
    X("Oil", 1.74, kMaterialNoWave) \
    X("Steel, surface wave", kMaterialNoWave, 2.98)

struct MaterialRow
{
    const char *name;
    double longitudinal;
    double shear;
};

#define QUILLON_MATERIAL_ROW(name, longitudinal, shear) {name, longitudinal, shear},
const MaterialRow kMaterialRows[] = {QUILLON_MATERIAL_VELOCITIES(QUILLON_MATERIAL_ROW)};
#undef QUILLON_MATERIAL_ROW

QMap<QString, double> materialVelocityTable(double MaterialRow::*wave)
{
    QMap<QString, double> table;
    for (const MaterialRow &row : kMaterialRows) {
        if (!std::isnan(row.*wave))
            table.insert(QString::fromUtf8(row.name), row.*wave);
    }
    return table;
}

} // namespace

const QMap<QString, double> &longitudinalVelocities()
{
    static const QMap<QString, double> table = materialVelocityTable(&MaterialRow::longitudinal);
    return table;
}

const QMap<QString, double> &shearVelocities()
{
    static const QMap<QString, double> table = materialVelocityTable(&MaterialRow::shear);
    return table;
}
