// The services that the base cursor gives every cursor class: default
// names, the pen colour and blinking, the plain crosshair, the watch on the
// layer's points and the registration steps.
#include "views/cursors/cursorcolors.h"
#include "views/cursors/hviewcursor.h"

#include "views/framework/hview.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/viewappearance.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/tripleparam.h"
#include "config/preferencesbase.h"

#include "param/catalogue/enclosinglayer.h"
#include "param/catalogue/preferenceleaves.h"
#include "param/core/leaf.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "views/cursors/pointwatcher.h"

#include <QPainter>
#include <QRegularExpression>
#include <QWidget>

#include <climits>

using hmi::param::ParamLocker;

namespace {

// The short name of each layer kind, 0 to 16; no digits, so that the number
// that follows stays the only number of a default name.
const char *const kindPrefixes[] = {"V", "C",  "P",  "A",   "F",   "G",   "R",  "AB", "U",
                                    "H", "FE", "CV", "TCG", "DAC", "DGS", "IG", "AUX"};
constexpr int kindPrefixCount = int(sizeof kindPrefixes / sizeof *kindPrefixes);
// Default names: a cursor is its prefix and its number, an annotation "N"
// and its number; the labels spell the kind out.
const char *const cursorNameFormat = "%1%2";
const char *const cursorLabelFormat = "%1 %2";
const char *const annotationNameFormat = "N%1";
const char *const annotationLabelFormat = "Note %1";
// The number at the end of a default name.
const char *const defaultNumberPattern = "([0-9]+)$";

// The highlight and blink colour of cursors.
constexpr QRgb cursorHighlightColor = 0x00B6DE;
constexpr int blinkIntervalMs = 700;

// The preferences of the process; null without them.
const PreferencesBase *cursorPreferences()
{
    hmi::param::Param *root = hmi::param::ParamSys::rootNode();
    return root && root->hasChild(QStringLiteral("prefs"))
        ? dynamic_cast<const PreferencesBase *>(root->child(QStringLiteral("prefs")))
        : nullptr;
}

} // namespace

QRgb cursorColorOfIndex(int index)
{
    static const QRgb fixedColors[] = {0xFF28FF, 0xFFFFFF, 0x93919A, 0x723CFF, 0x0080FF, 0x0007D0,
                                       0x00FF00, 0xFFF000, 0xFF8400, 0xFF3333, 0x966208, cursorHighlightColor};
    constexpr int themeColorCount = 2;
    constexpr int fixedCount = int(sizeof fixedColors / sizeof *fixedColors);
    if (index == 0 || index == 1) {
        const PreferencesBase *prefs = cursorPreferences();
        if (!prefs)
            return 0;
        // The preferences give ARGB words; the table holds plain RGB.
        return (index == 0 ? prefs->uiPalette()->foregroundRgb() : prefs->uiPalette()->backgroundRgb()) & RGB_MASK;
    }
    if (index >= themeColorCount && index < themeColorCount + fixedCount)
        return fixedColors[index - themeColorCount];
    return 0;
}

void HViewCursor::assignDefaultNames(int kind, int number)
{
    ParamLocker locker;
    LayerProperties *own = layer();
    if (!own)
        return;
    if (number == 0) {
        static const QRegularExpression numberExpression{QLatin1String(defaultNumberPattern)};
        hmi::param::ParamList *list = layerList();
        int largest = 0;
        for (int i = list->childCount() - 1; i >= 0; --i) {
            const auto *other = dynamic_cast<const LayerProperties *>(list->childAt(i));
            if (!other || other->kindValue() != kind)
                continue;
            const QRegularExpressionMatch match = numberExpression.match(other->shortText()->valueText());
            bool fits = false;
            const int found = match.hasMatch() ? match.captured(1).toInt(&fits, 10) : 0;
            if (fits)
                largest = qMax(largest, found);
        }
        number = largest == INT_MAX ? INT_MAX : largest + 1;
    }
    QString name;
    QString label;
    if (m_isAnnotation) {
        name = QString::fromLatin1(annotationNameFormat).arg(number);
        label = QString::fromLatin1(annotationLabelFormat).arg(number);
    } else {
        const bool known = kind >= 0 && kind < kindPrefixCount;
        name = QString::fromLatin1(cursorNameFormat).arg(QLatin1String(known ? kindPrefixes[kind] : "")).arg(number);
        label = QString::fromLatin1(cursorLabelFormat).arg(EnclosingLayer::kindName(kind)).arg(number);
    }
    if (own->shortText()->valueText() != name)
        own->shortText()->setValueText(name);
    if (own->title()->valueText() != label)
        own->title()->setValueText(label);
}

