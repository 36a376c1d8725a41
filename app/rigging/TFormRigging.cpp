/*
 * Builds the fixed-layout rigging calculator window. Input NumberEdits, each with its SpinButtons,
 * and grey result labels sit at fixed spots on two picture labels. Options, the proportional
 * RigView, a yellow angle notice, the point-list panel, a safety line and the menus complete the
 * window. inputField records every edit and spin pair in edits_ and spins_ by field index. Their
 * signals, with those of the options and menus, are routed to the window's handlers. The
 * constructor builds everything, then writes the reset inputs, an empty drawing and the final
 * size.
 */
#include "rigging/TFormRigging.h"

#include "rigging/RigView.h"
#include "rigging/SpinButtons.h"
#include "shell/AppContext.h"
#include "widgets/NumberEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QRadioButton>

namespace rg = tvx::rigging;
using rg::RigField;

namespace {

// Client area of the window.
constexpr int ClientWidth = 790;
// The SafetyLineBox ends at y 544 (529 + 15), the last row of this 545-pixel height.
constexpr int ClientHeight = 545;

// Where things sit in the client area.
const QRect RigPictureBox(5, 5, 420, 330);
// The title ends at y 350 and the load picture starts at y 352, so the title sits just above it.
const QRect LoadTitleBox(5, 337, 240, 14);
const QRect LoadPictureBox(5, 352, 240, 176);
const QRect OptionsBox(252, 340, 173, 186);
const QRect ViewRigBox(484, 5, 250, 250);
const QRect MemoBox(433, 262, 352, 40);
const QRect ListPanelBox(433, 308, 352, 218);
const QRect SafetyLineBox(5, 529, 780, 15);

// Spots on the set-up picture "RiggingS.bmp" (picture pixels; see
// scripts/resgen/RIGGING_SPOTS.md).
namespace spots {
// Spots are in the coordinates of the picture label they are placed on, because inputField and
// resultLabel parent their widgets to that label. Input spots are 52 by 20 and result spots 56 by
// 16.
const QRect Ax(184, 6, 52, 20);
const QRect Ay(4, 179, 52, 20);
const QRect By(366, 195, 52, 20);
const QRect LegA(128, 94, 52, 20);
const QRect LegB(236, 107, 52, 20);
const QRect Ax1(109, 278, 52, 20);
const QRect TM(312, 247, 52, 20);
const QRect Height1(312, 282, 52, 20);
const QRect Stage(174, 306, 52, 20);
const QRect AngleA(75, 122, 44, 18);
const QRect AngleB(295, 151, 44, 18);
const QRect AngleP(178, 125, 44, 18);
const QRect Bx1(214, 280, 56, 16);
const QRect Available(234, 30, 56, 16);
const QRect AvailableCaption(120, 28, 112, 28);
// On the load picture "RiggingL.bmp".
const QRect TensionA(40, 71, 56, 16);
const QRect TensionB(142, 78, 56, 16);
const QRect HorizA(55, 2, 56, 16);
const QRect HorizB(129, 14, 56, 16);
const QRect VertA(0, 51, 56, 16);
const QRect VertB(184, 62, 56, 16);
const QRect LoadCaption(124, 121, 80, 15);
const QRect Load(124, 137, 52, 20);
} // namespace spots

// The explicit line break splits the notice over two lines in its 40-pixel box.
const QString MemoText = QStringLiteral("According to rigging rules, the total bridle \nangle should not exceed 120\u00B0");
const QString SafetyText = QStringLiteral("Any rigging must be done by a professional qualified person.");

QString angleHint()
{
    return QStringLiteral("Total of bridle angle\nAccording to rigging rules,\nthis angle should not exceed 120 degrees.");
}

} // namespace

