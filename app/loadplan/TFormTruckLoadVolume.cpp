/*
 * Edits a truck load: a list of road cases with per-row and overall volume and weight, compared
 * with the cargo space typed into three dimension boxes. The constructor hands the list table, the
 * road-case catalogue pane and the totals panel to the ListWindow base, then adds the unit row,
 * the delay timer and the menus. Typing a dimension recomputes the truck volume and the list; list
 * changes reach refreshTotals either at once or through the timer, and refreshTotals updates the
 * total labels and the coloured gauge. Units are read from the setup on construction, on each
 * window activation and before printing.
 */
#include "loadplan/TFormTruckLoadVolume.h"

#include "catalogue/CatalogueSchemas.h"
#include "common/NumberText.h"
#include "loadplan/LoadPlanFiles.h"
#include "loadplan/LoadPlanMessages.h"
#include "loadplan/TFormTruckLoadVolumePrint.h"
#include "reports/ReportPreview.h"
#include "setup/SetupRecord.h"
#include "shell/AppContext.h"
#include "shell/FilePaths.h"
#include "shell/QtText.h"
#include "widgets/CataloguePane.h"
#include "widgets/IconButton.h"
#include "widgets/ListGrid.h"
#include "widgets/LocaleNumbers.h"
#include "widgets/NumberEdit.h"
#include "widgets/RecordGrid.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace setup = tvx::setup;
namespace lp = tvx::loadplan;
namespace truckl = tvx::loadplan::truckl;
namespace rc = tvx::catalogue::roadcase;

namespace {

// A typed value refreshes the totals this long after the last change; rows
// added, deleted or loaded refresh them at once.
constexpr int kTotalsDelayMs = 20;

// The list grid shows every field but the description.
const std::vector<std::size_t> kListColumns = {truckl::ColQty,    truckl::ColNo,         truckl::ColName,
                                               truckl::ColDescription, truckl::ColLength, truckl::ColWidth,
                                               truckl::ColHeight, truckl::ColWeight,     truckl::ColTotalVolume,
                                               truckl::ColTotalWeight};
// Positions of the total volume and total weight fields within kListColumns, used to retitle those
// grid columns when the units change.
constexpr int kTotalVolumeColumn = 8;
constexpr int kTotalWeightColumn = 9;

// Any value other than the three named bands, Blue included, gives blue.
const char* gaugeColour(lp::GaugeBand band)
{
    switch (band) {
    case lp::GaugeBand::Red: return "red";
    case lp::GaugeBand::Orange: return "orange";
    case lp::GaugeBand::Yellow: return "yellow";
    case lp::GaugeBand::Blue: break;
    }
    return "blue";
}

QLabel* resultLabel(QWidget* parent, const char* name, const QString& hint = {})
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setToolTip(hint);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for a ten-character number plus 8 pixels of frame, so totals are not clipped.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("0000000.00")) + 8);
    return l;
}

} // namespace

