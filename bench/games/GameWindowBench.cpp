// A game window against the cheapest thing that could show the same table: plain child widgets
// that copy ready pixmaps. Launching (construct, deal, paint the whole table, delete) and a full
// repaint of a dealt table should each cost at most about twice their plain counterpart. Each
// pair runs side by side in one run, with the same number of windows at the same places.

#include "bench/support/PixmapWidget.h"
#include "core/Paths.h"
#include "games/freecell/TFreeCell.h"
#include "games/klondike/TKlondike.h"
#include "table/CardPictures.h"
#include "table/CardWindow.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr QSize TableSize(800, 600);

// A yardstick card at its place on a table.
void placePixmap(QWidget* table, const QPixmap& picture, QPoint at)
{
    auto* card = new PixmapWidget(picture, table);
    card->move(at);
    card->show();
}

// The table's background, read and scaled once: what the yardstick table shows.
QPixmap CachedBackground()
{
    static const QPixmap picture = [] {
        const QString path = FindDataFile(QStringLiteral(".\\FON\\FON.BMP"));
        QPixmap p(TableSize);
        p.fill(QColor(0, 128, 0));
        if (!path.isEmpty())
            p = QPixmap(path).scaled(TableSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return p;
    }();
    return picture;
}

// The yardstick for the table: a widget that copies the ready background.
class PlainTable : public QWidget {
public:
    explicit PlainTable(QWidget* parent) : QWidget(parent), background_(CachedBackground())
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(QRect(QPoint(0, 0), TableSize));
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, background_); }

private:
    QPixmap background_;
};

struct CardPlace {
    int pictureId;
    bool faceUp;
    QPoint at;
};

QImage Target()
{
    QImage img(TableSize, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    return img;
}

template <class Game>
std::unique_ptr<QWidget> Client()
{
    auto client = std::make_unique<QWidget>();
    client->resize(TableSize);
    return client;
}

// What a dealt game shows, to build the same number of plain widgets at the same places.
template <class Game>
std::vector<CardPlace> DealtPlaces()
{
    auto client = Client<Game>();
    auto* game = new Game(client.get());
    std::vector<CardPlace> places;
    for (const TCardWindow* w : game->cardWindows())
        places.push_back({w->pictureId, w->faceUp, QPoint(w->x, w->y)});
    delete game;
    return places;
}

template <class Game>
void BM_LaunchGame(benchmark::State& state)
{
    auto client = Client<Game>();
    QImage img = Target();
    size_t windows = 0;
    for (auto _ : state) {
        auto* game = new Game(client.get());
        client->render(&img);
        windows = game->cardWindows().size();
        delete game;
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["windows"] = double(windows);
}

template <class Game>
void BM_LaunchPlainWidgets(benchmark::State& state)
{
    const std::vector<CardPlace> places = DealtPlaces<Game>();
    auto client = Client<Game>();
    QImage img = Target();
    for (auto _ : state) {
        auto* table = new PlainTable(client.get());
        for (const CardPlace& c : places)
            placePixmap(table, CardPicture(c.pictureId, c.faceUp), c.at);
        client->render(&img);
        delete table;
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["windows"] = double(places.size());
}

template <class Game>
void BM_RepaintGame(benchmark::State& state)
{
    auto client = Client<Game>();
    auto* game = new Game(client.get());
    QImage img = Target();
    client->render(&img);
    for (auto _ : state) {
        client->render(&img);
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["windows"] = double(game->cardWindows().size());
    delete game;
}

template <class Game>
void BM_RepaintPlainWidgets(benchmark::State& state)
{
    const std::vector<CardPlace> places = DealtPlaces<Game>();
    auto client = Client<Game>();
    auto* table = new PlainTable(client.get());
    for (const CardPlace& c : places)
        placePixmap(table, CardPicture(c.pictureId, c.faceUp), c.at);
    QImage img = Target();
    client->render(&img);
    for (auto _ : state) {
        client->render(&img);
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["windows"] = double(places.size());
}

// The part of a launch that is the same for every game: the deck filled and shuffled.
void BM_FillDeck(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FillDeck());
}

BENCHMARK(BM_FillDeck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LaunchGame<TKlondike>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LaunchPlainWidgets<TKlondike>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintGame<TKlondike>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintPlainWidgets<TKlondike>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LaunchGame<TFreeCell>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LaunchPlainWidgets<TFreeCell>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintGame<TFreeCell>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintPlainWidgets<TFreeCell>)->Unit(benchmark::kMicrosecond);

} // namespace
