/*
 * Builds the DMX address window and its controls. The constructor gathers the list setup (patch
 * table, grid columns, default and stored widths, a fixture catalogue pane with a manufacturer
 * filter) and hands it to the ListWindow base through buildList, together with a factory for the
 * edit panel and the two check labels. It then wires the two grids, the row markers, the menus,
 * the context popup and a polling timer, and shows the first state. The edit panel's boxes send
 * their signals to the handlers in TFormDMXAddress2Rules.cpp. Icons, initial values and the stored
 * layout are applied later, in firstActivate.
 */
#include "dmx/TFormDMXAddress2.h"

#include "catalogue/CatalogueSchemas.h"
#include "dmx/DmxAddress.h"
#include "dmx/DmxListSchema.h"
#include "dmx/TDipSwitch.h"
#include "setup/SetupRecord.h"
#include "shell/AppContext.h"
#include "table/RecordTableModel.h"
#include "widgets/CataloguePane.h"
#include "widgets/ListGrid.h"
#include "widgets/PaddedSpinBox.h"
#include "widgets/RecordGrid.h"

#include <QCheckBox>
#include <QEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace setup = tvx::setup;
namespace dmx = tvx::dmx;
using namespace tvx::dmx::dmxl;

namespace {

// The manufacturer box: its list is filled again each time it drops down.
class DropDownCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    // Optional hook; when it is empty the box drops down as a plain QComboBox would.
    std::function<void()> beforePopup;
    // Runs the hook before the base opens the list, so the refilled entries are already there when
    // the list appears.
    void showPopup() override
    {
        if (beforePopup)
            beforePopup();
        QComboBox::showPopup();
    }
};

// Gives one of two shapes: an empty caption makes a square 28x28 icon-only button, and a caption
// puts the text beside the icon with only the height fixed, so the width follows the text. Icons
// are set later, in loadPictures.
QToolButton* commandButton(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setIconSize(QSize(20, 20));
    if (caption.isEmpty()) {
        b->setFixedSize(28, 28);
    } else {
        b->setText(caption);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setFixedHeight(28);
    }
    return b;
}

// Makes a right-aligned PaddedSpinBox over min..max and passes digits and typed on to its pad
// width and typed length. Without keyboard tracking, handlers that write the selected rows (such
// as channelChanged) run once per committed value rather than once per digit typed.
PaddedSpinBox* numberBox(QWidget* parent, const char* name, int min, int max, int digits, int typed)
{
    auto* box = new PaddedSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(min, max);
    box->setPadWidth(digits);
    box->setTypedLength(typed);
    // A typed value counts once it is committed (Enter or leaving the box);
    // the buttons count at once.
    box->setKeyboardTracking(false);
    box->setAlignment(Qt::AlignRight);
    return box;
}

} // namespace

