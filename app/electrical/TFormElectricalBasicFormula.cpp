/*
 * Shows each basic electrical formula as two number inputs and a read-only result, sorted into
 * four framed groups (wattage, amperage, voltage and resistance) around a formula picture. Typing
 * in any input runs the core calculation over all inputs at once and rewrites every result. Input
 * k of formula f sits at index 2f+k of `inputs_`, which is also its slot in the stored setup
 * values. `firstActivate` loads the picture and the stored inputs, then calculates once.
 * `storeValues` writes the inputs back, and inputs are tidied to short decimals when focus leaves
 * them.
 */
#include "electrical/TFormElectricalBasicFormula.h"

#include "common/NumberText.h"
#include "electrical/TFormElectricalBasicFormulaPrint.h"
#include "reports/ReportPreview.h"
#include "setup/SetupLayout.h"
#include "shell/AppContext.h"
#include "shell/QtText.h"
#include "widgets/LocaleNumbers.h"
#include "widgets/NumberEdit.h"

#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace {

using tvx::electrical::BasicLawFormula;
using tvx::electrical::basicLawDisplayOrder;
using tvx::electrical::basicLawFormulas;

constexpr int kImageSize = 260;   // the formula wheel picture is square
// Widths are in average characters, turned into pixels by `editWidth`.
constexpr int kInputChars = 10;
constexpr int kResultChars = 20;

const QString kNote = QStringLiteral("These formulas apply to DC circuits, and common AC circuits in which the phase "
                                     "is 0 degree and impedance is equal to resistance.");

// Width of a line edit showing `chars` average characters.
int editWidth(const QWidget* w, int chars)
{
    // With an average character width of 7, an input is 7*10+14 = 84 pixels wide and a result
    // 7*20+14 = 154.
    return w->fontMetrics().averageCharWidth() * chars + 14;
}

} // namespace

