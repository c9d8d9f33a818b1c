// Rasterises a panel scene into a 16-colour image and writes it with giflib.
// Only integer arithmetic and sqrt (exactly rounded) are used, so the pixels
// are the same on every machine.

#include "tools/archive_scene.h"

#include "tools/archive_rng.h"

#include <gif_lib.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace zub::archive {

namespace {

// N is the side of the square canvas in pixels, so every clamp below treats N - 1 as the last
// valid row and column index.
constexpr int N = kPanelSize;

// A palette-indexed pixel buffer: each byte is a Colour used as an index into kPalette, and rows
// are handed to EGifPutLine as they lie in memory. Every drawing call ends in fillRect, which
// clips, so shapes may run past the edges.
class Canvas {
public:
    // The canvas starts all White, which is also the background colour given to the GIF screen
    // descriptor.
    Canvas() { px_.fill(White); }

    // Returns the start of row y with no bounds check; callers keep y in 0..N-1.
    std::uint8_t* row(int y) { return px_.data() + y * N; }

    // Corners are inclusive. After clipping, a rectangle lying wholly off the canvas ends with x0
    // > x1 or y0 > y1, and the loops simply do not run.
    void fillRect(int x0, int y0, int x1, int y1, Colour c)
    {
        x0 = std::max(x0, 0); y0 = std::max(y0, 0);
        x1 = std::min(x1, N - 1); y1 = std::min(y1, N - 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                px_[y * N + x] = c;
    }

    // Fills one horizontal span per row. For each dy the half-width is round(rx * sqrt(1 -
    // dy²/ry²)); with rx = ry = 4 and dy = 2 that is 4 * 0.866 + 0.5 = 3.96, truncated to 3, so
    // the span runs cx-3..cx+3. The rows dy = ±ry shrink to the single pixel cx.
    void fillEllipse(int cx, int cy, int rx, int ry, Colour c)
    {
        // A zero or negative radius draws nothing, which is why dot sets the pixel itself when r
        // is 0.
        if (rx <= 0 || ry <= 0)
            return;
        for (int dy = -ry; dy <= ry; ++dy) {
            const double t = 1.0 - double(dy) * dy / (double(ry) * ry);
            // Adding 0.5 before truncating rounds the non-negative half-width to the nearest
            // integer; the max keeps sqrt's argument at zero or above.
            const int dx = static_cast<int>(rx * std::sqrt(std::max(t, 0.0)) + 0.5);
            fillRect(cx - dx, cy + dy, cx + dx, cy + dy, c);
        }
    }

    // Filled shape with a black outline of thickness t.
    void blobEllipse(int cx, int cy, int rx, int ry, Colour c, int t = 2)
    {
        // The larger black ellipse must be drawn first and the fill on top, leaving a ring t
        // pixels wide; reversing the two calls would paint the shape black.
        fillEllipse(cx, cy, rx + t, ry + t, Black);
        fillEllipse(cx, cy, rx, ry, c);
    }

    void blobRect(int x0, int y0, int x1, int y1, Colour c, int t = 2)
    {
        fillRect(x0 - t, y0 - t, x1 + t, y1 + t, Black);
        fillRect(x0, y0, x1, y1, c);
    }

    // fillEllipse draws nothing for r == 0, so a zero-radius dot is set here as a single pixel.
    void dot(int x, int y, int r, Colour c) { fillEllipse(x, y, r, r, c); if (r == 0) fillRect(x, y, x, y, c); }

    // steps is the larger of the x and y distances, so consecutive points move at most one pixel
    // along the longer axis. From (0,0) to (3,1): steps = 3 and y = 1*i/3 gives 0, 0, 0, 1. When r
    // <= 0 each point is one pixel; otherwise it is a disc of radius r.
    void line(int x0, int y0, int x1, int y1, int r, Colour c)
    {
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= steps; ++i) {
            // steps is 0 only when both ends coincide; the test avoids dividing by zero and draws
            // that single point.
            const int x = steps ? x0 + (x1 - x0) * i / steps : x0;
            const int y = steps ? y0 + (y1 - y0) * i / steps : y0;
            if (r <= 0)
                fillRect(x, y, x, y, c);
            else
                dot(x, y, r, c);
        }
    }