// table_ and values_ are initialised before the body, so buildList can take &table_. Everything
// after buildList uses the catalogue pane, the list grid or the edit boxes, so it has to come
// after that call.
TFormDMXAddress2::TFormDMXAddress2(AppContext& context, QWidget* parent)
    : ListWindow(context, parent), table_(dmx::dmxListFields(), std::string(dmx::kDmxTableName)),
      values_(dmx::initialPatchValues())
{
    setObjectName(QStringLiteral("FormDMXAddress2"));
    ListParts parts;
    parts.table = &table_;
    // Both the column list here and the titles set further down walk kDmxGridColumns in the same
    // order, so the column index i and the title index i refer to the same field.
    for (const dmx::DmxGridColumn& c : dmx::kDmxGridColumns)
        parts.columns.push_back(c.field);
    // Default widths for the list columns, in column order. The setup entry on the next line holds
    // the widths the user has stored.
    parts.columnWidths = {76, 44, 150, 110, 60, 60, 40, 60, 80, 70, 170};
    parts.storedColumnWidths = setup::DmxListColumnWidths;
    parts.gridName = QStringLiteral("DBGridList");
    parts.footerName = QStringLiteral("DBGridListFooter");
    parts.descriptionField = ColReportName;
    CataloguePaneSetup catalogue;
    catalogue.source = &context.DataSourceSource();
    namespace fx = tvx::catalogue::fixture;
    // The order matters for the titles set after buildList: index 4 is DmxChannels, 5 is
    // UseDipSwitch and 6 is DipSwitchOffset.
    catalogue.fieldNames = {QString::fromLatin1(fx::FixtureName),  QString::fromLatin1(fx::Manufacturer),
                            QString::fromLatin1(fx::Description),  QString::fromLatin1(fx::DMXMode),
                            QString::fromLatin1(fx::DmxChannels),  QString::fromLatin1(fx::UseDipSwitch),
                            QString::fromLatin1(fx::DipSwitchOffset)};
    catalogue.columnWidths = {150, 110, 200, 110, 70, 70, 80};
    catalogue.storedWidths = setup::DmxSourceColumnWidths;
    // Whether the manufacturer filter is on, and its text, are both kept in setup.
    catalogue.filter = CatalogueFilterSetup{setup::DmxManufacturerFilterOn, setup::DmxManufacturerFilter};
    parts.catalogue = catalogue;
    parts.catalogueGridName = QStringLiteral("DBGridFixtureSource");
    parts.storedPaneHeight = setup::DmxCataloguePaneHeight;
    parts.minimumPaneHeight = MinimumPaneHeight;
    // Passing the edit panel as a lambda leaves it to the base to decide when the panel is built.
    // The check labels are built at once and handed over.
    buildList(parts, [this]() { return buildEditPanel(); }, buildCheckLabels());

    RecordGrid* source = cataloguePane()->grid();
    // These indices follow the fieldNames order above, e.g. column 4 is the DmxChannels field.
    source->setColumnTitle(4, QStringLiteral("Number of Ch."));
    source->setColumnTitle(5, QStringLiteral("Use Dip-Switch"));
    source->setColumnTitle(6, QStringLiteral("Dip-Switch Offset"));
    source->setToolTip(QStringLiteral("Click on a fixture to set its value in the edit fields below"));
    // A click on a catalogue fixture copies its name, manufacturer, channel count and DIP flags
    // into the edit values (DBGridFixtureSourceCellClick).
    connect(source, &QAbstractItemView::clicked, this, &TFormDMXAddress2::DBGridFixtureSourceCellClick);

    ListGrid* list = listGrid();
    list->setObjectName(QStringLiteral("PanelDmxList"));
    // The title is passed with an explicit length, so fromLatin1 reads exactly title.size()
    // characters and needs no terminating null.
    for (std::size_t i = 0; i < dmx::kDmxGridColumns.size(); ++i)
        list->setColumnTitle(int(i), QString::fromLatin1(dmx::kDmxGridColumns[i].title.data(),
                                                         qsizetype(dmx::kDmxGridColumns[i].title.size())));
    list->view()->setToolTip(QStringLiteral(
        "RightClick to copy or delete an entry -Click on a fixture to set its value in the edit fields above"));
    connect(list->view(), &QAbstractItemView::clicked, this, &TFormDMXAddress2::DBGridListCellClick);
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    // Called by the model for each row. patchCheck() recomputes the check only when it is stale.
    // Every row gets the same pink colour and warning icon here; only the text from rowCheckText
    // varies.
    list->model()->setRowMarker([this, warning](tvx::RecordId id) {
        const dmx::RowCheck c = patchCheck().of(id);
        return RecordTableModel::RowMark{QString::fromStdString(dmx::rowCheckText(c)), QColor(0xFF, 0xD0, 0xD0),
                                         warning};
    });

    buildMenus();
    buildPopup();

    // Command states are polled every SelectionInterval ms instead of being driven by selection
    // signals; evaluateSelection does the enabling.
    selectionTimer_ = new QTimer(this);
    selectionTimer_->setInterval(SelectionInterval);
    connect(selectionTimer_, &QTimer::timeout, this, &TFormDMXAddress2::evaluateSelection);
    selectionTimer_->start();

    // The first display: the boxes from values_, DIP visibility from the current row, the check
    // counts, and the command states. The modified flag is cleared after these refreshes.
    UpdateEditFields();
    showCurrentRowDipSwitch();
    showPatchCheck();
    evaluateSelection();
    setModified(false);
}

