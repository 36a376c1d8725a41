// The rigging point list of the rigging window: its panel (grid, report name,
// point name and description, command buttons), the wiring of Get / Add /
// Send / delete to the core's list operations, and what the list-window base
// needs for files and printing.
#include "rigging/TFormRigging.h"

#include "reports/ReportPreview.h"
#include "rigging/TFormRiggingPrint1.h"
#include "shell/AppContext.h"
#include "shell/FilePaths.h"
#include "shell/Prompts.h"
#include "shell/QtText.h"
#include "widgets/ListGrid.h"
#include "widgets/LocaleNumbers.h"
#include "widgets/RecordGrid.h"

#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>

namespace rg = tvx::rigging;
using namespace tvx::rigging::rig;

namespace {

// Where things sit in the list panel (352 x 218): the fields and buttons on
// the left, the list on the right, next to the "Get" arrow.
constexpr int CaptionX = 6;
// Caption column from x 6, 70 wide; field column from x 76, 114 wide, ending at 190; the grid
// starts at 196, leaving a 6 px gap, and its box ends at 348 by 214, inside the 352 by 218 panel.
constexpr int CaptionWidth = 70;
constexpr int FieldX = 76;
constexpr int FieldWidth = 114;
constexpr int RowHeight = 20;
constexpr int ButtonSize = 28;
const QRect GridBox(196, 4, 152, 210);
// Sits on the same row, y 114, as the three print buttons, and is as tall as they are.
const QRect ReportCaptionBox(CaptionX, 114, 40, ButtonSize);

QToolButton* iconButton(QWidget* parent, const char* name, const QString& hint, int x, int y)
{
    // A flat square button of ButtonSize with no icon yet; loadListPictures sets the icons at
    // first activation.
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setIconSize(QSize(20, 20));
    b->setGeometry(x, y, ButtonSize, ButtonSize);
    return b;
}

QToolButton* textButton(QWidget* parent, const char* name, const QString& text, const QString& hint, int x, int y)
{
    // Send, Get and Add are placed 62 px apart, so these 58-wide buttons leave 4 px between them.
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setIconSize(QSize(20, 20));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setGeometry(x, y, 58, 32);
    return b;
}

QLabel* caption(QWidget* parent, const char* name, const QString& text, int y)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(CaptionX, y, CaptionWidth, RowHeight);
    return l;
}

QString textOf(const tvx::Value& value)
{
    // Only string values show; a number or an empty value yields an empty QString.
    const auto* s = std::get_if<std::string>(&value);
    return s != nullptr ? QString::fromStdString(*s) : QString();
}

} // namespace

