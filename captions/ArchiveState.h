#pragma once
// What the window keeps of the archive: the caption count list and the
// counts taken from it, and the caption-file cache with its mode.

#include "captions/ArchiveRules.h"
#include "foundation/Vocabulary.h"

#include <QList>
#include <QString>

namespace zub {

// The cache's own fields (CaptionFile, prevcaptFilesLoaded) come from
// CaptionFileCache, so the cache rules work on this state directly.
struct ArchiveState : CaptionFileCache {
    QList<int> NumberOfCaptionsArray = QList<int>(kLastPanel + 1, 0);
    QString NumList;
    int RAMusage = 0;
    QString applicationFolder; // the folder beside the bundle, found at the first read
};

} // namespace zub