TFormTruckLoadVolume::TFormTruckLoadVolume(AppContext& context, QWidget* parent)
    : ListWindow(context, parent),
      list_(lp::measurementSystemOf(context.setup().get(setup::RoadCaseUnits)))
{
    setObjectName(QStringLiteral("FormTruckLoadVolume"));
    ListParts parts;
    parts.table = &list_.table();
    parts.columns = kListColumns;
    // One width per entry of kListColumns, in the same order.
    parts.columnWidths = {36, 50, 130, 150, 56, 56, 56, 56, 110, 110};
    parts.storedColumnWidths = setup::TruckLoadListColumnWidths;
    parts.gridName = QStringLiteral("RC_Grid_List");
    parts.footerName = QStringLiteral("RC_Grid_ListFooter");
    parts.descriptionField = truckl::ColReportName;
    CataloguePaneSetup catalogue;
    catalogue.source = &context.DataSourceRoadcase();
    catalogue.fieldNames = {QString::fromLatin1(rc::No),     QString::fromLatin1(rc::Name),
                            QString::fromLatin1(rc::Description), QString::fromLatin1(rc::Length),
                            QString::fromLatin1(rc::Width),  QString::fromLatin1(rc::Height),
                            QString::fromLatin1(rc::Weight)};
    catalogue.columnWidths = {50, 130, 180, 60, 60, 60, 60};
    catalogue.storedWidths = setup::TruckLoadSourceColumnWidths;
    catalogue.typingMessage = toQString(lp::msg::UseRoadCaseDatabase);
    parts.catalogue = catalogue;
    parts.catalogueGridName = QStringLiteral("RC_Grid_Source");
    parts.storedPaneHeight = setup::TruckLoadCataloguePaneHeight;
    parts.minimumPaneHeight = MinimumPaneHeight;
    // buildList must run before buildUnitRow, the catalogue connection and the viewport filter,
    // since these use the catalogue pane and the list grid it creates.
    buildList(parts, [this]() { return buildButtonBar(); }, buildTotals());
    buildUnitRow();
    connect(cataloguePane(), &CataloguePane::recordActivated, this, &TFormTruckLoadVolume::RC_AddClick);
    setListEditable();
    listGrid()->view()->viewport()->installEventFilter(this);

    // Single-shot, so restarting it while pending delays one refresh rather than queuing several.
    totalsTimer_ = new QTimer(this);
    totalsTimer_->setSingleShot(true);
    totalsTimer_->setInterval(kTotalsDelayMs);
    connect(totalsTimer_, &QTimer::timeout, this, &TFormTruckLoadVolume::refreshTotals);

    buildMenus();
    // Filling the widgets and applying the units count as no user change, so the window starts
    // unmodified.
    applyUnits();
    setModified(false);
}

TFormTruckLoadVolume::~TFormTruckLoadVolume()
{
    // The list goes before the widgets: they must not reach it while they close.
    listGrid()->view()->viewport()->removeEventFilter(this);
    releaseList();
    jumpDatabase_->removeEventFilter(this);
}

QWidget* TFormTruckLoadVolume::buildButtonBar()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelButton"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    // addListButtons receives the RC_ prefix and this window's print and add handlers; the
    // returned buttons get their pictures in loadPictures.
    buttons_ = addListButtons(panel, buttons, QStringLiteral("RC_"), [this] { RC_PrintClick(); },
                              [this] { RC_AddClick(); });
    auto* left = new QVBoxLayout;
    left->addLayout(buttons);
    left->addStretch(1);
    row->addLayout(left);
    row->addSpacing(12);

    auto* group = new QGroupBox(QStringLiteral("Truck volume dimension"), panel);
    group->setObjectName(QStringLiteral("GroupBoxTruck"));
    auto* g = new QGridLayout(group);
    g->setContentsMargins(6, 2, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(1);
    // Every text change of a dimension box calls truckDimensionChanged, so each keystroke
    // recomputes the truck volume and the whole list.
    const auto box = [group, this](const char* name, const char* hint) {
        auto* e = new NumberEdit(group);
        e->setObjectName(QLatin1String(name));
        e->setToolTip(QLatin1String(hint));
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000000.00")) + 12);
        connect(e, &QLineEdit::textChanged, this, &TFormTruckLoadVolume::truckDimensionChanged);
        return e;
    };
    truckLength_ = box("TruckLengthEdit", "Enter the length of the cargo area");
    truckWidth_ = box("TruckWidthEdit", "Enter the width of the cargo area");
    truckHeight_ = box("TruckHeightEdit", "Enter the Height of the cargo area");
    labelTruckLength_ = new QLabel(group);
    labelTruckLength_->setObjectName(QStringLiteral("LabelTruckLength"));
    labelTruckWidth_ = new QLabel(group);
    labelTruckWidth_->setObjectName(QStringLiteral("LabelTruckWidth"));
    labelTruckHeight_ = new QLabel(group);
    labelTruckHeight_->setObjectName(QStringLiteral("LabelTruckHeight"));
    QLabel* labels[] = {labelTruckLength_, labelTruckWidth_, labelTruckHeight_};
    NumberEdit* edits[] = {truckLength_, truckWidth_, truckHeight_};
    // Labels sit on row 0 above their boxes on row 1, in columns 0 to 2; their texts come from
    // applyUnits. The truck volume takes column 3 and the gauge spans both rows of column 4.
    for (int i = 0; i < 3; ++i) {
        labels[i]->setBuddy(edits[i]);
        g->addWidget(labels[i], 0, i);
        g->addWidget(edits[i], 1, i);
    }
    g->addWidget(new QLabel(QStringLiteral("Truck Volume"), group), 0, 3);
    resultVolumeTruck_ = resultLabel(group, "ResultVolumeTruck", QStringLiteral("Cargo total cubic area"));
    labelVolumeTruckUnit_ = new QLabel(group);
    labelVolumeTruckUnit_->setObjectName(QStringLiteral("LabelVolumeTruckUnit"));
    auto* volume = new QHBoxLayout;
    volume->addWidget(resultVolumeTruck_);
    volume->addWidget(labelVolumeTruckUnit_);
    g->addLayout(volume, 1, 3);
    gauge_ = new QProgressBar(group);
    gauge_->setObjectName(QStringLiteral("GaugeTruckVolume"));
    gauge_->setToolTip(QStringLiteral("Percentage of space taken"));
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    gauge_->setMinimumWidth(140);
    g->addWidget(gauge_, 0, 4, 2, 1);
    row->addWidget(group);
    row->addStretch(1);
    return panel;
}

