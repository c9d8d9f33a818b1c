#pragma once
// Printing for tests: a page setup whose settings text is "page WxH" (the
// printable page in points) and a print surface that records every drawing
// call as a line of text, with simple metrics that depend only on the size:
// each character advances half the size, a line is 1.25 sizes high and its
// ascent 0.75 sizes (both truncated).

#include "platform/Platform.h"

#include <QImage>
#include <QSizeF>
#include <QStringList>

#include <memory>

namespace zub::test {

class ScriptedPlatform;

// One print job: "font <family> <size> plain|bold", "picture <x>,<y> <w>x<h>",
// "text <x>,<baseline> <text>" and "page", in the order they were made.
struct PrintRecord {
    int dotsPerInch = 72;
    QStringList calls;
    QList<QImage> pictures; // each drawn picture, in order
    QStringList drawn() const; // the calls without the font changes
    int pages() const { return static_cast<int>(calls.count(QStringLiteral("page"))) + 1; }
};

class RecordingSurface : public PrintSurface {
public:
    RecordingSurface(int dotsPerInch, QSizeF pagePoints, std::shared_ptr<PrintRecord> record = nullptr);

    int width() const override { return width_; }
    int height() const override { return height_; }
    int horizontalResolution() const override { return record->dotsPerInch; }
    void setTextFont(const QString& family, double size, bool bold) override;
    double stringWidth(const QString& text) override;
    int textAscent() override;
    int textHeight(const QString& text, int wrapWidth) override;
    void drawString(const QString& text, int x, int baseline) override;
    void drawPicture(const QImage& picture, const QRect& target) override;
    void nextPage() override;

    static double advance(double size) { return size * 0.5; }
    static int lineHeight(double size);
    static int ascent(double size);

    std::shared_ptr<PrintRecord> record;
    double size = 12;

private:
    int width_;
    int height_;
};

class ScriptedPageSetup : public PageSetup {
public:
    ScriptedPageSetup(const ScriptedPlatform& owner, QSizeF pagePoints);

    void setMaximumResolution(int dotsPerInch) override { maximum = dotsPerInch; }
    QString settingsText() const override;
    void setSettingsText(const QString& text) override;
    int pageWidth() const override;
    int resolution() const;

    QSizeF page; // printable page in points
    int maximum = 0; // 0: none asked for

private:
    const ScriptedPlatform& owner_;
};

} // namespace zub::test
