/*
 * A photometric calculator window with three parts: the diagram, the fixture catalogue panel and
 * the "Calculate..." group, laid out at fixed positions. The target combo picks the quantity to
 * solve, and the knowing combo lists what can be known for that target. layoutRow shows the
 * formula and up to three inputs, filled from values_. PhotoMetricCalculation parses the inputs
 * and takes the results and the updated values from pm::PhotoMetricCalculation. values_ is the
 * shared state: it is read from setup on first activation, changed by each calculation and each
 * catalogue entry, and written back by storeValues. Changes run fillKnowing, then layoutRow, then
 * the calculation, because each step reads the combo state the one before it set.
 */
#include "photometric/TFormPhotometric.h"

#include "photometric/PhotometricDiagram.h"
#include "photometric/PhotometricFixtures.h"
#include "setup/SetupLayout.h"
#include "shell/AppContext.h"
#include "shell/QtText.h"
#include "widgets/LocaleNumbers.h"
#include "widgets/NumberEdit.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <span>

namespace {

namespace pm = tvx::photometric;

// Client area of the window, and the diagram drawn at this share of its
// 300 x 330 pixels.
constexpr int kClientWidth = 620;
constexpr int kClientHeight = 306;
constexpr double kDiagramScale = 0.66;

// Hidden widgets keep their grid space, so showing or hiding inputs as the formula changes does
// not move the rows around.
void keepSpaceWhenHidden(QWidget* w)
{
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

} // namespace

// Each place is derived from the diagram's size. For a diagram 200 pixels wide at x 6, the panel
// starts at 216, the group at 460, and the group is 154 pixels wide.
TFormPhotometric::TFormPhotometric(AppContext& context, QWidget* parent) : ModuleWindow(context, parent)
{
    setObjectName(QStringLiteral("FormPhotometric"));
    useFixedCalculatorFrame();
    // The small type of the toolbar: the whole calculator fits a compact window.
    setFont(QFont(QStringLiteral("Arial"), 8));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("PhotoClient"));
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    diagram_ = new PhotometricDiagram(kDiagramScale, client);
    diagram_->move(6, 6);
    connect(diagram_, &PhotometricDiagram::letterClicked, this, &TFormPhotometric::selectTarget);

    fixtures_ = new PhotometricFixtures(context, client);
    connect(fixtures_, &PhotometricFixtures::valueClicked, this, &TFormPhotometric::enterValue);
    // The catalogue filter box sits 8 pixels below the diagram, as wide as it, and reaches down to
    // 4 pixels above the client's bottom.
    const int filterTop = diagram_->y() + diagram_->height() + 8;
    fixtures_->filterBox()->setGeometry(6, filterTop, diagram_->width(), kClientHeight - filterTop - 4);

    const int panelLeft = diagram_->x() + diagram_->width() + 10;
    const int panelWidth = 236;
    fixtures_->panel()->setGeometry(panelLeft, 4, panelWidth, kClientHeight - 8);

    QWidget* group = buildCalculateGroup(client);
    const int groupLeft = panelLeft + panelWidth + 8;
    group->setGeometry(groupLeft, 0, kClientWidth - groupLeft - 6, kClientHeight - 4);

    buildMenus();

    // Runs after every child is placed, so the fixed size it sets covers the whole layout.
    fixSizeAndCentre();
}

