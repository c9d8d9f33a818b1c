#pragma once
// Printing on Qt: a page setup is a QPrinter, a print surface a QPainter on it.

#include "platform/Platform.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPageRanges>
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

// Draws on a printer, honouring the page range and the copies chosen in the
// print dialog: each page is kept until it is complete, then sent as often
// as its copies ask if its number is in the range. Collated copies the print
// system does not make are laid out again whole (copiesToLayOut). The painter
// starts with the first page sent, so a job that sends nothing (a range past
// its last page) sends nothing to the printer.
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
    int copiesToLayOut() const override { return jobCopies_; }
    void startCopy() override;

private:
    // One drawing call of the page being laid out: a text when `picture` is null.
    struct Drawing {
        QFont font;
        QString text;
        QPoint at;
        QImage picture;
        QRect target;
    };

    QPainter& painter();
    void draw(const Drawing& drawing);
    bool pageChosen() const;
    // Sends the page laid out, if chosen, as many times as each page is copied.
    void endPage();

    std::shared_ptr<QPrinter> printer_;
    QPainter painter_;
    QFont font_;
    QPageRanges chosenPages_; // empty: every page
    int jobCopies_ = 1;       // collated copies, laid out whole one after another
    int pageCopies_ = 1;      // uncollated copies, each page sent that often in a row
    int pageNumber_ = 1;      // of the copy being laid out
    bool pageSent_ = false;
    QList<Drawing> page_;
};

} // namespace zub