// The central widget must be set before any group is built, because `buildGroup` parents its frame
// to `centralWidget()`.
TFormElectricalBasicFormula::TFormElectricalBasicFormula(AppContext& context, QWidget* parent)
    : ModuleWindow(context, parent)
{
    setObjectName(QStringLiteral("FormElectricalBasicFormula"));
    useFixedCalculatorFrame();

    auto* client = new QWidget(this);
    setCentralWidget(client);

    auto* left = new QVBoxLayout;
    left->setSpacing(10);
    // Each group string must equal a formula's `group` text exactly, or that group's frame comes
    // out empty.
    left->addWidget(buildGroup(QStringLiteral("Wattage"), QStringLiteral("Electrical_WattageTitle"),
                               QStringLiteral("Wattage (P)")));
    left->addWidget(buildGroup(QStringLiteral("Amperage"), QStringLiteral("Electrical_AmperageTitle"),
                               QStringLiteral("Amperage (I)")));

    auto* right = new QVBoxLayout;
    right->setSpacing(10);
    right->addWidget(buildGroup(QStringLiteral("Voltage"), QStringLiteral("Electrical_VoltageTitle"),
                                QStringLiteral("Voltage (E)")));
    right->addWidget(buildGroup(QStringLiteral("Resistance"), QStringLiteral("Electrical_ResistanceTitle"),
                                QStringLiteral("Resistance (R)")));

    image_ = new QLabel(client);
    image_->setObjectName(QStringLiteral("Image1"));
    image_->setFixedSize(kImageSize, kImageSize);
    image_->setAlignment(Qt::AlignCenter);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    columns->addLayout(left);
    columns->addWidget(image_, 0, Qt::AlignVCenter);
    columns->addLayout(right);

    auto* note = new QLabel(kNote, client);
    note->setObjectName(QStringLiteral("Label1"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);

    auto* page = new QVBoxLayout(client);
    page->setContentsMargins(12, 12, 12, 10);
    page->setSpacing(10);
    page->addLayout(columns);
    page->addWidget(note);

    buildMenus();

    // Sizing runs last, once every group, the note and the menus exist.
    fixSizeAndCentre();
}

// Builds one framed group from the formulas whose `group` equals `group`, taken in display order.
// Each formula takes three grid rows: the captions, then the inputs, operator, "=" and result,
// then a 6-pixel spacer. The second formula in a group therefore uses rows 3, 4 and 5. The
// function also fills that formula's slots in `inputs_` and `results_`.
QWidget* TFormElectricalBasicFormula::buildGroup(const QString& group, const QString& titleName, const QString& title)
{
    auto* frame = new QFrame(centralWidget());
    frame->setObjectName(titleName + QStringLiteral("Frame"));
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);

    auto* heading = new QLabel(title, frame);
    heading->setObjectName(titleName);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() + 2);
    heading->setFont(headingFont);
    heading->setStyleSheet(QStringLiteral("color: #000080;"));
    heading->setAlignment(Qt::AlignCenter);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);

    QFont captionFont = font();
    captionFont.setPointSizeF(captionFont.pointSizeF() - 1);
    const auto caption = [&](std::string_view text, Qt::Alignment align) {
        auto* label = new QLabel(toQString(text), frame);
        label->setFont(captionFont);
        label->setStyleSheet(QStringLiteral("color: #505050;"));
        label->setAlignment(align | Qt::AlignBottom);
        return label;
    };
    const auto symbol = [&](const QString& text) {
        auto* label = new QLabel(text, frame);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    const auto input = [&](std::string_view name, std::string_view hint) {
        auto* edit = new NumberEdit(frame);
        edit->setObjectName(toQString(name));
        edit->setToolTip(toQString(hint));
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(editWidth(edit, kInputChars));
        // The window filters every input so that `eventFilter` can tidy it on focus-out.
        edit->installEventFilter(this);
        // Every input shares one change handler, which recalculates all formulas rather than just
        // this one.
        connect(edit, &QLineEdit::textChanged, this, &TFormElectricalBasicFormula::Voltage_amps1Change);
        return edit;
    };

    int gridRow = 0;
    const auto& formulas = basicLawFormulas();
    for (const std::size_t f : basicLawDisplayOrder()) {
        const BasicLawFormula& formula = formulas[f];
        if (toQString(formula.group) != group)
            continue;
        grid->addWidget(caption(formula.firstCaption, Qt::AlignLeft), gridRow, 0);
        grid->addWidget(caption(formula.secondCaption, Qt::AlignLeft), gridRow, 2);

        // For formula 3, inputs 6 and 7 hold its first and second values, the same indices used to
        // load and save the setup values.
        inputs_[2 * f] = input(formula.firstInput, formula.firstHint);
        inputs_[2 * f + 1] = input(formula.secondInput, formula.secondHint);

        // The result first shows the unit text until the first calculation overwrites it. It is
        // read-only and takes focus only by click, so Tab skips it but its text can still be
        // selected.
        auto* result = new QLineEdit(toQString(formula.resultUnit), frame);
        result->setObjectName(toQString(formula.resultField));
        result->setReadOnly(true);
        result->setFocusPolicy(Qt::ClickFocus);
        result->setAlignment(Qt::AlignRight);
        result->setFixedWidth(editWidth(result, kResultChars));
        result->setStyleSheet(QStringLiteral("QLineEdit { background: #f0f0f0; }"));
        results_[f] = result;

        grid->addWidget(inputs_[2 * f], gridRow + 1, 0);
        grid->addWidget(symbol(toQString(formula.operatorText)), gridRow + 1, 1);
        grid->addWidget(inputs_[2 * f + 1], gridRow + 1, 2);
        grid->addWidget(symbol(QStringLiteral("=")), gridRow + 1, 3);
        grid->addWidget(result, gridRow + 1, 4);
        grid->setRowMinimumHeight(gridRow + 2, 6);
        gridRow += 3;
    }
    grid->setColumnMinimumWidth(1, 14);
    grid->setColumnMinimumWidth(3, 14);

    auto* box = new QVBoxLayout(frame);
    box->setContentsMargins(10, 6, 10, 4);
    box->setSpacing(6);
    box->addWidget(heading);
    box->addLayout(grid);
    return frame;
}

void TFormElectricalBasicFormula::buildMenus()
{
    // Clear All and Print are bound through lambdas so they reach this window's own handlers.
    QMenu* action = addMenu(QStringLiteral("Action"), QStringLiteral("Action1"));
    addClearAllItem(action, [this]() { Clear1Click(); });
    addPrintItem(action, [this]() { Print1Click(); });
    action->addSeparator();
    addExitItem(action);

    addEditMenu();
}

// The result is in index order 0..n-1, which is the setup-record order shared with load and save.
tvx::electrical::BasicLawInputs TFormElectricalBasicFormula::inputTexts() const
{
    tvx::electrical::BasicLawInputs texts;
    for (std::size_t i = 0; i < inputs_.size(); ++i)
        texts[i] = inputs_[i]->text().toStdString();
    return texts;
}

tvx::electrical::BasicLawResults TFormElectricalBasicFormula::resultTexts() const
{
    tvx::electrical::BasicLawResults texts;
    for (std::size_t f = 0; f < results_.size(); ++f)
        texts[f] = results_[f]->text().toStdString();
    return texts;
}

