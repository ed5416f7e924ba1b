// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Backgrounds.h"

#include "Painting.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tallyvault::art {

namespace {

    // Scenes are drawn as pixel art on a 224 x 110 canvas and blown up four times without
    // smoothing, which gives the chunky look of the consoles' own graphics.
    constexpr int W = 224;
    constexpr int H = 110;
    constexpr int kScale = 4;

    QColor rgb(unsigned int v) { return QColor::fromRgb(QRgb(0xFF000000u | v)); }

    void plot(QImage& img, int x, int y, const QColor& c)
    {
        if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
            return;
        if (c.alpha() >= 255) {
            img.setPixelColor(x, y, c);
            return;
        }
        QColor opaque = c;
        opaque.setAlpha(255);
        img.setPixelColor(x, y, mix(img.pixelColor(x, y), opaque, c.alphaF()));
    }

    void rect(QImage& img, int x, int y, int w, int h, const QColor& c)
    {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                plot(img, i, j, c);
    }

    void disc(QImage& img, double cx, double cy, double r, const QColor& c)
    {
        for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
            for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x)
                if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r)
                    plot(img, x, y, c);
    }

    void line(QImage& img, int x0, int y0, int x1, int y1, const QColor& c)
    {
        // Bresenham, so lines stay one crisp pixel wide.
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            plot(img, x0, y0, c);
            if (x0 == x1 && y0 == y1)
                break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }

    void polygon(QImage& img, const QPolygon& poly, const QColor& c)
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(poly);
    }

    // A ridge line from a few random sine waves.
    QList<int> ridge(Rng& rng, double base, double amplitude, double roughness)
    {
        double phase[4], freq[4], amp[4];
        for (int i = 0; i < 4; ++i) {
            phase[i] = rng.range(0.0, 6.283);
            freq[i] = (0.012 + rng.unit() * 0.02) * std::pow(2.2, i) * roughness;
            amp[i] = amplitude / std::pow(1.9, i);
        }
        QList<int> heights(W);
        for (int x = 0; x < W; ++x) {
            double y = base;
            for (int i = 0; i < 4; ++i)
                y -= amp[i] * std::sin(freq[i] * x + phase[i]);
            heights[x] = int(std::lround(y));
        }
        return heights;
    }

    void fillBelow(QImage& img, const QList<int>& heights, const QColor& c, const QColor& edge = QColor())
    {
        for (int x = 0; x < W; ++x) {
            for (int y = std::max(0, heights[x]); y < H; ++y)
                plot(img, x, y, c);
            if (edge.isValid())
                plot(img, x, heights[x], edge);
        }
    }

    void stars(QImage& img, Rng& rng, int count, int maxY, const QList<QColor>& colours)
    {
        for (int i = 0; i < count; ++i) {
            const int x = rng.range(0, W - 1);
            const int y = rng.range(0, maxY);
            const QColor c = colours[rng.range(0, int(colours.size()) - 1)];
            plot(img, x, y, c);
            if (rng.chance(0.08)) {
                // A few bright ones get a little cross.
                const QColor dim = withAlpha(c, 110);
                plot(img, x - 1, y, dim);
                plot(img, x + 1, y, dim);
                plot(img, x, y - 1, dim);
                plot(img, x, y + 1, dim);
            }
        }
    }

    QImage canvas()
    {
        QImage img(W, H, QImage::Format_RGB32);
        img.fill(Qt::black);
        return img;
    }

    // ---- the scenes ------------------------------------------------------------------------

    QImage mainScene()
    {
        QImage img = canvas();
        Rng rng(0x7A11);
        steppedGradient(img, QRect(0, 0, W, 74),
            { rgb(0x07061F), rgb(0x1C0C44), rgb(0x52206E), rgb(0xC04A86), rgb(0xF08A7A) }, 18);
        stars(img, rng, 110, 50, { rgb(0xFFFFFF), rgb(0xBFD8FF), rgb(0xFFE6F0), rgb(0x8FA8FF) });
        // A striped setting sun.
        const double cx = 112, cy = 60, r = 25;
        for (int y = int(cy - r); y <= int(cy + r); ++y) {
            const int band = y - int(cy - 6);
            if (band > 0 && band % 5 < (band / 6 + 1))
                continue;
            for (int x = int(cx - r); x <= int(cx + r); ++x)
                if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r)
                    plot(img, x, y, mix(rgb(0xFFE46A), rgb(0xFF4A8A), (y - (cy - r)) / (2 * r)));
        }
        fillBelow(img, ridge(rng, 66, 7, 1.0), rgb(0x3A1656), rgb(0x6A2E86));
        fillBelow(img, ridge(rng, 71, 4, 1.6), rgb(0x1C0A30), rgb(0x3E1A5C));
        // The floor: a perspective grid running to the horizon.
        rect(img, 0, 74, W, H - 74, rgb(0x0E0420));
        for (int k = 0; k < 12; ++k) {
            const int y = 74 + int(k * k * 0.28 + k * 0.8);
            if (y < H)
                line(img, 0, y, W - 1, y, mix(rgb(0x2A8AFF), rgb(0xFF3AAA), k / 11.0));
        }
        for (int i = -14; i <= 14; ++i)
            line(img, 112 + i * 3, 74, 112 + i * 26, H + 20, withAlpha(rgb(0xFF3AAA), 200));
        line(img, 0, 74, W - 1, 74, rgb(0xFFB0D8));
        return img;
    }

    QImage fireScene()
    {
        QImage img = canvas();
        Rng rng(0xF1AE);
        steppedGradient(img, QRect(0, 0, W, 86),
            { rgb(0x160303), rgb(0x4A0808), rgb(0x9A1E08), rgb(0xE0600E), rgb(0xFFB83A) }, 20);
        // Halo and a swollen sun low in the sky.
        for (int i = 5; i >= 1; --i)
            disc(img, 156, 62, 20 + i * 5, withAlpha(rgb(0xFFC04A), 26));
        disc(img, 156, 62, 18, rgb(0xFFE69A));
        disc(img, 156, 62, 14, rgb(0xFFF6D0));
        // Drifting smoke.
        for (int i = 0; i < 26; ++i) {
            const double x = rng.range(-10.0, 234.0);
            const double y = rng.range(8.0, 44.0);
            for (int k = 0; k < 4; ++k)
                disc(img, x + k * 5, y + rng.range(-2.0, 2.0), rng.range(3.0, 7.0),
                    QColor(0x20, 0x06, 0x04, 70));
        }
        // Ruined blocks with broken tops and burning windows.
        fillBelow(img, ridge(rng, 80, 4, 1.0), rgb(0x3A0A06));
        int x = -4;
        while (x < W) {
            const int bw = rng.range(8, 22);
            const int top = rng.range(46, 78);
            for (int i = x; i < x + bw; ++i) {
                const int broken = (i - x) > bw / 3 && (i - x) < bw - 2 ? rng.range(0, 6) : 0;
                for (int y = top + broken; y < H; ++y)
                    plot(img, i, y, rgb(0x1A0604));
            }
            for (int wy = top + 7; wy < 92; wy += 5)
                for (int wx = x + 2; wx < x + bw - 2; wx += 4)
                    if (rng.chance(0.3))
                        rect(img, wx, wy, 2, 2, rng.chance(0.5) ? rgb(0xFF8A1E) : rgb(0x5A1208));
            x += bw + rng.range(0, 6);
        }
        // Flames licking along the ground.
        for (int i = 0; i < W; ++i) {
            const int h = int(6 + 5 * std::sin(i * 0.31) + 4 * std::sin(i * 0.113 + 1.2) + rng.range(0, 4));
            for (int k = 0; k < h; ++k) {
                const double t = double(k) / std::max(1, h);
                plot(img, i, 96 - k, t < 0.35 ? rgb(0xFFE27A) : t < 0.7 ? rgb(0xFF8A1E) : rgb(0xC8280A));
            }
        }
        rect(img, 0, 96, W, H - 96, rgb(0x0E0302));
        for (int i = 0; i < 8; ++i) {
            int cx = rng.range(0, W), cy = rng.range(98, H);
            for (int k = 0; k < 10; ++k) {
                plot(img, cx, cy, rgb(0x8A1A08));
                cx += rng.range(-1, 2);
                cy += rng.range(-1, 1);
            }
        }
        // Embers rising.
        for (int i = 0; i < 140; ++i) {
            const int ex = rng.range(0, W - 1);
            const int ey = rng.range(2, 92);
            const QColor c = rng.chance(0.5) ? rgb(0xFFD24A) : rgb(0xFF7A1E);
            plot(img, ex, ey, c);
            if (rng.chance(0.3))
                plot(img, ex - 1, ey + 1, withAlpha(c, 120));
        }
        return img;
    }

    QImage gothicScene()
    {
        QImage img = canvas();
        Rng rng(0x60711C);
        steppedGradient(
            img, QRect(0, 0, W, H), { rgb(0x04030C), rgb(0x120A28), rgb(0x261442), rgb(0x3A1E52) }, 16);
        stars(img, rng, 80, 70, { rgb(0xFFFFFF), rgb(0xC8C0FF), rgb(0x9A90D0) });
        for (int i = 4; i >= 1; --i)
            disc(img, 172, 28, 16 + i * 4, withAlpha(rgb(0xD8D0A8), 16));
        disc(img, 172, 28, 16, rgb(0xF2ECCA));
        disc(img, 166, 24, 3.5, rgb(0xD8D0A8));
        disc(img, 176, 33, 2.5, rgb(0xDCD4AE));
        disc(img, 178, 21, 2, rgb(0xDCD4AE));
        // Thin clouds crossing the moon.
        for (int i = 0; i < 7; ++i) {
            const int cy = rng.range(14, 50);
            const int cx = rng.range(100, 230);
            const int len = rng.range(20, 46);
            rect(img, cx - len / 2, cy, len, 2, QColor(0x2A, 0x18, 0x40, 200));
            rect(img, cx - len / 2 + 4, cy - 1, len - 10, 1, QColor(0x3A, 0x26, 0x52, 160));
        }
        fillBelow(img, ridge(rng, 84, 6, 1.0), rgb(0x1C1030));
        // The castle on its hill.
        const QColor stone = rgb(0x0B0716);
        disc(img, 74, 118, 52, stone);
        rect(img, 36, 64, 76, 24, stone);
        for (int x = 36; x < 112; x += 4)
            rect(img, x, 62, 2, 2, stone);
        struct Tower {
            int x, w, top;
        };
        const Tower towers[]
            = { { 30, 10, 50 }, { 52, 8, 42 }, { 68, 12, 30 }, { 88, 8, 46 }, { 108, 10, 54 } };
        for (const Tower& t : towers) {
            rect(img, t.x, t.top, t.w, 90 - t.top, stone);
            polygon(img,
                QPolygon({ QPoint(t.x - 2, t.top), QPoint(t.x + t.w / 2, t.top - t.w - 4),
                    QPoint(t.x + t.w + 1, t.top) }),
                stone);
            for (int wy = t.top + 5; wy < 80; wy += 7)
                if (rng.chance(0.6))
                    rect(img, t.x + t.w / 2 - 1, wy, 2, 3, rgb(0xFFC84A));
        }
        line(img, 74, 12, 74, 18, stone);
        for (int i = 0; i < 12; ++i)
            if (rng.chance(0.5))
                rect(img, rng.range(40, 106), rng.range(68, 84), 1, 2, rgb(0xE8A83A));
        // Bats.
        for (int i = 0; i < 9; ++i) {
            const int bx = rng.range(120, 215);
            const int by = rng.range(10, 58);
            const QColor bat = rgb(0x06040C);
            plot(img, bx, by, bat);
            plot(img, bx - 1, by - 1, bat);
            plot(img, bx + 1, by - 1, bat);
            plot(img, bx - 2, by - 1, bat);
            plot(img, bx + 2, by - 1, bat);
            plot(img, bx - 3, by, bat);
            plot(img, bx + 3, by, bat);
        }
        // Mist, then the graveyard in front.
        for (int y = 84; y < 96; ++y)
            rect(img, 0, y, W, 1, QColor(0x8A, 0x7A, 0xB0, 14 + (y - 84) * 2));
        fillBelow(img, ridge(rng, 98, 2, 2.0), rgb(0x07040C));
        for (int i = 0; i < 9; ++i) {
            const int gx = 120 + i * 11 + rng.range(-2, 2);
            const int gy = 96 + rng.range(-1, 2);
            if (rng.chance(0.5)) {
                rect(img, gx, gy - 7, 2, 8, rgb(0x2A2240));
                rect(img, gx - 2, gy - 5, 6, 2, rgb(0x2A2240));
            } else {
                rect(img, gx - 2, gy - 5, 6, 6, rgb(0x2A2240));
                rect(img, gx - 1, gy - 6, 4, 1, rgb(0x2A2240));
            }
        }
        for (int x = 0; x < W; x += 4) {
            rect(img, x, 100, 1, 10, rgb(0x030206));
            plot(img, x, 99, rgb(0x030206));
        }
        rect(img, 0, 103, W, 1, rgb(0x030206));
        // A dead tree, branching by recursion.
        std::function<void(int, int, double, int)> branch = [&](int x0, int y0, double angle, int length) {
            if (length < 3)
                return;
            const int x1 = x0 + int(std::lround(std::cos(angle) * length));
            const int y1 = y0 - int(std::lround(std::sin(angle) * length));
            line(img, x0, y0, x1, y1, rgb(0x030206));
            if (length > 12)
                line(img, x0 + 1, y0, x1 + 1, y1, rgb(0x030206));
            branch(x1, y1, angle + rng.range(0.25, 0.6), int(length * 0.68));
            branch(x1, y1, angle - rng.range(0.25, 0.6), int(length * 0.62));
        };
        branch(206, 104, 1.62, 22);
        return img;
    }

    QImage spaceScene()
    {
        QImage img = canvas();
        Rng rng(0x5FACE);
        steppedGradient(img, QRect(0, 0, W, H), { rgb(0x020208), rgb(0x080A22), rgb(0x0C0A2A) }, 12);
        for (int i = 0; i < 10; ++i)
            disc(img, rng.range(60.0, 220.0), rng.range(10.0, 100.0), rng.range(10.0, 26.0),
                QColor(rng.chance(0.5) ? 0x6A : 0x2A, 0x2A, 0xA0, 16));
        stars(img, rng, 160, H - 1, { rgb(0x5A5A7A), rgb(0x8A8AAA), rgb(0xFFFFFF) });
        // Near stars streak past.
        for (int i = 0; i < 24; ++i) {
            const int sx = rng.range(0, W - 1);
            const int sy = rng.range(0, H - 1);
            const int len = rng.range(3, 9);
            for (int k = 0; k < len; ++k)
                plot(img, sx + k, sy, QColor(255, 255, 255, 40 + 200 * k / len));
        }
        // A banded giant in the corner.
        const double pcx = 40, pcy = 96, pr = 40;
        const QColor bands[] = { rgb(0xC86A3A), rgb(0xE0A060), rgb(0xA84A2A), rgb(0xD88A4A), rgb(0x8A3A22) };
        for (int y = int(pcy - pr); y < H; ++y)
            for (int x = 0; x <= int(pcx + pr); ++x) {
                const double dx = x + 0.5 - pcx;
                const double dy = y + 0.5 - pcy;
                if (dx * dx + dy * dy > pr * pr)
                    continue;
                const int band = int((y - (pcy - pr) + 3 * std::sin(x * 0.15)) / 6) % 5;
                QColor c = bands[band];
                const double light = (dx * 0.85 - dy * 0.35) / pr; // lit from the right
                if (light > 0.35)
                    c = c.lighter(100 + int((light - 0.35) * 40));
                else if (light < 0.1)
                    c = mix(c, rgb(0x12060C), std::min(0.85, (0.1 - light) * 1.1));
                if (dx * dx + dy * dy > (pr - 1.2) * (pr - 1.2) && light > 0.2)
                    c = rgb(0xFFD8A8); // a lit rim
                plot(img, x, y, c);
            }
        // Tumbling rocks.
        for (int i = 0; i < 7; ++i) {
            const double ax = rng.range(100.0, 215.0);
            const double ay = rng.range(60.0, 104.0);
            const double ar = rng.range(2.0, 5.0);
            disc(img, ax, ay, ar, rgb(0x5A5660));
            disc(img, ax - ar * 0.3, ay - ar * 0.3, ar * 0.6, rgb(0x7A7680));
            plot(img, int(ax + ar * 0.3), int(ay), rgb(0x3A3640));
        }
        // The player's ship, facing right, with its exhaust and shots.
        const int sx = 60, sy = 40;
        polygon(img,
            QPolygon({ QPoint(sx, sy - 2), QPoint(sx + 16, sy - 1), QPoint(sx + 22, sy + 1),
                QPoint(sx + 16, sy + 3), QPoint(sx, sy + 4) }),
            rgb(0xC8D0E0));
        polygon(img, QPolygon({ QPoint(sx + 2, sy - 2), QPoint(sx + 10, sy - 2), QPoint(sx + 4, sy - 9) }),
            rgb(0x3A6AD8));
        polygon(img, QPolygon({ QPoint(sx + 2, sy + 4), QPoint(sx + 10, sy + 4), QPoint(sx + 4, sy + 11) }),
            rgb(0x2A4AA8));
        rect(img, sx + 12, sy, 4, 2, rgb(0x5AE8FF));
        rect(img, sx + 1, sy + 1, 14, 1, rgb(0x8A94A8));
        for (int k = 0; k < 8; ++k) {
            plot(img, sx - 1 - k, sy, k < 3 ? rgb(0xFFF2A0) : withAlpha(rgb(0xFF8A2A), 255 - k * 28));
            plot(img, sx - 1 - k, sy + 1, k < 4 ? rgb(0xFFD24A) : withAlpha(rgb(0xFF5A1A), 255 - k * 28));
            plot(img, sx - 1 - k / 2, sy + 2, withAlpha(rgb(0xFF8A2A), 200 - k * 20));
        }
        for (int i = 0; i < 3; ++i)
            rect(img, sx + 30 + i * 16, sy + 1 - (i == 1 ? 0 : 0), 7, 1, rgb(0x7AF8FF));
        // Drones flying in a wave.
        for (int i = 0; i < 6; ++i) {
            const int dx = 140 + i * 13;
            const int dy = 34 + int(12 * std::sin(i * 0.9));
            polygon(img,
                QPolygon({ QPoint(dx, dy - 4), QPoint(dx + 4, dy), QPoint(dx, dy + 4), QPoint(dx - 4, dy) }),
                rgb(0xC8286A));
            rect(img, dx - 1, dy - 1, 2, 2, rgb(0xFFE04A));
            plot(img, dx - 4, dy, rgb(0xFF7AB0));
        }
        // One of them has just been hit.
        const int ex = 118, ey = 30;
        for (int k = 0; k < 16; ++k) {
            const double a = k * 6.283 / 16;
            const int rr = (k % 2) ? 5 : 7;
            plot(img, ex + int(std::cos(a) * rr), ey + int(std::sin(a) * rr),
                k % 2 ? rgb(0xFF8A2A) : rgb(0xFFE27A));
        }
        disc(img, ex, ey, 2.5, rgb(0xFFF6D0));
        return img;
    }

    QImage hillsScene()
    {
        QImage img = canvas();
        Rng rng(0x6EE4);
        steppedGradient(
            img, QRect(0, 0, W, 74), { rgb(0x2A7EE0), rgb(0x5AAEF8), rgb(0xA8DAFF), rgb(0xDDF2FF) }, 14);
        for (int i = 4; i >= 1; --i)
            disc(img, 188, 18, 8 + i * 4, withAlpha(rgb(0xFFF6C0), 30));
        disc(img, 188, 18, 8, rgb(0xFFF8D8));
        // Fluffy clouds: white puffs over a pale blue underside.
        for (int i = 0; i < 6; ++i) {
            const double cx = rng.range(0.0, 200.0);
            const double cy = rng.range(10.0, 40.0);
            const int puffs = rng.range(3, 5);
            for (int k = 0; k < puffs; ++k)
                disc(img, cx + k * 6, cy + 1, rng.range(3.0, 5.0), rgb(0xC8E2F8));
            for (int k = 0; k < puffs; ++k)
                disc(img, cx + k * 6, cy - 1, rng.range(3.0, 5.5), rgb(0xFFFFFF));
        }
        fillBelow(img, ridge(rng, 62, 8, 0.8), rgb(0x7AA4D8), rgb(0xA8C8EC));
        // A lake catching the light.
        rect(img, 0, 68, W, 12, rgb(0x3E92D8));
        for (int i = 0; i < 40; ++i)
            rect(img, rng.range(0, W - 1), rng.range(69, 78), rng.range(2, 6), 1, rgb(0xD8F0FF));
        QList<int> mid = ridge(rng, 80, 7, 0.9);
        fillBelow(img, mid, rgb(0x3A9E46), rgb(0x6ACC5A));
        for (int x = 0; x < W; ++x)
            for (int y = mid[x] + 3; y < H; y += 5)
                plot(img, x, y, rgb(0x34903E));
        // Round trees on the middle hills.
        for (int i = 0; i < 9; ++i) {
            const int tx = rng.range(4, W - 5);
            const int ty = mid[tx];
            rect(img, tx, ty - 4, 1, 5, rgb(0x6A4020));
            disc(img, tx + 0.5, ty - 6, rng.range(3.0, 4.5), rgb(0x2A7E34));
            disc(img, tx - 0.5, ty - 7, 2, rgb(0x4AAA4A));
        }
        // The near hill: grass over layered earth.
        QList<int> near = ridge(rng, 94, 5, 1.2);
        for (int x = 0; x < W; ++x) {
            const int top = near[x];
            for (int y = top; y < H; ++y) {
                const int depth = y - top;
                QColor c;
                if (depth < 4)
                    c = depth == 0 ? rgb(0x8AE86A) : rgb(0x58C84A);
                else if (depth < 5)
                    c = rgb(0x3A9A3A);
                else
                    c = ((depth + int(2 * std::sin(x * 0.2))) / 3) % 2 ? rgb(0xA8682A) : rgb(0x8A5220);
                plot(img, x, y, c);
            }
            if (rng.chance(0.25))
                plot(img, x, top - 1, rgb(0x58C84A));
        }
        for (int i = 0; i < 40; ++i) {
            const int fx = rng.range(0, W - 1);
            const QColor colours[] = { rgb(0xFF4A5A), rgb(0xFFE04A), rgb(0xFFFFFF), rgb(0xFF8AD8) };
            plot(img, fx, near[fx] + rng.range(0, 2), colours[rng.range(0, 3)]);
        }
        return img;
    }

    QImage cityScene()
    {
        QImage img = canvas();
        Rng rng(0xC17E);
        steppedGradient(
            img, QRect(0, 0, W, 90), { rgb(0x04051A), rgb(0x10163E), rgb(0x2E2456), rgb(0x6A3266) }, 16);
        stars(img, rng, 40, 40, { rgb(0xFFFFFF), rgb(0xB8C8FF) });
        disc(img, 36, 20, 9, rgb(0xF2F0D8));
        disc(img, 40, 17, 8, rgb(0x07081E)); // a crescent
        // Far towers, then near ones with lit windows, signs and aerials.
        int x = -3;
        while (x < W) {
            const int bw = rng.range(6, 14);
            const int top = rng.range(44, 72);
            rect(img, x, top, bw, H - top, rgb(0x1A1E3C));
            for (int wy = top + 3; wy < 92; wy += 3)
                for (int wx = x + 1; wx < x + bw - 1; wx += 2)
                    if (rng.chance(0.12))
                        plot(img, wx, wy, rgb(0x5A5A7A));
            x += bw;
        }
        x = -2;
        while (x < W) {
            const int bw = rng.range(10, 22);
            const int top = rng.range(34, 78);
            const QColor body = rgb(0x0A0C1C);
            rect(img, x, top, bw, H - top, body);
            if (rng.chance(0.35)) {
                line(img, x + bw / 2, top - 1, x + bw / 2, top - rng.range(5, 12), body);
                plot(img, x + bw / 2, top - 12, rgb(0xFF3A3A));
            }
            if (rng.chance(0.3))
                rect(img, x + 2, top - 3, 4, 3, body);
            for (int wy = top + 3; wy < 94; wy += 3)
                for (int wx = x + 2; wx < x + bw - 2; wx += 3) {
                    if (!rng.chance(0.38))
                        continue;
                    const QColor colours[] = { rgb(0xFFD870), rgb(0xFFF0B0), rgb(0x8AD8FF), rgb(0xFFB050) };
                    rect(img, wx, wy, 2, 1, colours[rng.range(0, 3)]);
                }
            if (bw > 14 && rng.chance(0.45)) {
                // A blank neon frame; signs without words keep the city anonymous.
                const QColor neon = rng.chance(0.5) ? rgb(0xFF4AB0) : rgb(0x3AF0FF);
                const int sy = top + rng.range(6, 16);
                const int sw = bw - 6;
                for (int i = 0; i < sw; ++i) {
                    plot(img, x + 3 + i, sy, neon);
                    plot(img, x + 3 + i, sy + 5, neon);
                }
                for (int j = 0; j <= 5; ++j) {
                    plot(img, x + 3, sy + j, neon);
                    plot(img, x + 2 + sw, sy + j, neon);
                }
                rect(img, x + 5, sy + 2, sw - 4, 2, withAlpha(neon, 90));
            }
            x += bw + rng.range(0, 3);
        }
        // The street.
        rect(img, 0, 94, W, H - 94, rgb(0x14141E));
        rect(img, 0, 94, W, 2, rgb(0x2E2E40));
        for (int lx = 4; lx < W; lx += 16)
            rect(img, lx, 103, 8, 1, rgb(0xD8B84A));
        for (int lamp = 12; lamp < W; lamp += 44) {
            for (int y = 72; y < 96; ++y) {
                const int spread = (y - 72) / 3;
                rect(img, lamp + 5 - spread, y, 2 * spread + 1, 1, QColor(0xFF, 0xC8, 0x60, 34 - (y - 72)));
            }
            rect(img, lamp, 70, 1, 25, rgb(0x4A4A60));
            rect(img, lamp, 70, 5, 1, rgb(0x4A4A60));
            rect(img, lamp + 4, 71, 3, 1, rgb(0xFFF4C8));
            plot(img, lamp + 5, 72, rgb(0xFFD870));
            rect(img, lamp + 2, 96, 7, 1, QColor(0xFF, 0xD8, 0x80, 70));
            for (int y = 97; y < H; y += 2)
                plot(img, lamp + 5, y, QColor(0xFF, 0xD8, 0x80, 110 - (y - 97) * 6));
        }
        return img;
    }

    QImage sewerScene()
    {
        QImage img = canvas();
        Rng rng(0x5E3E);
        // Brick wall.
        img.fill(rgb(0x0E1812));
        for (int row = 0; row * 5 < H; ++row) {
            const int offset = (row % 2) * 5;
            for (int bx = -offset; bx < W; bx += 10) {
                const int shade = rng.range(0, 3);
                const QColor brick[] = { rgb(0x24342A), rgb(0x2A3C30), rgb(0x304436), rgb(0x1E2C24) };
                rect(img, bx, row * 5, 9, 4, brick[shade]);
                plot(img, bx, row * 5, rgb(0x3A5040));
            }
        }
        // The lift shaft.
        rect(img, 78, 0, 68, 86, rgb(0x070C09));
        rect(img, 80, 0, 2, 86, rgb(0x5A626A));
        rect(img, 142, 0, 2, 86, rgb(0x5A626A));
        for (int y = 3; y < 86; y += 8) {
            plot(img, 81, y, rgb(0x9AA2AA));
            plot(img, 143, y, rgb(0x9AA2AA));
        }
        line(img, 100, 0, 100, 52, rgb(0x8A929A));
        line(img, 124, 0, 124, 52, rgb(0x8A929A));
        // The platform, half way down, with its hazard edge.
        rect(img, 90, 52, 44, 3, rgb(0x7A848E));
        rect(img, 90, 55, 44, 4, rgb(0x4A525C));
        for (int i = 0; i < 44; ++i)
            plot(img, 90 + i, 59, ((i / 3) % 2) ? rgb(0x101010) : rgb(0xF2C417));
        for (int i = 0; i < 44; ++i)
            plot(img, 90 + i, 60, ((i / 3 + 1) % 2) ? rgb(0x101010) : rgb(0xF2C417));
        rect(img, 104, 61, 16, 5, rgb(0x2A3038));
        rect(img, 96, 46, 1, 6, rgb(0x5A626A));
        rect(img, 127, 46, 1, 6, rgb(0x5A626A));
        rect(img, 96, 46, 32, 1, rgb(0x5A626A));
        // Caged lamps beside the shaft.
        for (int lx : { 70, 152 }) {
            for (int i = 3; i >= 1; --i)
                disc(img, lx + 1, 40, 3 + i * 3, QColor(0xE8, 0xF0, 0x8A, 22));
            rect(img, lx, 39, 3, 3, rgb(0xF8FFB0));
            plot(img, lx - 1, 39, rgb(0x2A3038));
            plot(img, lx + 3, 41, rgb(0x2A3038));
        }
        // Pipes: a big main along the top, two risers.
        auto pipeH = [&](int y, int thickness) {
            for (int j = 0; j < thickness; ++j) {
                const double t = double(j) / (thickness - 1);
                rect(img, 0, y + j, W, 1, mix(rgb(0x6A8A74), rgb(0x1A2A20), t));
            }
            for (int fx = 10; fx < W; fx += 38) {
                rect(img, fx, y - 1, 3, thickness + 2, rgb(0x4A6A56));
                plot(img, fx + 1, y + 1, rgb(0xA8C8B0));
                plot(img, fx + 1, y + thickness - 2, rgb(0xA8C8B0));
            }
        };
        auto pipeV = [&](int x, int thickness, int top) {
            for (int i = 0; i < thickness; ++i) {
                const double t = std::abs(i - thickness * 0.35) / thickness;
                rect(img, x + i, top, 1, 90 - top, mix(rgb(0x6A8A74), rgb(0x1A2A20), t * 1.6));
            }
        };
        pipeV(22, 7, 14);
        pipeV(192, 9, 14);
        pipeH(10, 8);
        pipeH(26, 4);
        // Slime seeping from the joints.
        for (int i = 0; i < 14; ++i) {
            const int dx = rng.range(0, W - 1);
            const int len = rng.range(2, 9);
            for (int k = 0; k < len; ++k)
                plot(img, dx, 18 + k, withAlpha(rgb(0x7ACC3A), 220 - k * 18));
        }
        // Walkway and the channel.
        rect(img, 0, 86, W, 6, rgb(0x2A3530));
        rect(img, 0, 86, W, 1, rgb(0x4A5A50));
        for (int x = 0; x < W; x += 12)
            rect(img, x, 87, 1, 5, rgb(0x1A241E));
        rect(img, 0, 92, W, H - 92, rgb(0x1A4224));
        for (int i = 0; i < 60; ++i)
            rect(img, rng.range(0, W - 1), rng.range(93, H - 1), rng.range(2, 7), 1, rgb(0x3A7A44));
        for (int i = 0; i < 10; ++i)
            plot(img, rng.range(0, W - 1), rng.range(94, H - 1), rgb(0x9AE86A));
        return img;
    }

    void vignette(QImage& image)
    {
        QPainter p(&image);
        QRadialGradient g(QPointF(image.width() / 2.0, image.height() / 2.0), image.width() * 0.62);
        g.setColorAt(0.6, QColor(0, 0, 0, 0));
        g.setColorAt(1, QColor(0, 0, 0, 110));
        p.fillRect(image.rect(), g);
    }

    void drawMainTitle(QImage& image)
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        const QString title = QStringLiteral("Tallyvault");
        QFont font = sansFont(96, QFont::Black);
        font.setLetterSpacing(QFont::AbsoluteSpacing, -2);
        const QPainterPath path = textPath(title, font, QRectF(0, 60, image.width(), 110), Qt::AlignCenter);
        QLinearGradient fill(0, 70, 0, 160);
        fill.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        fill.setColorAt(0.5, QColor(0xD8, 0xEC, 0xFF));
        fill.setColorAt(0.52, QColor(0x8A, 0xC0, 0xFF));
        fill.setColorAt(1, QColor(0xF4, 0xD8, 0xFF));
        TextLook look;
        look.fill = fill;
        look.outline = QColor(0x1A, 0x0A, 0x3A);
        look.outlineWidth = 5;
        look.shadow = QColor(0x0A, 0x02, 0x18, 200);
        look.shadowOffset = QPointF(5, 6);
        look.glow = QColor(0xFF, 0x4A, 0xB0, 200);
        look.glowRadius = 14;
        drawPath(p, path, look);

        const QPainterPath sub = textPath(QStringLiteral("Sega collection tracker"),
            sansFont(22, QFont::Bold), QRectF(0, 168, image.width(), 30), Qt::AlignCenter, 4);
        TextLook subLook;
        subLook.fill = QColor(0xFF, 0xF2, 0xFA);
        subLook.outline = QColor(0x2A, 0x0A, 0x3A);
        subLook.outlineWidth = 3;
        subLook.shadow = QColor(0, 0, 0, 160);
        subLook.shadowOffset = QPointF(2, 3);
        drawPath(p, sub, subLook);
    }

} // namespace

QStringList backgroundNames()
{
    return { QStringLiteral("main"), QStringLiteral("1b"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6") };
}

QImage drawBackground(const QString& name)
{
    QImage small;
    if (name == QLatin1String("main"))
        small = mainScene();
    else if (name == QLatin1String("1b"))
        small = fireScene();
    else if (name == QLatin1String("2"))
        small = gothicScene();
    else if (name == QLatin1String("3"))
        small = spaceScene();
    else if (name == QLatin1String("4"))
        small = hillsScene();
    else if (name == QLatin1String("5"))
        small = cityScene();
    else if (name == QLatin1String("6"))
        small = sewerScene();
    else
        return {};
    QImage image = scaledPixels(small, kScale).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    vignette(image);
    if (name == QLatin1String("main"))
        drawMainTitle(image);
    return image;
}

} // namespace tallyvault::art
