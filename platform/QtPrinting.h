#pragma once
// Printing on Qt: a page setup is a QPrinter, a print surface a QPainter on it.

#include "platform/Platform.h"

#include <QFont>
#include <QPainter>

#include <memory>

class QPrinter;

namespace zub {

class QtPageSetup : public PageSetup {
public:
    QtPageSetup();
    ~QtPageSetup() override;

    void setMaximumResolution(int dotsPerInch) override;
    // JSON: {"printer": name or "", "paper": [width, height] in points,
    // "paperId": QPageSize id, "orientation": "portrait" or "landscape",
    // "margins": [left, top, right, bottom] in millimetres}.
    QString settingsText() const override;
    void setSettingsText(const QString& text) override;
    int pageWidth() const override;

    const std::shared_ptr<QPrinter>& printer() const { return printer_; }

private:
    std::shared_ptr<QPrinter> printer_;
};

// Draws on a printer. The painter starts with the first drawing, so a job
// that draws nothing sends nothing to the printer.
class QtPrintSurface : public PrintSurface {
public:
    explicit QtPrintSurface(std::shared_ptr<QPrinter> printer);
    ~QtPrintSurface() override;

    int width() const override;
    int height() const override;
    int horizontalResolution() const override;
    void setTextFont(const QString& family, double size, bool bold) override;
    double stringWidth(const QString& text) override;
    int textAscent() override;
    int textHeight(const QString& text, int wrapWidth) override;
    void drawString(const QString& text, int x, int baseline) override;
    void drawPicture(const QImage& picture, const QRect& target) override;
    void nextPage() override;

private:
    QPainter& painter();

    std::shared_ptr<QPrinter> printer_;
    QPainter painter_;
    QFont font_;
};

} // namespace zub
