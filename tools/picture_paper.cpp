#include "tools/picture_art.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>

#include <gif_lib.h>

#include <algorithm>
#include <cmath>

namespace zub::art {

namespace {

// Crumpled paper: every crease is a fold line with the paper rising or
// sinking away from it on both sides, fading out towards its ends. Lit from
// the upper left, one side of each crease catches the light and the other
// falls into shade, and many crossing creases make the familiar facets.
struct Crease {
    double x0, y0, dx, dy;  // start point and unit direction
    double length;
    double depth;           // height change per pixel away from the fold
};

std::vector<Crease> creases(int width, int height, int count, double minLen, double maxLen,
                            double depth, QRandomGenerator& rng)
{
    std::vector<Crease> out;
    for (int i = 0; i < count; ++i) {
        const double cx = rng.generateDouble() * width;
        const double cy = rng.generateDouble() * height;
        const double angle = rng.generateDouble() * M_PI;
        const double len = minLen + rng.generateDouble() * (maxLen - minLen);
        const double dx = std::cos(angle), dy = std::sin(angle);
        const double sign = rng.generateDouble() < 0.5 ? -1.0 : 1.0;
        out.push_back({cx - dx * len / 2, cy - dy * len / 2, dx, dy, len,
                       sign * depth * (0.5 + rng.generateDouble())});
    }
    return out;
}

// Slope (x, y) of the paper at a point, summed over all creases.
QPointF slope(const std::vector<Crease>& all, double x, double y)
{
    double gx = 0, gy = 0;
    for (const Crease& c : all) {
        const double px = x - c.x0, py = y - c.y0;
        const double t = px * c.dx + py * c.dy;     // along the crease
        if (t < 0 || t > c.length)
            continue;
        const double d = px * -c.dy + py * c.dx;    // across it
        // Strongest mid-crease, gone at both ends.
        const double u = t / c.length;
        const double fade = 4 * u * (1 - u);
        // A slightly rounded fold: the slope turns over within about a pixel
        // and flattens out again away from the fold.
        const double reach = c.length * 0.18;
        const double s = c.depth * fade * d / std::sqrt(d * d + 1.2) * std::exp(-std::abs(d) / reach);
        gx += s * -c.dy;
        gy += s * c.dx;
    }
    return {gx, gy};
}

void boxBlur(std::vector<double>& v, int w, int h, int radius)
{
    std::vector<double> tmp(v.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double sum = 0;
                int n = 0;
                for (int k = -radius; k <= radius; ++k) {
                    const int xx = std::clamp(x + k, 0, w - 1);
                    sum += v[size_t(y) * w + xx];
                    ++n;
                }
                tmp[size_t(y) * w + x] = sum / n;
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double sum = 0;
                int n = 0;
                for (int k = -radius; k <= radius; ++k) {
                    const int yy = std::clamp(y + k, 0, h - 1);
                    sum += tmp[size_t(yy) * w + x];
                    ++n;
                }
                v[size_t(y) * w + x] = sum / n;
            }
    }
}

// Palette: a ramp of warm off-whites from the darkest fold to the brightest facet.
constexpr int kLevels = 32;
constexpr double kDarkest = 226.0;
constexpr double kBrightest = 254.0;

QRgb levelColour(int i)
{
    const double l = kDarkest + (kBrightest - kDarkest) * i / (kLevels - 1);
    auto ch = [](double v) { return int(std::clamp(std::lround(v), 0L, 255L)); };
    return qRgb(ch(l + 1.0), ch(l), ch(l - 4.0));
}

} // namespace

QImage IndexedImage::toImage() const
{
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = palette[pixels[size_t(y) * width + x]];
    }
    return img;
}

