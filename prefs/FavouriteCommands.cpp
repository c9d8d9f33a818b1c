
#include "captions/CaptionState.h"
#include "captions/DisplayRules.h"
#include "navigation/MenuEnabling.h"
#include "navigation/Steps.h"
#include "platform/Platform.h"
#include "prefs/FavouriteCommands.h"
#include "prefs/Favourites.h"
#include "prefs/FavouritesState.h"
#include "shell/ZUBwindow.h"
#include "widgets/MenuBar1.h"
#include "widgets/PictureCanvas.h"

namespace zub {

QString favouriteLabel(ZUBwindow& w, int panel, int caption)
{
    // The label shows at most the first PrefsFavCaptLength characters; one
    // more tells whether the text goes on.
    const int length = w.favs.PrefsFavCaptLength;
    return captionLabel(panel, caption,
                        w.getCaptionTextHead(panel, caption, CaptionTextMode::Copy, length < 0 ? 0 : length + 1),
                        length);
}

void FavsAdd(ZUBwindow& w, int panel, int caption)
{
    const FavToggleCalls calls {
        [&w](int p, int c) { return favouriteLabel(w, p, c); },
        [] { return platform().nowSeconds(); },
        [] { return confirmFavouriteRemoval(); },
    };
    const FavToggle done =
        toggleFavourite({ w.favs.FavNumb, w.favs.FavCapt, w.favs.favDate }, { panel, caption }, calls);
    if (done == FavToggle::NothingShown)
        return;
    // Whatever the answer, the caption is drawn again and the favourite
    // button shows what the caption now is.
    w.doCurrentCaption();
    w.updatePanelCaptEFs();
}

bool favbutton_MouseDown(ZUBwindow& w, int, int)
{
    FavsAdd(w, w.shown.position.panel, w.shown.position.caption);
    return false;
}

bool _favEntry_Action(ZUBwindow& w, int index)
{
    if (index == 0) {
        if (!w.shown.position.nothingShown())
            FavsAdd(w, w.shown.position.panel, w.shown.position.caption);
        return false;
    }
    const std::optional<int> key = favouriteKeyAt(w.favs.FavNumb, index);
    if (!key)
        return false;
    const Position to = positionOfKey(*key);
    goToCaption(w, to.panel, to.caption);
    return false;
}

void wireFavourites(ZUBwindow& w, MenuBar1& bar)
{
    w.favbutton->onMouseDown = [&w](int x, int y) { return favbutton_MouseDown(w, x, y); };
    // The Favorites menu's items form one array, entries included.
    QObject::connect(&bar, &MenuBar1::itemChosen, &w, [&w](MenuItem* item) {
        if (item->name.compare(QLatin1String("favEntry"), Qt::CaseInsensitive) == 0)
            _favEntry_Action(w, item->index);
    });
}

} // namespace zub