QList<QWidget*> TFormTruckLoadVolume::buildTotals()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelTotals"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    resultTotalRoadCase_ = resultLabel(panel, "ResultTotalRoadCase");
    resultTotalWeight_ = resultLabel(panel, "ResultTotalWeight");
    resultTotalVolume_ = resultLabel(panel, "ResultTotalVolume");
    labelTotalWeightUnit_ = new QLabel(panel);
    labelTotalWeightUnit_->setObjectName(QStringLiteral("LabelTotalWeightUnit"));
    labelTotalVolumeUnit_ = new QLabel(panel);
    labelTotalVolumeUnit_->setObjectName(QStringLiteral("LabelTotalVolumeUnit"));
    row->addWidget(new QLabel(QStringLiteral("Total Roadcase"), panel));
    row->addWidget(resultTotalRoadCase_);
    row->addSpacing(8);
    row->addWidget(new QLabel(QStringLiteral("Total  Weight"), panel));
    row->addWidget(resultTotalWeight_);
    row->addWidget(labelTotalWeightUnit_);
    row->addSpacing(8);
    row->addWidget(new QLabel(QStringLiteral("Total  Volume"), panel));
    row->addWidget(resultTotalVolume_);
    row->addWidget(labelTotalVolumeUnit_);
    return {panel};
}

void TFormTruckLoadVolume::buildUnitRow()
{
    // Under the road-case grid: the table's units and the way to change them.
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Database Mesurement Unit:"), cataloguePane()));
    selectedUnit_ = new QLabel(cataloguePane());
    selectedUnit_->setObjectName(QStringLiteral("LabelSelectedMesurementUnit"));
    selectedUnit_->setToolTip(QStringLiteral("To change the mesurement unit you must use the Rodacase Database module"));
    QFont bold = selectedUnit_->font();
    bold.setBold(true);
    selectedUnit_->setFont(bold);
    row->addWidget(selectedUnit_);
    row->addSpacing(16);
    jumpDatabase_ = new QLabel(
        QStringLiteral("To add roadcase to the list or change the mesurement system, click here"), cataloguePane());
    jumpDatabase_->setObjectName(QStringLiteral("LabelClickJumpDatabase"));
    jumpDatabase_->setCursor(Qt::PointingHandCursor);
    QFont link = jumpDatabase_->font();
    link.setUnderline(true);
    jumpDatabase_->setFont(link);
    jumpDatabase_->setStyleSheet(QStringLiteral("color: blue;"));
    // Presses on the link are caught in eventFilter and open the road-case module.
    jumpDatabase_->installEventFilter(this);
    row->addWidget(jumpDatabase_);
    row->addStretch(1);
    // The row joins the catalogue pane only when the pane's layout is a box layout.
    if (auto* box = qobject_cast<QBoxLayout*>(cataloguePane()->layout()))
        box->addLayout(row);
}