// points_ is built from the rigging field list and table name before the body runs. The pictures
// are built first, since their inputField calls fill edits_ and spins_. Options and view come
// next. writeInputs runs only after every field exists, because it writes into those fields.
TFormRigging::TFormRigging(AppContext& context, QWidget* parent)
    : ListWindow(context, parent), points_(rg::riggingFields(), std::string(rg::kRiggingTableName))
{
    setObjectName(QStringLiteral("FormRigging"));
    useFixedCalculatorFrame();

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientRigging"));
    // The client gets a fixed size because every child below is positioned with absolute
    // rectangles.
    client->setFixedSize(ClientWidth, ClientHeight);
    // Arial (or its metric twin) keeps the captions inside their spots.
    QFont small(QStringLiteral("Arial"));
    small.setPixelSize(11);
    client->setFont(small);
    setCentralWidget(client);

    buildRigPicture(client);
    buildLoadPicture(client);
    buildOptions(client);

    viewRig_ = new RigView(client);
    viewRig_->setObjectName(QStringLiteral("ViewRig"));
    viewRig_->setGeometry(ViewRigBox);

    // Read-only, unfocusable and hidden at start. It has no scroll bars, so the fixed 40-pixel box
    // never shows them.
    memoTotalAngle_ = new QPlainTextEdit(client);
    memoTotalAngle_->setObjectName(QStringLiteral("Rig_MemoTotalAngle"));
    memoTotalAngle_->setReadOnly(true);
    memoTotalAngle_->setPlainText(MemoText);
    memoTotalAngle_->setGeometry(MemoBox);
    memoTotalAngle_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memoTotalAngle_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memoTotalAngle_->document()->setDocumentMargin(3);
    memoTotalAngle_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #FFFF00; color: black; }"));
    memoTotalAngle_->setFocusPolicy(Qt::NoFocus);
    memoTotalAngle_->hide();

    // The rigging point list goes here.
    listPanel_ = new QFrame(client);
    listPanel_->setObjectName(QStringLiteral("PanelRigList"));
    listPanel_->setFrameShape(QFrame::StyledPanel);
    listPanel_->setFrameShadow(QFrame::Sunken);
    listPanel_->setGeometry(ListPanelBox);
    // Runs after listPanel_ exists, because the list is built into that panel.
    buildPointList();

    auto* safety = new QLabel(SafetyText, client);
    safety->setObjectName(QStringLiteral("oxLabel1"));
    safety->setAlignment(Qt::AlignCenter);
    QFont bold = safety->font();
    bold.setBold(true);
    safety->setFont(bold);
    safety->setStyleSheet(QStringLiteral("color: #800000;"));
    safety->setGeometry(SafetyLineBox);

    buildMenus();
    applyFieldRoles();
    // Fills the fields with the reset values without recalculating, as writeInputs is documented
    // to do.
    writeInputs(rg::resetInputs());

    // The view's background colour is part of the drawing; show an empty rig
    // until the first calculation.
    viewRig_->setDrawing(rg::drawRig(rg::DrawInputs{}));

    // Done last, so the final size takes in the central widget and the menus built above.
    fixSizeAndCentre();
}

// Creates one input and its spin arrows and registers both under index(field). The ten fields made
// by the two build methods (Ax, Ay, By, LegA, LegB, Ax1, TM, Height1, Stage, Weight) fill the ten
// array slots.
NumberEdit* TFormRigging::inputField(QWidget* parent, RigField field, const char* name, const QString& hint,
                                     const QRect& box, bool spinLeft)
{
    auto* e = new NumberEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setToolTip(hint);
    e->setAlignment(Qt::AlignCenter);
    // An empty field shows the core's not-available text as a placeholder.
    e->setPlaceholderText(QString::fromUtf8(rg::kNotAvailable.data(), qsizetype(rg::kNotAvailable.size())));
    e->setGeometry(box);
    e->setTextMargins(0, 0, 0, 0);
    e->setStyleSheet(QStringLiteral("QLineEdit { padding: 0px 1px; }"));
    // Lets this window's eventFilter see the field's events before the field does.
    e->installEventFilter(this);
    edits_[index(field)] = e;
    // textEdited fires only on user edits, not on setText. Values written by the window therefore
    // do not call fieldEdited back. field is captured by value, so each lambda keeps its own
    // field.
    connect(e, &QLineEdit::textEdited, this, [this, field]() { fieldEdited(field); });

    auto* s = new SpinButtons(parent);
    QString spinName = QLatin1String(name);
    // Derives the spin name from the field name, for example "Rig_Edit_Ax" becomes "SpinEdit_Ax".
    spinName.replace(QStringLiteral("Rig_Edit_"), QStringLiteral("SpinEdit_"));
    s->setObjectName(spinName);
    // The arrows keep a 1-pixel gap on either side. For Ax (184,6,52,20), box.right() is 235, so
    // the arrows sit at x 237. With spinLeft they go to box.left() - 14 - 1, because SpinButtons
    // fixes its width at 14.
    s->move(spinLeft ? box.left() - s->width() - 1 : box.right() + 2, box.top());
    spins_[index(field)] = s;
    connect(s, &SpinButtons::stepped, this, [this, field](int direction) { spinStepped(field, direction); });
    return e;
}

