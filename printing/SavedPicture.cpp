/*
 * Builds a 600-pixel-wide white picture at 72 dots per inch from the panel picture, a
 * panel/caption label, the rights picture and the caption. It then encodes the picture as PICT in
 * memory and writes the bytes to a file named after the panel and caption on the desktop. Any
 * failure on the way ends in one caution alert.
 */
#include "printing/SavedPicture.h"

#include "platform/Platform.h"
#include "platform/WholeFile.h"
#include "foundation/Vocabulary.h"

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QPainter>

#include <cmath>

namespace zub {

namespace {

// The panel picture area of the main window; the panel's place does not
// depend on the picture's own width.
constexpr int kPanelArea = 275;
constexpr int kPanelTop = 5;
constexpr int kCaptionTop = 285;
constexpr int kPanelAndFrame = kCaptionTop + 5; // the height besides the caption's
constexpr int kLabelBaseline = 30;
// 2835 dots per meter is about 72 dots per inch.
constexpr int kDotsPerMeter72 = 2835; // a point is a pixel

int trunc(double v)
{
    return static_cast<int>(std::trunc(v));
}

} // namespace

int savedLabelLeft(double labelWidth)
{
    // Centres the truncated label width in the 162.5-pixel margin: an 80-pixel label gives
    // trunc(82.5 / 2) = 41; a label wider than the margin gives a negative edge.
    return trunc(((kSavedPictureWidth - kPanelArea) / 2.0 - trunc(labelWidth)) / 2);
}

QString savedPictureName(int panel, int caption)
{
    return QStringLiteral("ZUB_%1-%2.pct").arg(threeDigits(panel), threeDigits(caption));
}

QImage composeSavedPicture(const SavedPictureParts& parts)
{
    // As tall as the caption plus 290 for the panel, its frame and the space above the caption.
    QImage picture(kSavedPictureWidth, parts.captionPicture.height() + kPanelAndFrame, QImage::Format_RGB32);
    picture.setDotsPerMeterX(kDotsPerMeter72);
    picture.setDotsPerMeterY(kDotsPerMeter72);
    // Filled first because a new QImage's pixels are uninitialised.
    picture.fill(Qt::white);

    QPainter g(&picture);
    // The panel's left edge is 162, by integer division, whatever the picture's own width.
    g.drawImage(QPoint((kSavedPictureWidth - kPanelArea) / 2, kPanelTop), parts.panelPicture);
    g.drawImage(QPoint(trunc((kSavedPictureWidth - parts.captionPicture.width()) / 2.0), kCaptionTop),
                parts.captionPicture);

    QFont font(QStringLiteral("Helvetica"));
    font.setPointSizeF(16);
    g.setFont(font);
    g.setPen(Qt::black);
    const QString label = QStringLiteral("ZUB %1 / %2").arg(parts.panel).arg(parts.caption);
    // Measured with the picture as paint device, so the width matches the text drawn on it.
    const double width = QFontMetricsF(font, &picture).horizontalAdvance(label);
    g.drawText(QPoint(savedLabelLeft(width), kLabelBaseline), label);

    // Drawn last, so it covers whatever lies under rightsAt.
    g.drawImage(parts.rightsAt, parts.rightsPicture);
    return picture;
}

bool writePictFile(const QImage& picture, const QString& path)
{
    // Encoded whole first, so that the file is only written once there is
    // a whole picture to write.
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, "pict");
    // Returns before any file is touched when the pict encoder is missing or cannot encode the
    // picture.
    if (!writer.write(picture))
        return false;
    return writeFileWhole(path, encoded.data());
}

void savePictureToDesktop(Platform& platform, const SavedPictureParts& parts)
{
    const QImage picture = composeSavedPicture(parts);
    const QString desktop = platform.desktopFolder();
    // An empty desktop path skips the write and counts as a failure.
    const bool saved = !desktop.isEmpty()
        && writePictFile(picture, QDir(desktop).filePath(savedPictureName(parts.panel, parts.caption)));
    if (!saved)
        platform.cautionAlert(QStringLiteral("This sucks"), QStringLiteral("Couldn't save the file"));
}

} // namespace zub
