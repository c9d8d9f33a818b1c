#pragma once
// The settings the preferences file and the preferences sheet change.

#include "prefs/PrefsFileBytes.h"
#include "foundation/Vocabulary.h"

#include <QString>
#include <QStringList>

namespace zub {

struct PrefsState {
    QString CurrentFont = kDefaultFont;
    int CurrentSize = kDefaultFontSize;
    bool PrefReplaceMusicNote = false;
    bool prefSounds = true;
    bool prefRemcaption = false;
    bool prefRemWinSize = false;
    bool prefShowURL = false;
    // Preferences lines this run's archive could not use, saved again.
    QStringList unusedLines;
    // What stood at the file's place at start; a file that was not read
    // is not written over at quit.
    PrefsFileKind fileAtStart = PrefsFileKind::Missing;
};

} // namespace zub