TFormDMXAddress2::~TFormDMXAddress2() = default;

// The labels are parented to the window and returned to buildList, which places them. Each label
// gets a bold font and a minimum width.
QList<QWidget*> TFormDMXAddress2::buildCheckLabels()
{
    overlapCount_ = new QLabel(this);
    overlapCount_->setObjectName(QStringLiteral("LabelOverlapCount"));
    overlapCount_->setToolTip(QStringLiteral("Rows whose channels share a channel with another row on the same port"));
    pastEndCount_ = new QLabel(this);
    pastEndCount_->setObjectName(QStringLiteral("LabelPastEndCount"));
    pastEndCount_->setToolTip(QStringLiteral("Rows whose channels run past channel 512 of their port"));
    for (QLabel* l : {overlapCount_, pastEndCount_}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        // The width is measured on a five-digit sample count, so a count up to 99999 fits without
        // the label resizing.
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("Overlapping: 00000")));
    }
    return {overlapCount_, pastEndCount_};
}

// The left column (stretch 1) holds the command row and the caption/box grid. The DIP switch
// column sits to the right without stretch.
QWidget* TFormDMXAddress2::buildEditPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelEdit"));
    auto* outer = new QHBoxLayout(panel);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    left->setSpacing(3);
    outer->addLayout(left, 1);

    // Commands and the module filter.
    auto* top = new QHBoxLayout;
    top->setSpacing(2);
    saveButton_ = commandButton(panel, "Btn_Save", {}, QStringLiteral("Save List"));
    openButton_ = commandButton(panel, "Btn_Open", {}, QStringLiteral("Open List"));
    printButton_ = commandButton(panel, "Btn_Print", {}, QStringLiteral("Print List"));
    previewButton_ = commandButton(panel, "Btn_PrintPreview", {}, QStringLiteral("Print Preview"));
    deleteButton_ = commandButton(panel, "Btn_ClearLine", {}, QStringLiteral("Delete Selected Row"));
    clearButton_ = commandButton(panel, "Btn_ClearList", {}, QStringLiteral("Clear List"));
    addButton_ = commandButton(panel, "Btn_Add", {}, QStringLiteral("Add current values to the list"));
    addMultipleButton_ = commandButton(panel, "Btn_AddMultipleFixture", QStringLiteral("Add Multiple"),
                                       QStringLiteral("Press here to add the fixture(s) to the list"));
    applyButton_ = commandButton(panel, "Btn_ApplyChange", QStringLiteral("Apply changes"),
                                 QStringLiteral("Apply current values to the current reccord"));
    autoAddressButton_ = commandButton(panel, "Btn_AutoAddress", QStringLiteral("Auto Address"),
                                       QStringLiteral("Auto Address"));
    autoChannelButton_ = commandButton(panel, "Btn_AutoChannel", QStringLiteral("Auto Channel"),
                                       QStringLiteral("Auto Channel"));
    connect(saveButton_, &QToolButton::clicked, this, &TFormDMXAddress2::saveList);
    connect(openButton_, &QToolButton::clicked, this, &TFormDMXAddress2::openList);
    // Print and Print Preview run the same handler, which opens a report preview.
    connect(printButton_, &QToolButton::clicked, this, &TFormDMXAddress2::Btn_PrintClick);
    connect(previewButton_, &QToolButton::clicked, this, &TFormDMXAddress2::Btn_PrintClick);
    connect(deleteButton_, &QToolButton::clicked, this, &TFormDMXAddress2::deleteSelectedRows);
    connect(clearButton_, &QToolButton::clicked, this, &TFormDMXAddress2::clearList);
    connect(addButton_, &QToolButton::clicked, this, &TFormDMXAddress2::Btn_AddClick);
    connect(addMultipleButton_, &QToolButton::clicked, this, &TFormDMXAddress2::Btn_AddMultipleFixtureClick);
    connect(applyButton_, &QToolButton::clicked, this, &TFormDMXAddress2::Btn_ApplyChangeClick);
    connect(autoAddressButton_, &QToolButton::clicked, this, &TFormDMXAddress2::Btn_AutoAddressClick);
    connect(autoChannelButton_, &QToolButton::clicked, this, &TFormDMXAddress2::Btn_AutoChannelClick);
    for (QToolButton* b : {saveButton_, openButton_, printButton_, previewButton_})
        top->addWidget(b);
    top->addSpacing(6);
    for (QToolButton* b : {deleteButton_, clearButton_})
        top->addWidget(b);
    top->addSpacing(6);
    for (QToolButton* b : {addButton_, addMultipleButton_, applyButton_, autoAddressButton_, autoChannelButton_})
        top->addWidget(b);
    top->addSpacing(12);
    // The filter check box and combo come from the catalogue pane; adding them to this layout
    // moves them into the command row.
    QCheckBox* filterCheck = cataloguePane()->filterCheck();
    filterCheck->setToolTip(QStringLiteral("Enable Manufacturer Filtering"));
    top->addWidget(filterCheck);
    cataloguePane()->filterCombo()->setMinimumContentsLength(14);
    cataloguePane()->filterCombo()->setMaxVisibleItems(15);
    top->addWidget(cataloguePane()->filterCombo());
    top->addStretch(1);
    left->addLayout(top);

    // The patch values: a caption (one or two lines) above each box.
    editFixtureId_ = new QLineEdit(panel);
    editFixtureId_->setObjectName(QStringLiteral("EditFixtureID"));
    editFixtureId_->setMaxLength(int(FixtureIdLength));
    // Pad width 0 and a typed length of 3 for the channel box, over kMinChannel..kMaxChannel.
    editChannel_ = numberBox(panel, "EditChannel", tvx::dmx::kMinChannel, tvx::dmx::kMaxChannel, 0, 3);
    editFixtureName_ = new QLineEdit(panel);
    editFixtureName_->setObjectName(QStringLiteral("EditFixtureName"));
    editFixtureName_->setMaxLength(int(FixtureNameLength));
    // Because of the hook, the drop-down list is refilled from the merged manufacturer table each
    // time it opens.
    auto* manufacturer = new DropDownCombo(panel);
    manufacturer->beforePopup = [this]() { fillManufacturers(); };
    editManufacturer_ = manufacturer;
    editManufacturer_->setObjectName(QStringLiteral("EditManufacturer"));
    editManufacturer_->setEditable(true);
    // With NoInsert, a typed name is kept as edit text only and never added to the list, so the
    // list holds only catalogue names.
    editManufacturer_->setInsertPolicy(QComboBox::NoInsert);
    editManufacturer_->setMaxVisibleItems(15);
    editManufacturer_->setMinimumContentsLength(14);
    // Typed text is limited to the schema's length constants, like the ID and name boxes above.
    editManufacturer_->lineEdit()->setMaxLength(int(ManufacturerLength));
    editChannelPerFixture_ = numberBox(panel, "EditChannelPerFixture", tvx::dmx::kMinChannelCount,
                                       tvx::dmx::kMaxChannelCount, tvx::dmx::kAddressBoxDigits, 3);
    editVirtualAddress_ = numberBox(panel, "EditVirtualAddress", tvx::dmx::kMinVirtualAddress,
                                    tvx::dmx::kMaxVirtualAddress, tvx::dmx::kVirtualAddressBoxDigits, 5);
    editPort_ = numberBox(panel, "EditPort", tvx::dmx::kMinPort, tvx::dmx::kMaxPort, tvx::dmx::kAddressBoxDigits, 3);
    editFixtureAddress_ = numberBox(panel, "EditFixtureAddress", tvx::dmx::kMinAddress, tvx::dmx::kMaxAddress,
                                    tvx::dmx::kAddressBoxDigits, 3);
    // Read-only: the range is derived from the values and written by UpdateEditFields.
    editAddressRange_ = new QLineEdit(panel);
    editAddressRange_->setObjectName(QStringLiteral("EditAddressRange"));
    editAddressRange_->setReadOnly(true);
    editAddressRange_->setAlignment(Qt::AlignCenter);
    editAddressRange_->setMinimumWidth(editAddressRange_->fontMetrics().horizontalAdvance(QStringLiteral("000 to 0000")) + 12);

    // Captions go in row 0 and boxes in row 1, one column per cell. The stretch factors share
    // spare width: Name 3, Manufacturer 2, ID 1; number boxes (stretch 0) keep their size.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(0);
    const struct {
        const char* caption;
        QWidget* box;
        int stretch;
    } cells[] = {{"Fixture ID", editFixtureId_, 1},
                 {"Channel", editChannel_, 0},
                 {"Fixture Name", editFixtureName_, 3},
                 {"Fixture Manufacturer", editManufacturer_, 2},
                 {"Channel(s)\nPer fixture", editChannelPerFixture_, 0},
                 {"Virtual\nAddress", editVirtualAddress_, 0},
                 {"Port", editPort_, 0},
                 {"Address", editFixtureAddress_, 0},
                 {"Address\nRange", editAddressRange_, 0}};
    int c = 0;
    for (const auto& cell : cells) {
        auto* caption = new QLabel(QString::fromLatin1(cell.caption), panel);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        caption->setBuddy(cell.box);
        grid->addWidget(caption, 0, c);
        grid->addWidget(cell.box, 1, c);
        grid->setColumnStretch(c, cell.stretch);
        ++c;
    }
    left->addLayout(grid);
    left->addStretch(1);

    // textEdited fires only for user typing, so a setText from a row or fixture click never
    // reaches fixtureIdChanged. The name and manufacturer use editingFinished plus an isModified
    // test in their handlers. The combo's activated signal also covers picking an item from the
    // list.
    connect(editFixtureId_, &QLineEdit::textEdited, this, &TFormDMXAddress2::fixtureIdChanged);
    connect(editChannel_, &QSpinBox::valueChanged, this, &TFormDMXAddress2::channelChanged);
    connect(editFixtureName_, &QLineEdit::editingFinished, this, &TFormDMXAddress2::fixtureNameChanged);
    connect(editManufacturer_->lineEdit(), &QLineEdit::editingFinished, this, &TFormDMXAddress2::manufacturerChanged);
    connect(editManufacturer_, &QComboBox::activated, this, &TFormDMXAddress2::manufacturerChanged);
    connect(editChannelPerFixture_, &QSpinBox::valueChanged, this, &TFormDMXAddress2::channelCountChanged);
    connect(editVirtualAddress_, &QSpinBox::valueChanged, this, &TFormDMXAddress2::virtualAddressChanged);
    connect(editPort_, &QSpinBox::valueChanged, this, &TFormDMXAddress2::portChanged);
    connect(editFixtureAddress_, &QSpinBox::valueChanged, this, &TFormDMXAddress2::fixtureAddressChanged);

    // The DIP switches of the current address.
    auto* dip = new QWidget(panel);
    dip->setObjectName(QStringLiteral("PanelDipSwitch"));
    auto* dipBox = new QVBoxLayout(dip);
    dipBox->setContentsMargins(6, 0, 0, 0);
    dipBox->setSpacing(2);
    dipSwitch_ = new TDipSwitch(dip);
    dipSwitch_->setObjectName(QStringLiteral("DMXDipSwitch"));
    dipSwitch_->setToolTip(QStringLiteral("Dip-Switch Setting"));
    dipSwitchLabel_ = new QLabel(dip);
    dipSwitchLabel_->setObjectName(QStringLiteral("DMXDipSwitchSettingLabel"));
    // Sized from the widest setting text expected, so the label does not grow as switches change.
    dipSwitchLabel_->setMinimumWidth(
        dipSwitchLabel_->fontMetrics().horizontalAdvance(QStringLiteral("512 =Sw 1,2,3,4,5,6,7,8,9 ON")) + 4);
    offsetCheck_ = new QCheckBox(QStringLiteral("Dip-Switch Offset by 1"), dip);
    offsetCheck_->setObjectName(QStringLiteral("CheckboxAddressMinus1"));
    offsetCheck_->setToolTip(QStringLiteral("Check this box if the fixture Dip-Switch use address 1 has not "
                                            "Dip-Switch on (Most HES fixtures with Dip-Switch use this system) "));
    // clicked, unlike toggled, fires only on a user click, so UpdateEditFields can set the box
    // without writing rows.
    connect(offsetCheck_, &QCheckBox::clicked, this, &TFormDMXAddress2::CheckboxAddressMinus1Click);
    dipBox->addWidget(dipSwitch_);
    dipBox->addWidget(dipSwitchLabel_);
    dipBox->addWidget(offsetCheck_);
    dipBox->addStretch(1);
    outer->addWidget(dip);
    return panel;
}

