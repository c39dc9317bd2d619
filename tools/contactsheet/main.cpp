// Draws every built-in card picture on one sheet: four rows of faces (clubs, diamonds, hearts,
// spades), then the ten backs and the three table marks. Given a deck folder, the 52 pictures
// of that user deck follow as they would show on the table.

#include "core/Settings.h"
#include "table/CardPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: tablora_contactsheet <out.png> [--dpr <ratio>] [--scale <n>] "
                         "[--deck <folder>] [--ids <first>-<last>]\n"
                         "  --dpr    device pixel ratio the pictures are drawn for (default 1)\n"
                         "  --scale  enlarge every pixel n times, to inspect details (default 1)\n"
                         "  --deck   also show the user deck C1.BMP..C52.BMP of this folder\n"
                         "  --ids    only these built-in pictures, one row (for a close look)\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is chosen unless the environment already names one, so the sheet
    // draws without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // The output path must come first, so a leading dash means an option was given in its place.
    if (args.isEmpty() || args.first().startsWith("-"))
        return usage();
    const QString out = args.takeFirst();
    qreal dpr = 1.0;
    int scale = 1;
    QString deck;
    int first = 0, last = PictureCount - 1;
    bool range = false;
    // Options are read in pairs. An option without a value, an unknown option, or a value that
    // does not parse all lead to the usage text and exit code 2.
    while (!args.isEmpty()) {
        const QString opt = args.takeFirst();
        if (args.isEmpty())
            return usage();
        const QString value = args.takeFirst();
        bool ok = true;
        if (opt == "--dpr")
            dpr = value.toDouble(&ok);
        else if (opt == "--scale")
            scale = value.toInt(&ok);
        else if (opt == "--deck")
            deck = value;
        else if (opt == "--ids") {
            // "--ids 3-7" splits into two ends. Both must parse, lie within 0 to PictureCount - 1,
            // and not run backwards. Here ok holds the first end's parse and ok2 the second's.
            const QStringList ends = value.split('-');
            bool ok2 = ends.size() == 2;
            first = ends.value(0).toInt(&ok);
            last = ends.value(1).toInt(&ok2);
            ok = ok && ok2 && first >= 0 && last < PictureCount && first <= last;
            range = true;
        }
        else
            return usage();
        // The checks run after every option. They keep the ratio above 0 and at most 8, and the
        // scale between 1 and 16.
        if (!ok || dpr <= 0 || dpr > 8 || scale < 1 || scale > 16)
            return usage();
    }

    if (!deck.isEmpty()) {
        // The folder is made absolute and given a trailing slash before LoadUserDeck reads from
        // UserDeckPath.
        UserDeckPath = QDir(deck).absolutePath() + '/';
        LoadUserDeck();
    }

    const int gap = 8;
    const int columns = range ? last - first + 1 : 13;
    // The built-in pictures fill 13 columns and 5 rows. A user deck adds four more rows, 9 in all.
    // A range lays one row exactly as wide as itself.
    const int rows = range ? 1 : deck.isEmpty() ? 5 : 9;
    const QSize sheetSize(gap + columns * (CardWidth + gap), gap + rows * (CardHeight + gap));
    // The image holds dpr × scale device pixels per sheet unit. setDevicePixelRatio and p.scale
    // then let all drawing use card-sized units, so at dpr 2 and scale 3 a card spans six times
    // CardWidth pixels.
    QImage sheet(sheetSize * dpr * scale, QImage::Format_RGB32);
    sheet.setDevicePixelRatio(dpr);
    sheet.fill(QColor(0, 128, 0));
    {
        QPainter p(&sheet);
        p.scale(scale, scale);
        auto place = [&](int index, int row) {
            return QPoint(gap + (index % columns) * (CardWidth + gap),
                          gap + row * (CardHeight + gap));
        };
        for (int id = first; id <= last; ++id) {
            // Numbering from id - first makes a range start in the first column. Wrapping by
            // columns places each built-in picture by its own index.
            const QPoint at = place(id - first, (id - first) / columns);
            p.drawPixmap(QRect(at, QSize(CardWidth, CardHeight)), BuiltInPicture(id, dpr));
        }
        if (!deck.isEmpty() && !range)
            for (int id = 0; id < 52; ++id) {
                // The user deck's 52 cards take rows 5 to 8, below the built-in rows.
                const QPoint at = place(id, 5 + id / columns);
                p.drawPixmap(QRect(at, QSize(CardWidth, CardHeight)), CardPicture(id, true, dpr));
            }
    }
    // A failed write exits with 1, kept apart from the usage exit code of 2.
    if (!sheet.save(out, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