QLabel* TFormRigging::resultLabel(QWidget* parent, const char* name, const QString& hint, const QRect& box)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setToolTip(hint);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(box);
    // The background must be auto-filled for the grey style to cover the label over the white
    // picture.
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    l->setStyleSheet(QStringLiteral("QLabel { background: #F0F0F0; color: black; border: 1px solid #A0A0A0; }"));
    return l;
}

void TFormRigging::buildRigPicture(QWidget* client)
{
    imageRigging_ = new QLabel(client);
    imageRigging_->setObjectName(QStringLiteral("ImageRigging"));
    imageRigging_->setGeometry(RigPictureBox);
    imageRigging_->setStyleSheet(QStringLiteral("QLabel#ImageRigging { background: white; }"));
    QLabel* pic = imageRigging_;

    inputField(pic, RigField::Ax, "Rig_Edit_Ax", QStringLiteral("Distance Beam A to Beam B"), spots::Ax);
    inputField(pic, RigField::Ay, "Rig_Edit_Ay",
               QStringLiteral("Height Beam A: (Must be smaller or equal to Height Beam B"), spots::Ay);
    // By is placed left of its spot: its right edge is 417. Arrows on the right would start at
    // 419, inside a picture only 420 wide, and be clipped.
    inputField(pic, RigField::By, "Rig_Edit_By", QStringLiteral("Height BeamB:"), spots::By, true);
    inputField(pic, RigField::LegA, "Rig_Edit_LegA", QStringLiteral("Length of bridle A"), spots::LegA);
    inputField(pic, RigField::LegB, "Rig_Edit_LegB", QStringLiteral("Length of bridle B"), spots::LegB);
    inputField(pic, RigField::Ax1, "Rig_Edit_Ax1", QStringLiteral("Hor.Distance Point - Beam A:"), spots::Ax1);
    inputField(pic, RigField::TM, "Rig_Edit_TM", QStringLiteral("Height of Truss&Motors:"), spots::TM);
    inputField(pic, RigField::Height1, "Rig_Edit_Height1", QStringLiteral("Desired Ver.space Stage - Truss:"),
               spots::Height1);
    inputField(pic, RigField::Stage, "Rig_Edit_Stage", QStringLiteral("Height Stage:"), spots::Stage);

    resultBx1_ = resultLabel(pic, "Rig_Result_Bx1", QStringLiteral("Hor.Distance Point - Beam B:"), spots::Bx1);
    // The caption wraps inside its 112 by 28 spot and aligns right, so it ends just before the
    // available-height result.
    auto* caption = new QLabel(QStringLiteral("Height available for bridle:"), pic);
    caption->setObjectName(QStringLiteral("LabelHeightAvailable"));
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setWordWrap(true);
    caption->setGeometry(spots::AvailableCaption);
    resultBridle_ =
        resultLabel(pic, "Rig_Result_Bridle", QStringLiteral("Height available for bridle"), spots::Available);
    resultAngleA_ =
        resultLabel(pic, "Rig_Result_AngleLegA", QStringLiteral("Angle leg1 (deadhang=0):"), spots::AngleA);
    resultAngleB_ =
        resultLabel(pic, "Rig_Result_AngleLegB", QStringLiteral("Angle leg2 (deadhang=0):"), spots::AngleB);
    // The angle hint spans three lines through its explicit line breaks.
    resultAngleAB_ = resultLabel(pic, "Rig_Result_AngleLegAB", angleHint(), spots::AngleP);
}