QWidget* TFormPhotometric::buildCalculateGroup(QWidget* parent)
{
    auto* group = new QGroupBox(QStringLiteral("Calculate..."), parent);
    group->setObjectName(QStringLiteral("GroupBox1"));

    target_ = new QComboBox(group);
    target_->setObjectName(QStringLiteral("PhotoDropBox1"));
    target_->setToolTip(QStringLiteral("Select the variable you are looking for"));
    // Items follow pm::quantities() order, so a combo index is a quantity index; selectTarget and
    // the menu items rely on this.
    for (const pm::QuantityInfo& q : pm::quantities())
        target_->addItem(toQString(q.caption));
    // The drop-down list is at least as wide as its widest caption plus 8 pixels, even where the
    // closed combo is narrower.
    target_->view()->setMinimumWidth(target_->view()->sizeHintForColumn(0) + 8);
    connect(target_, &QComboBox::currentIndexChanged, this, &TFormPhotometric::PhotoDropBox1Change);

    auto* knowingCaption = new QLabel(QStringLiteral("Knowing..."), group);
    knowingCaption->setObjectName(QStringLiteral("Label1"));
    knowing_ = new QComboBox(group);
    knowing_->setObjectName(QStringLiteral("CBKnowing"));
    knowing_->setToolTip(QStringLiteral("Select the variable you know"));
    connect(knowing_, &QComboBox::currentIndexChanged, this, &TFormPhotometric::CBKnowingChange);

    auto* formulaCaption = new QLabel(QStringLiteral("Formula:"), group);
    formulaCaption->setObjectName(QStringLiteral("Label2"));
    formula_ = new QLabel(group);
    formula_->setObjectName(QStringLiteral("LabelFormula"));
    formula_->setWordWrap(true);
    formula_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for two lines, so a wrapped formula does not push the rows below it down.
    formula_->setMinimumHeight(2 * formula_->fontMetrics().height());
    QFont formulaFont = formula_->font();
    formulaFont.setBold(true);
    formula_->setFont(formulaFont);
    formula_->setStyleSheet(QStringLiteral("color: #000080;"));

    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->addWidget(target_, 0, 0, 1, 2);
    // Captions above their fields: the lists get the group's full width.
    grid->addWidget(knowingCaption, 1, 0, 1, 2);
    grid->addWidget(knowing_, 2, 0, 1, 2);
    grid->addWidget(formulaCaption, 3, 0, 1, 2);
    grid->addWidget(formula_, 4, 0, 1, 2);

    const char* const inputNames[] = {"EditEnterValueA", "EditEnterValueB", "EditEnterValueC"};
    const char* const labelNames[] = {"LabelValueA", "LabelValueB", "LabelValueC"};
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        inputLabels_[i] = new QLabel(group);
        inputLabels_[i]->setObjectName(QLatin1String(labelNames[i]));
        inputLabels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        inputs_[i] = new NumberEdit(group);
        inputs_[i]->setObjectName(QLatin1String(inputNames[i]));
        inputs_[i]->setAlignment(Qt::AlignRight);
        inputs_[i]->setText(QStringLiteral("1"));
        keepSpaceWhenHidden(inputLabels_[i]);
        keepSpaceWhenHidden(inputs_[i]);
        // textEdited fires only on user edits, not on setText. The values layoutRow writes into
        // the inputs therefore do not start a calculation of their own.
        connect(inputs_[i], &QLineEdit::textEdited, this, &TFormPhotometric::PhotoMetricCalculation);
        grid->addWidget(inputLabels_[i], 5 + int(i), 0);
        grid->addWidget(inputs_[i], 5 + int(i), 1);
    }

    // The result fields are read-only with click focus only, so Tab passes over them; they are
    // grey and bold.
    const auto resultRow = [&](const char* labelName, const char* editName, int gridRow, QLabel*& label,
                               QLineEdit*& edit) {
        label = new QLabel(group);
        label->setObjectName(QLatin1String(labelName));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        edit = new QLineEdit(group);
        edit->setObjectName(QLatin1String(editName));
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::ClickFocus);
        edit->setAlignment(Qt::AlignRight);
        edit->setFont(bold);
        QPalette p = edit->palette();
        p.setColor(QPalette::Base, QColor(0xf0, 0xf0, 0xf0));
        edit->setPalette(p);
        keepSpaceWhenHidden(label);
        keepSpaceWhenHidden(edit);
        grid->addWidget(label, gridRow, 0);
        grid->addWidget(edit, gridRow, 1);
    };
    // Results take rows 8 and 9, after the inputs in rows 5 to 7; the warning takes row 10, and
    // row 11 absorbs any spare height.
    resultRow("LabelResultA", "EditResultA", 8, resultLabelA_, resultA_);
    resultRow("LabelResultB", "EditResultB", 9, resultLabelB_, resultB_);

    warning_ = new QLabel(QStringLiteral("Invalide Entry!!!"), group);
    warning_->setObjectName(QStringLiteral("LabelWarning"));
    warning_->setToolTip(
        QStringLiteral("The value entered are not valid, calculation cannot be completed, try new values"));
    warning_->setAlignment(Qt::AlignCenter);
    QFont warningFont = warning_->font();
    warningFont.setBold(true);
    warning_->setFont(warningFont);
    warning_->setStyleSheet(QStringLiteral("color: red;"));
    keepSpaceWhenHidden(warning_);
    warning_->hide();
    grid->addWidget(warning_, 10, 0, 1, 2);
    grid->setRowStretch(11, 1);
    grid->setColumnStretch(1, 1);

    // Gives the group the first target's formula until firstActivate restores the stored choice.
    fillKnowing();
    layoutRow();
    return group;
}