// Items run either a lambda or a member pointer. Print and Print Preview both run Btn_PrintClick,
// as the toolbar buttons do.
void TFormDMXAddress2::buildMenus()
{
    using W = TFormDMXAddress2;
    QMenu* file = addMenu(QStringLiteral("&File"), QStringLiteral("File1"));
    addMenuItem(file, QStringLiteral("NewList1"), QStringLiteral("&New list"), QKeySequence(Qt::CTRL | Qt::Key_N),
                [this]() { clearList(); });
    addMenuItem(file, QStringLiteral("Open1"), QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O),
                [this]() { openList(); });
    addMenuItem(file, QStringLiteral("Save1"), QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
                [this]() { saveList(); });
    file->addSeparator();
    addMenuItem(file, "Print1", QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P), &W::Btn_PrintClick);
    addMenuItem(file, "PrintPreview1", QStringLiteral("Print Pre&view"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P),
                &W::Btn_PrintClick);
    addMenuItem(file, QStringLiteral("Export1"), QStringLiteral("E&xport to CSV"), QKeySequence(Qt::CTRL | Qt::Key_E),
                [this]() { exportList(); });
    file->addSeparator();
    addExitItem(file);

    QMenu* edit = addEditMenu();
    edit->addSeparator();
    addMenuItem(edit, QStringLiteral("DeleteRow1"), QStringLiteral("&Delete Row"),
                QKeySequence(Qt::CTRL | Qt::Key_Delete), [this]() { deleteSelectedRows(); });
    addMenuItem(edit, QStringLiteral("ClearList1"), QStringLiteral("&Clear list"), QKeySequence(Qt::CTRL | Qt::Key_L),
                [this]() { clearList(); });
    addMenuItem(edit, QStringLiteral("SelectAll1"), QStringLiteral("&Select All"), QKeySequence(Qt::CTRL | Qt::Key_A),
                [this]() { selectAllRows(); });
    addMenuItem(edit, QStringLiteral("DeSelectAll1"), QStringLiteral("De-Select All"),
                QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A), [this]() { deselectAllRows(); });

    QMenu* action = addMenu(QStringLiteral("&Action"), QStringLiteral("Action1"));
    addMenuItem(action, "AutoAddress1", QStringLiteral("&Auto Address"), QKeySequence(Qt::CTRL | Qt::Key_U),
                &W::Btn_AutoAddressClick);
    addMenuItem(action, "AddMultipleFixture1", QStringLiteral("Add &Multiple Fixture"),
                QKeySequence(Qt::CTRL | Qt::Key_M), &W::Btn_AddMultipleFixtureClick);
    addMenuItem(action, "ApplyChange1", QStringLiteral("Apply &Change"), QKeySequence(Qt::CTRL | Qt::Key_Return),
                &W::Btn_ApplyChangeClick);
    addMenuItem(action, "AddToList1", QStringLiteral("Add To &List"), QKeySequence(Qt::CTRL | Qt::Key_Insert),
                &W::Btn_AddClick);
}