void HViewCursor::initialiseOnRegister(HViewCursorManager &manager)
{
    // The steps place points and compute pixels: the view's lock comes
    // before the parameter lock they take.
    HViewLock viewLock(m_ptrView);
    attach(manager);
    prepare();
    onDisplayChanged();
    onAxesChanged();
}

void HViewCursor::setSelected(bool selected)
{
    m_selected = selected;
    updateBlinking();
}

void HViewCursor::updateBlinking()
{
    bool wanted = false;
    if (m_selected) {
        ParamLocker locker;
        const LayerProperties *own = layer();
        wanted = own && own->blink()->value();
    }
    if (wanted && !m_ptrBlinkTimer->isActive()) {
        m_ptrBlinkTimer->start(blinkIntervalMs);
    } else if (!wanted && m_ptrBlinkTimer->isActive()) {
        m_ptrBlinkTimer->stop();
        m_blinkPhase = false;
    }
}

void HViewCursor::updateColor()
{
    ParamLocker locker;
    updateBlinking();
    const LayerProperties *own = layer();
    if (m_blinkPhase) {
        // Only a shown view blinks; elsewhere the colour stays as it was.
        const QWidget *widget = m_ptrView->widget();
        if (widget && widget->isVisible())
            m_color = cursorHighlightColor;
    } else if (own && own->focused()->value()) {
        m_color = cursorHighlightColor;
    } else {
        m_color = own ? cursorColorOfIndex(own->color()->integerValue()) : 0;
    }
}

void HViewCursor::drawCrosshair(QPainter *painter)
{
    Q_ASSERT_X(m_ptrView, "HViewCursor::drawCrosshair", "a cursor without its view");
    const bool horizontalLayout = m_ptrView->isHorizontalLayout();
    const ViewAppearance &appearance = viewAppearance();
    m_targetPixelSize = appearance.targetPixelSize;
    prepare();
    const QMutexLocker guard = lockCursor(this);
    painter->save();
    QPen pen(QColor::fromRgb(m_color), appearance.cursorLineWidth * (m_selected ? 2 : 1), Qt::SolidLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const QPoint &point = m_pixelPos[0];
    const QSize size = m_ptrView->pixelSize();
    if (!m_singleLine || horizontalLayout)
        painter->drawLine(point.x(), 0, point.x(), size.height());
    if (!m_singleLine || !horizontalLayout)
        painter->drawLine(0, point.y(), size.width(), point.y());
    // A one-pixel outline covers its rectangle's width plus one: the square
    // runs from x - t to x + t - 1 inclusive.
    const int t = m_targetPixelSize;
    if (t > 0)
        painter->drawRect(point.x() - t, point.y() - t, 2 * t - 1, 2 * t - 1);
    if (m_selected && appearance.autoShowPosition)
        drawPositionLabels(painter);
    painter->restore();
}

void HViewCursor::rewatchPoints()
{
    ParamLocker locker;
    m_ptrPointWatcher->unwatchAll();
    const LayerProperties *own = layer();
    if (!own)
        return;
    const QList<CursorMeasurements *> points = own->points()->childListOf();
    for (CursorMeasurements *point : points) {
        TripleParam *coordinates = point->dataCoordinates();
        for (hmi::param::Param *member : {coordinates->first(), coordinates->second(), coordinates->third(),
                                          static_cast<hmi::param::Param *>(point->ultrasoundPosition()),
                                          static_cast<hmi::param::Param *>(point->beamIndex()),
                                          static_cast<hmi::param::Param *>(point->amplitude()),
                                          static_cast<hmi::param::Param *>(point->probeIndexOffset()),
                                          static_cast<hmi::param::Param *>(point->indexPosition()),
                                          static_cast<hmi::param::Param *>(point->scanPosition())}) {
            if (member)
                m_ptrPointWatcher->watch(member);
        }
    }
    m_ptrPointWatcher->watch(own->movedLeaf());
    onPointsChanged();
}

void HViewCursor::onPointsChanged()
{
    {
        ParamLocker locker;
        m_ptrPointWatcher->setValue(false);
    }
    refresh();
    m_ptrView->notifyRepaint();
}
