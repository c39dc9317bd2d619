/*
 * Tests the card pictures: the built-in ones drawn for each pixel ratio and cached, and the user
 * deck read from BMP files that replaces single faces. The helpers below turn pixmaps into opaque
 * RGB32 images so pixels can be compared directly. The picture functions read the globals
 * BackPicture and UserDeckPath. Tests that change these put them back:
 * LooseCardPicturesHaveSeeThroughCorners by hand, and the UserDeckTest fixture by clearing the
 * path and reloading.
 */
#include "TestSupport.h"
#include "core/Settings.h"
#include "table/CardPictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// One opaque 32-bit format for every picture, so comparisons look at colours alone.
QImage image(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_RGB32); }

// The card's middle, away from the rounded corners that stay table green.
QRgb middle(const QImage& img) { return img.pixel(img.width() / 2, img.height() / 2); }

// Mean absolute difference per colour channel, 0..255.
double meanDifference(const QImage& a, const QImage& b)
{
    // Each pixel adds the sum of its three channel differences, so black against white gives 765
    // per pixel and a mean of 255. b must be at least as large as a.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// Checks that the RGB bits are complemented, ignoring alpha. The loops use bottom() and right()
// inclusively, so the whole QRect is covered.
bool isInverseOf(const QImage& a, const QImage& b, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((a.pixel(x, y) & 0xffffff) != (~b.pixel(x, y) & 0xffffff))
                return false;
    return true;
}

// Creates the folders first, then saves a solid-colour BMP of the given size, 9×13 by default.
void writeBmp(const QString& path, const QColor& colour, QSize size = QSize(9, 13))
{
    QDir().mkpath(QFileInfo(path).path());
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    ASSERT_TRUE(img.save(path, "BMP")) << path.toStdString();
}

// Samples the top-left corner, the middle and the bottom-right corner. A user picture covers the
// whole card, while a built-in card keeps table-green corners, so all three matching the colour
// means the user picture is shown.
bool showsColour(int cardId, const QColor& colour)
{
    const QImage img = image(CardPicture(cardId, true));
    return img.pixel(0, 0) == colour.rgb() && middle(img) == colour.rgb() &&
           img.pixel(img.width() - 1, img.height() - 1) == colour.rgb();
}

bool showsBuiltIn(int cardId)
{
    return image(CardPicture(cardId, true)) == image(BuiltInPicture(cardId));
}

// The expected size is ceil(side × ratio − 0.01). A side times 1.5 that ends in .5 rounds up by
// one pixel, while a product that is whole up to floating-point error is not pushed one pixel
// over.
TEST(CardPicturesTest, PicturesHaveTheCardSizeAtEveryPixelRatio)
{
    for (qreal dpr : {1.0, 1.5, 2.0}) {
        for (int id : {0, 25, 51, FirstBackPicture, 61, NoRedealMark, PlaceholderMark, RedealMark}) {
            const QPixmap p = BuiltInPicture(id, dpr);
            EXPECT_EQ(p.devicePixelRatio(), dpr) << id;
            EXPECT_EQ(p.width(), qCeil(CardWidth * dpr - 0.01)) << id << " at " << dpr;
            EXPECT_EQ(p.height(), qCeil(CardHeight * dpr - 0.01)) << id << " at " << dpr;
        }
    }
}

// Compares every pair of pictures once. The backs must also differ by a mean of more than 20 out
// of 255 per channel.
TEST(CardPicturesTest, EveryBuiltInPictureIsDifferentAndTheBacksClearlySo)
{
    std::vector<QImage> all;
    for (int id = 0; id < PictureCount; ++id)
        all.push_back(image(BuiltInPicture(id)));
    for (int a = 0; a < PictureCount; ++a)
        for (int b = a + 1; b < PictureCount; ++b)
            EXPECT_NE(all[size_t(a)], all[size_t(b)]) << a << " and " << b << " look the same";
    // Backs must be told apart at a glance, not by a few pixels.
    for (int a = 0; a < BackPictureCount; ++a)
        for (int b = a + 1; b < BackPictureCount; ++b)
            EXPECT_GT(meanDifference(all[size_t(FirstBackPicture + a)],
                                     all[size_t(FirstBackPicture + b)]),
                      20.0)
                << "backs " << a + 1 << " and " << b + 1;
}

// Card 50 drawn at ratio 2 is compared with card 50 drawn at ratio 1 and scaled to the same size.
TEST(CardPicturesTest, HighDensityPicturesAreDrawnNotEnlarged)
{
    // A picture drawn for ratio 2 carries detail that a doubled ratio-1 picture cannot: it
    // differs from the upscaled small one.
    const QImage sharp = image(BuiltInPicture(50, 2.0));
    const QImage blown = image(BuiltInPicture(50, 1.0)).scaled(sharp.size());
    EXPECT_GT(meanDifference(sharp, blown), 1.0);
}

// Equal cacheKey values mean the very same pixmap data was returned, so a second request is served
// from the cache. A highlighted face-up built-in card shares the inverted entry, and another pixel
// ratio has an entry of its own.
TEST(CardPicturesTest, PicturesAreCachedNotRedrawn)
{
    const QPixmap first = BuiltInPicture(7);
    EXPECT_EQ(BuiltInPicture(7).cacheKey(), first.cacheKey());
    EXPECT_EQ(CardPicture(7, true).cacheKey(), first.cacheKey());
    EXPECT_EQ(HighlightedCardPicture(7, true).cacheKey(), InvertedBuiltInPicture(7).cacheKey());
    EXPECT_NE(BuiltInPicture(7, 2.0).cacheKey(), first.cacheKey());
}

// The rectangle keeps 6 pixels in from each edge to stay clear of the rounded corners. The corner
// pixel itself must stay as it was.
TEST(CardPicturesTest, HighlightInvertsTheCardButNotTheTableAroundItsCorners)
{
    for (int id : {0, 37, FirstBackPicture + 8, RedealMark}) {
        const QImage plain = image(BuiltInPicture(id));
        const QImage inverted = image(InvertedBuiltInPicture(id));
        EXPECT_TRUE(isInverseOf(plain, inverted, QRect(6, 6, CardWidth - 12, CardHeight - 12)))
            << id;
        EXPECT_EQ(inverted.pixel(0, 0), plain.pixel(0, 0)) << id;
    }
}

// Backs 0 to 9 are shown as chosen. Out-of-range choices (-1, 10, 1000) fall back to back 8. A
// face-down card shows the back whatever its picture id is, even for the placeholder.
TEST(CardPicturesTest, FaceDownShowsTheChosenBackAndFallsBackForUnknownOnes)
{
    struct Case {
        int backPicture, expectedBack;
    };
    const Case cases[] = {{0, 0}, {8, 8}, {9, 9}, {-1, 8}, {10, 8}, {1000, 8}};
    for (const Case& c : cases) {
        BackPicture = c.backPicture;
        for (int id : {0, 51, PlaceholderMark}) {
            EXPECT_EQ(image(CardPicture(id, false)),
                      image(BuiltInPicture(FirstBackPicture + c.expectedBack)))
                << "BackPicture " << c.backPicture << ", picture " << id;
        }
    }
}

// A face-up card with an unknown id is drawn as the empty-place mark.
TEST(CardPicturesTest, UnknownPictureIdsShowTheEmptyPlace)
{
    for (int id : {-1, PictureCount, 100000})
        EXPECT_EQ(image(CardPicture(id, true)), image(BuiltInPicture(PlaceholderMark))) << id;
}

// DrawCard is given logical coordinates (10, 20). The painter's surface ratio decides which
// picture is used, so the copy is taken at (10, 20) × ratio. The pixel just above and left of the
// card must stay black, which shows nothing is drawn outside the card.
TEST(CardPicturesTest, DrawCardPutsThePictureOfThePaintersPixelRatioInPlace)
{
    for (qreal dpr : {1.0, 2.0}) {
        QImage surface(QSize(100, 120) * dpr, QImage::Format_RGB32);
        surface.setDevicePixelRatio(dpr);
        for (bool highlighted : {false, true}) {
            surface.fill(Qt::black);
            {
                QPainter p(&surface);
                DrawCard(p, 10, 20, 40, true, highlighted);
            }
            const QImage expected =
                image(highlighted ? InvertedBuiltInPicture(40, dpr) : BuiltInPicture(40, dpr));
            const QImage drawn = surface.copy(QRect(QPoint(10, 20) * dpr, expected.size()))
                                     .convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(drawn, expected) << "ratio " << dpr << " highlighted " << highlighted;
            EXPECT_EQ(surface.pixel(int(9 * dpr), int(19 * dpr)), qRgb(0, 0, 0));
        }
    }
}

// Off the felt a built-in card has see-through corners and is otherwise the card on the table;
// a user deck's picture and the chosen back are taken as the table shows them.
TEST(CardPicturesTest, LoosePicturesHaveSeeThroughCorners)
{
    // The middle pixel is forced opaque before comparing, so only its colour has to match the card
    // on the table.
    for (qreal dpr : {1.0, 2.0}) {
        for (int id : {0, 37, FirstBackPicture + 2, NoRedealMark}) {
            const QImage loose = LooseCardPicture(id, true, dpr).toImage();
            const QImage onTable = image(BuiltInPicture(id, dpr));
            ASSERT_EQ(loose.size(), onTable.size());
            EXPECT_TRUE(loose.hasAlphaChannel());
            for (const QPoint corner : {QPoint(0, 0), QPoint(loose.width() - 1, 0),
                                        QPoint(0, loose.height() - 1),
                                        QPoint(loose.width() - 1, loose.height() - 1)})
                EXPECT_EQ(qAlpha(loose.pixel(corner)), 0) << "id " << id << " ratio " << dpr;
            EXPECT_EQ(loose.pixel(loose.width() / 2, loose.height() / 2) | 0xff000000,
                      middle(onTable))
                << "id " << id;
        }
    }
    // Face down, the loose picture is the chosen back. BackPicture is then put back to the default
    // so later tests start from it.
    BackPicture = 6;
    EXPECT_EQ(LooseCardPicture(20, false).toImage(),
              LooseCardPicture(FirstBackPicture + 6, true).toImage());
    BackPicture = DefaultBackPicture;
}

// UserDeckPath and the loaded deck are globals. Clearing the path and reloading after each test
// leaves the built-in faces for the next one.
class UserDeckTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        UserDeckPath.clear();
        LoadUserDeck();
    }
};