void TFormPhotometric::buildMenus()
{
    QMenu* action = addMenu(QStringLiteral("Action"), QStringLiteral("Action1"));
    addClearAllItem(action, [this]() { Clear1Click(); });
    action->addSeparator();
    addExitItem(action);

    addEditMenu();

    QMenu* calculate = addMenu(QStringLiteral("Calculate..."), QStringLiteral("Calculate1"));
    // Menu item i calls selectTarget(i) with the shortcut Ctrl+Alt plus keys[i], using the same
    // index as the target combo.
    const Qt::Key keys[pm::QuantityCount] = {Qt::Key_H, Qt::Key_V, Qt::Key_D, Qt::Key_F, Qt::Key_C, Qt::Key_K,
                                             Qt::Key_X, Qt::Key_Y, Qt::Key_L, Qt::Key_P, Qt::Key_M};
    for (std::size_t i = 0; i < pm::QuantityCount; ++i) {
        const int target = int(i);
        addMenuItem(calculate, QStringLiteral("Calculate") + toQString(pm::quantities()[i].id), toQString(pm::quantities()[i].caption),
            QKeySequence(Qt::CTRL | Qt::ALT | keys[i]), [this, target]() { selectTarget(target); });
    }
}

// The base handles the event first; the shared catalogue filter is set back to this module's after
// that.
bool TFormPhotometric::event(QEvent* event)
{
    const bool handled = ModuleWindow::event(event);
    // Every activation re-applies this module's filter to the shared table.
    if (event->type() == QEvent::WindowActivate)
        fixtures_->applyStoredFilter();
    return handled;
}

void TFormPhotometric::firstActivate()
{
    // Without the picture the letters still work over a white area.
    diagram_->loadPicture(context().resourcePath(QStringLiteral("Photometric_plot.bmp")));

    const tvx::SetupRecord& setup = context().setup();
    // pm::validValues, validTarget and validChoice turn the stored setup entries into values, a
    // target and a choice the calculator accepts.
    values_ = pm::validValues(setup.get(tvx::setup::PhotometricValues));
    const std::size_t target = pm::validTarget(setup.get(tvx::setup::PhotometricTarget));
    const std::size_t choice = pm::validChoice(target, setup.get(tvx::setup::PhotometricKnowing));
    {
        // Signals are blocked while restoring, so the change handlers do not refill the knowing
        // list or calculate from a half-restored state. The knowing list is filled for the
        // restored target before its stored choice is set.
        const QSignalBlocker block(target_);
        target_->setCurrentIndex(int(target));
    }
    fillKnowing();
    layoutRow();
    {
        const QSignalBlocker block(knowing_);
        knowing_->setCurrentIndex(int(choice));
    }
    layoutRow();
    PhotoMetricCalculation();
    fixtures_->showStoredFilterText();
}

void TFormPhotometric::storeValues()
{
    tvx::SetupRecord& setup = context().setup();
    // std::max(0, ...) stores 0 in place of the -1 an empty combo reports.
    setup.set(tvx::setup::PhotometricTarget, std::max(0, target_->currentIndex()));
    setup.set(tvx::setup::PhotometricKnowing, std::max(0, knowing_->currentIndex()));
    setup.set(tvx::setup::PhotometricValues, std::span<const double>(values_.data(), values_.size()));
}