void TFormElectricalBasicFormula::firstActivate()
{
    // If the picture can't be loaded, the label stays empty and the form still works.
    const QPixmap picture(context().resourcePath(QStringLiteral("ohmlaw.bmp")));
    if (!picture.isNull())
        image_->setPixmap(picture.scaled(image_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Loading runs with `loading_` set so that the text changes don't recalculate. The explicit
    // calculation after it brings the results up to date once.
    ElectricalBasicLawLoadSetup();
    ElectricalBasicLawCalculation();
}

void TFormElectricalBasicFormula::storeValues()
{
    ElectricalBasicLawSaveSetup();
}

// `isActiveWindow` also skips text changes made while another window is active.
void TFormElectricalBasicFormula::Voltage_amps1Change()
{
    // Only the user's own typing recomputes; loading the stored values is
    // followed by one calculation of its own.
    if (!loading_ && isActiveWindow())
        ElectricalBasicLawCalculation();
}

void TFormElectricalBasicFormula::ElectricalBasicLawCalculation()
{
    // Every result is recomputed from all input texts using the locale's decimal separator, so a
    // comma-decimal locale parses "1,5" correctly.
    const tvx::electrical::BasicLawResults texts =
        tvx::electrical::ElectricalBasicLawCalculation(inputTexts(), localeDecimalSeparator());
    for (std::size_t f = 0; f < results_.size(); ++f)
        results_[f]->setText(QString::fromStdString(texts[f]));
}

// A stored vector shorter than the number of inputs leaves the remaining inputs at 0. Like any
// stored 0, those show as an empty field. A stored 12.5 shows as its shortest locale text, such as
// "12,5" where the comma is the decimal separator.
void TFormElectricalBasicFormula::ElectricalBasicLawLoadSetup()
{
    loading_ = true;
    const std::vector<double> stored = context().setup().get(tvx::setup::BasicLawsValues);
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        const double value = i < stored.size() ? stored[i] : 0.0;
        // A damaged record may hold a NaN or an infinity: show nothing then.
        QString text = std::isfinite(value) ? shortestLocaleText(value) : QString();
        if (text == QLatin1String("0"))
            text.clear();
        inputs_[i]->setText(text);
    }
    // The flag is cleared only after all inputs are set, so none of the `setText` calls above
    // recalculates.
    loading_ = false;
}

void TFormElectricalBasicFormula::ElectricalBasicLawSaveSetup()
{
    std::vector<double> values(inputs_.size(), 0.0);
    for (std::size_t i = 0; i < inputs_.size(); ++i)
        values[i] = inputs_[i]->number().value_or(0.0);
    context().setup().set(tvx::setup::BasicLawsValues, values);
}

void TFormElectricalBasicFormula::tidyInput(NumberEdit* edit)
{
    const std::optional<double> value = edit->number();
    // Text that isn't a number is left as typed.
    if (!value)
        return;
    const std::string separator = localeDecimalSeparator();
    const QString tidy = QString::fromStdString(tvx::formatMask(*value, "0.##", separator, ""));
    // Two decimals only where that loses nothing: 0.0001 Ohms stays 0.0001.
    if (parseLocaleNumber(tidy) != value)
        return;
    // The text is set only when it differs, which avoids a needless `textChanged` and
    // recalculation. For example, "2.50" becomes "2.5", while 3.14159 stays as typed because
    // "3.14" would not parse back to the same value.
    if (tidy != edit->text())
        edit->setText(tidy);
}

bool TFormElectricalBasicFormula::eventFilter(QObject* watched, QEvent* event)
{
    // Inputs are tidied when the user leaves them, never while typing: a
    // menu opening or another window taking over leaves the text as it is.
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            if (auto* edit = qobject_cast<NumberEdit*>(watched))
                tidyInput(edit);
        }
    }
    // The event is always passed on, so tidying never consumes the focus-out.
    return ModuleWindow::eventFilter(watched, event);
}

void TFormElectricalBasicFormula::Clear1Click()
{
    // Each clear may trigger a recalculation through `textChanged`. The final call brings the
    // results up to date even when the window is not active.
    for (NumberEdit* edit : inputs_)
        edit->clear();
    ElectricalBasicLawCalculation();
}

void TFormElectricalBasicFormula::Print1Click()
{
    // The report is built from the on-screen texts, so it matches what the user sees, including
    // inputs not yet tidied.
    TFormElectricalBasicFormulaPrint print(context(), inputTexts(), resultTexts());
    showReportPreview(this, print.report(), context());
}
