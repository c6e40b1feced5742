/*
 * Paints a parameter's current value as text, or a coloured box holding just the caption when the
 * value is a boolean or a registered enumeration. The constructor runs refresh(), which chooses
 * the font and fixes the size; a change of a watched node then only asks for a repaint, and
 * paintEvent() reads the node afresh. Sizing and painting both work from a record that
 * readValueRecord() copies under the parameter lock, so the lock is not held while drawing.
 */
#include "views/toolpanel/paramvaluelabel.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/enumtyperegistry.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/scanlayerchoices.h"

#include "support/unitname.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// The sizing texts stand for the widest value of their type, so that the
// label keeps its width whatever value it shows; %1 is the unit.
const char *const kDoubleSizingTemplate = "000.00%1";
const char *const kIntegerSizingTemplate = "000000.00%1";
const char *const kStringSizingTemplate = "MMMMM";
// %1 the caption.
const char *const kCaptionFormat = "%1: ";
// %1 the value, %2 the unit symbol, which brings its own separator.
const char *const kValueUnitFormat = "%1%2";
const char *const kFontFamily = "DejaVu Sans";
constexpr int kStatusPointSize = 8;
constexpr int kValuePointSize = 9;
// Room beside the caption of a status box.
constexpr int kStatusMargin = 3;
constexpr qreal kBoxRadius = 3.0;

// The fonts and measures that the labels share. Members are initialised in the order of their
// declaration, so each font must stand before the metrics made from it, and valueMetrics before
// lineHeight.
struct LabelFonts
{
    LabelFonts()
        : statusFont(QLatin1String(kFontFamily), kStatusPointSize, QFont::Bold, false)
        , valueFont(QLatin1String(kFontFamily), kValuePointSize, QFont::Bold, false)
        , statusMetrics(statusFont)
        , valueMetrics(valueFont)
        , lineHeight(valueMetrics.height())
    {
    }

    QFont statusFont;
    QFont valueFont;
    QFontMetrics statusMetrics;
    QFontMetrics valueMetrics;
    int lineHeight;
};

const LabelFonts &labelFonts()
{
    // Built at the first call rather than at program start, because Qt's fonts need the
    // application object to exist.
    static const LabelFonts fonts;
    return fonts;
}

bool isEnumerationType(int valueType)
{
    // Type 0 means no type and is ruled out before the registry is asked.
    return valueType != 0 && hmi::param::EnumTypeRegistry::isRegistered(valueType);
}

QString captionPrefix(const QString &caption)
{
    // The caption "Gain" gives "Gain: "; an empty one gives nothing, so no lone colon appears
    // before the value.
    return caption.isEmpty() ? QString() : QString::fromLatin1(kCaptionFormat).arg(caption);
}

} // namespace

const QColor &ParamValueLabel::statusGreen()
{
    static const QColor colour(19, 162, 0);
    return colour;
}

const QColor &ParamValueLabel::highlightBlue()
{
    static const QColor colour(0, 182, 222);
    return colour;
}

const QString &ParamValueLabel::invalidValueMarker()
{
    static const QString marker = QStringLiteral("--");
    return marker;
}

// String values may carry this HTML entity. paintEvent() draws plain text, which would show its
// letters, so valueText() cuts it out.
const QString &ParamValueLabel::removedTextMarker()
{
    static const QString marker = QStringLiteral("&nbsp;");
    return marker;
}

ParamValueLabel::ParamValueLabel(QWidget *parent, const QString &caption, hmi::param::Param *node,
                                 hmi::param::BoolValueLeaf *highlightNode)
    : QLabel(parent)
    , m_ptrNode(node)
    , m_ptrHighlightNode(highlightNode)
    , m_caption(caption)
{
    // Either node may be null and is then skipped. The cast gives both pointers one type for the
    // list. Besides the repaint, each node's destruction is watched, so that a label that outlives
    // its node does not read a deleted object.
    for (hmi::param::Param *watched : {node, static_cast<hmi::param::Param *>(highlightNode)}) {
        if (!watched)
            continue;
        watched->connectAffected(this, SLOT(repaintValue()));
        connect(watched, &QObject::destroyed, this, &ParamValueLabel::forgetNode);
    }
    // Comes last because it reads the node pointers and the caption set above.
    refresh();
}

ParamValueLabel::~ParamValueLabel() = default;

void ParamValueLabel::repaintValue()
{
    // Only schedules a paint, so several changes in a row can end in a single reading of the node.
    // The size stays as refresh() left it.
    update();
}

void ParamValueLabel::forgetNode(QObject *object)
{
    // When destroyed() arrives, only the QObject part of the node is left, so its address is
    // compared and nothing is called on it.
    if (object == m_ptrNode)
        m_ptrNode = nullptr;
    else if (object == m_ptrHighlightNode)
        m_ptrHighlightNode = nullptr;
}

// Takes one consistent copy of the node's state. Without a node the record keeps its defaults, and
// a node that is not a Leaf keeps the default unit and decimals.
ParamValueRecord ParamValueLabel::readValueRecord(hmi::param::Param *node, hmi::param::BoolValueLeaf *highlightNode)
{
    ParamValueRecord record;
    if (!node)
        return record;
    hmi::param::ParamLocker locker;
    record.value = node->variantValue();
    if (const auto *leaf = qobject_cast<const hmi::param::Leaf *>(node)) {
        record.unitText = unitName(leaf->unitCode(), true);
        record.decimals = leaf->decimals();
    }
    record.highlighted = highlightNode && highlightNode->value();
    record.valid = node->isValid();
    record.valueType = node->metaTypeId();
    return record;
}