// The `item` helper creates, names and connects each action. Duplicate, Delete and Auto Address
// are kept in fields so evaluateSelection can enable them; Auto Channel, Select All and De-Select
// All are not kept, so they stay enabled.
void TFormDMXAddress2::buildPopup()
{
    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenuList"));
    const auto item = [this](const char* name, const QString& caption, std::function<void()> run) {
        QAction* a = popup_->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, std::move(run));
        return a;
    };
    popupDuplicate_ = item("DuplicateCurrentRecord1", QStringLiteral("Du&plicate Current Record"),
                           [this]() { duplicateCurrentRecord(); });
    popupDelete_ = item("DeleteSelectedRecords1", QStringLiteral("&Delete Selected Record(s)"),
                        [this]() { deleteSelectedRows(); });
    popup_->addSeparator();
    popupAutoAddress_ = item("PopupAutoAddress", QStringLiteral("Auto Address..."), [this]() { Btn_AutoAddressClick(); });
    item("PopupAutoChannel", QStringLiteral("AutoChannel..."), [this]() { Btn_AutoChannelClick(); });
    popup_->addSeparator();
    item("PopupSelectAll", QStringLiteral("Select All"), [this]() { selectAllRows(); });
    item("PopupDeSelectAll", QStringLiteral("De-Select All"), [this]() { deselectAllRows(); });
    RecordGrid* view = listGrid()->view();
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll view the requested position is in viewport coordinates, so it is mapped to
    // global through the viewport.
    connect(view, &QWidget::customContextMenuRequested, this,
            [this, view](const QPoint& at) { popup_->popup(view->viewport()->mapToGlobal(at)); });
}

