#pragma once
// The caption on show: its place, and the parts that the last caption
// drawing produced (printing and saving draw through it too). Its picture
// is the caption area's (captions/CaptionView.h).

#include "foundation/Vocabulary.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zub {

struct CaptionState {
    // The caption on show: panel (CurrentPanelNum) and caption
    // (CurrentCaptNum); nothingShown() until the first is shown.
    Position position;
    QString captionAuthor;
    QString CaptionURL;
    QString currentCaption;
    QString CurrentCaptSubmitter;
    QString currentCaptPlain;
    // The word-position table of the last drawing.
    QList<int> wordPosX;
    QList<int> WordPosY;
    QStringList wordPosW;
};

} // namespace zub
