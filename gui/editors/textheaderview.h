#pragma once

#include <QHeaderView> // base class

#include <memory>

class HeaderSplitStyle;

// The annotation table's header: adjacent columns of one group caption (the
// header data of the user role) are drawn as one section in the upper half,
// the caption shortened with an ellipsis when it does not fit.
class TextHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    // The header data role of a column's group caption.
    static constexpr int kGroupCaptionRole = Qt::UserRole;
    static constexpr int kExtraHeight = 25;
    // The caption ends this far before its run's end.
    static constexpr int kCaptionMargin = 3;

    explicit TextHeaderView(QWidget *parent = nullptr);
    ~TextHeaderView() override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString groupCaption(int visualIndex) const;

    std::unique_ptr<HeaderSplitStyle> m_headerStyle;
};