// The index is set with signals blocked and the refresh is then called directly, so it runs
// exactly once, even when the target was already selected.
void TFormPhotometric::selectTarget(int target)
{
    {
        const QSignalBlocker block(target_);
        target_->setCurrentIndex(int(pm::validTarget(target)));
    }
    PhotoDropBox1Change();
}

// Indexes outside the quantity range are ignored. layoutRow rewrites the inputs from values_, so
// the new value shows if one of the current inputs is that quantity.
void TFormPhotometric::enterValue(int quantity, double value)
{
    if (quantity < 0 || std::size_t(quantity) >= pm::QuantityCount)
        return;
    values_[std::size_t(quantity)] = value;
    layoutRow();
    PhotoMetricCalculation();
}

void TFormPhotometric::PhotoDropBox1Change()
{
    fillKnowing();
    layoutRow();
    PhotoMetricCalculation();
}

void TFormPhotometric::CBKnowingChange()
{
    layoutRow();
    PhotoMetricCalculation();
}

// Blocking signals keeps the clear and the refill from calling CBKnowingChange; callers run
// layoutRow themselves. The first choice is always selected after the refill.
void TFormPhotometric::fillKnowing()
{
    const QSignalBlocker block(knowing_);
    knowing_->clear();
    for (const std::string& item : pm::knowingItems(std::size_t(std::max(0, target_->currentIndex()))))
        knowing_->addItem(QString::fromStdString(item));
    knowing_->setCurrentIndex(0);
}

// For a row with inputCount 2, the third label and input are hidden but keep their space. An input
// tied to Quantity::None is shown, and its text is left as the user typed it.
void TFormPhotometric::layoutRow()
{
    const pm::FormulaRow& row = pm::formulaRow(std::size_t(std::max(0, target_->currentIndex())),
                                               std::size_t(std::max(0, knowing_->currentIndex())));
    const std::string separator = localeDecimalSeparator();
    formula_->setText(toQString(row.formula));
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        const bool shown = i < row.inputCount;
        inputLabels_[i]->setText(shown ? toQString(row.inputs[i].caption) : QString());
        inputLabels_[i]->setVisible(shown);
        inputs_[i]->setVisible(shown);
        if (shown && row.inputs[i].quantity != pm::Quantity::None)
            inputs_[i]->setText(QString::fromStdString(
                pm::inputText(values_[std::size_t(row.inputs[i].quantity)], separator)));
    }
    resultLabelA_->setText(toQString(row.resultCaption));
    resultLabelB_->setText(toQString(row.secondResultCaption));
    resultLabelB_->setVisible(row.hasSecondResult());
    resultB_->setVisible(row.hasSecondResult());
}

void TFormPhotometric::PhotoMetricCalculation()
{
    // The warning is hidden first, so it shows only after a run whose result is not ok.
    warning_->hide();
    std::array<std::string, 3> texts;
    for (std::size_t i = 0; i < inputs_.size(); ++i)
        texts[i] = inputs_[i]->text().trimmed().toStdString();
    const pm::Calculation result =
        pm::PhotoMetricCalculation(std::size_t(std::max(0, target_->currentIndex())),
                                   std::size_t(std::max(0, knowing_->currentIndex())), texts, values_,
                                   localeDecimalSeparator());
    // values_ takes the values the calculation returns, including when result.ok is false.
    values_ = result.values;
    if (!result.ok)
        warning_->show();
    resultA_->setText(QString::fromStdString(result.resultA));
    resultB_->setText(QString::fromStdString(result.resultB));
    // Negative results (C from K above 90) are drawn in red.
    QPalette p = resultA_->palette();
    // Only result A can turn red; result B keeps its palette.
    p.setColor(QPalette::Text, result.negativeA ? QColor(Qt::red) : palette().color(QPalette::Text));
    resultA_->setPalette(p);
}

// Zeroes all remembered values and sets the three inputs to "0" before recalculating.
void TFormPhotometric::Clear1Click()
{
    values_.fill(0.0);
    for (NumberEdit* edit : inputs_)
        edit->setText(QStringLiteral("0"));
    PhotoMetricCalculation();
}