void TFormRigging::buildPointList()
{
    QFrame* panel = listPanel_;
    // The base builds the grid over points_ with the No and Point columns and ties ColReportName
    // to its description edit, which serves as the Report Name entry below.
    ListParts parts;
    parts.table = &points_;
    parts.columns = {ColNo, ColPoint};
    parts.columnWidths = {34, 96};
    parts.gridName = QStringLiteral("GridRigPoint");
    parts.footerName = QStringLiteral("GridRigPointFooter");
    parts.descriptionField = ColReportName;
    buildListIn(parts, panel);

    ListGrid* grid = listGrid();
    grid->setGeometry(GridBox);
    grid->footer()->hide();
    grid->view()->setSingleRowSelection(true);
    grid->view()->verticalHeader()->hide();
    grid->view()->horizontalHeader()->setStretchLastSection(true);
    grid->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Activating a row sends its values to the calculator, as the Send button does.
    connect(grid->view(), &RecordGrid::recordActivated, this, &TFormRigging::ButtonSendValueClick);

    const auto lineEdit = [panel](QLineEdit* e, int y) {
        e->setGeometry(FieldX, y, FieldWidth, RowHeight);
        // Length is capped at kTextLength, and an empty entry shows a "?" placeholder.
        e->setMaxLength(int(kTextLength));
        e->setPlaceholderText(QStringLiteral("?"));
    };
    QLabel* reportCaption = caption(panel, "Label4", QStringLiteral("Report Name"), 6);
    QLineEdit* reportName = descriptionEdit();
    lineEdit(reportName, 6);
    reportCaption->setBuddy(reportName);

    // These two edits live outside the grid and edit the current row's Point and Description. They
    // react to textEdited, which fires only on user input, so showCurrentPoint's setText never
    // writes back into the table.
    editPoint_ = new QLineEdit(panel);
    editPoint_->setObjectName(QStringLiteral("DBEditPoint"));
    lineEdit(editPoint_, 30);
    caption(panel, "Label2", QStringLiteral("Point"), 30)->setBuddy(editPoint_);
    editDescription_ = new QLineEdit(panel);
    editDescription_->setObjectName(QStringLiteral("DBEditDescription"));
    lineEdit(editDescription_, 54);
    caption(panel, "Label1", QStringLiteral("Description"), 54)->setBuddy(editDescription_);
    connect(editPoint_, &QLineEdit::textEdited, this,
            [this](const QString& text) { editCurrentPoint(ColPoint, text); });
    connect(editDescription_, &QLineEdit::textEdited, this,
            [this](const QString& text) { editCurrentPoint(ColDescription, text); });

    // The list's files and rows.
    saveButton_ = iconButton(panel, "Rig_Save", QStringLiteral("Save List"), CaptionX, 82);
    openButton_ = iconButton(panel, "Rig_Open", QStringLiteral("Open List"), CaptionX + ButtonSize + 2, 82);
    clearLineButton_ =
        iconButton(panel, "Rig_ClearLine", QStringLiteral("Delete Selected Row"), FieldX + 40, 82);
    clearListButton_ = iconButton(panel, "Rig_ClearList", QStringLiteral("Clear List"), FieldX + 40 + ButtonSize + 2, 82);
    // The reports.
    auto* report = new QLabel(QStringLiteral("Report"), panel);
    report->setObjectName(QStringLiteral("Label3"));
    report->setGeometry(ReportCaptionBox);
    printButton_ = iconButton(panel, "Rig_Print", QStringLiteral("Print List"), FieldX, 114);
    printChartButton_ = iconButton(panel, "Rig_PrintChart", QStringLiteral("Print Chart"), FieldX + ButtonSize + 2, 114);
    // Created without a hint and hidden at once; its icon and connection are still set up.
    printFormulasButton_ = iconButton(panel, "ButtonRig_PrintFormulas", QString(), FieldX + 2 * (ButtonSize + 2), 114);
    printFormulasButton_->hide();
    // Between the calculator and the list.
    sendButton_ = textButton(panel, "ButtonSendValue", QStringLiteral("Send"),
                             QStringLiteral("Send values from list to calculator"), CaptionX, 168);
    getButton_ = textButton(panel, "ButtonGetValue", QStringLiteral("Get"),
                            QStringLiteral("Get values from calculator to the current record in list"), CaptionX + 62,
                            168);
    addButton_ = textButton(panel, "Rig_Add", QStringLiteral("Add"),
                            QStringLiteral("Add current values to a new item in the list"), CaptionX + 124, 168);

    connect(saveButton_, &QToolButton::clicked, this, &TFormRigging::saveList);
    connect(openButton_, &QToolButton::clicked, this, &TFormRigging::openList);
    connect(clearLineButton_, &QToolButton::clicked, this, &TFormRigging::Rig_ClearLineClick);
    connect(clearListButton_, &QToolButton::clicked, this, &TFormRigging::clearList);
    connect(printButton_, &QToolButton::clicked, this, &TFormRigging::Rig_PrintClick);
    connect(printChartButton_, &QToolButton::clicked, this, &TFormRigging::Rig_PrintChartClick);
    connect(printFormulasButton_, &QToolButton::clicked, this, &TFormRigging::ButtonRig_PrintFormulasClick);
    connect(sendButton_, &QToolButton::clicked, this, &TFormRigging::ButtonSendValueClick);
    connect(getButton_, &QToolButton::clicked, this, &TFormRigging::ButtonGetValueClick);
    connect(addButton_, &QToolButton::clicked, this, &TFormRigging::Rig_AddClick);

    // Run once now, so the point edits start disabled when the list has no current row.
    showCurrentPoint();
}

TFormRigging::~TFormRigging()
{
    // The base list is released here, in the window's own destructor.
    releaseList();
}

void TFormRigging::loadListPictures()
{
    // Each icon is read from the application's resource path; a missing file gives a null pixmap
    // and so an empty icon.
    const auto icon = [this](const char* file) { return QIcon(QPixmap(context().resourcePath(QLatin1String(file)))); };
    saveButton_->setIcon(icon("Save.bmp"));
    openButton_->setIcon(icon("Open.bmp"));
    printButton_->setIcon(icon("Print.bmp"));
    printChartButton_->setIcon(icon("grphpie.bmp"));
    printFormulasButton_->setIcon(icon("RiggingPrintFormulas.bmp"));
    clearListButton_->setIcon(icon("ClearList.bmp"));
    clearLineButton_->setIcon(icon("DeleteLine.bmp"));
    sendButton_->setIcon(icon("ARROWLeft.BMP"));
    getButton_->setIcon(icon("ARROWRight.BMP"));
    addButton_->setIcon(icon("Add.bmp"));
}