void TFormRigging::buildLoadPicture(QWidget* client)
{
    auto* title = new QLabel(QStringLiteral("Load distribution"), client);
    title->setObjectName(QStringLiteral("LabelLoadDistribution"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setGeometry(LoadTitleBox);

    imageLoad_ = new QLabel(client);
    imageLoad_->setObjectName(QStringLiteral("ImageLoad"));
    imageLoad_->setGeometry(LoadPictureBox);
    imageLoad_->setStyleSheet(QStringLiteral("QLabel#ImageLoad { background: white; }"));
    QLabel* pic = imageLoad_;

    resultLA_ = resultLabel(pic, "Rig_Result_LA", QStringLiteral("Tension leg1:"), spots::TensionA);
    resultLAx_ = resultLabel(pic, "Rig_Result_LAx", QStringLiteral("Hor.Load Beam1:"), spots::HorizA);
    resultLAy_ = resultLabel(pic, "Rig_Result_LAy", QStringLiteral("Ver.Load Beam1:"), spots::VertA);
    resultLB_ = resultLabel(pic, "Rig_Result_LB", QStringLiteral("Tension leg2:"), spots::TensionB);
    resultLBx_ = resultLabel(pic, "Rig_Result_LBx", QStringLiteral("Hor.Load Beam2:"), spots::HorizB);
    resultLBy_ = resultLabel(pic, "Rig_Result_LBy", QStringLiteral("Ver.Load Beam2:"), spots::VertB);

    auto* caption = new QLabel(QStringLiteral("Load Weight"), pic);
    caption->setObjectName(QStringLiteral("LabelLoadWeight"));
    caption->setGeometry(spots::LoadCaption);
    // The Weight arrows go on the right: the Load spot ends at x 175, so the arrows take 177 to
    // 190 of the 240-wide picture.
    inputField(pic, RigField::Weight, "Rig_Edit_Weight", QStringLiteral("Load"), spots::Load);
}

void TFormRigging::buildOptions(QWidget* client)
{
    auto* box = new QWidget(client);
    box->setObjectName(QStringLiteral("PanelOptions"));
    box->setGeometry(OptionsBox);
    // Rows are 22 pixels apart and 20 tall, starting at y 2, so row 5 lands at y 112. Each control
    // takes the full 173-pixel width.
    const auto place = [box](QWidget* w, int row) { w->setGeometry(0, 2 + row * 22, box->width(), 20); };

    radioBridle_ = new QRadioButton(QStringLiteral("Looking for bridles length"), box);
    radioBridle_->setObjectName(QStringLiteral("RadioBridleLength"));
    radioPosition_ = new QRadioButton(QStringLiteral("Looking for point position"), box);
    radioPosition_->setObjectName(QStringLiteral("RadioPosition"));
    // Checked before the connections below exist, so this initial choice does not call
    // modeChanged.
    radioBridle_->setChecked(true);
    auto* modes = new QButtonGroup(box);
    modes->addButton(radioBridle_);
    modes->addButton(radioPosition_);

    equalBridleLength_ = new QCheckBox(QStringLiteral("Equal Bridle length"), box);
    equalBridleLength_->setObjectName(QStringLiteral("CheckBoxEqualBridleLength"));
    equalBeamHeight_ = new QCheckBox(QStringLiteral("Equal beam height"), box);
    equalBeamHeight_->setObjectName(QStringLiteral("CheckBoxEqualbeamHeight"));
    keepCenter_ = new QCheckBox(QStringLiteral("Keep point centered"), box);
    keepCenter_->setObjectName(QStringLiteral("CheckBoxKeepCenter"));
    increment_ = new QCheckBox(QStringLiteral("Increment by 0.1"), box);
    increment_->setObjectName(QStringLiteral("CheckBoxIncrement"));

    place(radioBridle_, 0);
    place(radioPosition_, 1);
    place(equalBridleLength_, 2);
    place(equalBeamHeight_, 3);
    place(keepCenter_, 4);
    place(increment_, 5);

    clearValue_ = new QPushButton(QStringLiteral("Reset All Values"), box);
    clearValue_->setObjectName(QStringLiteral("Rig_ClearValue"));
    clearValue_->setToolTip(QStringLiteral("Clear all the value on the entry fields"));
    // Placed 8 pixels below the sixth row (y 2 + 132 + 8 = 142). Its 26-pixel height ends at 168,
    // inside the 186-pixel box.
    clearValue_->setGeometry(0, 2 + 6 * 22 + 8, 120, 26);

    // toggled fires both for the button turning off and for the one turning on. Acting only on
    // true gives one modeChanged per switch.
    connect(radioBridle_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            modeChanged();
    });
    connect(radioPosition_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            modeChanged();
    });
    // clicked is not emitted by setChecked, so ticks set by code do not reach optionClicked; only
    // the user's clicks do.
    connect(equalBridleLength_, &QCheckBox::clicked, this,
            [this](bool on) { optionClicked(rg::RigOption::EqualBridleLength, on); });
    connect(equalBeamHeight_, &QCheckBox::clicked, this,
            [this](bool on) { optionClicked(rg::RigOption::EqualBeamHeight, on); });
    connect(keepCenter_, &QCheckBox::clicked, this, [this](bool on) { optionClicked(rg::RigOption::KeepCenter, on); });
    connect(clearValue_, &QPushButton::clicked, this, &TFormRigging::Rig_ClearValueClick);
}