TEST_F(UserDeckTest, PartialDeckMixesUserAndBuiltInFaces)
{
    // File Cn.BMP is card n − 1, so C14 is card 13, the Ace of diamonds. The blue picture is
    // larger than the card, yet it must still show blue at the corners and in the middle.
    writeBmp("CARDS/Mixed.CRD/C1.BMP", Qt::red);           // Ace of clubs
    writeBmp("CARDS/Mixed.CRD/C14.BMP", Qt::blue, {200, 300}); // Ace of diamonds
    writeBmp("CARDS/Mixed.CRD/C52.BMP", Qt::yellow);       // King of spades
    // This file starts with a BMP signature but cannot be decoded. Card 1 must keep its built-in
    // face.
    QFile garbage("CARDS/Mixed.CRD/C2.BMP");
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("BM this is not a picture at all");
    garbage.close();

    // The path is written with backslashes, while the files were created with forward slashes, so
    // the loader must accept backslashes.
    UserDeckPath = "CARDS\\Mixed.CRD\\";
    LoadUserDeck();

    EXPECT_TRUE(showsColour(0, Qt::red));
    EXPECT_TRUE(showsColour(13, Qt::blue));
    EXPECT_TRUE(showsColour(51, Qt::yellow));
    for (int id : {1, 2, 12, 14, 50})
        EXPECT_TRUE(showsBuiltIn(id)) << id;
    // Backs and marks never come from the deck, and face-down cards keep the back.
    EXPECT_EQ(image(CardPicture(0, false)), image(BuiltInPicture(FirstBackPicture + BackPicture)));
    EXPECT_TRUE(showsBuiltIn(FirstBackPicture));
    EXPECT_TRUE(showsBuiltIn(PlaceholderMark));
    // A selected user card is inverted as well.
    EXPECT_EQ(middle(image(HighlightedCardPicture(0, true))), qRgb(0, 255, 255));
    // Off the felt the user's picture is shown whole, the others keep their own corners.
    EXPECT_EQ(image(LooseCardPicture(0, true)), image(CardPicture(0, true)));
    // Card 1 has no user picture, so its loose picture keeps transparent corners.
    EXPECT_EQ(qAlpha(LooseCardPicture(1, true).toImage().pixel(0, 0)), 0);
}

