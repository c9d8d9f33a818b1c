#include "printing/PrintDialog.h"

#include "platform/Platform.h"
#include "printing/PrintLayout.h"
#include "foundation/Vocabulary.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <utility>

namespace zub {

namespace {

template <typename Control>
Control* place(Control* control, const char* name, QRect where)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(where);
    return control;
}

QLineEdit* rangeField(QWidget* parent, const char* name, QRect where)
{
    auto* field = place(new QLineEdit(parent), name, where);
    field->setMaxLength(3);
    // The field accepts up to three digits, or nothing at all. The 1..captionCount range is
    // enforced on leaving the field and at Print, not here.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), field));
    return field;
}

// Clicking a button or box leaves the focus in a range field, so only
// leaving a field for another field or by the keyboard corrects it.
template <typename Control>
Control* clickWithoutFocus(Control* control)
{
    control->setFocusPolicy(Qt::TabFocus);
    return control;
}

} // namespace

PrintDialog::PrintDialog(PrintState& state, int panel, int caption, int captionCount, QWidget* parent)
    : QDialog(parent)
    , state_(state)
    , panel_(panel)
    , caption_(caption)
    , captionCount_(captionCount)
{
    setObjectName(QStringLiteral("PrintDialog"));
    setWindowTitle(QStringLiteral("Print"));
    // The title bar shows no close button, so the sheet ends through Print or cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(300, 277);
    // The controls must exist before Event_Open fills them in.
    CreateControls();
    Event_Open();
}

void PrintDialog::CreateControls()
{
    StaticText1 = place(new QLabel(QStringLiteral("to"), this), "StaticText1", { 143, 153, 100, 20 });
    rangestart = rangeField(this, "rangestart", { 76, 151, 55, 22 });
    rangeend = rangeField(this, "rangeend", { 172, 151, 55, 22 });

    // The radio buttons sit in the group box; their places are given on the sheet.
    const QRect group { 12, 75, 268, 106 };
    GroupBox1 = place(new QGroupBox(this), "GroupBox1", group);
    // Radio geometry is written in sheet coordinates and shifted to the group's origin. For
    // example, radAll at (20, 81) becomes (8, 6).
    const auto inGroup = [&](QRect r) { return r.translated(-group.topLeft()); };
    radAll = clickWithoutFocus(place(new QRadioButton(QStringLiteral("Print All Captions"), GroupBox1), "radAll",
                                     inGroup({ 20, 81, 180, 20 })));
    radOne = clickWithoutFocus(place(new QRadioButton(QStringLiteral("Just Caption #"), GroupBox1), "radOne",
                                     inGroup({ 20, 104, 223, 20 })));
    radRange = clickWithoutFocus(place(new QRadioButton(QStringLiteral("Print Range:"), GroupBox1), "radRange",
                                       inGroup({ 20, 128, 213, 20 })));
    // One radio is always checked from the start; Event_Open may move the check.
    radAll->setChecked(true);
    // The fields and their "to" lie over the group box and stay clickable.
    StaticText1->raise();
    rangestart->raise();
    rangeend->raise();

    chkPanel = clickWithoutFocus(place(new QCheckBox(QStringLiteral("Print Panel"), this), "chkPanel", { 20, 14, 223, 20 }));
    chkPNum = clickWithoutFocus(place(new QCheckBox(QStringLiteral("Panel Number"), this), "chkPNum", { 44, 37, 156, 20 }));
    chkCNum = clickWithoutFocus(place(new QCheckBox(QStringLiteral("Caption numbers"), this), "chkCNum", { 44, 188, 206, 20 }));
    // All three boxes start on; Event_Open replaces them from printPrefs.
    for (QCheckBox* box : { chkPanel, chkPNum, chkCNum })
        box->setChecked(true);

    PrintButton = clickWithoutFocus(place(new QPushButton(QStringLiteral("Print"), this), "PrintButton", { 150, 220, 130, 37 }));
    // Return prints. Cancel is kept from becoming the default button.
    PrintButton->setDefault(true);
    cancelButton = clickWithoutFocus(place(new QPushButton(QStringLiteral("cancel"), this), "cancelButton", { 52, 228, 80, 20 }));
    cancelButton->setAutoDefault(false);

    QWidget* order[] = { rangestart, rangeend, radAll, radOne, radRange, chkPanel, chkPNum, chkCNum, PrintButton, cancelButton };
    // Each control is chained to the next, with the range fields first.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Focus-out on the fields reaches eventFilter through this filter; no signal is used.
    rangestart->installEventFilter(this);
    rangeend->installEventFilter(this);
    // Only radAll has a handler; radOne and radRange are read only at Print.
    connect(radAll, &QRadioButton::clicked, this, &PrintDialog::radAll_Action);
    connect(PrintButton, &QPushButton::clicked, this, &PrintDialog::PrintButton_Action);
    connect(cancelButton, &QPushButton::clicked, this, &PrintDialog::cancelButton_Action);
}

