// The score and time labels: a pale framed box with centred text that shrinks rather than
// being cut, and whose pictures are shared between labels showing the same thing.

#include "table/SolStatic.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QImage Shot(TSolStatic& label)
{
    QImage img(label.size(), QImage::Format_RGB32);
    img.fill(Qt::red);
    label.render(&img);
    return img;
}

// Bounding box of the pixels darker than the fill (the text), inside the frame.
QRect InkBox(const QImage& img)
{
    QRect box;
    for (int y = 1; y < img.height() - 1; ++y)
        for (int x = 1; x < img.width() - 1; ++x)
            if (qGray(img.pixel(x, y)) < 120)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(GameWindowLabel, AFramedPaleBoxWithTheTextInTheMiddle)
{
    QWidget table;
    TSolStatic label(&table, 1, QStringLiteral("Score:   52"), 202, 20, 70, 24);
    EXPECT_EQ(label.geometry(), QRect(202, 20, 70, 24));
    EXPECT_FALSE(label.isEnabled()) << "a label never takes input";
    EXPECT_EQ(label.accessibleName(), QStringLiteral("Score:   52"));

    const QImage img = Shot(label);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb pale = qRgb(192, 192, 224);
    for (const QPoint corner : {QPoint(0, 0), QPoint(69, 0), QPoint(0, 23), QPoint(69, 23)})
        EXPECT_EQ(img.pixel(corner), black) << corner.x() << ',' << corner.y();
    EXPECT_EQ(img.pixel(2, 2), pale);
    EXPECT_EQ(img.pixel(67, 21), pale);

    const QRect ink = InkBox(img);
    ASSERT_TRUE(ink.isValid()) << "no text drawn";
    // Centred: the margins left and right, above and below, differ by a pixel or two at most.
    EXPECT_LE(std::abs(ink.left() - (69 - ink.right())), 3) << ink.left() << ' ' << ink.right();
    EXPECT_LE(std::abs(ink.top() - (23 - ink.bottom())), 3) << ink.top() << ' ' << ink.bottom();
}

TEST(GameWindowLabel, NewTextIsShownAndTooLongTextShrinksToFit)
{
    QWidget table;
    TSolStatic label(&table, 1, QStringLiteral("Time :    0"), 0, 0, 70, 24);
    const QImage before = Shot(label);
    EXPECT_EQ(label.fittedFontHeight(), 14);

    label.SetText(QStringLiteral("Time :  125"));
    EXPECT_EQ(label.text(), QStringLiteral("Time :  125"));
    EXPECT_EQ(label.accessibleName(), QStringLiteral("Time :  125"));
    EXPECT_NE(Shot(label), before) << "the old picture was shown for the new text";

    label.SetText(QStringLiteral("Время: 99999 and a good deal more"));
    EXPECT_LT(label.fittedFontHeight(), 14);
    const QRect ink = InkBox(Shot(label));
    ASSERT_TRUE(ink.isValid());
    EXPECT_GE(ink.left(), 1);
    EXPECT_LE(ink.right(), 68);

    // Two labels with the same text and size look the same; the same text in another size
    // gets its own picture.
    TSolStatic twin(&table, 2, label.text(), 0, 30, 70, 24);
    EXPECT_EQ(Shot(twin), Shot(label));
    TSolStatic wide(&table, 3, label.text(), 0, 60, 300, 24);
    EXPECT_EQ(wide.picture().size(), QSize(300, 24));
    EXPECT_EQ(wide.fittedFontHeight(), 14);
}
