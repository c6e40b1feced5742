#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QGridLayout;
class QLabel;

// The legend of a 3D view: rows of an icon and a text on a transparent
// background. It is never shown; the 3D widget renders it into an image that
// its renderer shows in the window's top-right corner. Texts are kept as
// given and shown translated in this class's context.
class View3DLegendWidget : public QWidget
{
    Q_OBJECT

public:
    // The icon of an entry is the resource kIconPrefix + name + kIconSuffix;
    // the empty name gives the blank icon of a row without one.
    static const char *const kIconPrefix;
    static const char *const kIconSuffix;

    View3DLegendWidget();
    ~View3DLegendWidget() override;

    void clear();
    // The text is translated when shown; pass it marked with
    // QT_TRANSLATE_NOOP("View3DLegendWidget", ...).
    void addEntry(const QString &text, const QString &iconName);
    // The texts in the current language.
    void retranslate();
    // Dark texts for the light reference background, light ones otherwise.
    void setContrast(bool referenceBackground);

    const QStringList &entryTexts() const { return m_texts; }
    const QList<QLabel *> &textLabels() const { return m_labels; }

private:
    QStringList m_texts;
    QList<QLabel *> m_labels;
    QGridLayout *m_layout;
};
