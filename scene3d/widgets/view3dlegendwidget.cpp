/*
 * Fills a two-column grid, icon labels on the left and text labels on the right, one row per
 * entry. The untranslated texts and the text labels sit in two lists with matching indexes, which
 * lets a language change set the labels again without rebuilding the rows. Colours reach only the
 * labels that exist at the time of the call, so the contrast has to be set after entries are
 * added.
 */
#include "scene3d/widgets/view3dlegendwidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace {

const char *const kLegendContext = "View3DLegendWidget";
const QString kLegendDarkText = QStringLiteral("QLabel { color: black; }");
const QString kLegendLightText = QStringLiteral("QLabel { color: white; }");
constexpr int kLegendSpacing = 1;
constexpr int kLegendMargin = 2;

// A text without a translation comes back unchanged.
QString legendTranslation(const QString &text)
{
    return QCoreApplication::translate(kLegendContext, text.toUtf8().constData());
}

} // namespace

const char *const View3DLegendWidget::kIconPrefix = ":/scene3d/legend/";
const char *const View3DLegendWidget::kIconSuffix = ".png";

View3DLegendWidget::View3DLegendWidget()
    : m_layout(new QGridLayout(this))
{
    setObjectName(QStringLiteral("view3dLegend"));
    QPalette transparent = palette();
    transparent.setBrush(QPalette::All, QPalette::Window, Qt::transparent);
    setPalette(transparent);
    m_layout->setSpacing(kLegendSpacing);
    m_layout->setContentsMargins(kLegendMargin, kLegendMargin, kLegendMargin, kLegendMargin);
}

View3DLegendWidget::~View3DLegendWidget() = default;

void View3DLegendWidget::clear()
{
    // The icon labels are in no list, so the labels are found as children; the layout is no QLabel
    // and stays for the next entries.
    qDeleteAll(findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly));
    m_labels.clear();
    m_texts.clear();
}

void View3DLegendWidget::addEntry(const QString &text, const QString &iconName)
{
    // The count before adding is the new row: after two entries the third goes to row 2.
    const int row = m_labels.size();
    m_texts << text;
    auto *icon = new QLabel(this);
    icon->setPixmap(QPixmap(QLatin1String(kIconPrefix) + iconName + QLatin1String(kIconSuffix)));
    m_layout->addWidget(icon, row, 0);
    auto *label = new QLabel(legendTranslation(text), this);
    m_layout->addWidget(label, row, 1);
    m_labels << label;
}

void View3DLegendWidget::retranslate()
{
    for (int i = 0; i < m_labels.size(); ++i)
        m_labels.at(i)->setText(legendTranslation(m_texts.at(i)));
}

void View3DLegendWidget::setContrast(bool referenceBackground)
{
    for (QLabel *label : qAsConst(m_labels))
        label->setStyleSheet(referenceBackground ? kLegendDarkText : kLegendLightText);
}
