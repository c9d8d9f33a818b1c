/*
 * Builds the preferences sheet at fixed places, presets it from the opener's PrefsState and writes
 * choices back into that same state. The constructor makes the controls, presets them through
 * Event_Open and only then binds the signals. The URL box and both menus store their value at once
 * and call the redraw callback. The Sounds and two Remember boxes reach the state only through OK.
 * Cancel puts back the font, size and URL flag kept at opening, and because reject is overridden
 * the two buttons are the only way out.
 */
#include "prefs/PrefsWin.h"

#include "platform/Platform.h"
#include "resources/Media.h"
#include "widgets/PictureCanvas.h"
#include "foundation/Vocabulary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace zub {

namespace {

// The size menu's row at creation, and whenever the current size has no row of its own. For
// example, a size of 15 shows as "16", and OK then stores 16.
constexpr int kFallbackSizeRow = 3; // "16"

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    return box;
}

QLabel* boldLabel(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QPushButton* pushButton(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

} // namespace

const QStringList& PrefsWin::sizeRows()
{
    // A function-local static, built on the first call, so the menu's rows and the lookups in
    // Event_Open use one list and their indexes agree.
    static const QStringList rows { "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "30", "32" };
    return rows;
}

PrefsWin::PrefsWin(PrefsState& settings, std::function<void()> redraw, QWidget* parent)
    : QDialog(parent), settings_(settings), redraw_(std::move(redraw))
{
    setObjectName(QStringLiteral("PrefsWin"));
    setWindowTitle(QStringLiteral("Preferences"));
    // No close, minimise or maximise button; a fixed size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(542, 160);
    // createControls must run first, because Event_Open writes into the widgets it makes.
    createControls();
    Event_Open();
    // Bound after the presets, so opening the sheet previews nothing.
    connect(butURL, &QCheckBox::clicked, this, &PrefsWin::butURL_Action);
    connect(FontMenu, &QComboBox::currentIndexChanged, this, &PrefsWin::FontMenu_Change);
    connect(sizemenu, &QComboBox::currentIndexChanged, this, &PrefsWin::sizemenu_Change);
    connect(PBok, &QPushButton::clicked, this, &PrefsWin::PBok_Action);
    connect(PBcancel, &QPushButton::clicked, this, &PrefsWin::PBcancel_Action);
}

void PrefsWin::createControls()
{
    ButNotes = checkBox(this, "ButNotes", QStringLiteral("Real Music Notes"), { 9, 110, 139, 20 });
    ButNotes->setToolTip(QStringLiteral("Let us know if there are any problems with this."));
    ButNotes->setEnabled(false);
    ButNotes->hide();
    ButRemCaption = checkBox(this, "ButRemCaption", QStringLiteral("Remember Panel/Caption"), { 9, 14, 196, 20 });
    ButWinSize = checkBox(this, "ButWinSize", QStringLiteral("Remember Window Size"), { 9, 38, 196, 20 });
    ButSounds = checkBox(this, "ButSounds", QStringLiteral("Sounds"), { 9, 62, 196, 20 });
    ButSounds->setToolTip(QStringLiteral("Wheep wheep boop!"));
    txtFont = boldLabel(this, "txtFont", QStringLiteral("Font:"), { 225, 25, 54, 20 });
    txtSize = boldLabel(this, "txtSize", QStringLiteral("Size:"), { 225, 56, 54, 20 });
    PBok = pushButton(this, "PBok", QStringLiteral("OK"), { 402, 99, 120, 43 });
    PBok->setDefault(true);
    PBcancel = pushButton(this, "PBcancel", QStringLiteral("cancel"), { 258, 110, 120, 20 });
    // Return must reach OK even while cancel has the focus.
    PBcancel->setAutoDefault(false);
    butURL = checkBox(this, "butURL", QStringLiteral("Show Submitter URLs"), { 9, 86, 196, 20 });
    butURL->setToolTip(
        QStringLiteral("Not recommended-- very few of these are still valid after 6+ years."));
    Canvas2 = new PictureCanvas(this);
    Canvas2->setObjectName(QStringLiteral("Canvas2"));
    Canvas2->setGeometry(146, 110, 30, 30);
    Canvas2->setBackdrop(media::musicnotesm());
    Canvas2->setEnabled(false);
    Canvas2->hide();
    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(217, 13, 305, 75);
    // The menus sit inside the group box; their places are given relative to it.
    FontMenu = new QComboBox(GroupBox2);
    FontMenu->setObjectName(QStringLiteral("FontMenu"));
    // Each place is the sheet coordinate minus the box origin (217, 13). The font menu sits at
    // 291, 25 on the sheet, which is 74, 12 inside the box.
    FontMenu->setGeometry(291 - 217, 25 - 13, 214, 29);
    sizemenu = new QComboBox(GroupBox2);
    sizemenu->setObjectName(QStringLiteral("sizemenu"));
    sizemenu->setGeometry(342 - 217, 57 - 13, 163, 20);
    sizemenu->addItems(sizeRows());
    sizemenu->setCurrentIndex(kFallbackSizeRow);

    // The tab order runs from the two Remember boxes and Sounds to OK, cancel, the URL box and
    // then both menus. The hidden ButNotes is not in the chain.
    setTabOrder(ButRemCaption, ButWinSize);
    setTabOrder(ButWinSize, ButSounds);
    setTabOrder(ButSounds, PBok);
    setTabOrder(PBok, PBcancel);
    setTabOrder(PBcancel, butURL);
    setTabOrder(butURL, FontMenu);
    setTabOrder(FontMenu, sizemenu);
}

void PrefsWin::Event_Open()
{
    butURL->setChecked(settings_.prefShowURL);
    ButSounds->setChecked(settings_.prefSounds);
    ButWinSize->setChecked(settings_.prefRemWinSize);
    ButRemCaption->setChecked(settings_.prefRemcaption);

    // The three values cancel restores, taken before any live change can alter the settings.
    SavedFont = settings_.CurrentFont;
    savedSize = settings_.CurrentSize;
    savedURL = settings_.prefShowURL;

    FontMenu->addItems(platform().installedFonts());
    // The stored font is looked up ignoring case, the same rule as the file's font check. With no
    // match, fontRow stays -1, and setCurrentIndex(-1) leaves the menu with no row selected.
    int fontRow = -1;
    for (int row = 0; row < FontMenu->count(); ++row) {
        if (FontMenu->itemText(row).compare(SavedFont, Qt::CaseInsensitive) == 0) {
            fontRow = row;
            break;
        }
    }
    FontMenu->setCurrentIndex(fontRow);

    // indexOf is given the size's decimal text: 18 finds row 4. A size with no row, such as 15 or
    // 9, gives -1 and falls back to row 3, "16".
    const int sizeRow = static_cast<int>(sizeRows().indexOf(QString::number(settings_.CurrentSize)));
    sizemenu->setCurrentIndex(sizeRow >= 0 ? sizeRow : kFallbackSizeRow);
}

int PrefsWin::selectedSize() const
{
    return readAsNumber(sizemenu->currentText());
}

void PrefsWin::livePreview()
{
    if (redraw_)
        redraw_();
}

void PrefsWin::butURL_Action()
{
    settings_.prefShowURL = butURL->isChecked();
    livePreview();
}

void PrefsWin::FontMenu_Change()
{
    // With no row selected, because the stored font is not installed, the font becomes an empty
    // string.
    settings_.CurrentFont = FontMenu->currentIndex() < 0 ? QString() : FontMenu->currentText();
    livePreview();
}

void PrefsWin::sizemenu_Change()
{
    settings_.CurrentSize = selectedSize();
    livePreview();
}

void PrefsWin::PBok_Action()
{
    // OK reads every control again instead of relying on the live writes, so it also stores the
    // three flags that have no live handler.
    settings_.prefShowURL = butURL->isChecked();
    settings_.prefSounds = ButSounds->isChecked();
    settings_.prefRemWinSize = ButWinSize->isChecked();
    settings_.prefRemcaption = ButRemCaption->isChecked();
    settings_.CurrentSize = selectedSize();
    settings_.CurrentFont = FontMenu->currentIndex() < 0 ? QString() : FontMenu->currentText();
    accept();
}

void PrefsWin::PBcancel_Action()
{
    // Only the three previewed values go back. The other flags are written only by OK, so they
    // still hold their opening values.
    settings_.CurrentFont = SavedFont;
    settings_.CurrentSize = savedSize;
    settings_.prefShowURL = savedURL;
    // done is called directly, because reject() is overridden to do nothing and would leave the
    // sheet open.
    done(QDialog::Rejected);
}

void PrefsWin::reject()
{
}

} // namespace zub
