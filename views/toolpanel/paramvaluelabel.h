#pragma once

#include "views/toolpanel/paramvaluerecord.h" // returned by value

#include <QLabel> // base class
#include <QString>

namespace hmi {
namespace param {
class BoolValueLeaf;
class Param;
} // namespace param
} // namespace hmi

// The small read-out of a view frame's tool panel: the value of one
// parameter node with its unit, or, for a boolean or enumerated node, a
// coloured status box carrying the caption. Every change of the node or of
// the optional highlight node (which draws the value text in the highlight
// colour while it is true) repaints the label; a node that is destroyed is
// forgotten. The size is fixed once, from the value type, the unit and the
// caption, and from the value it shows then when that is wider, so that the
// label never resizes while its value changes. The nodes are not owned. GUI
// thread only.
class ParamValueLabel : public QLabel
{
    Q_OBJECT

public:
    // The colours of the status box and of the highlighted value text.
    static const QColor &statusGreen();
    static const QColor &highlightBlue();
    // Drawn in place of the value of an invalid node or of no node.
    static const QString &invalidValueMarker();
    // Deleted from text values before they are shown.
    static const QString &removedTextMarker();

    ParamValueLabel(QWidget *parent, const QString &caption, hmi::param::Param *node,
                    hmi::param::BoolValueLeaf *highlightNode = nullptr);
    ~ParamValueLabel() override;

    const QString &caption() const { return m_caption; }
    hmi::param::Param *node() const { return m_ptrNode; }
    hmi::param::BoolValueLeaf *highlightNode() const { return m_ptrHighlightNode; }

    // Takes the parameter lock; either node may be null.
    static ParamValueRecord readValueRecord(hmi::param::Param *node, hmi::param::BoolValueLeaf *highlightNode);
    // Whether the record is drawn as a status box (a boolean or a registered
    // enumeration) rather than as a value text.
    static bool isStatusRecord(const ParamValueRecord &record);
    // The text drawn for a record that is not a status box: the value with
    // its unit, after the caption when there is one.
    QString valueText(const ParamValueRecord &record) const;

public slots:
    void repaintValue();
    void forgetNode(QObject *object);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Font, text and fixed size; once, from the constructor.
    void refresh();
    void paintStatusBox(QPainter &painter, const ParamValueRecord &record);

    hmi::param::Param *m_ptrNode;
    hmi::param::BoolValueLeaf *m_ptrHighlightNode;
    QString m_caption;
    int m_fixedWidth = -1;
    int m_fixedHeight = -1;
};