IndexedImage crumpledPaper(int width, int height)
{
    QRandomGenerator rng(7001);
    std::vector<Crease> all = creases(width, height, 70, 250, 700, 0.05, rng);
    const auto small = creases(width, height, 420, 30, 160, 0.03, rng);
    all.insert(all.end(), small.begin(), small.end());

    const double lx = -0.6, ly = -0.8;   // towards the light
    std::vector<double> light(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QPointF g = slope(all, x, y);
            // A surface sloping up towards the light is lit more.
            light[size_t(y) * width + x] = -(g.x() * lx + g.y() * ly);
        }
    }
    // Soften the folds a touch so they read as paper, not as glass.
    boxBlur(light, width, height, 1);

    IndexedImage out;
    out.width = width;
    out.height = height;
    for (int i = 0; i < kLevels; ++i)
        out.palette.push_back(levelColour(i));
    out.pixels.resize(size_t(width) * height);

    // Map to palette levels with error diffusion so the shading has no bands.
    QRandomGenerator grain(7004);
    std::vector<double> err(size_t(width + 2) * 2, 0.0);
    for (int y = 0; y < height; ++y) {
        double* cur = &err[size_t(y % 2) * (width + 2)];
        double* next = &err[size_t((y + 1) % 2) * (width + 2)];
        std::fill(next, next + width + 2, 0.0);
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(y) * width + x;
            // Level 0..1: mostly bright, shaded by the folds, a faint grain.
            double v = 0.78 + 2.3 * light[i] + 0.03 * (grain.generateDouble() - 0.5);
            v = std::clamp(v, 0.0, 1.0) * (kLevels - 1) + cur[x + 1];
            const int q = std::clamp(int(std::lround(v)), 0, kLevels - 1);
            const double e = v - q;
            cur[x + 2] += e * 7 / 16;
            next[x] += e * 3 / 16;
            next[x + 1] += e * 5 / 16;
            next[x + 2] += e * 1 / 16;
            out.pixels[i] = static_cast<unsigned char>(q);
        }
    }
    return out;
}

namespace {

int appendToBuffer(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

} // namespace

bool writeGif(const IndexedImage& image, const QString& path, QString* error)
{
    auto report = [&](const QString& what) {
        if (error)
            *error = what;
        return false;
    };
    if (image.palette.empty() || image.palette.size() > 256
        || image.pixels.size() != size_t(image.width) * size_t(image.height))
        return report(QString("bad indexed picture for %1").arg(path));

    QByteArray bytes;
    int code = 0;
    GifFileType* gif = EGifOpen(&bytes, appendToBuffer, &code);
    if (!gif)
        return report(QString("cannot start GIF %1: %2").arg(path, GifErrorString(code)));
    int bits = 1;
    while ((1 << bits) < int(image.palette.size()))
        ++bits;
    std::vector<GifColorType> colours(size_t(1) << bits);
    for (size_t i = 0; i < image.palette.size(); ++i)
        colours[i] = GifColorType{GifByteType(qRed(image.palette[i])), GifByteType(qGreen(image.palette[i])),
                                  GifByteType(qBlue(image.palette[i]))};
    ColorMapObject* map = GifMakeMapObject(int(colours.size()), colours.data());
    bool ok = map && EGifPutScreenDesc(gif, image.width, image.height, bits, 0, map) == GIF_OK
              && EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(size_t(image.width));
    for (int y = 0; ok && y < image.height; ++y) {
        std::copy_n(image.pixels.begin() + ptrdiff_t(y) * image.width, image.width, line.begin());
        ok = EGifPutLine(gif, line.data(), image.width) == GIF_OK;
    }
    const int lastError = gif->Error;
    GifFreeMapObject(map);
    const bool closed = EGifCloseFile(gif, &code) == GIF_OK;
    if (!ok)
        return report(QString("cannot encode %1: %2").arg(path, GifErrorString(lastError)));
    if (!closed)
        return report(QString("cannot finish %1: %2").arg(path, GifErrorString(code)));

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return report(QString("cannot write %1: %2").arg(path, file.errorString()));
    return true;
}

} // namespace zub::art