    // Lower (smile) or upper (frown) half of an ellipse outline.
    void halfArc(int cx, int cy, int rx, int ry, bool lower, Colour c)
    {
        // Samples one point per column, so near the ends, where the curve is steep, consecutive
        // dots can lie several rows apart; the radius-1 dots thicken the stroke.
        for (int dx = -rx; dx <= rx; ++dx) {
            const double t = 1.0 - double(dx) * dx / (double(rx) * rx);
            const int dy = static_cast<int>(ry * std::sqrt(std::max(t, 0.0)) + 0.5);
            dot(cx + dx, lower ? cy + dy : cy - dy, 1, c);
        }
    }

    // Even-odd scanline fill of a polygon, outlined in black.
    void polygon(const std::vector<std::array<int, 2>>& pts, Colour c)
    {
        // Each row is sampled at its centre sy = y + 0.5. Crossings are found by interpolating
        // along each edge, sorted, and filled in pairs, so overlapping or self-crossing parts
        // follow the even-odd rule.
        const std::size_t n = pts.size();
        for (int y = 0; y < N; ++y) {
            std::vector<double> xs;
            const double sy = y + 0.5;
            for (std::size_t i = 0; i < n; ++i) {
                const auto& a = pts[i];
                const auto& b = pts[(i + 1) % n];
                // The half-open test counts an edge only when its ends lie on opposite sides of
                // sy. Vertices are integers and sy ends in .5, so no vertex sits exactly on sy,
                // horizontal edges are skipped, and the division below never sees a zero height.
                if ((a[1] <= sy) == (b[1] <= sy))
                    continue;
                xs.push_back(a[0] + (sy - a[1]) * (b[0] - a[0]) / double(b[1] - a[1]));
            }
            // A pixel is filled when its centre x + 0.5 lies between a pair of crossings: for
            // crossings 10.2 and 20.7, ceil(9.7) = 10 and floor(20.2) = 20 fill pixels 10..20.
            std::sort(xs.begin(), xs.end());
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
                fillRect(int(std::ceil(xs[i] - 0.5)), y, int(std::floor(xs[i + 1] - 0.5)), y, c);
        }
        // The outline goes on after the fill so it stays visible; the modulo closes the shape from
        // the last point back to the first.
        for (std::size_t i = 0; i < n; ++i)
            line(pts[i][0], pts[i][1], pts[(i + 1) % n][0], pts[(i + 1) % n][1], 1, Black);
    }

private:
    // Row-major storage: pixel (x, y) lives at y * N + x.
    std::array<std::uint8_t, N * N> px_;
};

// Paints the background for the scene's setting. The rng calls are made in a fixed order, so the
// same seed and scene give the same picture. The two-pixel ground line at groundY is drawn last
// for every setting, the default one included.
void drawSetting(Canvas& cv, const Scene& s, Rng& rng)
{
    const int g = s.groundY;
    switch (s.setting) {
    case Scene::Plain:
        cv.blobEllipse(rng.range(40, 230), rng.range(25, 45), rng.range(20, 35), rng.range(8, 12), White, 1);
        break;
    case Scene::Office: {
        // The window goes on the left or the right; the two black bars then split it into four
        // panes.
        const int wx = rng.chance(0.5) ? 20 : 175;
        cv.blobRect(wx, 25, wx + 80, 85, Sky);
        cv.fillRect(wx + 39, 25, wx + 41, 85, Black);
        cv.fillRect(wx, 54, wx + 80, 56, Black);
        break;
    }
    case Scene::Outdoors: {
        cv.fillRect(0, 0, N - 1, g, Sky);
        cv.fillRect(0, g, N - 1, N - 1, Green);
        // sx < 100 means the sun is on the left at 35, so the tree is placed between 200 and 245,
        // and the reverse when the sun is at 240.
        const int sx = rng.chance(0.5) ? 35 : 240;
        cv.blobEllipse(sx, 35, 18, 18, Yellow);
        const int tx = sx < 100 ? rng.range(200, 245) : rng.range(25, 60);
        cv.blobRect(tx - 6, g - 70, tx + 6, g, Brown);
        cv.blobEllipse(tx, g - 85, 30, 28, Green);
        break;
    }
    case Scene::LivingRoom: {
        // The television takes one side and the sofa the other: a television at 18 puts the sofa
        // at 150, one at 192 puts it at 20.
        const int tx = rng.chance(0.5) ? 18 : 192;
        cv.blobRect(tx, g - 75, tx + 64, g - 25, Grey);
        cv.fillRect(tx + 6, g - 69, tx + 58, g - 31, Sky);
        cv.blobRect(tx + 24, g - 24, tx + 40, g, Brown);
        const int sx = tx < 100 ? 150 : 20;
        cv.blobRect(sx, g - 70, sx + 100, g - 30, Purple);
        cv.blobRect(sx - 8, g - 38, sx + 108, g - 10, Purple);
        cv.blobRect(sx, g - 10, sx + 6, g - 1, Brown, 1);
        cv.blobRect(sx + 94, g - 10, sx + 100, g - 1, Brown, 1);
        // A yellow-framed picture high on the wall; the orange ellipse at (137, 40) is centred in
        // the frame, since (95 + 180) / 2 truncates to 137 and (20 + 60) / 2 = 40.
        cv.blobRect(95, 20, 180, 60, Yellow);
        cv.fillEllipse(137, 40, 25, 12, Orange);
        break;
    }
    case Scene::Stage:
        cv.fillRect(0, g, N - 1, N - 1, Brown);
        // The two curtains mirror each other: each right-hand x is N - 1 minus the left-hand x.
        cv.polygon({{{0, 0}, {55, 0}, {30, g}, {0, g}}}, Red);
        cv.polygon({{{N - 1, 0}, {N - 56, 0}, {N - 31, g}, {N - 1, g}}}, Red);
        break;
    default:
        break;
    }
    cv.fillRect(0, g, N - 1, g + 1, Black);
}

// Hats are placed relative to the top of the head, cy - headR; a figure whose hat matches no case
// gets none.
void drawHat(Canvas& cv, const Figure& f)
{
    const int r = f.headR;
    const int top = f.cy - r;
    switch (f.hat) {
    case Figure::Cap:
        cv.blobEllipse(f.cx, top + r / 4, r - 2, r / 3, f.hatColour);
        cv.blobRect(f.cx, top + r / 4, f.cx + r + 8, top + r / 4 + 3, f.hatColour, 1);
        break;
    case Figure::TopHat:
        cv.blobRect(f.cx - r / 2, top - r, f.cx + r / 2, top + 2, f.hatColour);
        cv.blobRect(f.cx - r + 2, top, f.cx + r - 2, top + 4, f.hatColour);
        break;
    case Figure::PartyHat:
        cv.polygon({{{f.cx - r / 2, top + 4}, {f.cx + r / 2, top + 4}, {f.cx, top - r}}}, f.hatColour);
        cv.dot(f.cx, top - r, 4, Yellow);
        break;
    case Figure::Bow:
        cv.polygon({{{f.cx + r / 3, top + 2}, {f.cx + r, top - 10}, {f.cx + r, top + 14}}}, f.hatColour);
        cv.polygon({{{f.cx + r / 3, top + 2}, {f.cx - r / 3, top - 10}, {f.cx - r / 3, top + 14}}}, f.hatColour);
        break;
    default:
        break;
    }
}

// Eyes sit headR/5 above the head centre and 2*headR/5 to either side, and the mouth headR/2 below
// it: with headR = 30 the eyes are at cy - 6, twelve pixels either side, and the mouth at cy + 15.
// Glasses are drawn before the pupils so the pupils stay on top.
void drawFace(Canvas& cv, const Figure& f)
{
    const int r = f.headR;
    const int ey = f.cy - r / 5;
    const int ex = r * 2 / 5;
    if (f.glasses) {
        cv.blobEllipse(f.cx - ex, ey, r / 4, r / 4, White);
        cv.blobEllipse(f.cx + ex, ey, r / 4, r / 4, White);
        cv.line(f.cx - ex + r / 4, ey, f.cx + ex - r / 4, ey, 1, Black);
    }
    cv.dot(f.cx - ex, ey, 2, Black);
    cv.dot(f.cx + ex, ey, 2, Black);
    const int my = f.cy + r / 2;
    switch (f.mouth) {
    // The smile arc's centre is raised 4 pixels and the frown's lowered 4, so both curves stay
    // near the mouth line my.
    case Figure::Smile: cv.halfArc(f.cx, my - 4, r / 3, r / 5, true, Black); break;
    case Figure::Frown: cv.halfArc(f.cx, my + 4, r / 3, r / 6, false, Black); break;
    case Figure::Open: cv.blobEllipse(f.cx, my, r / 6, r / 5, Red, 2); break;
    default: cv.line(f.cx - r / 3, my, f.cx + r / 3, my, 1, Black); break;
    }
    if (f.moustache)
        cv.line(f.cx - r / 3, my - 6, f.cx + r / 3, my - 6, 2, f.kind == Figure::OldMan ? Grey : Brown);
    // The lady's hair is two thick lines drawn after the face, so they cover the sides of the head
    // outline.
    if (f.kind == Figure::Lady) {
        cv.line(f.cx - r + 2, f.cy - r / 2, f.cx - r - 6, f.cy + r, 4, Brown);
        cv.line(f.cx + r - 2, f.cy - r / 2, f.cx + r + 6, f.cy + r, 4, Brown);
    }
}

// Marks float up and to the right of the head, anchored at (cx + headR + 12, cy - headR - 10); the
// exclamation and question marks put their dot 6 pixels below that anchor.
void drawMark(Canvas& cv, const Figure& f)
{
    const int x = f.cx + f.headR + 12;
    const int y = f.cy - f.headR - 10;
    switch (f.mark) {
    case Figure::Exclaim:
        cv.fillRect(x - 2, y - 18, x + 2, y, Black);
        cv.dot(x, y + 6, 2, Black);
        break;
    case Figure::Question:
        cv.halfArc(x, y - 12, 6, 6, false, Black);
        cv.line(x + 6, y - 12, x, y, 1, Black);
        cv.dot(x, y + 6, 2, Black);
        break;
    case Figure::Sweat:
        cv.blobEllipse(x - 6, y + 16, 3, 5, Sky, 1);
        break;
    default:
        break;
    }
}

// Draws one figure in layers: body, arms and hands first, then the head over them, then hair,
// face, hat and mark. Dogs take a separate branch that draws body, legs, head, ear and nose and
// returns early, skipping face and hat but still drawing the mark.
void drawFigure(Canvas& cv, const Figure& f, int groundY)
{
    const int r = f.headR;
    if (f.kind == Figure::Dog) {
        cv.blobEllipse(f.cx - r, groundY - 28, r + 8, 16, f.skin);
        cv.line(f.cx - 2 * r - 5, groundY - 30, f.cx - 2 * r - 18, groundY - 50, 2, Black);
        for (int leg : {-2 * r + 4, -r - 6, -r + 6, 4})
            cv.blobRect(f.cx + leg, groundY - 16, f.cx + leg + 5, groundY - 2, f.skin, 1);
        cv.blobEllipse(f.cx, f.cy, r, r * 4 / 5, f.skin);
        cv.blobEllipse(f.cx - r + 4, f.cy + 4, 7, r / 2, Brown);
        cv.blobEllipse(f.cx + r / 2, f.cy + r / 3, r / 2, r / 3, f.skin);
        cv.dot(f.cx + r, f.cy + r / 4, 4, Black);
        cv.dot(f.cx, f.cy - 5, 3, Black);
        drawMark(cv, f);
        return;
    }
    const int neck = f.cy + r;
    // The body is a trapezoid from the neck, cy + headR, down to just above the ground: half wide
    // at the top and 2 * half at the bottom, with half = headR for kids and headR + 8 for the
    // others.
    const int half = f.kind == Figure::Kid ? r : r + 8;
    cv.polygon({{{f.cx - half / 2, neck}, {f.cx + half / 2, neck},
                 {f.cx + half, groundY - 1}, {f.cx - half, groundY - 1}}}, f.bodyColour);
    const int sy = neck + 14;
    // Raised arms put the hands level with a point headR/2 above the head centre; otherwise the
    // hands hang 40 pixels above the ground.
    const int handY = f.armsUp ? f.cy - r / 2 : groundY - 40;
    cv.line(f.cx - half / 2 - 2, sy, f.cx - half - 22, handY, 2, Black);
    cv.line(f.cx + half / 2 + 2, sy, f.cx + half + 22, handY, 2, Black);
    cv.blobEllipse(f.cx - half - 22, handY, 5, 5, f.skin, 1);
    cv.blobEllipse(f.cx + half + 22, handY, 5, 5, f.skin, 1);
    if (f.kind == Figure::Robot) {
        cv.blobRect(f.cx - r, f.cy - r, f.cx + r, f.cy + r, f.skin);
        cv.line(f.cx, f.cy - r, f.cx, f.cy - r - 12, 1, Black);
        cv.dot(f.cx, f.cy - r - 14, 3, Red);
    } else {
        cv.blobEllipse(f.cx, f.cy, r, r, f.skin);
        cv.blobEllipse(f.cx - r, f.cy, 4, 7, f.skin, 1);
        cv.blobEllipse(f.cx + r, f.cy, 4, 7, f.skin, 1);
        // The ears were drawn over the head's edge, outlines included; refilling the head without
        // an outline covers their inner halves so the ears appear to sit behind it.
        cv.fillEllipse(f.cx, f.cy, r, r, f.skin);
        if (f.kind == Figure::Alien) {
            cv.line(f.cx - 8, f.cy - r, f.cx - 16, f.cy - r - 16, 1, Black);
            cv.line(f.cx + 8, f.cy - r, f.cx + 16, f.cy - r - 16, 1, Black);
            cv.dot(f.cx - 16, f.cy - r - 16, 3, AlienGreen);
            cv.dot(f.cx + 16, f.cy - r - 16, 3, AlienGreen);
        }
    }
    if (f.kind == Figure::Guy || f.kind == Figure::Kid)
        cv.halfArc(f.cx, f.cy - r / 2, r - 4, r / 2, false, Black);
    drawFace(cv, f);
    drawHat(cv, f);
    drawMark(cv, f);
}

void drawProp(Canvas& cv, const Scene& s, Rng& rng)
{
    // The prop belongs to one figure picked by rng; its x is clamped to 30..N-40 so signs and
    // cakes stay on the canvas, though the phone is drawn at the figure's own head instead.
    const Figure& f = s.figures[rng.pick(s.figures.size())];
    const int x = std::clamp(f.cx + f.headR + 28, 30, N - 40);
    const int g = s.groundY;
    switch (s.prop) {
    case Scene::Sign:
        cv.line(x, g - 20, x, g - 110, 2, Brown);
        cv.blobRect(x - 30, g - 140, x + 30, g - 105, White);
        for (int k = 0; k < 3; ++k)
            cv.line(x - 22, g - 132 + 10 * k, x + rng.range(0, 22), g - 132 + 10 * k, 1, Black);
        break;
    case Scene::Cake:
        cv.blobRect(x - 28, g - 40, x + 28, g - 1, Brown);
        cv.blobRect(x - 22, g - 62, x + 22, g - 42, Pink);
        for (int k = -1; k <= 1; ++k) {
            cv.blobRect(x + 12 * k - 1, g - 74, x + 12 * k + 1, g - 64, Yellow, 1);
            cv.dot(x + 12 * k, g - 78, 2, Orange);
        }
        break;
    case Scene::Phone:
        cv.blobRect(f.cx + f.headR - 2, f.cy - 10, f.cx + f.headR + 6, f.cy + 14, Black, 1);
        break;
    case Scene::Cup:
        cv.blobRect(x - 8, g - 22, x + 8, g - 2, White);
        cv.line(x + 10, g - 16, x + 14, g - 10, 1, Black);
        break;
    case Scene::Balloon: {
        // The balloon's centre is kept at y 30 or lower on the canvas, and its string is a
        // radius-0 line, one pixel wide.
        const int by = std::max(f.cy - 70, 30);
        cv.line(x, by + 22, x - 4, g - 40, 0, Black);
        cv.blobEllipse(x, by, 16, 20, rng.chance(0.5) ? Red : Purple);
        break;
    }
    case Scene::Fish:
        cv.polygon({{{x + 14, g - 30}, {x + 30, g - 42}, {x + 30, g - 18}}}, Orange);
        cv.blobEllipse(x, g - 30, 18, 10, Orange);
        cv.dot(x - 10, g - 32, 2, Black);
        break;
    default:
        break;
    }
}

// Entry i is the RGB value of Colour i, because the pixel bytes are written unchanged as indices
// into this table.
const GifColorType kPalette[ColourCount] = {
    {255, 255, 255}, {0, 0, 0}, {255, 222, 186}, {224, 172, 120}, {150, 100, 62},
    {220, 40, 40}, {45, 85, 205}, {55, 165, 65}, {250, 212, 45}, {245, 140, 30},
    {145, 65, 175}, {245, 150, 190}, {150, 150, 150}, {175, 212, 245}, {130, 82, 40},
    {125, 222, 125}};

} // namespace

