// The menu enabling: item states and the entries of Favorites and Previous.

#include "navigation/MenuCommands.h"

#include "navigation/MenuEnabling.h"
#include "shell/PictureCanvas.h"
#include "shell/ZUBwindow.h"

#include <QAction>

namespace zub {

faventry::faventry()
{
    name = QStringLiteral("faventry");
    autoEnable = true;
    index = 1;
    text = QStringLiteral("-");
    single::MenuBar1()->install(this);
}

PrevEntry::PrevEntry()
{
    name = QStringLiteral("PrevEntry");
    autoEnable = true;
    index = 2;
    text = QStringLiteral("-");
    single::MenuBar1()->install(this);
}

namespace {

void setText(MenuItem* item, const QString& text)
{
    item->text = text;
    item->action->setText(text);
}

void setShortcut(MenuItem* item, const QString& shortcut)
{
    item->shortcut = shortcut;
    item->action->setShortcut(shortcutFromText(shortcut));
}

void setEnabled(MenuItem* item, bool enabled)
{
    if (item)
        item->action->setEnabled(enabled);
}

// Closes last enabling's entries, keeping the placeholder element 0.
void closeEntries(MenuBar1& bar, QList<MenuItem*>& entries)
{
    for (qsizetype i = 1; i < entries.size(); ++i)
        bar.closeItem(entries[i]);
    entries = { nullptr };
}

template <typename Entry>
void makeEntries(const QList<MenuEntry>& made, QList<MenuItem*>& entries)
{
    for (const MenuEntry& e : made) {
        MenuItem* item = new Entry;
        setText(item, e.text);
        setShortcut(item, e.shortcut);
        item->action->setEnabled(e.enabled);
        entries.append(item);
    }
}

} // namespace

void Event_EnableMenuItems(ZUBwindow& w)
{
    MenuBar1& bar = *single::MenuBar1();
    // The platform's part: every item as its auto-enable flag says.
    for (MenuItem* it : bar.items())
        if (!it->isTitle && it->action)
            it->action->setEnabled(it->autoEnable);

    MenuState state;
    state.shown = { w.shown.CurrentPanelNum, w.shown.CurrentCaptNum };
    state.FavNumb = w.favs.FavNumb;
    state.FavCapt = w.favs.FavCapt;
    state.PrevNumb = w.history.PrevNumb;
    state.Prevcapt = w.history.Prevcapt;
    state.CaptionURL = w.shown.CaptionURL;
    state.searchMoreVisible = !w.SearchMore->isHidden();
    const MenuEnabling e = menuEnabling(state);

    MenuItem* favItem = bar.item(QStringLiteral("favEntry"), 0);
    setText(favItem, e.favItemText);
    setShortcut(favItem, e.favItemShortcut);
    setEnabled(favItem, e.favItemEnabled);
    closeEntries(bar, w.favs.FavmenuItem);
    makeEntries<faventry>(e.favourites, w.favs.FavmenuItem);

    closeEntries(bar, w.history.prevMenuItem);
    makeEntries<PrevEntry>(e.history, w.history.prevMenuItem);
    setEnabled(bar.item(QStringLiteral("PrevEntry"), kBackIndex), e.back);
    setEnabled(bar.item(QStringLiteral("PrevEntry"), kForwardIndex), e.forward);

    setEnabled(bar.item(QStringLiteral("FileOpenWebLink")), e.openWebLink);
    setEnabled(bar.item(QStringLiteral("FilecopycaptionsendEMail")), e.copySendEmail);
    setEnabled(bar.item(QStringLiteral("FileSearchMore")), e.searchMore);
    setEnabled(bar.item(QStringLiteral("EditCopyWholeCaption")), e.copyWholeCaption);
    setEnabled(bar.item(QStringLiteral("FileSaveGfx")), e.saveGfx);
    setEnabled(bar.item(QStringLiteral("FileSearch")), e.search);
}

} // namespace zub