bool PrintDialog::eventFilter(QObject* watched, QEvent* event)
{
    // While the sheet is hidden, focus changes do not correct the fields.
    if (event->type() == QEvent::FocusOut && isVisible()) {
        // A window losing the focus, or a context menu, leaves the field as it is.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == rangestart)
                rangestart_LostFocus();
            else if (watched == rangeend)
                rangeend_LostFocus();
        }
    }
    // The event is always passed on, so the fields still lose focus normally.
    return QDialog::eventFilter(watched, event);
}

void PrintDialog::Event_Open()
{
    const int n = captionCount_;
    radAll->setText(QStringLiteral("Print All %1 Captions").arg(n));
    radOne->setText(QStringLiteral("Just Caption #%1").arg(caption_));

    chkPanel->setChecked(state_.printPrefs & kPrintPanelPicture);
    chkPNum->setChecked(state_.printPrefs & kPrintPanelLabel);
    chkCNum->setChecked(state_.printPrefs & kPrintCaptionNumbers);

    int first = 1;
    int last = n;
    QRadioButton* chosen = radAll;
    // Example: the remembered option is 2 with panel 3, start 4 and end 9. A sheet for panel 3
    // shows 4 to 9 with Print Range checked. A sheet for panel 5 shows 1 to n with All checked.
    const bool samePanelAgain = state_.PrintStart >= 1 && state_.printEnd >= 1 && panel_ == state_.printPan;
    if (samePanelAgain && state_.PrintRangeOption == 1) {
        // For option 1 the start field shows the shown caption, and the end field stays at n.
        first = caption_;
        chosen = radOne;
    } else if (samePanelAgain && state_.PrintRangeOption == 2) {
        first = state_.PrintStart;
        last = state_.printEnd;
        chosen = radRange;
    }
    rangestart->setText(QString::number(first));
    rangeend->setText(QString::number(last));
    chosen->setChecked(true);
}

void PrintDialog::correctRange(QLineEdit* field)
{
    const int number = readAsNumber(field->text());
    // Example with 12 captions: "0" becomes "1" with a beep, "40" becomes "12" with a beep, and
    // "7" is kept.
    if (number < 1) {
        field->setText(QStringLiteral("1"));
        platform().beep();
    } else if (number > captionCount_) {
        field->setText(QString::number(captionCount_));
        platform().beep();
    }
    // Print Range is selected whether or not the number changed, because editing a field means
    // choosing a range.
    radRange->setChecked(true);
}

void PrintDialog::rangestart_LostFocus()
{
    correctRange(rangestart);
}

void PrintDialog::rangeend_LostFocus()
{
    correctRange(rangeend);
}

void PrintDialog::radAll_Action()
{
    // This refills the fields with the full range 1 to n.
    rangestart->setText(QStringLiteral("1"));
    rangeend->setText(QString::number(captionCount_));
}

void PrintDialog::PrintButton_Action()
{
    const int n = captionCount_;
    int first = 1;
    int last = n;
    // The fields are clamped again here because clicks do not take focus, so a field may never
    // have been corrected. Example with n = 12: "9" and "4" give 4..9, and "0" and "40" give
    // 1..12.
    if (radRange->isChecked()) {
        first = readAsNumber(rangestart->text());
        last = readAsNumber(rangeend->text());
        if (last < first)
            std::swap(first, last);
        if (first < 1)
            first = 1;
        if (last > n)
            last = n;
        state_.PrintRangeOption = 2;
    } else if (radOne->isChecked()) {
        first = last = caption_;
        state_.PrintRangeOption = 1;
    } else {
        state_.PrintRangeOption = 0;
    }
    // The panel is saved so the next sheet for the same panel restores this range.
    state_.printPan = panel_;
    state_.PrintStart = first;
    state_.printEnd = last;
    state_.printPrefs = static_cast<std::uint8_t>((chkPanel->isChecked() ? kPrintPanelPicture : 0)
                                                  | (chkPNum->isChecked() ? kPrintPanelLabel : 0)
                                                  | (chkCNum->isChecked() ? kPrintCaptionNumbers : 0));
    // printGo tells the opener to print; the opener clears it afterwards.
    state_.printGo = true;
    accept();
}

void PrintDialog::cancelButton_Action()
{
    // The PrintState is left unchanged, so printGo keeps its earlier value.
    reject();
}

} // namespace zub
