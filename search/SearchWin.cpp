/*
 * Builds and runs the modal search sheet: fixed-size controls placed in window coordinates, preset
 * from SearchState and the shown position when it opens. Confirming checks that a part and some
 * text were given, writes every setting back into the shared SearchState, sets searchGo and
 * accepts. Cancelling, Escape or any other reject only clears searchGo. The terms field has a
 * context menu whose single item appends a music note as a new term, in the character form or the
 * ASCII form chosen by the preference passed in.
 */
#include "search/SearchWin.h"

#include "captions/CaptionText.h"
#include "platform/Platform.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <limits>

namespace zub {

namespace {

constexpr int kWidth = 464;
constexpr int kHeight = 280;

// Controls are placed in window coordinates; a control inside a group box
// is placed relative to the box.
template <typename W>
W* place(QWidget* parent, const char* name, const QString& text, QRect windowRect, QPoint origin = {})
{
    auto* w = new W(text, parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(windowRect.translated(-origin));
    return w;
}

} // namespace

// One static string serves both adding the item and recognising it when chosen, so the two always
// agree.
const QString& SearchWin::addNoteItemText()
{
    static const QString text = QStringLiteral("add Music Note to terms");
    return text;
}

// The order is required: Layout sets flags and size, CreateControls makes the controls with
// defaults, and Event_Open then overwrites those defaults from the settings, which needs the
// controls to exist.
SearchWin::SearchWin(SearchState& settings, Position current, bool replaceMusicNote, QWidget* parent)
    : QDialog(parent)
    , settings_(settings)
    , current_(current)
    , replaceMusicNote_(replaceMusicNote)
{
    Layout();
    CreateControls();
    Event_Open();
}

void SearchWin::Layout()
{
    setObjectName(QStringLiteral("SearchWin"));
    setWindowTitle(QStringLiteral("Searchy Searchy"));
    // A sheet without close, minimise or maximise buttons, of a fixed size.
    setWindowFlags(Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Window-modal: the sheet blocks input to its parent window only.
    setWindowModality(Qt::WindowModal);
    setFixedSize(kWidth, kHeight);
}

void SearchWin::CreateControls()
{
    // Radio buttons that share a parent box are mutually exclusive under Qt's default
    // auto-exclusivity. That is why each group gets its own box and each box has one button
    // checked by default.
    GroupBoxStart = place<QGroupBox>(this, "GroupBoxStart", QStringLiteral("Start search at:"), { 179, 94, 265, 92 });
    const QPoint start = GroupBoxStart->pos();
    StartBeginning = place<QRadioButton>(GroupBoxStart, "StartBeginning", QStringLiteral("001/001"), { 184, 113, 204, 20 }, start);
    startCurrent = place<QRadioButton>(GroupBoxStart, "startCurrent", QStringLiteral("current Caption"), { 184, 158, 252, 20 }, start);
    StartPanel = place<QRadioButton>(GroupBoxStart, "StartPanel", QStringLiteral("Start of current panel"), { 184, 135, 252, 20 }, start);
    StartBeginning->setChecked(true);

    GroupBoxParts = place<QGroupBox>(this, "GroupBoxParts", QStringLiteral("Parts:"), { 20, 167, 152, 93 });
    const QPoint parts = GroupBoxParts->pos();
    CheckBoxCapt = place<QCheckBox>(GroupBoxParts, "CheckBoxCapt", QStringLiteral("Captions"), { 23, 190, 100, 20 }, parts);
    CheckBoxAuth = place<QCheckBox>(GroupBoxParts, "CheckBoxAuth", QStringLiteral("Authors"), { 23, 211, 100, 20 }, parts);
    CheckBoxURL = place<QCheckBox>(GroupBoxParts, "CheckBoxURL", QStringLiteral("URLs"), { 23, 232, 100, 20 }, parts);
    CheckBoxCapt->setChecked(true);

    GroupBoxTerms = place<QGroupBox>(this, "GroupBoxTerms", QStringLiteral("And/Or"), { 20, 94, 127, 68 });
    const QPoint terms = GroupBoxTerms->pos();
    AllTerms = place<QRadioButton>(GroupBoxTerms, "AllTerms", QStringLiteral("All Terms"), { 23, 113, 100, 20 }, terms);
    anyTerms = place<QRadioButton>(GroupBoxTerms, "anyTerms", QStringLiteral("Any Terms"), { 23, 137, 100, 20 }, terms);
    AllTerms->setChecked(true);

    searchField = place<QLineEdit>(this, "searchField", QString(), { 20, 48, 424, 42 });
    searchField->setToolTip(QStringLiteral("o/` can be used to represent music notes"));
    // No length limit: a line edit would otherwise cut the terms at 32,767 characters.
    searchField->setMaxLength(std::numeric_limits<int>::max());
    searchField->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(searchField, &QWidget::customContextMenuRequested, this, &SearchWin::showFieldMenu);

    goSearch = place<QPushButton>(this, "goSearch", QStringLiteral("Search"), { 317, 211, 127, 49 });
    goSearch->setDefault(true);
    connect(goSearch, &QPushButton::clicked, this, &SearchWin::goSearch_Action);
    cancelSearch = place<QPushButton>(this, "cancelSearch", QStringLiteral("cancel"), { 218, 225, 84, 20 });
    cancelSearch->setAutoDefault(false);
    connect(cancelSearch, &QPushButton::clicked, this, &SearchWin::cancelSearch_Action);

    StaticText1 = place<QLabel>(this, "StaticText1", QStringLiteral("Separate search terms with commas"), { 20, 25, 355, 20 });
    StaticText2 = place<QLabel>(this, "StaticText2", QStringLiteral("Caption Search"), { 20, 8, 299, 20 });
    QFont bold = StaticText2->font();
    bold.setBold(true);
    StaticText2->setFont(bold);

    // The boxes' buttons, then the field and the two push buttons.
    const QList<QWidget*> order{ StartBeginning, startCurrent, StartPanel, CheckBoxCapt, CheckBoxAuth,
                                 CheckBoxURL,    AllTerms,     anyTerms,   searchField,  goSearch,
                                 cancelSearch };
    // Each control is chained to the next in the list, giving the tab order of the comment above.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void SearchWin::Event_Open()
{
    // Example: panel 12, caption 3 gives "Start of current panel (12/001)" and "current Caption
    // (12/3)"; the caption number is not padded.
    const QString panel = QString::number(current_.panel);
    StartPanel->setText(QStringLiteral("Start of current panel (") + panel + QStringLiteral("/001)"));
    startCurrent->setText(QStringLiteral("current Caption (") + panel + u'/'
                          + QString::number(current_.caption) + u')');

    CheckBoxCapt->setChecked(settings_.SearchCapts);
    CheckBoxAuth->setChecked(settings_.searchAuths);
    CheckBoxURL->setChecked(settings_.searchURLs);

    (settings_.SearchAnd ? AllTerms : anyTerms)->setChecked(true);

    // Any setting other than 0 or 1 checks the current-caption button, matching how
    // searchStartPosition reads it.
    if (settings_.searchStart == kStartBeginning)
        StartBeginning->setChecked(true);
    else if (settings_.searchStart == kStartPanel)
        StartPanel->setChecked(true);
    else
        startCurrent->setChecked(true);

    if (!settings_.searchTerms.isEmpty()) {
        searchField->setText(settings_.searchTerms);
        // Preselected so that typing replaces the previous terms.
        searchField->selectAll();
    }
    // The user can type at once.
    searchField->setFocus(Qt::OtherFocusReason);
}

void SearchWin::goSearch_Action()
{
    if (!CheckBoxCapt->isChecked() && !CheckBoxAuth->isChecked() && !CheckBoxURL->isChecked()) {
        platform().beep();
        platform().questionAlert(QStringLiteral("Damn."),
                                 QStringLiteral("You need to select which parts (captions, authors, "
                                                "and/or URLs) to search."));
        return;
    }
    // The raw text is tested, so a field of only spaces passes here; searchTermList later drops
    // its empty terms.
    if (searchField->text().isEmpty()) {
        platform().beep();
        platform().questionAlert(QStringLiteral("Piss shit nimbus!"),
                                 QStringLiteral("You need to provide at least one search term."));
        return;
    }
    settings_.SearchCapts = CheckBoxCapt->isChecked();
    settings_.searchAuths = CheckBoxAuth->isChecked();
    settings_.searchURLs = CheckBoxURL->isChecked();
    settings_.SearchAnd = AllTerms->isChecked();
    // Maps the checked button back to the values Event_Open reads, so reopening the sheet shows
    // the same choice.
    settings_.searchStart = StartBeginning->isChecked() ? kStartBeginning
        : StartPanel->isChecked()                       ? kStartPanel
                                                        : kStartAfterCurrent;
    settings_.searchTerms = searchField->text();
    // searchThroughSheet reads this flag after showSheet returns to decide whether to walk.
    settings_.searchGo = true;
    accept();
}

void SearchWin::cancelSearch_Action()
{
    settings_.searchGo = false;
    // The base-class reject is called directly, not this class's override, which would call back
    // into cancelSearch_Action without end.
    QDialog::reject();
}

void SearchWin::reject()
{
    // Escape, the window's close and any other reject go through here, so every way of leaving
    // without confirming clears searchGo.
    cancelSearch_Action();
}

bool SearchWin::searchField_ConstructContextualMenu(QMenu* base, int, int)
{
    base->addAction(addNoteItemText());
    return true;
}

bool SearchWin::searchField_ContextualMenuAction(QAction* hitItem)
{
    // The item is recognised by its text, compared case-insensitively; a null or other action is
    // left alone and returns false.
    if (!hitItem || hitItem->text().compare(addNoteItemText(), Qt::CaseInsensitive) != 0)
        return false;
    const QString note = replaceMusicNote_ ? QString(kNoteChar) : kAsciiNote;
    const QString text = searchField->text();
    // The note always goes to the end, whatever is selected.
    searchField->setText(text.isEmpty() ? note : text + u',' + note);
    return false;
}

void SearchWin::showFieldMenu(const QPoint& at)
{
    // A new menu is built on the stack for each request. exec blocks until an item is chosen, or
    // returns null when the menu is dismissed.
    QMenu menu(searchField);
    if (!searchField_ConstructContextualMenu(&menu, at.x(), at.y()))
        return;
    if (QAction* chosen = menu.exec(searchField->mapToGlobal(at)))
        searchField_ContextualMenuAction(chosen);
}

} // namespace zub