bool ParamValueLabel::isStatusRecord(const ParamValueRecord &record)
{
    return record.valueType == QMetaType::Bool || isEnumerationType(record.valueType);
}

// Builds the text for both measuring and painting. A valid double 12.5 with two decimals, the unit
// text " dB" and the caption "Gain" gives "Gain: 12.50 dB". Validity is tested before the type, so
// an invalid value of any type shows the marker and its unit; a valid one of a type not handled
// here falls back to the label's own text.
QString ParamValueLabel::valueText(const ParamValueRecord &record) const
{
    // Value and unit are filled in by one arg() call, so a percent sign followed by a digit in the
    // value is not taken for the place of the unit.
    const QString valueUnitFormat = QString::fromLatin1(kValueUnitFormat);
    QString shown;
    if (!record.valid)
        shown = valueUnitFormat.arg(invalidValueMarker(), record.unitText);
    else if (record.valueType == QMetaType::Double)
        shown = valueUnitFormat.arg(QString::number(record.value.toDouble(), 'f', record.decimals), record.unitText);
    else if (record.valueType == QMetaType::Int)
        shown =
            valueUnitFormat.arg(QString::number(double(record.value.toInt()), 'f', record.decimals), record.unitText);
    else if (record.valueType == QMetaType::QString)
        shown = record.value.toString().remove(removedTextMarker(), Qt::CaseSensitive);
    else
        shown = text();
    return captionPrefix(m_caption) + shown;
}

void ParamValueLabel::refresh()
{
    const LabelFonts &fonts = labelFonts();
    const ParamValueRecord record = readValueRecord(m_ptrNode, m_ptrHighlightNode);
    m_fixedHeight = fonts.lineHeight;
    if (isStatusRecord(record)) {
        setFont(fonts.statusFont);
        setText(m_caption);
        // A status box shows no value, so its width depends on the caption alone and a change of
        // state cannot outgrow it.
        m_fixedWidth = fonts.statusMetrics.horizontalAdvance(text()) + kStatusMargin;
    } else {
        setFont(fonts.valueFont);
        QString sizing;
        // A double with the unit text " mm" is measured as "000.00 mm". Types other than double
        // and string take the longer integer text.
        if (record.valueType == QMetaType::Double)
            sizing = QString::fromLatin1(kDoubleSizingTemplate).arg(record.unitText);
        else if (record.valueType == QMetaType::QString)
            sizing = QString::fromLatin1(kStringSizingTemplate);
        else
            sizing = QString::fromLatin1(kIntegerSizingTemplate).arg(record.unitText);
        // valueText() puts the same prefix before the value, so the template has to include it for
        // the two widths below to be comparable.
        sizing.prepend(captionPrefix(m_caption));
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        // A value wider than its type's template (a pulse rate of 5000 Hz)
        // is shown whole from the start.
        m_fixedWidth = std::max(fonts.valueMetrics.horizontalAdvance(sizing),
                                fonts.valueMetrics.horizontalAdvance(valueText(record)));
    }
    setFixedSize(m_fixedWidth, m_fixedHeight);
}

void ParamValueLabel::paintEvent(QPaintEvent *)
{
    const ParamValueRecord record = readValueRecord(m_ptrNode, m_ptrHighlightNode);
    // QLabel's own painting is not called, so the text set in refresh() is not drawn a second time
    // under this one.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Active, QPalette::Text));
    if (isStatusRecord(record)) {
        paintStatusBox(painter, record);
        return;
    }
    // The highlight colours value text only; a status box has returned before this point.
    if (record.highlighted)
        painter.setPen(highlightBlue());
    const QRect full(0, 0, width(), height());
    painter.drawText(full, Qt::AlignLeft | Qt::AlignVCenter, valueText(record));
}

// The pen in force at the end draws both the border and the caption. It is the palette's text
// colour from paintEvent() unless a state below turns it white.
void ParamValueLabel::paintStatusBox(QPainter &painter, const ParamValueRecord &record)
{
    QBrush brush;
    if (record.valueType == QMetaType::Bool) {
        brush = QBrush(record.value.toBool() ? statusGreen() : QColor(Qt::black));
    } else {
        // Only the four-valued state choice has colours; every other
        // enumeration is drawn as its first value.
        const int state =
            record.value.userType() == qMetaTypeId<FourWayChoiceE>() ? int(record.value.value<FourWayChoiceE>()) : 0;
        // States 1 and 2 share the dark red, 3 is green, and 0 or any other value keeps the window
        // colour.
        if (state == 1 || state == 2) {
            painter.setPen(Qt::white);
            brush = QBrush(QColor(Qt::darkRed));
        } else if (state == 3) {
            painter.setPen(Qt::white);
            brush = QBrush(statusGreen());
        } else {
            brush = QBrush(palette().color(QPalette::Active, QPalette::Window));
        }
    }
    painter.setBrush(brush);
    // A one-pixel outline reaches one pixel past the rectangle's size, so a label 60 wide needs a
    // box of 59 to keep its right edge on pixel 59.
    const QRect box(0, 0, width() - 1, height() - 1);
    painter.fillRect(QRect(0, 0, width(), height()).adjusted(1, 1, -1, -1), brush);
    painter.drawRoundedRect(box, kBoxRadius, kBoxRadius, Qt::AbsoluteSize);
    painter.drawText(QRect(0, 0, width(), height()), Qt::AlignCenter, m_caption);
}