// "CARDS\Glued.CRD" plus "C1.BMP" gives CARDS/Glued.CRDC1.BMP, the green file, so green is
// expected. The red file inside the folder is never read.
TEST_F(UserDeckTest, FileNamesAreGluedToThePathWithoutASeparator)
{
    writeBmp("CARDS/Glued.CRD/C1.BMP", Qt::red);
    writeBmp("CARDS/Glued.CRDC1.BMP", Qt::green);

    UserDeckPath = "CARDS\\Glued.CRD"; // no trailing backslash
    LoadUserDeck();
    EXPECT_TRUE(showsColour(0, Qt::green));

    // A deck folder that does not exist leaves every face built-in.
    UserDeckPath = "CARDS\\Missing.CRD";
    LoadUserDeck();
    EXPECT_TRUE(showsBuiltIn(0));
}

// Loading deck B must drop deck A's card 4 and must not reuse the cached red picture of card 5.
TEST_F(UserDeckTest, ReloadingForgetsTheOldDeckAndAnEmptyPathMeansBuiltIn)
{
    writeBmp("CARDS/A.CRD/C5.BMP", Qt::red);
    writeBmp("CARDS/A.CRD/C6.BMP", Qt::red);
    writeBmp("CARDS/B.CRD/C6.BMP", Qt::blue);

    UserDeckPath = "CARDS\\A.CRD\\";
    LoadUserDeck();
    EXPECT_TRUE(showsColour(4, Qt::red));
    const QPixmap cachedRed = CardPicture(5, true);

    UserDeckPath = "CARDS\\B.CRD\\";
    LoadUserDeck();
    EXPECT_TRUE(showsBuiltIn(4));
    EXPECT_TRUE(showsColour(5, Qt::blue));
    EXPECT_NE(CardPicture(5, true).cacheKey(), cachedRed.cacheKey());

    // Clearing the path shows the built-in faces at once, and reloading empties the deck.
    UserDeckPath.clear();
    EXPECT_TRUE(showsBuiltIn(5));
    LoadUserDeck();
    EXPECT_TRUE(UserDeckPicture(5).isNull());
}

// Takes the first *.CRD folder in the build's data folder. Every one of the 52 faces must load and
// must differ from the built-in face.
TEST_F(UserDeckTest, ShippedSampleDeckIsComplete)
{
    const QStringList decks =
        QDir(testing_support::BuildDataDir() + "/CARDS").entryList({"*.CRD"}, QDir::Dirs);
    ASSERT_FALSE(decks.isEmpty());
    // Found through the data folder, as the program finds it from any working directory.
    UserDeckPath = "CARDS\\" + decks.first() + "\\";
    LoadUserDeck();
    for (int id = 0; id < 52; ++id) {
        ASSERT_FALSE(UserDeckPicture(id).isNull()) << id;
        EXPECT_NE(image(CardPicture(id, true)), image(BuiltInPicture(id))) << id;
    }
}

} // namespace