// Loads button icons from the context's resource path. A file that cannot be read gives a null
// pixmap and so an empty icon. The Auto Address and Auto Channel buttons get no icon here and show
// only their captions.
void TFormDMXAddress2::loadPictures()
{
    const auto icon = [this](const char* file) { return QIcon(QPixmap(context().resourcePath(QLatin1String(file)))); };
    saveButton_->setIcon(icon("Save.bmp"));
    openButton_->setIcon(icon("Open.bmp"));
    printButton_->setIcon(icon("Print.bmp"));
    previewButton_->setIcon(icon("PrintPreview.bmp"));
    deleteButton_->setIcon(icon("DeleteLine.bmp"));
    clearButton_->setIcon(icon("ClearList.bmp"));
    addButton_->setIcon(icon("Add.bmp"));
    addMultipleButton_->setIcon(icon("AddMultiple.bmp"));
    applyButton_->setIcon(icon("ApplyLine.bmp"));
}

// Resets values_ to the initial patch values before refreshing the boxes. The stored layout is
// then restored from the same setup key storeValues writes, and the modified flag is cleared last.
void TFormDMXAddress2::firstActivate()
{
    loadPictures();
    values_ = dmx::initialPatchValues();
    UpdateEditFields();
    fillManufacturers();
    restoreListLayout(setup::DmxGeometry);
    setModified(false);
}