void TFormTruckLoadVolume::buildMenus()
{
    using W = TFormTruckLoadVolume;
    addListFileMenu([this]() { RC_PrintClick(); });
    if (auto* item = findChild<QAction*>(QStringLiteral("Export1")))
        item->setText(QStringLiteral("Export"));
    addListEditItems();
    QMenu* action = addMenu(QStringLiteral("&Action"), QStringLiteral("Action1"));
    addMenuItem(action, QStringLiteral("Add1"), QStringLiteral("&Add"), QKeySequence(Qt::CTRL | Qt::Key_Insert),
                &W::RC_AddClick);
    addListActionItems(action);
    // addListActionItems must have run first, so that both lookups find their action.
    findChild<QAction*>(QStringLiteral("DeleteRow1"))->setText(QStringLiteral("&Delete Row"));
    findChild<QAction*>(QStringLiteral("DuplicateCurrentRecord1"))->setText(QStringLiteral("Duplicate Current Record"));
    action->addSeparator();
    addMenuItem(action, QStringLiteral("ChangeMesurement1"), QStringLiteral("Change &Mesurement"), QKeySequence(),
                &W::ChangeMesurementClick);
    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenuList"));
    addListPopupItems(popup_);
}

void TFormTruckLoadVolume::loadPictures()
{
    loadListButtonPictures(buttons_);
}

// ---------------------------------------------------------------- life cycle

void TFormTruckLoadVolume::firstActivate()
{
    // Stored dimensions that are not finite or not above zero leave their box empty. Setting the
    // texts fires truckDimensionChanged, so the truck volume and list are recalculated here;
    // setModified(false) then clears the flag these loads may have raised.
    loadPictures();
    const tvx::SetupRecord& rec = context().setup();
    const QLocale locale;
    NumberEdit* boxes[] = {truckLength_, truckWidth_, truckHeight_};
    for (std::size_t i = 0; i < 3; ++i) {
        const double v = rec.get(setup::TruckDimensions, i);
        boxes[i]->setText(std::isfinite(v) && v > 0
                              ? QString::fromStdString(tvx::formatMask(v, "0.##", localeDecimalSeparator(locale)))
                              : QString());
    }
    restoreListLayout(setup::TruckLoadGeometry);
    setModified(false);
}

void TFormTruckLoadVolume::storeValues()
{
    tvx::SetupRecord& rec = context().setup();
    NumberEdit* boxes[] = {truckLength_, truckWidth_, truckHeight_};
    for (std::size_t i = 0; i < 3; ++i)
        rec.set(setup::TruckDimensions, i, lp::numberOrZero(boxes[i]->text().toStdString()));
    storeListLayout(setup::TruckLoadGeometry);
}

bool TFormTruckLoadVolume::event(QEvent* event)
{
    // The base handles the event first; the modified flag is saved and restored because a unit
    // change and recalculation are not user edits.
    const bool handled = ListWindow::event(event);
    // The road-case window may have switched the units meanwhile.
    if (event->type() == QEvent::WindowActivate) {
        const bool modified = this->modified();
        applyUnits();
        recalculateList();
        setModified(modified);
    }
    return handled;
}

