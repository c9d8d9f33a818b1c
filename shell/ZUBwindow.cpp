/*
 * The main window. Its constructor holds the state objects, builds the content area and the
 * controls at fixed places, wires the subsystems and runs the open event. The content area paints
 * the paper backdrop and passes height changes back to the window, which hands them to the caption
 * view. File-level pointers record the one window for single::ZUBwindow and the shared menu bar,
 * which is made on first request.
 */
#include "shell/ZUBwindow.h"

#include "captions/ArchiveState.h"
#include "captions/CaptionState.h"
#include "captions/CaptionView.h"
#include "captions/HistoryState.h"
#include "navigation/LinkState.h"
#include "prefs/FavouritesState.h"
#include "prefs/PrefsState.h"
#include "printing/PrintState.h"
#include "search/SearchState.h"
#include "sounds/SoundState.h"
#include "foundation/Vocabulary.h"
#include "widgets/MenuBar1.h"
#include "widgets/PictureCanvas.h"
#include "widgets/ProgressWheel.h"
#include "shell/Wiring.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QResizeEvent>

namespace zub {

namespace {
constexpr int kWidth = kWindowWidth;
constexpr int kMinHeight = kMinWindowHeight;
constexpr int kMaxHeight = kMaxWindowHeight;

// Set by the constructor and cleared only by that same window's destructor;
// single::ZUBwindowIsOpen reports whether it is set.
ZUBwindow* theWindow = nullptr;
// A QPointer nulls itself when the bar is deleted, wherever that happens, so MenuBar1 then makes a
// new one.
QPointer<MenuBar1> theMenuBar;
} // namespace

// The window's content: paints the paper backdrop and keeps the caption
// area and its scroll bar following the height.
class ContentArea : public QWidget {
public:
    explicit ContentArea(ZUBwindow* owner)
        : QWidget(owner)
        , owner_(owner)
    {
        // Qt then skips erasing the background before painting, which relies on paintPaper
        // covering every exposed pixel.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    Picture backdrop;

    // The paper over `area` (content coordinates), drawn where the painter
    // has the content area's origin.
    void paintPaper(QPainter& painter, const QRect& area) const
    {
        // The area gets white under the paper when there is no backdrop, when the backdrop has
        // alpha, or when it does not cover the area; then the overlapping part is drawn. For
        // example, an area of (0,500,600,100) over a 600×550 backdrop is filled white, and rows
        // 500 to 549 are drawn on top.
        if (!backdrop || backdrop->hasAlphaChannel() || !backdrop->rect().contains(area))
            painter.fillRect(area, Qt::white);
        if (backdrop) {
            const QRect source = area.intersected(backdrop->rect());
            if (!source.isEmpty())
                painter.drawImage(source.topLeft(), *backdrop, source);
        }
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // One rectangle at a time: under a plain rectangular clip the raster
        // engine copies the paper, where a clip of many rectangles (the area
        // around the opaque controls) sends every line through the blender
        // and its thread pool.
        QPainter painter(this);
        for (const QRect& part : event->region()) {
            painter.setClipRect(part);
            paintPaper(painter, part);
        }
    }
    void resizeEvent(QResizeEvent* event) override
    {
        // The layout runs on every resize, the first sizing included; only a real change counts as
        // Event_Resized.
        owner_->layoutForHeight(event->size().height());
        // The first sizing when the window appears is no change of size.
        if (event->oldSize().isValid() && event->oldSize() != event->size())
            owner_->Event_Resized();
    }

private:
    ZUBwindow* owner_;
};

// Held through a unique_ptr, so the reference members bound to its parts stay valid for the
// window's whole life. states_ must be declared before those references for the initialisation
// order to work.
struct ZUBwindow::States {
    ArchiveState archive;
    CaptionState shown;
    HistoryState history;
    LinkState links;
    SearchState search;
    PrefsState prefs;
    FavouritesState favs;
    SoundState sound;
    PrintState print;
};

ZUBwindow::ZUBwindow()
    : states_(std::make_unique<States>())
    , archive(states_->archive)
    , shown(states_->shown)
    , history(states_->history)
    , links(states_->links)
    , search(states_->search)
    , prefs(states_->prefs)
    , favs(states_->favs)
    , sound(states_->sound)
    , print(states_->print)
{
    // Recorded first, so code that runs during construction (wiring, the open event) finds the
    // window through single::ZUBwindow.
    theWindow = this;
    applyWindowSettings();
    createControls();
    wireSubsystems(*this, *single::MenuBar1());
    // The open event runs last, once the controls exist and are wired.
    Event_Open();
}

ZUBwindow::~ZUBwindow()
{
    // Clears the pointer only when it names this window, so destroying a replaced window leaves
    // the current one recorded.
    if (theWindow == this)
        theWindow = nullptr;
}

void ZUBwindow::applyWindowSettings()
{
    auto* content = new ContentArea(this);
    content->backdrop = media::crumple1();
    content_ = content;
    setCentralWidget(content_);
    setMenuBar(single::MenuBar1());
    setWindowTitle(QStringLiteral("Tapvane Quorl"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    content_->setMinimumSize(kWidth, kMinHeight);
    content_->setMaximumSize(kWidth, kMaxHeight);
    // Only the height can change.
    const int bar = menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height();
    setMinimumSize(kWidth, kMinHeight + bar);
    setMaximumSize(kWidth, kMaxHeight + bar);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowHeight(kDefaultWindowHeight);
}

void ZUBwindow::paintPaperUnder(QPainter& painter, const QWidget& control, const QRect& area) const
{
    // The painter works in the control's coordinates. Shifting it by the control's origin lets the
    // paper be drawn in content coordinates: a control at (440,113) with area (0,0,27,27) gets the
    // paper of (440,113,27,27).
    const QPoint origin = control.mapTo(content_, QPoint(0, 0));
    painter.save();
    painter.translate(-origin);
    static_cast<const ContentArea*>(content_)->paintPaper(painter, area.translated(origin));
    painter.restore();
}

int ZUBwindow::windowHeight() const
{
    return content_->height();
}

void ZUBwindow::setWindowHeight(int height)
{
    // A height outside the limits is pulled to the nearer one before anything is sized.
    height = std::clamp(height, kMinHeight, kMaxHeight);
    const QMenuBar* bar = menuBar();
    const int barHeight = bar && !bar->isNativeMenuBar() ? bar->sizeHint().height() : 0;
    resize(kWidth, height + barHeight);
    content_->resize(kWidth, height);
    // Called directly as well, because the content area's resize event, which also lays out, does
    // not come when its size is unchanged.
    layoutForHeight(height);
}

void ZUBwindow::layoutForHeight(int height)
{
    // applyWindowSettings reaches here through setWindowHeight before createControls has made the
    // caption view, hence the check.
    if (captionView)
        captionView->layoutForHeight(height);
}

namespace {

PictureCanvas* makeCanvas(QWidget* parent, const char* name, QRect place, Picture picture,
                          const QString& helpTag)
{
    auto* canvas = new PictureCanvas(parent);
    canvas->setObjectName(QString::fromLatin1(name));
    canvas->setGeometry(place);
    canvas->setBackdrop(std::move(picture));
    // An empty tag leaves no tooltip, so PictureCanvas::event hides any tip instead of showing
    // one.
    if (!helpTag.isEmpty())
        canvas->setToolTip(helpTag);
    return canvas;
}

QLabel* makeLabel(QWidget* parent, const char* name, QRect place, const QString& text, Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setAlignment(align | Qt::AlignVCenter);
    // A disabled label takes no input; the palette keeps its disabled text black on white instead
    // of greyed.
    label->setEnabled(false);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Disabled, QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Window, Qt::white);
    label->setPalette(pal);
    return label;
}

QLineEdit* makeNumberField(QWidget* parent, const char* name, QRect place)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(place);
    field->setMaxLength(3);
    // Together with the maximum length, this lets the field hold from zero to three ASCII digits.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), field));
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    field->setFocusPolicy(Qt::StrongFocus);
    return field;
}

} // namespace

void ZUBwindow::createControls()
{
    QWidget* w = content_;
    // Each rectangle is x, y, width and height in content-area coordinates.
    ZUBpanel = makeCanvas(w, "ZUBpanel", { 151, 14, 275, 275 }, media::zubfront(), {});
    ZUBNo = makeLabel(w, "ZUBNo", { 9, 14, 76, 20 }, QStringLiteral("ZUB #"), Qt::AlignRight);
    CaptNo = makeLabel(w, "CaptNo", { 9, 48, 76, 20 }, QStringLiteral("Caption #:"), Qt::AlignRight);
    CaptTotal = makeLabel(w, "CaptTotal", { 82, 74, 57, 20 }, QStringLiteral("of 000"), Qt::AlignLeft);
    copywrong = makeCanvas(w, "copywrong", { 23, 237, 119, 46 }, media::Copywrongwhite(), {});
    copywrong->setEnabled(false);
    PanelNoEF = makeNumberField(w, "PanelNoEF", { 94, 14, 42, 22 });
    CaptNoEF = makeNumberField(w, "CaptNoEF", { 94, 48, 42, 22 });
    // This button gets no picture, only a tooltip.
    URLButton = makeCanvas(w, "URLButton", { 440, 258, 35, 25 }, nullptr,
                           QStringLiteral("Follow URL/Send E-Mail (not recommended): Ctrl+E"));
    CapLastBut = makeCanvas(w, "CapLastBut", { 440, 175, 27, 27 }, media::lastcap(), QStringLiteral("Last Caption: PageDown key"));
    CapNextBut = makeCanvas(w, "CapNextBut", { 440, 144, 27, 27 }, media::downcap(), QStringLiteral("Next Caption:Down arrow key"));
    CapPrevBut = makeCanvas(w, "CapPrevBut", { 440, 113, 27, 27 }, media::upcap(), QStringLiteral("Previous Caption: Up arrow key"));
    CapOneBut = makeCanvas(w, "CapOneBut", { 440, 83, 27, 27 }, media::firstcap(), QStringLiteral("First Caption: PageUp key"));
    CapRandBut = makeCanvas(w, "CapRandBut", { 472, 128, 27, 27 }, media::randcap(), QStringLiteral("Random Caption of Current Panel: Backslash "));
    PanLastBut = makeCanvas(w, "PanLastBut", { 552, 14, 27, 27 }, media::lastcart(), QStringLiteral("Panel 500: End key"));
    PanNextBut = makeCanvas(w, "PanNextBut", { 521, 14, 27, 27 }, media::nextcart(), QStringLiteral("Next panel: Right arrow key"));
    PanPrevBut = makeCanvas(w, "PanPrevBut", { 490, 14, 27, 27 }, media::prevcart(), QStringLiteral("Previous Panel: Left arrow key"));
    PanOneBut = makeCanvas(w, "PanOneBut", { 459, 14, 27, 27 }, media::firstcart(), QStringLiteral("Panel 1: Home key"));
    PanRandBut = makeCanvas(w, "PanRandBut", { 506, 41, 27, 27 }, media::randone(), QStringLiteral("Random Panel/Caption: Spacebar"));
    SearchButton = makeCanvas(w, "SearchButton", { 529, 175, 27, 27 }, media::search(), QStringLiteral("New Search: Ctrl+F"));
    SearchMore = makeCanvas(w, "SearchMore", { 556, 179, 27, 15 }, media::SearchAgain(), QStringLiteral("Continue Search: Ctrl+G"));
    // SearchMore and favbutton start hidden; favbutton is also disabled.
    SearchMore->hide();
    favbutton = makeCanvas(w, "favbutton", { 556, 89, 27, 27 }, media::favoriteAdd(), QStringLiteral("Add To/ Remove From Favorites: Ctrl+M"));
    favbutton->hide();
    favbutton->setEnabled(false);
    // The caption view gets a painter that draws the paper under its controls, so they match the
    // backdrop behind them.
    captionView = new CaptionView(w, [this](QPainter& painter, const QWidget& control, const QRect& area) {
        paintPaperUnder(painter, control, area);
    });
    CaptCanv = captionView->canvas();
    ScrollBar1 = captionView->scrollBar();
    ProgressWheel1 = new ProgressWheel(w);
    ProgressWheel1->setObjectName(QStringLiteral("ProgressWheel1"));
    ProgressWheel1->setGeometry(508, 181, 16, 16);
    ProgressWheel1->hide();
    // Lays out again for the current height, now that the caption view exists.
    layoutForHeight(content_->height());
}

namespace single {

zub::ZUBwindow* ZUBwindow()
{
    return theWindow;
}

bool ZUBwindowIsOpen()
{
    return theWindow != nullptr;
}

zub::MenuBar1* MenuBar1()
{
    // Made without a parent on first request. When the bar has been deleted elsewhere, the pointer
    // is null again and a new bar is made.
    if (!theMenuBar)
        theMenuBar = new zub::MenuBar1();
    return theMenuBar;
}

void releaseMenuBar1()
{
    // When the bar is already gone, data() is nullptr, and deleting nullptr does nothing.
    delete theMenuBar.data();
    theMenuBar = nullptr;
}

} // namespace single

} // namespace zub