// The base handles the event first. The null check covers activation events that could arrive
// before the edit panel exists.
bool TFormDMXAddress2::event(QEvent* event)
{
    const bool handled = ListWindow::event(event);
    // The manufacturer names may have changed in a catalogue window meanwhile.
    if (event->type() == QEvent::WindowActivate && editManufacturer_ != nullptr)
        fillManufacturers();
    return handled;
}

// Writes the layout under the DmxGeometry key that firstActivate restores.
void TFormDMXAddress2::storeValues()
{
    storeListLayout(setup::DmxGeometry);
}

// Refills the manufacturer combo from the merged manufacturer table while keeping the user's text.
// The combo's signals are blocked while it is emptied and refilled.
void TFormDMXAddress2::fillManufacturers()
{
    const QString text = editManufacturer_->currentText();
    const QSignalBlocker block(editManufacturer_);
    editManufacturer_->clear();
    tvx::RecordTable& manufacturers = context().catalogues().TableManufacturerMerge();
    // If the table has no Manufacturer field, the list stays empty.
    if (const auto field = manufacturers.indexOf(tvx::catalogue::manufacturer::Manufacturer)) {
        for (std::size_t row = 0; row < manufacturers.recordCount(); ++row) {
            const auto* s = std::get_if<std::string>(&manufacturers.valueAt(row, *field));
            // A non-string value adds an empty item, so item i still matches row i.
            editManufacturer_->addItem(s != nullptr ? QString::fromStdString(*s) : QString());
        }
    }
    // Leaving no item selected and putting the saved text back stops the refill from replacing the
    // user's entry with the first name.
    editManufacturer_->setCurrentIndex(-1);
    editManufacturer_->setEditText(text);
}
