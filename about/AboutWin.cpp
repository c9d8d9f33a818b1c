/*
 * Builds the fixed-size About dialog from the about texts and the front picture, and closes it on
 * the first click. createControls lays out the labels, nests each link label inside the text label
 * that leads into it, and installs the dialog as event filter on the three links and on the notes'
 * viewport. eventFilter sends presses on a link to followLink, which hands the address to the
 * platform and accepts the dialog; presses in the notes are swallowed and their release accepts.
 * Other presses that reach the dialog itself go through mousePressEvent to Event_MouseDown, which
 * accepts as well.
 */
#include "about/AboutWin.h"

#include "about/AboutTexts.h"
#include "platform/Platform.h"
#include "resources/Media.h"
#include "widgets/PictureCanvas.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace zub {

namespace {

// A point is a pixel here, as everywhere in the program.
QFont systemFont(int pixels, bool bold = false)
{
    // Starts from the application font, so the family follows the system and only the size and
    // weight are set here.
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont linkFont()
{
    // Unlike the texts, the links use a fixed family, whatever the system font is.
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(11);
    font.setBold(true);
    font.setUnderline(true);
    return font;
}

// Black, opaque, not selectable; centred.
QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& place, const QFont& font,
              bool multiline)
{
    // Ownership passes to the parent widget, so the labels are deleted with the dialog.
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(place);
    l->setFont(font);
    // The filled background lets a link label cover the part of its text label beneath it.
    l->setAutoFillBackground(true);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(palette);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setWordWrap(multiline);
    // Wrapped texts start at the top, so their last lines stay clear of the link label placed at
    // the bottom.
    l->setAlignment(multiline ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignCenter);
    return l;
}

// A link label lies inside its text label; its place is given in window
// coordinates.
QLabel* linkLabel(QLabel* parent, const char* name, const about::Link& link, const QRect& windowPlace)
{
    // Translating by the parent's position turns window coordinates into the parent's. For linkQ7,
    // (361, 66) minus StaticText2's (272, 26) gives (89, 40); its height of 20 then ends exactly
    // at the parent's height of 60. The parent must therefore already have its geometry set.
    QLabel* l = label(parent, name, link.text, windowPlace.translated(-parent->pos()), linkFont(), false);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

} // namespace

AboutWin::AboutWin(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutWin"));
    setWindowTitle(QStringLiteral("Who's responsible for this Mess?"));
    // No maximize hint is given; the window test checks that the maximize button is missing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    // A fixed size makes the minimum and maximum equal, which the window test checks as well.
    setFixedSize(600, 486);
    createControls();
}

void AboutWin::createControls()
{
    Canvas1 = new PictureCanvas(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    // The negative x places part of the picture off the window's left edge.
    Canvas1->setGeometry(-7, 2, 275, 275);
    Canvas1->setBackdrop(media::zubfront());
    // The picture takes no click of its own: a click on it is one on the window.
    Canvas1->setAttribute(Qt::WA_TransparentForMouseEvents);

    StaticText1 = label(this, "StaticText1", about::productLine(), { 272, 2, 308, 20 }, systemFont(12, true), false);
    StaticText2 = label(this, "StaticText2", about::credit(), { 272, 26, 308, 60 }, systemFont(12), true);
    // Each link is made only after its text label, because linkLabel reads that label's position.
    linkQ7 = linkLabel(StaticText2, "linkQ7", about::makerLink(), { 361, 66, 130, 20 });
    StaticText3 = label(this, "StaticText3", about::archiveCredit(), { 272, 93, 308, 75 }, systemFont(12), true);
    LinkVb = linkLabel(StaticText3, "LinkVb", about::archiveLink(), { 370, 148, 113, 20 });
    StaticText4 = label(this, "StaticText4", about::disclaimer(), { 272, 180, 308, 110 }, systemFont(11), true);
    LinkHk = linkLabel(StaticText4, "LinkHk", about::comicLink(), { 359, 270, 135, 20 });

    EditField1 = new QPlainTextEdit(this);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setGeometry(0, 295, 600, 191);
    EditField1->setFont(systemFont(12));
    EditField1->setReadOnly(true);
    EditField1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The notes are longer than the area, and one test clicks this scroll bar. The bar itself has
    // no filter, so scrolling never closes the window.
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditField1->setPlainText(about::versionNotes());
    // The notes are for reading only: no text of them can be selected, by
    // mouse or keyboard, and the area offers no Copy/Select All menu of its
    // own, so a right click closes the window like any other click.
    EditField1->setTextInteractionFlags(Qt::NoTextInteraction);
    EditField1->setContextMenuPolicy(Qt::PreventContextMenu);

    // Mouse events of a QPlainTextEdit arrive at its viewport, so the filter goes on the viewport
    // and not on the edit.
    for (QObject* watched : { static_cast<QObject*>(linkQ7), static_cast<QObject*>(LinkVb),
                              static_cast<QObject*>(LinkHk), static_cast<QObject*>(EditField1->viewport()) })
        watched->installEventFilter(this);
}

bool AboutWin::followLink(const about::Link& link)
{
    // The address is handed over first. done() then hides the dialog and emits finished, and
    // returning true swallows the press, so the link label never sees it.
    platform().openUrl(link.address);
    done(QDialog::Accepted);
    return true;
}

bool AboutWin::linkQ7_MouseDown(int, int)
{
    return followLink(about::makerLink());
}

bool AboutWin::LinkVb_MouseDown(int, int)
{
    return followLink(about::archiveLink());
}

bool AboutWin::LinkHk_MouseDown(int, int)
{
    return followLink(about::comicLink());
}

// Swallowing the press keeps the edit from placing a caret or starting a selection.
bool AboutWin::EditField1_MouseDown(int, int)
{
    return true;
}

void AboutWin::EditField1_MouseUp(int, int)
{
    // The window closes on the release, not on the press, so the release lands on an already
    // closed window only for links.
    done(QDialog::Accepted);
}

// The return value is ignored by mousePressEvent; closing is the only effect.
bool AboutWin::Event_MouseDown(int, int)
{
    done(QDialog::Accepted);
    return false;
}

void AboutWin::mousePressEvent(QMouseEvent* event)
{
    // The position is in the dialog's coordinates; the handler does not use it.
    const QPoint p = event->position().toPoint();
    Event_MouseDown(p.x(), p.y());
}

bool AboutWin::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A double click counts as a press, so its second press also closes or follows a link.
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (watched == EditField1->viewport()) {
        // Events other than mouse events, such as painting, the wheel and context-menu requests,
        // pass on unchanged, so the wheel still scrolls and the context-menu policy stays in
        // charge.
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
            && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
            return false;
        // The cast is valid only because the type was checked to be a mouse event just above.
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (press)
            return EditField1_MouseDown(p.x(), p.y());
        if (type == QEvent::MouseButtonRelease)
            EditField1_MouseUp(p.x(), p.y());
        // Moves with the button held select nothing either.
        return true;
    }
    // Releases and moves on the link labels get the base class's default handling.
    if (!press)
        return QDialog::eventFilter(watched, event);
    const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (watched == linkQ7)
        return linkQ7_MouseDown(p.x(), p.y());
    if (watched == LinkVb)
        return LinkVb_MouseDown(p.x(), p.y());
    if (watched == LinkHk)
        return LinkHk_MouseDown(p.x(), p.y());
    // Objects other than the three links fall back to the base class.
    return QDialog::eventFilter(watched, event);
}

} // namespace zub
