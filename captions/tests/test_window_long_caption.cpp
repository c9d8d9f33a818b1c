// A caption far past the layout's bound, through the window: what is drawn
// and kept as the caption's parts stops at the bound, while its favourite
// label and the whole-caption copy read it from the archive as before.

#include "WindowFixture.h"

#include "captions/CaptionBound.h"
#include "captions/CaptionState.h"
#include "captions/CaptionText.h"
#include "captions/DisplayRules.h"
#include "captions/HistoryState.h"
#include "navigation/LinkCopyCommands.h"
#include "prefs/FavouriteCommands.h"
#include "prefs/FavouritesState.h"
#include "prefs/PrefsState.h"

namespace zub::test {
namespace {

class LongCaption : public WindowFixture {};

TEST_F(LongCaption, IsKeptAsDrawnButLabelledAndCopiedFromTheArchive)
{
    writeArchive();
    QString text;
    while (text.size() < 300000)
        text += QStringLiteral("<i>la</i> o/~ di <B>da</b> ");
    const QString line = text + QStringLiteral("<*>--Big Writer");
    bundle->setCaptions(5, { QStringLiteral("short<*>--A"), line });
    ZUBwindow& w = open();
    showAt(5, 2);

    const QString drawn = replaceNoteForms(text, QString(kNoteChar)).left(kMaxCaptionChars);
    EXPECT_EQ(w.shown.currentCaption, drawn);
    EXPECT_EQ(w.shown.currentCaptPlain, markupToSigns(drawn));
    EXPECT_EQ(w.shown.wordPosW.at(w.shown.wordPosW.size() - 3), kCaptionEllipsis);
    EXPECT_EQ(w.shown.CurrentCaptSubmitter, QStringLiteral("--Big Writer"));
    EXPECT_EQ(w.history.Prevcapt.value(1), captionLabel(5, 2, markupToSigns(drawn)));

    const QString whole = captionText(line, 2, w.prefs.PrefReplaceMusicNote);
    FavsAdd(w, 5, 2);
    EXPECT_EQ(w.favs.FavCapt.last(), captionLabel(5, 2, firstLine(whole)));

    _EditCopyWholeCaption_Action(w);
    EXPECT_EQ(platform.clipboard, firstLine(whole) + QStringLiteral("\n--Big Writer"));
    EXPECT_GT(platform.clipboard.size(), 150000) << "the whole caption, not what is drawn";
}

} // namespace
} // namespace zub::test