// Menu actions get object names so they can be found by name. Their handlers are the same command
// methods the window's buttons use.
void TFormRigging::buildMenus()
{
    QMenu* file = addMenu(QStringLiteral("File"), QStringLiteral("File1"));
    addMenuItem(file, QStringLiteral("Open1"), QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O),
                [this] { openList(); });
    addMenuItem(file, QStringLiteral("Save1"), QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
                [this] { saveList(); });
    addMenuItem(file, QStringLiteral("Export1"), QStringLiteral("Export"), QKeySequence(Qt::CTRL | Qt::Key_E),
                [this] { exportList(); });
    QMenu* print = file->addMenu(QStringLiteral("Print..."));
    print->setObjectName(QStringLiteral("Print2"));
    addMenuItem(print, QStringLiteral("PrintList1"), QStringLiteral("&Print List"), QKeySequence(Qt::CTRL | Qt::Key_P),
                [this] { Rig_PrintClick(); });
    addMenuItem(print, QStringLiteral("PrintReferenceChart1"), QStringLiteral("Print &Reference Chart"),
                QKeySequence(), [this] { Rig_PrintChartClick(); });
    addMenuItem(print, QStringLiteral("PrintFormulas1"), QStringLiteral("Print &Formulas"), QKeySequence(),
                [this] { ButtonRig_PrintFormulasClick(); })
        ->setVisible(false);
    addExitItem(file);

    addEditMenu();

    QMenu* action = addMenu(QStringLiteral("Action"), QStringLiteral("Action1"));
    // Ctrl+D runs the same handler as the Reset All Values button.
    addMenuItem(action, QStringLiteral("ClearCurrentValue1"), QStringLiteral("Clear Current &Value"),
                QKeySequence(Qt::CTRL | Qt::Key_D), [this] { Rig_ClearValueClick(); });
    addMenuItem(action, QStringLiteral("DeleteCurrentRow1"), QStringLiteral("Delete Current &Row"),
                QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { Rig_ClearLineClick(); });
    addMenuItem(action, QStringLiteral("ClearList1"), QStringLiteral("Clear &List"),
                QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Delete), [this] { clearList(); });
}