bool TFormTruckLoadVolume::eventFilter(QObject* watched, QEvent* event)
{
    // A press on the link is consumed. A press on the viewport of an empty list adds and posts a
    // blank row and is still passed to the base, so the grid handles the click too.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == jumpDatabase_) {
            ChangeMesurementClick();
            return true;
        }
        // A click into an empty list gives a first row to type in.
        if (watched == listGrid()->view()->viewport() && list_.table().totalCount() == 0) {
            try {
                list_.table().append();
                list_.table().post();
            } catch (const std::exception& e) {
                tableError(e);
            }
        }
    }
    return ListWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- units and truck

void TFormTruckLoadVolume::applyUnits()
{
    // Retitles the labels and the two total grid columns for the setup's measurement system. The
    // list is switched only when its system differs, and a failure goes to tableError instead of
    // being thrown.
    const lp::MeasurementSystem system = lp::measurementSystemOf(context().setup().get(setup::RoadCaseUnits));
    const lp::TruckUnitTexts t = lp::truckUnitTexts(system);
    labelTruckLength_->setText(toQString(t.truckLength));
    labelTruckWidth_->setText(toQString(t.truckWidth));
    labelTruckHeight_->setText(toQString(t.truckHeight));
    labelVolumeTruckUnit_->setText(toQString(t.volumeUnit));
    labelTotalVolumeUnit_->setText(toQString(t.volumeUnit));
    labelTotalWeightUnit_->setText(toQString(t.weightUnit));
    selectedUnit_->setText(toQString(t.databaseUnit));
    listGrid()->setColumnTitle(kTotalVolumeColumn, toQString(t.totalVolumeTitle));
    listGrid()->setColumnTitle(kTotalWeightColumn, toQString(t.totalWeightTitle));
    if (system != list_.system()) {
        try {
            list_.setSystem(system);
        } catch (const std::exception& e) {
            tableError(e);
        }
    }
}

double TFormTruckLoadVolume::truckVolumeValue() const
{
    // Each box's text goes through numberOrZero before lp::truckVolume combines the three.
    return lp::truckVolume(lp::numberOrZero(truckLength_->text().toStdString()),
                           lp::numberOrZero(truckWidth_->text().toStdString()),
                           lp::numberOrZero(truckHeight_->text().toStdString()));
}

void TFormTruckLoadVolume::truckDimensionChanged()
{
    resultVolumeTruck_->setText(
        QString::fromStdString(lp::truckVolumeText(truckVolumeValue(), localeDecimalSeparator(QLocale()))));
    // The totals and gauge are refreshed as well, since the gauge compares the list volume with
    // this truck volume.
    recalculateList();
}

void TFormTruckLoadVolume::recalculateList()
{
    // An empty table is not recalculated, but the totals still refresh so the labels and gauge
    // reset.
    if (list_.table().totalCount() > 0) {
        try {
            list_.recalculate();
        } catch (const std::exception& e) {
            tableError(e);
        }
    }
    refreshTotals();
}

// ---------------------------------------------------------------- totals

void TFormTruckLoadVolume::listChanged(const tvx::TableChange& change)
{
    using Kind = tvx::TableChange::Kind;
    // Moving the current row changes no total. A posted edit of an existing row restarts the 20 ms
    // timer, so several values posted in quick succession refresh once; every other change
    // refreshes at once.
    if (change.kind == Kind::CurrentChanged)
        return;
    if (change.kind == Kind::RecordPosted && !change.wasInsert)
        totalsTimer_->start();
    else
        refreshTotals();
}

void TFormTruckLoadVolume::refreshTotals()
{
    // Stopping the timer keeps a pending delayed refresh from repeating this one.
    totalsTimer_->stop();
    const lp::TruckTotals totals = list_.totals();
    const lp::TruckTotalTexts texts = lp::truckTotalTexts(totals, localeDecimalSeparator(QLocale()));
    resultTotalRoadCase_->setText(QString::fromStdString(texts.cases));
    resultTotalWeight_->setText(QString::fromStdString(texts.weight));
    resultTotalVolume_->setText(QString::fromStdString(texts.volume));
    // An empty list shows an empty gauge, whatever the truck volume.
    if (totals.rowCount == 0) {
        showGauge(0);
        return;
    }
    // When gaugeProgress yields no value, the gauge keeps its last value and colour.
    if (const auto progress = lp::gaugeProgress(totals.volume, truckVolumeValue()))
        showGauge(*progress);
}

