#pragma once
// The settings the preferences file and the preferences sheet change.

#include "shell/Vocabulary.h"

#include <QString>
#include <QStringList>

namespace zub {

struct PrefsState {
    QString CurrentFont = kDefaultFont;
    int CurrentSize = kDefaultFontSize;
    bool debugOn = false;
    bool PrefReplaceMusicNote = false;
    bool prefSounds = true;
    bool prefRemcaption = false;
    bool prefRemWinSize = false;
    bool prefShowURL = false;
    // Preferences lines this run's archive could not use, saved again.
    QStringList unusedLines;
};

} // namespace zub
