/*
 * Moves a scroll bar by a distance or to a fraction of its range, and reads that fraction back.
 * position() and setPosition() divide and multiply by the same whole, so a fraction read before
 * the range changes leads to the matching place afterwards.
 */
#include "views/scene/scenescrolladapter.h"

#include "support/logging.h"

#include <QScrollBar>
#include <QString>

#include <cmath>
#include <limits>

namespace scenescrolladapterdetail {

// Scroll values are ints: a value that cannot become one moves nothing.
bool isScrollValue(double value, const char *what)
{
    // Casting a NaN, an infinity or a value beyond the range of int to int is undefined, so both
    // callers must pass this test before their cast.
    if (std::isfinite(value) && std::abs(value) <= double(std::numeric_limits<int>::max()))
        return true;
    logWarning(QStringLiteral("Scene scroll bar: %1 %2 is not a scroll position, the view stays where it is")
                   .arg(QLatin1String(what))
                   .arg(value));
    return false;
}

} // namespace scenescrolladapterdetail

SceneScrollAdapter::SceneScrollAdapter(QScrollBar *scrollBar)
    : m_ptrScrollBar(scrollBar)
{
}

SceneScrollAdapter::~SceneScrollAdapter() = default;

void SceneScrollAdapter::scrollBy(double delta)
{
    const double value = m_ptrScrollBar->value() + delta;
    if (scenescrolladapterdetail::isScrollValue(value, "scrolled value"))
        m_ptrScrollBar->setValue(int(value));
}

double SceneScrollAdapter::position() const
{
    const int minimum = m_ptrScrollBar->minimum();
    // With minimum 0, maximum 300 and page step 100 the whole is 400: a value of 100 gives 0.25,
    // and the bar's largest value gives 0.75, not 1.
    const int whole = m_ptrScrollBar->maximum() + m_ptrScrollBar->pageStep();
    if (minimum >= whole)
        return 0.0;
    return double(m_ptrScrollBar->value() - minimum) / double(whole - minimum);
}

void SceneScrollAdapter::setPosition(double fraction)
{
    if (fraction == noPosition)
        return;
    const int minimum = m_ptrScrollBar->minimum();
    const int whole = m_ptrScrollBar->maximum() + m_ptrScrollBar->pageStep();
    const double value = fraction * (whole - minimum) + minimum;
    if (scenescrolladapterdetail::isScrollValue(value, "restored value"))
        m_ptrScrollBar->setValue(int(value));
}
