#include "support/mappalettetowindow.h"

#include <QColor>
#include <QPair>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

using Stop = QPair<double, QColor>;
using Stops = QVector<Stop>;

// Below this distance between two stops' positions on the scale, no centre
// stop is interpolated between them.
constexpr double kCentreTolerance = 1e-9;

Stops uniform(const QColor &colour)
{
    return {{0.0, colour}, {1.0, colour}};
}

// The colour at the scale value v between colour j at value fj and colour k
// at value fk; v lies between them. Channels are truncated, alpha is opaque.
QColor interpolate(const QColor &j, double fj, const QColor &k, double fk, double v)
{
    double t = std::abs(v - fj) / std::abs(fk - fj);
    // Only a window with infinite ends gets here without a number.
    t = std::isnan(t) ? 0.0 : std::min(t, 1.0);
    const auto mix = [t](int cj, int ck) { return int(t * ck + (1.0 - t) * cj); };
    return QColor(mix(j.red(), k.red()), mix(j.green(), k.green()), mix(j.blue(), k.blue()));
}

Stops mapUnipolar(const Stops &stops, double a, double b, double p0, double span)
{
    const int n = stops.size();
    const auto scaled = [&](int i) { return a + (b - a) * (stops[i].first - p0) / span; };
    Stops result;
    for (int i = 0; i < n; ++i) {
        const double f = scaled(i);
        if (f < 0.0) {
            if (i + 1 < n && scaled(i + 1) > 0.0)
                result.append({0.0, interpolate(stops[i].second, f, stops[i + 1].second, scaled(i + 1), 0.0)});
        } else if (f <= 1.0) {
            result.append({f, stops[i].second});
        } else if (f > 1.0 && i > 0 && scaled(i - 1) < 1.0) {
            result.append({1.0, interpolate(stops[i - 1].second, scaled(i - 1), stops[i].second, f, 1.0)});
        }
    }
    return result.isEmpty() ? uniform(stops.last().second) : result;
}

Stops mapBipolar(const Stops &stops, double a, double b, double p0, double span)
{
    const int n = stops.size();
    // A palette that ends in its starting colour is symmetric already and is
    // used as it is; any other is mirrored, its start becoming the middle.
    Stops working = stops;
    int start = 0;
    if (stops.first().second != stops.last().second) {
        working.resize(2 * n);
        for (int i = 0; i < n; ++i) {
            working[n - 1 - i] = {0.5 - 0.5 * stops[i].first, stops[i].second};
            working[n + i] = {0.5 + 0.5 * stops[i].first, stops[i].second};
        }
        start = n;
    }
    const int m = working.size();
    const auto scaled = [&](int i) { return 0.5 + 0.5 * a + (b - a) * (working[i].first - p0 - 0.5) / span; };
    // The upper half is built in order, its mirror image from the middle
    // outwards; the result is the reversed mirror followed by the upper half.
    Stops upper;
    Stops lowerOutwards;
    int i = start;
    while (i < m && working[i].first < 0.5)
        ++i;
    for (; i < m; ++i) {
        const double g = scaled(i);
        if (g < 0.5) {
            if (i + 1 < m) {
                const double next = scaled(i + 1);
                if (next >= 0.5 && next - g > kCentreTolerance)
                    upper.append({0.5, interpolate(working[i].second, g, working[i + 1].second, next, 0.5)});
            }
        } else if (g <= 1.0) {
            upper.append({g, working[i].second});
            lowerOutwards.append({1.0 - g, working[i].second});
        } else if (g > 1.0 && i > 0) {
            const double previous = scaled(i - 1);
            if (previous < 1.0) {
                const QColor cut = interpolate(working[i - 1].second, previous, working[i].second, g, 1.0);
                upper.append({1.0, cut});
                lowerOutwards.append({0.0, cut});
            }
        }
    }
    if (upper.isEmpty() && lowerOutwards.isEmpty())
        return uniform(a >= 1.0 ? stops[n / 2].second : stops.last().second);
    std::reverse(lowerOutwards.begin(), lowerOutwards.end());
    return lowerOutwards + upper;
}

} // namespace

QVector<QPair<double, QColor>> mapPaletteToWindow(const QVector<QPair<double, QColor>> &stops, double a, double b,
                                                  bool bipolar)
{
    if (stops.isEmpty())
        return {};
    const double p0 = stops.first().first;
    const double span = stops.last().first - p0;
    // Without a span every position would be not a number.
    if (!(span > 0.0))
        return uniform(stops.last().second);
    return bipolar ? mapBipolar(stops, a, b, p0, span) : mapUnipolar(stops, a, b, p0, span);
}