// Renders the scene and writes it as one full-frame, non-interlaced GIF; returns false if the file
// cannot be opened or any giflib step fails. Figures are drawn in scene order, so later ones
// overlap earlier ones; the office desk is drawn after them to hide their lower bodies; a 3-pixel
// black frame is drawn last on all four sides.
bool writePanelGif(const std::string& path, const Scene& scene, std::uint64_t seed)
{
    Canvas cv;
    Rng rng(seed);
    drawSetting(cv, scene, rng);
    for (const Figure& f : scene.figures)
        drawFigure(cv, f, scene.groundY);
    if (scene.setting == Scene::Office)
        cv.blobRect(10, scene.groundY - 45, N - 11, scene.groundY - 30, Brown);
    if (scene.prop != Scene::NoProp)
        drawProp(cv, scene, rng);
    cv.fillRect(0, 0, N - 1, 2, Black);
    cv.fillRect(0, N - 3, N - 1, N - 1, Black);
    cv.fillRect(0, 0, 2, N - 1, Black);
    cv.fillRect(N - 3, 0, N - 1, N - 1, Black);

    // giflib's own open creates files readable by their owner only; the
    // archive's other files are created as the umask allows, and so are these.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    int error = 0;
    // If giflib cannot take over the descriptor, it is closed here so it does not leak.
    GifFileType* gif = EGifOpenFileHandle(fd, &error);
    if (!gif) {
        ::close(fd);
        return false;
    }
    ColorMapObject* map = GifMakeMapObject(ColourCount, kPalette);
    // The screen uses colour resolution 8 and White as the background index; the image covers the
    // whole screen and has no local colour map. A null map makes ok false, and no image data is
    // written.
    bool ok = map && EGifPutScreenDesc(gif, N, N, 8, White, map) == GIF_OK
              && EGifPutImageDesc(gif, 0, 0, N, N, false, nullptr) == GIF_OK;
    // Rows go top to bottom; the loop stops at the first failed row.
    for (int y = 0; ok && y < N; ++y)
        ok = EGifPutLine(gif, cv.row(y), N) == GIF_OK;
    // The file is closed even after a failure so giflib's state and the descriptor are released; a
    // failed close also fails the result.
    if (EGifCloseFile(gif, &error) != GIF_OK)
        ok = false;
    GifFreeMapObject(map);
    return ok;
}

} // namespace zub::archive
