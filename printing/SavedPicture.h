#pragma once
// "Save as PICT": the shown panel and caption as one picture on the desktop.
// 600 pixels wide: the panel picture at the top centre in a 5-pixel frame,
// the label and the rights picture in the margin to its left, the caption
// under the panel.

#include <QImage>
#include <QPoint>
#include <QString>

namespace zub {

class Platform;

inline constexpr int kSavedPictureWidth = 600;

struct SavedPictureParts {
    int panel = 0;
    int caption = 0;
    QImage panelPicture;   // at its own size
    QImage captionPicture; // the caption as the caption area shows it
    QImage rightsPicture;  // the rights notice picture
    QPoint rightsAt;       // where it goes
};

QImage composeSavedPicture(const SavedPictureParts& parts);

// The label's left edge: centred in the 162.5-pixel margin left of the panel.
int savedLabelLeft(double labelWidth);

// "ZUB_012-003.pct" for panel 12, caption 3.
QString savedPictureName(int panel, int caption);

// Writes `picture` as a PICT file at `path`, replacing a file of that name
// only once the whole picture is written: a failure leaves an earlier file
// whole and nothing else behind.
bool writePictFile(const QImage& picture, const QString& path);

// Composes the picture and writes it to the desktop under its name; the
// alert "Couldn't save the file" when that cannot be done.
void savePictureToDesktop(Platform& platform, const SavedPictureParts& parts);

} // namespace zub
