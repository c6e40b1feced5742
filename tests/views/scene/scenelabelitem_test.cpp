// Scene labels on a plain scene rendered into an image: the text keeps its
// pixel size and is centred on the label's place, an unchanged text does
// not repaint, a chain of labels thins out when zoomed out and shows again
// when zoomed in, and a hidden label is never the one compared with.
#include "views/scene/scenelabelitem.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QSignalSpy>

#include <vector>

namespace scenelabelitemtest {

constexpr int kSize = 400;

// Renders the scene's rectangle (0, 0, kSize / zoom square) into a kSize
// image, so that the scene appears zoomed by the factor.
QImage render(QGraphicsScene &scene, double zoom)
{
    QImage target(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    QPainter painter(&target);
    scene.render(&painter, QRectF(0, 0, kSize, kSize), QRectF(0, 0, kSize / zoom, kSize / zoom));
    return target;
}

bool hasInk(const QImage &image, const QRect &area, QRgb colour)
{
    for (int y = qMax(0, area.top()); y <= qMin(image.height() - 1, area.bottom()); ++y)
        for (int x = qMax(0, area.left()); x <= qMin(image.width() - 1, area.right()); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

TEST(SceneLabelItemTest, drawsItsTextCentredAtAConstantPixelSize)
{
    QGraphicsScene scene;
    auto *label = new SceneLabelItem(QStringLiteral("45"));
    label->setPen(QPen(Qt::black));
    scene.addItem(label);
    label->setPos(50, 50);
    const QRectF box = label->boundingRect();
    EXPECT_DOUBLE_EQ(box.center().x(), 0.0);
    EXPECT_DOUBLE_EQ(box.center().y(), 0.0);
    EXPECT_GT(box.width(), 0.0);

    for (double zoom : {1.0, 2.0}) {
        const QImage picture = render(scene, zoom);
        const QRectF expected(QPointF(50 * zoom, 50 * zoom) + box.topLeft(), box.size());
        EXPECT_EQ(label->deviceBox(), expected) << "zoom " << zoom;
        EXPECT_TRUE(hasInk(picture, expected.toAlignedRect(), qRgb(0, 0, 0))) << "zoom " << zoom;
    }
    label->setText(QString());
    EXPECT_EQ(label->boundingRect(), QRectF());
}

TEST(SceneLabelItemTest, theSameTextTwiceRepaintsOnce)
{
    QGraphicsScene scene;
    auto *label = new SceneLabelItem;
    scene.addItem(label);
    QCoreApplication::processEvents();
    QSignalSpy changes(&scene, &QGraphicsScene::changed);
    label->setText(QStringLiteral("10"));
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.count(), 1);
    label->setText(QStringLiteral("10"));
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.count(), 1);
}

TEST(SceneLabelItemTest, aChainThinsOutWhenZoomedOutAndShowsAgainWhenZoomedIn)
{
    QGraphicsScene scene;
    std::vector<SceneLabelItem *> labels;
    SceneLabelItem *previous = nullptr;
    double spacing = 0.0;
    for (int i = 0; i < 7; ++i) {
        auto *label = new SceneLabelItem(QStringLiteral("%1").arg(100 + i), nullptr, previous);
        scene.addItem(label);
        // Neighbours overlap at zoom 1, labels two apart do not.
        if (i == 0)
            spacing = 0.75 * label->boundingRect().width();
        label->setPos(20 + i * spacing, 20);
        labels.push_back(label);
        previous = label;
    }

    render(scene, 1.0);
    for (size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(labels[i]->isLabelVisible(), i % 2 == 0) << "label " << i << " at zoom 1";
    // Label 2 overlaps the hidden label 1 and is shown all the same: it is
    // compared with label 0.
    EXPECT_TRUE(labels[2]->deviceBox().intersects(labels[1]->deviceBox()));

    render(scene, 2.0);
    for (size_t i = 0; i < labels.size(); ++i)
        EXPECT_TRUE(labels[i]->isLabelVisible()) << "label " << i << " at zoom 2";
}

TEST(SceneLabelItemTest, aHiddenLabelDrawsNothingAndPassesTheComparisonBack)
{
    QGraphicsScene scene;
    auto *first = new SceneLabelItem(QStringLiteral("88"));
    first->setPen(QPen(Qt::blue));
    auto *second = new SceneLabelItem(QStringLiteral("88"), nullptr, first);
    second->setPen(QPen(Qt::red));
    // Far from the first, on top of the hidden second.
    auto *third = new SceneLabelItem(QStringLiteral("88"), nullptr, second);
    third->setPen(QPen(Qt::green));
    for (SceneLabelItem *label : {first, second, third})
        scene.addItem(label);
    first->setPos(50, 50);
    second->setPos(52, 50);
    third->setPos(52 + first->boundingRect().width(), 50);

    const QImage picture = render(scene, 1.0);
    EXPECT_TRUE(first->isLabelVisible());
    EXPECT_FALSE(second->isLabelVisible());
    EXPECT_TRUE(third->isLabelVisible());
    EXPECT_FALSE(hasInk(picture, picture.rect(), qRgb(255, 0, 0)));
    EXPECT_TRUE(hasInk(picture, picture.rect(), qRgb(0, 0, 255)));
    EXPECT_TRUE(hasInk(picture, picture.rect(), qRgb(0, 255, 0)));
}

} // namespace scenelabelitemtest