void TFormTruckLoadVolume::showGauge(int progress)
{
    gauge_->setValue(progress);
    // The band's colour is kept both as a dynamic property and as the chunk colour; the style
    // sheet is rebuilt on each call.
    const char* colour = gaugeColour(lp::gaugeBand(progress));
    gauge_->setProperty("gaugeColour", QString::fromLatin1(colour));
    gauge_->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid gray; border-radius: 2px; "
                                         "text-align: center; background: white; }"
                                         "QProgressBar::chunk { background-color: %1; }")
                              .arg(QLatin1String(colour)));
}

void TFormTruckLoadVolume::listCleared()
{
    // A cleared list leaves no delayed refresh running.
    totalsTimer_->stop();
    refreshTotals();
}

// ---------------------------------------------------------------- files

const tvx::ListKind& TFormTruckLoadVolume::listKind() const
{
    return lp::truckListKind();
}

void TFormTruckLoadVolume::writeListFile(const std::filesystem::path& path)
{
    // The description box's text is saved along with the list.
    lp::saveTruckListFile(path, list_, descriptionEdit()->text().toStdString());
}

void TFormTruckLoadVolume::readListFile(const QString& path)
{
    std::string description;
    try {
        // On failure the totals still refresh, since the table may have changed before the error,
        // and the exception goes on to the caller; the description box then keeps its old text.
        description = lp::loadTruckListFile(toFsPath(path), list_);
    } catch (...) {
        refreshTotals();
        throw;
    }
    descriptionEdit()->setText(QString::fromStdString(description));
    refreshTotals();
}

void TFormTruckLoadVolume::applyDescription(const QString& text)
{
    tvx::RecordTable& table = list_.table();
    // Lists with rows, and empty descriptions, go to the base; only a non-empty description on an
    // empty list creates a row.
    if (table.totalCount() > 0 || text.isEmpty()) {
        ListWindow::applyDescription(text);
        return;
    }
    // A list without rows gets a first row, so its description is saved.
    try {
        table.append();
        table.setField(truckl::ColReportName, text.toStdString());
        table.post();
    } catch (const std::exception& e) {
        tableError(e);
    }
}

// ---------------------------------------------------------------- commands

void TFormTruckLoadVolume::RC_AddClick()
{
    // Without a catalogue table or a current road case nothing is added. The totals refresh even
    // when the append failed.
    const tvx::RecordTable* cases = cataloguePane()->table();
    const auto item = cases != nullptr ? lp::currentRoadCase(*cases) : std::nullopt;
    if (!item)
        return;
    try {
        list_.appendRoadCase(*item);
    } catch (const std::exception& e) {
        tableError(e);
    }
    refreshTotals();
}

void TFormTruckLoadVolume::RC_PrintClick()
{
    // Units and row values are brought up to date first, so the printed rows and totals use the
    // current setting.
    applyUnits();
    try {
        list_.recalculate();
    } catch (const std::exception& e) {
        tableError(e);
    }
    // The report never shows totals older than the list.
    refreshTotals();
    // print owns the report and lives until showReportPreview returns.
    TFormTruckLoadVolumePrint print(context(), list_.table(),
                                    lp::truckTotalTexts(list_.totals(), localeDecimalSeparator(QLocale())),
                                    descriptionEdit()->text());
    showReportPreview(this, print.report(), context());
}

void TFormTruckLoadVolume::ChangeMesurementClick()
{
    // The units are changed in the road-case module; this window picks them up in event when it is
    // activated again.
    context().requestModule(QStringLiteral("TFormRoadcaseDatabase"));
}
