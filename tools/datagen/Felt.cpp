/*
 * Writes a 640 by 480 green felt picture to FON/FON.BMP. A small xorshift generator with a fixed
 * seed drives every random value, so each run gives the same picture. blotches turns random grid
 * points into values that change smoothly between them, at three cell sizes. WriteFelt mixes those
 * layers, a fibre term per row, fine grain and an edge darkening into one shade per pixel, and
 * that shade scales a base colour in each channel.
 */
#include "tools/datagen/Datagen.h"

#include <QDir>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

// The table: green felt. Soft blotches at a few scales, fine fibres, and a gentle darkening
// towards the edges, around the colour that a game fills with when the picture is missing.

namespace {

class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    double next() // 0..1
    {
        // These are xorshift steps of 13, 17 and 5 bits. The seed must not be zero, because a zero
        // state stays zero for ever.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Only the low 24 bits are kept, divided by their largest value, so results run from 0 to
        // 1 inclusive.
        return double(state_ & 0xffffff) / double(0xffffff);
    }

private:
    uint32_t state_;
};

// Smooth value noise on a grid of `cell` pixels.
std::vector<double> blotches(int w, int h, int cell, Noise& rnd)
{
    // The grid has two more points than whole cells each way, so ix + 1 and iy + 1 stay inside it.
    // For example, with w 640 and cell 96, gw is 8, and the last pixel, x 639, gives ix 6 and
    // reads point 7.
    const int gw = w / cell + 2, gh = h / cell + 2;
    std::vector<double> grid(size_t(gw * gh));
    for (double& g : grid)
        g = rnd.next();
    std::vector<double> out(size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double fx = double(x) / cell, fy = double(y) / cell;
            const int ix = int(fx), iy = int(fy);
            double tx = fx - ix, ty = fy - iy;
            // The smoothstep curve 3t² − 2t³ flattens the blend near each grid point, so no
            // creases show along the grid lines.
            tx = tx * tx * (3 - 2 * tx);
            ty = ty * ty * (3 - 2 * ty);
            auto g = [&](int gx, int gy) { return grid[size_t(gy * gw + gx)]; };
            // The blend runs along x on the upper and lower grid rows, then between those two
            // results along y.
            const double top = g(ix, iy) + (g(ix + 1, iy) - g(ix, iy)) * tx;
            const double bottom = g(ix, iy + 1) + (g(ix + 1, iy + 1) - g(ix, iy + 1)) * tx;
            out[size_t(y * w + x)] = top + (bottom - top) * ty;
        }
    return out;
}

} // namespace

bool WriteFelt(const QString& root)
{
    const int w = 640, h = 480;
    Noise rnd(0x5eed1234u);
    const std::vector<double> large = blotches(w, h, 96, rnd);
    const std::vector<double> medium = blotches(w, h, 24, rnd);
    const std::vector<double> small = blotches(w, h, 5, rnd);
    QImage felt(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y) {
        double fibre = 0;
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y * w + x);
            // Fibres: noise smeared a little along the row.
            fibre += 0.35 * (rnd.next() - 0.5 - fibre);
            const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
            // The vignette is 1 at the centre and 0.76 in the corners, where dx and dy are both
            // ±1.
            const double vignette = 1.0 - 0.12 * (dx * dx + dy * dy);
            // Near the centre, with average noise, the shade is about 0.9 + 0.1, or 1.0, so the
            // base colour (6, 128, 22) shows there. In the corners it falls to about 0.78.
            const double shade = vignette * (0.9 + 0.14 * (large[i] - 0.5) +
                                             0.1 * (medium[i] - 0.5) + 0.08 * (small[i] - 0.5) +
                                             0.35 * fibre + 0.06 * (rnd.next() - 0.5)) +
                                 0.1;
            auto channel = [&](double base) {
                return uchar(std::clamp(int(std::lround(base * shade)), 0, 255));
            };
            // Format_RGB888 stores three bytes per pixel, red then green then blue.
            uchar* px = felt.scanLine(y) + x * 3;
            px[0] = channel(6);
            px[1] = channel(128);
            px[2] = channel(22);
        }
    }
    const QString dir = root + "/FON";
    QDir().mkpath(dir);
    // The folder is created first, and only a failed save is reported.
    if (!felt.save(dir + "/FON.BMP", "BMP")) {
        std::fprintf(stderr, "cannot write %s/FON.BMP\n", qPrintable(dir));
        return false;
    }
    return true;
}
