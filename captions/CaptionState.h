#pragma once
// The caption on show: its place, and the parts and picture that the last
// caption drawing produced (printing and saving draw through it too).

#include "resources/Media.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zub {

struct CaptionState {
    int CurrentPanelNum = 0; // 0: nothing shown yet
    int CurrentCaptNum = 0;
    QString captionAuthor;
    QString CaptionURL;
    QString currentCaption;
    QString CurrentCaptSubmitter;
    QString currentCaptPlain;
    Picture captpict;
    // The word-position table of the last drawing.
    QList<int> wordPosX;
    QList<int> WordPosY;
    QStringList wordPosW;
};

} // namespace zub