// ---- the current row -------------------------------------------------------

void TFormRigging::showCurrentPoint()
{
    // Text is set only when it differs, so a refresh that follows the user's own keystroke leaves
    // the cursor where it was.
    const bool has = points_.hasCurrent();
    const auto show = [](QLineEdit* e, const QString& text) {
        if (e->text() != text)
            e->setText(text);
    };
    show(editPoint_, has ? textOf(points_.value(ColPoint)) : QString());
    show(editDescription_, has ? textOf(points_.value(ColDescription)) : QString());
    editPoint_->setEnabled(has);
    editDescription_->setEnabled(has);
}

void TFormRigging::editCurrentPoint(std::size_t field, const QString& text)
{
    // Does nothing without a current row, switches a browsing table into edit, and posts after
    // every keystroke, so the table never stays in edit state.
    runListOperation([this, field, &text]() {
        if (!points_.hasCurrent())
            return;
        if (points_.state() == tvx::TableState::Browse)
            points_.edit();
        points_.setField(field, text.toStdString());
        points_.post();
    });
}

void TFormRigging::runListOperation(const std::function<void()>& operation)
{
    // Only std::exception is caught and passed to tableError; anything else propagates.
    try {
        operation();
    } catch (const std::exception& e) {
        tableError(e);
    }
}

void TFormRigging::listChanged(const tvx::TableChange&)
{
    // Any table change, whatever it is, refreshes the point edits from the current row.
    showCurrentPoint();
}

void TFormRigging::applyDescription(const QString& text)
{
    runListOperation([this, &text]() { rg::storeReportName(points_, text.toStdString()); });
}

// ---- commands ----------------------------------------------------------------

void TFormRigging::ButtonGetValueClick()
{
    // Overwrites the current row with the calculator's inputs and shown results; the locale
    // separator formats the stored texts.
    runListOperation([this]() { rg::getPointValues(points_, currentSnapshot(), localeDecimalSeparator()); });
}

void TFormRigging::Rig_AddClick()
{
    // Same snapshot as Get, but appended as a new row.
    runListOperation([this]() { rg::addPoint(points_, currentSnapshot(), localeDecimalSeparator()); });
}

void TFormRigging::ButtonSendValueClick()
{
    std::optional<rg::SendValues> values;
    // values stays empty if the core throws; applySendValues runs outside the guarded call, so a
    // calculation error is not reported as a table error.
    runListOperation([this, &values]() { values = rg::sendPointValues(points_); });
    if (values)
        applySendValues(*values);
}

void TFormRigging::Rig_ClearLineClick()
{
    // The default outcome is only read when the call returned; after an error the method leaves at
    // once.
    rg::DeleteOutcome outcome;
    try {
        outcome = rg::deleteCurrentPoint(points_, descriptionEdit()->text().toStdString());
    } catch (const std::exception& e) {
        tableError(e);
        return;
    }
    // Nothing deleted means the list was empty; the list kind supplies the message.
    if (!outcome.deleted) {
        context().prompts().error(this, toQString(listKind().listAlreadyEmpty));
        return;
    }
    // Once the last row is gone, the list no longer counts as modified, so closing asks for no
    // save.
    if (outcome.nowEmpty)
        setModified(false);
}

void TFormRigging::Rig_PrintClick()
{
    // A pending edit is posted first, so the report includes the row being edited; if posting
    // fails, the error is shown and the preview still opens.
    runListOperation([this]() {
        if (points_.state() != tvx::TableState::Browse)
            points_.post();
    });
    TFormRiggingPrint1 print(context(), points_, descriptionEdit()->text());
    showReportPreview(this, print.report(), context());
}

// ---- files -------------------------------------------------------------------

const tvx::ListKind& TFormRigging::listKind() const
{
    // The list description the base uses for file dialogs and messages comes from the core.
    return rg::riggingListKind();
}

void TFormRigging::prepareSave()
{
    // Before saving, the report name from the entry is stored into the list.
    applyDescription(descriptionEdit()->text());
}

QString TFormRigging::proposedSaveName() const
{
    // The proposed file name is derived from the report name entry.
    return toQString(rg::proposedRigFileName(descriptionEdit()->text().toStdString()));
}

void TFormRigging::writeListFile(const std::filesystem::path& path)
{
    rg::saveRiggingFile(path, points_, descriptionEdit()->text().toStdString());
}

void TFormRigging::readListFile(const QString& path)
{
    // Errors from loading are not caught here. After a load the first row becomes current and the
    // report name entry is filled from the loaded list.
    rg::loadRiggingFile(toFsPath(path), points_);
    points_.first();
    descriptionEdit()->setText(toQString(rg::reportNameOf(points_)));
}
