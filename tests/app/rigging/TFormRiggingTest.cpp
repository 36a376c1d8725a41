/*
 * Exercises the rigging calculator window through its named child widgets, the way a user would:
 * clicks, typed keys, spin buttons, menu actions and scripted prompts. A fixture opens the window
 * over a module fixture and copies its two pictures into place. It offers helpers to read fields
 * and the eleven result texts, type into number fields, save the point list and take optional
 * screenshots. The tests cover the bridle and position modes, geometry that cannot hang, the
 * editing rules and setup persistence. They also cover saving and reloading the point list byte
 * for byte, sending and getting rows, and the printed reports checked page item by page item.
 */
#include "ModuleFixture.h"
#include "reports/ColumnReport.h"
#include "reports/ReportDocument.h"
#include "reports/ReportFrames.h"
#include "reports/ReportLayout.h"
#include "reports/ReportPreviewWindow.h"
#include "rigging/RigView.h"
#include "rigging/RiggingList.h"
#include "rigging/RiggingReportFrame.h"
#include "rigging/TFormRigging.h"
#include "rigging/TFormRiggingPrint1.h"
#include "rigging/TFormRiggingPrintChart.h"
#include "rigging/TFormRiggingPrintFormulas.h"
#include "setup/SetupLayout.h"
#include "widgets/ListGrid.h"
#include "widgets/NumberEdit.h"
#include "widgets/RecordGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace rg = tvx::rigging;

namespace {

// Copies the two pictures the window loads, so each test starts with them present;
// missingPicturesLeaveTheFieldsWorking removes one on purpose.
struct Fixture : ModuleFixture<TFormRigging> {
    Fixture()
    {
        copyShippedResource("RiggingS.bmp");
        copyShippedResource("RiggingL.bmp");
    }

    NumberEdit* field(const char* name) const { return get<NumberEdit>(QLatin1String(name)); }
    // Edits are read from their QLineEdit, and any other name is read as a QLabel, which is how
    // the results are shown.
    QString text(const char* name) const
    {
        if (auto* e = window->findChild<QLineEdit*>(QLatin1String(name)))
            return e->text();
        return get<QLabel>(QLatin1String(name))->text();
    }
    void click(const char* name) const { QTest::mouseClick(get<QAbstractButton>(QLatin1String(name)), Qt::LeftButton); }

    // The spin's buttons are its children, found by the names the tests pass, such as Up and Down.
    QAbstractButton* spinButton(const char* spin, const char* which) const
    {
        return get<QWidget>(QLatin1String(spin))->findChild<QAbstractButton*>(QLatin1String(which));
    }

    // Types into a field as the user does: focus, select all, keys.
    void type(const char* name, const QString& keys)
    {
        NumberEdit* e = field(name);
        e->setFocus();
        // Selecting all first makes the keys replace the old value instead of adding to it.
        e->selectAll();
        QTest::keyClicks(e, keys);
    }

    // The eleven result texts in a fixed order, compared whole against expected lists such as
    // allNotAvailable().
    QStringList results() const
    {
        QStringList out;
        for (const char* n : {"Rig_Result_Bx1", "Rig_Result_Bridle", "Rig_Result_LA", "Rig_Result_LAx",
                              "Rig_Result_LAy", "Rig_Result_LB", "Rig_Result_LBx", "Rig_Result_LBy",
                              "Rig_Result_AngleLegA", "Rig_Result_AngleLegB", "Rig_Result_AngleLegAB"})
            out << text(n);
        return out;
    }

    // The point table's current row, moved by first(), last() or a grid click, decides which row
    // point() reads.
    tvx::RecordTable& points() const { return window->pointTable(); }
    // A value of the current row of the point list.
    tvx::Value point(std::size_t column) const { return points().value(column); }
    void saveList(const QString& path)
    {
        // The queued path answers the save dialog that the Save1 action opens.
        prompts.queuePath(path);
        get<QAction>(QStringLiteral("Save1"))->trigger();
    }
    // An unreadable file gives empty bytes, so a comparison against saved content fails instead of
    // throwing.
    static QByteArray bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Screenshots for looking at the window by hand: set TVX_SHOT_DIR.
    void shot(const QString& name) const
    {
        // Without the variable set, nothing is written.
        const QString shots = qEnvironmentVariable("TVX_SHOT_DIR");
        if (!shots.isEmpty())
            window->grab().save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
};

// One N/A for each of the eleven entries of results().
QStringList allNotAvailable()
{
    QStringList out;
    for (int i = 0; i < 11; ++i)
        out << QStringLiteral("N/A");
    return out;
}

} // namespace

class TFormRiggingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        // The C locale gives '.' as the decimal point, matching expected texts such as 527.0 and
        // 18.82.
        QLocale::setDefault(QLocale::c());
    }

    // Reset in bridle mode loads a worked example, checked here field by field.
    void resetShowsTheBridleWorkedExample()
    {
        Fixture f;
        TFormRigging& w = f.open();
        // The central area has a fixed design size of 790 by 545.
        QCOMPARE(w.centralWidget()->size(), QSize(790, 545));
        // A new setup record holds 0 for the mode: position mode.
        QCOMPARE(w.mode(), rg::RigMode::Position);
        f.click("RadioBridleLength");
        f.click("Rig_ClearValue");
        QCOMPARE(f.text("Rig_Edit_LegA"), QStringLiteral("31.62"));
        QCOMPARE(f.text("Rig_Edit_LegB"), QStringLiteral("31.62"));
        // These values fit a symmetric hang 10 across and 30 down under a load of 1000. √(10²+30²)
        // = 31.62 and atan(10/30) = 18.4°. 1000/2/cos 18.4° = 527.0, and its horizontal and
        // vertical parts are 166.7 and 500.0.
        QCOMPARE(f.results(), (QStringList{"10.00", "30.0", "527.0", "166.7", "500.0", "527.0", "166.7", "500.0",
                                           "18.4°", "18.4°", "36.9°"}));
        // The legs keep full precision behind their two decimals.
        QCOMPARE(w.inputs().legA, std::sqrt(1000.0));
        // In bridle mode the legs are computed, so their fields are read-only and their spins
        // hidden, while Ax1 is typed and keeps its spin.
        QVERIFY(f.field("Rig_Edit_LegA")->isReadOnly());
        QVERIFY(!f.get<QWidget>(QStringLiteral("SpinEdit_LegA"))->isVisible());
        QVERIFY(f.get<QWidget>(QStringLiteral("SpinEdit_Ax1"))->isVisible());
        QVERIFY(!f.get<QCheckBox>(QStringLiteral("CheckBoxEqualBridleLength"))->isEnabled());
        QVERIFY(!f.get<QPlainTextEdit>(QStringLiteral("Rig_MemoTotalAngle"))->isVisible());
        QCOMPARE(f.field("Rig_Edit_Weight")->toolTip(), QStringLiteral("Load"));
        QCOMPARE(f.get<QLabel>(QStringLiteral("oxLabel1"))->text(),
                 QStringLiteral("Any rigging must be done by a professional qualified person."));
        QVERIFY(f.get<QFrame>(QStringLiteral("PanelRigList")));
        QVERIFY(!f.get<RigView>(QStringLiteral("ViewRig"))->drawing().hatched);
        f.shot(QStringLiteral("rigging-bridle"));

        // Dead hang under A.
        f.type("Rig_Edit_Ax1", QStringLiteral("0"));
        // With Ax1 at 0, LegA equals the height of 30, the angle is 0° and the whole 1000 hangs on
        // leg A while leg B carries 0.
        QCOMPARE(f.text("Rig_Edit_LegA"), QStringLiteral("30"));
        QCOMPARE(f.text("Rig_Result_AngleLegA"), QStringLiteral("0.0°"));
        QCOMPARE(f.text("Rig_Result_LA"), QStringLiteral("1000.0"));
        QCOMPARE(f.text("Rig_Result_LB"), QStringLiteral("0.0"));
    }

    void fieldsSitInsideTheirPicturesWithoutOverlapping()
    {
        Fixture f;
        f.open();
        for (const char* picture : {"ImageRigging", "ImageLoad"}) {
            auto* pic = f.get<QLabel>(QLatin1String(picture));
            QVERIFY(!pic->pixmap().isNull());
            QCOMPARE(pic->pixmap().size(), pic->size());
            QList<QWidget*> placed;
            // Hidden spin widgets are counted too, so they need their place in the picture in
            // either mode.
            for (QWidget* w : pic->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (w->isVisibleTo(pic) || qobject_cast<QWidget*>(w)->objectName().startsWith("SpinEdit_"))
                    placed << w;
            QVERIFY(placed.size() >= 8);
            for (QWidget* w : placed) {
                // Every placed widget must lie inside the picture and overlap no other; the pair's
                // names are the failure message.
                QVERIFY2(pic->rect().contains(w->geometry()), qPrintable(w->objectName()));
                for (QWidget* other : placed)
                    if (other != w)
                        QVERIFY2(!w->geometry().intersects(other->geometry()),
                                 qPrintable(w->objectName() + QStringLiteral(" / ") + other->objectName()));
            }
        }
        // Result texts fit their labels.
        f.click("RadioBridleLength");
        // A load of 99999 gives wide result texts, and each must still fit its label's contents
        // width.
        f.type("Rig_Edit_Weight", QStringLiteral("99999"));
        for (const char* n : {"Rig_Result_LA", "Rig_Result_LB", "Rig_Result_AngleLegAB", "Rig_Result_Bx1"}) {
            auto* label = f.get<QLabel>(QLatin1String(n));
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(), n);
        }
    }

    void missingPicturesLeaveTheFieldsWorking()
    {
        Fixture f;
        // The picture is removed after the fixture copied it and before the window opens, so the
        // window starts without it.
        QFile::remove(f.folder() + QStringLiteral("Resources/RiggingS.bmp"));
        f.open();
        QVERIFY(f.get<QLabel>(QStringLiteral("ImageRigging"))->pixmap().isNull());
        f.click("RadioBridleLength");
        f.click("Rig_ClearValue");
        // The calculation still gives the worked example's 527.0 without the picture.
        QCOMPARE(f.text("Rig_Result_LA"), QStringLiteral("527.0"));
    }

    void positionModeComputesThePoint()
    {
        Fixture f;
        TFormRigging& w = f.open();
        f.click("Rig_ClearValue");
        f.click("RadioPosition");
        QCOMPARE(w.mode(), rg::RigMode::Position);
        // Position mode computes Ax1 and the height from the legs, so those fields become
        // read-only and bold while the legs become editable.
        QCOMPARE(f.text("Rig_Edit_Ax1"), QStringLiteral("10"));
        QCOMPARE(f.text("Rig_Edit_Height1"), QStringLiteral("18.82"));
        // Both legs carry the same load: 500/cos 41.8° = 670.8 and 670.8·sin 41.8° = 447.2.
        QCOMPARE(f.results(), (QStringList{"10.0", "11.2", "670.8", "447.2", "500.0", "670.8", "447.2", "500.0",
                                           "41.8°", "41.8°", "83.6°"}));
        QVERIFY(f.field("Rig_Edit_Ax1")->isReadOnly());
        QVERIFY(f.field("Rig_Edit_Ax1")->font().bold());
        QVERIFY(!f.field("Rig_Edit_LegA")->isReadOnly());
        QVERIFY(f.get<QWidget>(QStringLiteral("SpinEdit_LegB"))->isVisible());
        QVERIFY(!f.get<QWidget>(QStringLiteral("SpinEdit_Height1"))->isVisible());
        QVERIFY(f.get<QCheckBox>(QStringLiteral("CheckBoxEqualBridleLength"))->isEnabled());
        QVERIFY(!f.get<QCheckBox>(QStringLiteral("CheckBoxKeepCenter"))->isEnabled());
        f.shot(QStringLiteral("rigging-position"));

        // Equal bridle length: ticking copies LegA, typing LegA moves LegB.
        f.type("Rig_Edit_LegA", QStringLiteral("18"));
        // Before the box is ticked, LegB keeps its 15 when LegA changes.
        QCOMPARE(f.text("Rig_Edit_LegB"), QStringLiteral("15"));
        f.click("CheckBoxEqualBridleLength");
        QCOMPARE(f.text("Rig_Edit_LegB"), QStringLiteral("18"));
        f.type("Rig_Edit_LegA", QStringLiteral("16"));
        QCOMPARE(f.text("Rig_Edit_LegB"), QStringLiteral("16"));

        // Truss and stage show in the drawing; the point height follows.
        f.type("Rig_Edit_TM", QStringLiteral("3"));
        f.type("Rig_Edit_Stage", QStringLiteral("2"));
        // With both legs at 16, a truss of 3 and a stage of 2 give the point height 12.51.
        QCOMPARE(f.text("Rig_Edit_Height1"), QStringLiteral("12.51"));
        int truss = 0;
        int stage = 0;
        // Paths are counted by colour; exactly one truss path and one stage path are expected.
        for (const rg::DrawPath& path : f.get<RigView>(QStringLiteral("ViewRig"))->drawing().paths) {
            truss += path.colour == rg::kDrawTruss;
            stage += path.colour == rg::kDrawStage;
        }
        QCOMPARE(truss, 1);
        QCOMPARE(stage, 1);
        f.shot(QStringLiteral("rigging-truss"));
    }

    void impossibleGeometryShowsNoTension()
    {
        Fixture f;
        f.open();
        f.click("Rig_ClearValue");
        f.click("RadioPosition");
        // Legs of 5 make a geometry that cannot hang, so every result shows N/A and the drawing is
        // hatched.
        f.type("Rig_Edit_LegA", QStringLiteral("5"));
        f.type("Rig_Edit_LegB", QStringLiteral("5"));
        QCOMPARE(f.results(), allNotAvailable());
        // The computed fields keep what they showed.
        QCOMPARE(f.text("Rig_Edit_Ax1"), QStringLiteral("10"));
        const auto* view = f.get<RigView>(QStringLiteral("ViewRig"));
        QVERIFY(view->drawing().hatched);
        f.shot(QStringLiteral("rigging-invalid"));
        // The drawing is painted into an image so the static paint routine runs on the hatched
        // drawing directly.
        QImage drawing(250, 250, QImage::Format_RGB32);
        QPainter p(&drawing);
        RigView::paintDrawing(p, view->drawing());
        p.end();
        const QString dir = qEnvironmentVariable("TVX_SHOT_DIR");
        if (!dir.isEmpty())
            drawing.save(dir + QStringLiteral("/rigging-drawing-invalid.png"));

        // Bridle mode with the point above the beams.
        f.click("RadioBridleLength");
        f.type("Rig_Edit_Height1", QStringLiteral("40"));
        QCOMPARE(f.results(), allNotAvailable());
    }

    void steepBridleWarns()
    {
        Fixture f;
        f.open();
        f.click("Rig_ClearValue");
        f.click("RadioBridleLength");
        auto* memo = f.get<QPlainTextEdit>(QStringLiteral("Rig_MemoTotalAngle"));
        // A height of 27 gives a total angle of 146.6°, which is above 120°, so the memo shows and
        // the total turns red. A height of 5 then hides the memo and clears the red.
        f.type("Rig_Edit_Height1", QStringLiteral("27"));
        QCOMPARE(f.text("Rig_Result_AngleLegAB"), QStringLiteral("146.6°"));
        QVERIFY(memo->isVisible());
        QCOMPARE(memo->toPlainText(),
                 QStringLiteral("According to rigging rules, the total bridle \nangle should not exceed 120°"));
        QVERIFY(f.get<QLabel>(QStringLiteral("Rig_Result_AngleLegAB"))->styleSheet().contains("#FF0000"));
        f.shot(QStringLiteral("rigging-warning"));
        f.type("Rig_Edit_Height1", QStringLiteral("5"));
        QVERIFY(!memo->isVisible());
        QVERIFY(!f.get<QLabel>(QStringLiteral("Rig_Result_AngleLegAB"))->styleSheet().contains("#FF0000"));
    }

    void editingRulesAndSpins()
    {
        Fixture f;
        TFormRigging& w = f.open();
        f.click("RadioBridleLength");
        f.click("Rig_ClearValue");

        // Ay 35 would put A above B at 30, so a warning is asked and the field goes back to 30.
        f.type("Rig_Edit_Ay", QStringLiteral("35"));
        QCOMPARE(f.prompts.askedTexts(),
                 QStringList{QStringLiteral("This point [A] must be equal or smaller than point [B]")});
        QCOMPARE(f.prompts.asked().front().icon, Prompts::Icon::Warning);
        QCOMPARE(f.text("Rig_Edit_Ay"), QStringLiteral("30"));

        f.click("CheckBoxKeepCenter");
        // With Keep center ticked, Ax 30 puts Ax1 at half of it: 15.
        f.type("Rig_Edit_Ax", QStringLiteral("30"));
        QCOMPARE(f.text("Rig_Edit_Ax1"), QStringLiteral("15"));

        // Spin buttons: 1 per step, 0.1 with the option, the load by 10.
        f.click("CheckBoxKeepCenter");
        // The click above unticks Keep center so Ax1 can step on its own. Up takes 15 to 16 and
        // gives the field focus.
        QTest::mouseClick(f.spinButton("SpinEdit_Ax1", "Up"), Qt::LeftButton);
        QCOMPARE(f.text("Rig_Edit_Ax1"), QStringLiteral("16"));
        QVERIFY(f.field("Rig_Edit_Ax1")->hasFocus());
        f.click("CheckBoxIncrement");
        // With the increment option ticked, Down takes 0.1 off: 16 becomes 15.9.
        QTest::mouseClick(f.spinButton("SpinEdit_Ax1", "Down"), Qt::LeftButton);
        QCOMPARE(w.inputs().ax1, 15.9);
        // The load steps by 10: 1000 becomes 1010.
        QTest::mouseClick(f.spinButton("SpinEdit_Weight", "Up"), Qt::LeftButton);
        QCOMPARE(f.text("Rig_Edit_Weight"), QStringLiteral("1010"));

        // Stepping below zero comes back as 0.
        f.type("Rig_Edit_Stage", QStringLiteral("0.05"));
        // 0.05 − 0.1 = −0.05, which is shown and stored as 0.
        QTest::mouseClick(f.spinButton("SpinEdit_Stage", "Down"), Qt::LeftButton);
        QCOMPARE(f.text("Rig_Edit_Stage"), QStringLiteral("0"));
        QCOMPARE(w.inputs().stage, 0.0);
    }

    void sendRestoresTheRowsModeAndInputs()
    {
        Fixture f;
        TFormRigging& w = f.open();
        f.click("Rig_ClearValue");
        rg::SendValues send;
        send.mode = rg::RigMode::Position;
        // Each step names one field and its value; the mode is set apart from the steps.
        send.steps = {{rg::RigField::LegB, 12}, {rg::RigField::LegA, 14}, {rg::RigField::Ay, 28},
                      {rg::RigField::Ax, 20},   {rg::RigField::By, 30},   {rg::RigField::TM, 1},
                      {rg::RigField::Stage, 0}, {rg::RigField::Weight, 500}};
        w.applySendValues(send);
        QCOMPARE(w.mode(), rg::RigMode::Position);
        QCOMPARE(f.text("Rig_Edit_LegA"), QStringLiteral("14"));
        QCOMPARE(f.text("Rig_Edit_LegB"), QStringLiteral("12"));
        QCOMPARE(f.text("Rig_Edit_Ay"), QStringLiteral("28"));
        // The snapshot's load and angle strings must be the same texts the labels show.
        const rg::RigSnapshot s = w.currentSnapshot();
        QCOMPARE(s.mode, rg::RigMode::Position);
        QCOMPARE(s.inputs.weight, 500.0);
        QCOMPARE(QString::fromStdString(s.loadA), f.text("Rig_Result_LA"));
        QCOMPARE(QString::fromStdString(s.angleTotal), f.text("Rig_Result_AngleLegAB"));
    }

    void inputsAndOptionsPersistInTheSetupRecord()
    {
        namespace setup = tvx::setup;
        Fixture f;
        // By index, 0 is Ax, 5 is LegB, 7 is the load and 9 is TM, as the checks below read them.
        const std::vector<double> stored = {24, 26, 6, 32, 20, 21, 2.5, 750, 1, 1.5};
        f.setup().set(setup::RiggingValues, stored);
        // Mode 0 is position mode; after the bridle click the record holds 1.
        f.setup().set(setup::RiggingMode, 0);
        f.setup().set(setup::RiggingEqualBeamHeight, 1);
        f.open();
        QCOMPARE(f.window->mode(), rg::RigMode::Position);
        QVERIFY(f.get<QCheckBox>(QStringLiteral("CheckBoxEqualbeamHeight"))->isChecked());
        QCOMPARE(f.text("Rig_Edit_Ax"), QStringLiteral("24"));
        QCOMPARE(f.text("Rig_Edit_LegB"), QStringLiteral("21"));
        QCOMPARE(f.text("Rig_Edit_TM"), QStringLiteral("1.5"));

        f.click("RadioBridleLength");
        f.type("Rig_Edit_Weight", QStringLiteral("640"));
        // Closing writes the inputs and options back into the setup record. The window may already
        // be deleted at that point, hence the isNull check.
        f.window->close();
        QVERIFY(f.window.isNull() || !f.window->isVisible());
        QCOMPARE(f.setup().get(setup::RiggingMode), 1);
        QCOMPARE(f.setup().get(setup::RiggingEqualBeamHeight), 1);
        const std::vector<double> saved = f.setup().get(setup::RiggingValues);
        QCOMPARE(saved[0], 24.0);
        QCOMPARE(saved[7], 640.0);
        QCOMPARE(saved[9], 1.5);
    }

    void pastedNegativeValueBecomesZero()
    {
        Fixture f;
        f.open();
        f.click("Rig_ClearValue");
        NumberEdit* tm = f.field("Rig_Edit_TM");
        tm->setFocus();
        tm->selectAll();
        // A pasted negative value is replaced by 0, and the field turns grey.
        QApplication::clipboard()->setText(QStringLiteral("-4"));
        tm->paste();
        QCOMPARE(tm->text(), QStringLiteral("0"));
        QVERIFY(tm->styleSheet().contains(QStringLiteral("#C0C0C0")));
    }

    void referenceChartAndFormulas()
    {
        Fixture f;
        // The user name is what the footer text ends with.
        f.setup().set(tvx::setup::UserName, "Crew Chief");
        TFormRiggingPrintChart chart(*f.context);
        QCOMPARE(chart.report().title(), QStringLiteral("Rigging Reference Chart"));
        QCOMPARE(chart.report().orientation(), PageOrientation::Landscape);
        QCOMPARE(chart.report().margins(), PageMargins::Narrow);
        const LaidOutReport laid = layoutReport(chart.report());
        QCOMPARE(laid.pageCount(), 1);
        const LaidOutPage& page = laid.pages.front();
        for (const char* name : {"Ay", "By", "Ax", "LegA", "LegB", "Tm", "Br", "BrA", "BrB", "H2", "Ax1", "Bx1",
                                 "H1", "Stg", "LAx", "LBx", "LAy", "LBy", "LA", "LB", "L"})
            QVERIFY2(page.hasText(QLatin1String(name)), name);
        QVERIFY(page.hasText(QStringLiteral("Rigging Reference Chart")));
        QVERIFY(page.hasText(QStringLiteral("Any rigging must be done by a professional qualified person")));
        QCOMPARE(page.textsNamed(ReportFrames::FooterTextLabel),
                 QStringList{QStringLiteral("This report was produce by the Trovanex Voze for Crew Chief")});
        // Everything inside the printable area.
        const double right = laid.pageWidth - laid.margin;
        const double bottom = laid.pageHeight - laid.margin;
        for (const LaidOutItem& item : page.items) {
            // One unit of slack allows for rounding at the edges.
            QVERIFY2(item.rect.normalized().right() <= right + 1, qPrintable(item.text));
            QVERIFY2(item.rect.normalized().bottom() <= bottom + 1, qPrintable(item.text));
            QVERIFY2(item.rect.normalized().left() >= laid.margin - 1, qPrintable(item.text));
        }

        TFormRiggingPrintFormulas formulas(*f.context);
        const LaidOutReport laidFormulas = layoutReport(formulas.report());
        QCOMPARE(formulas.report().orientation(), PageOrientation::Portrait);
        QVERIFY(laidFormulas.pages.front().hasText(QStringLiteral("Rigging Formulas")));

        const QString dir = qEnvironmentVariable("TVX_SHOT_DIR");
        if (!dir.isEmpty()) {
            // The PDF and PNG outputs are written only when the screenshot folder is set.
            ReportDocument(layoutReport(chart.report())).exportPdf(dir + QStringLiteral("/rigging-chart.pdf"));
            ReportDocument(layoutReport(chart.report())).renderPage(0, 96).save(dir + QStringLiteral("/rigging-chart.png"));
            ReportDocument(laidFormulas).exportPdf(dir + QStringLiteral("/rigging-formulas.pdf"));
            ReportDocument(laidFormulas).renderPage(0, 96).save(dir + QStringLiteral("/rigging-formulas.png"));
        }
    }

    // A list with a bridle row, a position row and a row taken from a
    // geometry that cannot hang goes to disk and comes back unchanged.
    void rigFileSavedAndReopenedByteForByte()
    {
        Fixture f;
        TFormRigging& w = f.open();
        f.click("RadioBridleLength");
        f.click("Rig_ClearValue");
        // Three rows are added: the bridle example, the position default, and a position row whose
        // legs of 1 cannot hang, giving N/A texts.
        f.click("Rig_Add");
        QTest::keyClicks(f.get<QLineEdit>(QStringLiteral("DBEditDescription")), QStringLiteral("Upstage left"));
        f.click("RadioPosition");
        f.click("Rig_Add");
        f.type("Rig_Edit_LegA", QStringLiteral("1"));
        f.type("Rig_Edit_LegB", QStringLiteral("1"));
        f.click("Rig_Add");
        // The report name is typed after the rows; it becomes the suggested file name and is
        // stored in the file.
        QLineEdit* name = f.get<QLineEdit>(QStringLiteral("EditReportName"));
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Arena"));
        QCOMPARE(w.pointTable().totalCount(), std::size_t(3));
        QVERIFY(w.modified());

        f.prompts.queuePath(f.folder() + QStringLiteral("first.Rig"));
        f.click("Rig_Save");
        // Save asks no question, and its dialog suggests the report name with the .Rig ending.
        QVERIFY(f.prompts.asked().isEmpty());
        QCOMPARE(f.prompts.fileDialogs().size(), 1);
        QCOMPARE(f.prompts.fileDialogs().front().caption, QStringLiteral("Save Rigging Points List"));
        QCOMPARE(f.prompts.fileDialogs().front().fileName, QStringLiteral("Arena.Rig"));
        QVERIFY(!w.modified());
        const QByteArray first = Fixture::bytes(f.folder() + QStringLiteral("first.Rig"));
        // The file is quoted CSV with a header row.
        QVERIFY(first.startsWith("\"No\",\"Point\",\"Description\",\"ReportName\",\"PointAx\""));
        // The angles keep their sign, in the file's Windows-1252.
        QVERIFY(first.contains("\"18.4\xB0\""));
        QVERIFY(first.contains("\"N/A\""));
        QVERIFY(first.contains("\"Upstage left\""));

        // The name is cleared so the reload must restore it from the file. A Yes is queued for any
        // question that opening asks.
        name->clear();
        f.prompts.queuePath(f.folder() + QStringLiteral("first.Rig"));
        f.prompts.queueAnswer(Prompts::Answer::Yes);
        f.click("Rig_Open");
        QCOMPARE(w.pointTable().totalCount(), std::size_t(3));
        QCOMPARE(name->text(), QStringLiteral("Arena"));
        QVERIFY(!w.modified());
        f.saveList(f.folder() + QStringLiteral("second.Rig"));
        // Saving the reloaded list must give the same bytes as the first save.
        QCOMPARE(Fixture::bytes(f.folder() + QStringLiteral("second.Rig")), first);

        // Export writes the same columns.
        f.prompts.queuePath(f.folder() + QStringLiteral("points.CSV"));
        // The export's queued path answers its file dialog.
        f.get<QAction>(QStringLiteral("Export1"))->trigger();
        QVERIFY(Fixture::bytes(f.folder() + QStringLiteral("points.CSV"))
                    .startsWith("\"No\",\"Point\",\"Description\",\"ReportName\""));
    }

    void sendRestoresTheModesOwnInputs()
    {
        Fixture f;
        TFormRigging& w = f.open();
        f.click("RadioBridleLength");
        f.click("Rig_ClearValue");
        f.type("Rig_Edit_Ax1", QStringLiteral("6"));
        f.click("Rig_Add");
        // Captured after Ax1 6, so the send below can be compared with them.
        const QStringList bridleResults = f.results();
        f.click("RadioPosition");
        f.type("Rig_Edit_LegA", QStringLiteral("18"));
        f.type("Rig_Edit_LegB", QStringLiteral("15"));
        f.click("Rig_Add");
        const QStringList positionResults = f.results();
        const QString positionAx1 = f.text("Rig_Edit_Ax1");

        // Clearing the values and switching to bridle mode means that sending a row must change
        // both back.
        f.click("Rig_ClearValue");
        f.click("RadioBridleLength");
        RecordGrid* grid = f.get<RecordGrid>(QStringLiteral("GridRigPoint"));
        // The position row: the window switches mode and takes the legs; Ax1
        // comes from the calculation, not from the row.
        w.pointTable().last();
        // The current row is the position row selected by last().
        f.click("ButtonSendValue");
        QCOMPARE(w.mode(), rg::RigMode::Position);
        QCOMPARE(f.text("Rig_Edit_LegA"), QStringLiteral("18"));
        QCOMPARE(f.text("Rig_Edit_LegB"), QStringLiteral("15"));
        QCOMPARE(f.text("Rig_Edit_Ax1"), positionAx1);
        QCOMPARE(f.results(), positionResults);

        // The bridle row, by a double click in the list.
        const QRect firstRow = grid->visualRect(grid->model()->index(0, 1));
        // A click selects the first row before the double click sends it.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, firstRow.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, firstRow.center());
        QCOMPARE(w.mode(), rg::RigMode::Bridle);
        QCOMPARE(f.text("Rig_Edit_Ax1"), QStringLiteral("6"));
        QCOMPARE(f.results(), bridleResults);

        // A row without a name sends nothing.
        QLineEdit* point = f.get<QLineEdit>(QStringLiteral("DBEditPoint"));
        // With the point name deleted, Send leaves Ax1 at the typed 3.
        point->selectAll();
        QTest::keyClick(point, Qt::Key_Delete);
        f.type("Rig_Edit_Ax1", QStringLiteral("3"));
        f.click("ButtonSendValue");
        QCOMPARE(f.text("Rig_Edit_Ax1"), QStringLiteral("3"));
    }

    // Get stores the inputs; results that cannot be read stay empty and the
    // angles say "N/A", never the numbers the row held before.
    void getWithInvalidResults()
    {
        Fixture f;
        TFormRigging& w = f.open();
        f.click("RadioBridleLength");
        f.click("Rig_ClearValue");
        f.click("ButtonGetValue"); // an empty list gets its first row
        QCOMPARE(w.pointTable().totalCount(), std::size_t(1));
        // A new row's point text is the prefix "Point: ", and LoadA holds the example's 527.
        QVERIFY(f.point(rg::rig::ColPoint) == tvx::Value(std::string("Point: ")));
        QCOMPARE(f.text("DBEditPoint"), QStringLiteral("Point: "));
        QVERIFY(f.point(rg::rig::ColLoadA) == tvx::Value(527.0));

        f.click("RadioPosition");
        f.type("Rig_Edit_LegA", QStringLiteral("1"));
        f.type("Rig_Edit_LegB", QStringLiteral("1"));
        QCOMPARE(f.text("Rig_Result_LA"), QStringLiteral("N/A"));
        // Get writes over the current row instead of adding one, so the count stays 1.
        f.click("ButtonGetValue");
        QCOMPARE(w.pointTable().totalCount(), std::size_t(1));
        QVERIFY(f.point(rg::rig::ColLookingBridle) == tvx::Value(false));
        QVERIFY(f.point(rg::rig::ColPointLegA) == tvx::Value(1.0));
        // Loads, Bx1 and the available height are stored empty because they cannot be computed.
        for (std::size_t column : {rg::rig::ColLoadA, rg::rig::ColLoadB, rg::rig::ColLoadAx, rg::rig::ColLoadBy,
                                   rg::rig::ColPointBx1, rg::rig::ColPointHeightAvailable})
            QVERIFY2(tvx::isEmpty(f.point(column)), qPrintable(QString::number(column)));
        for (std::size_t column : {rg::rig::ColBridleAngle, rg::rig::ColBridleAngleA, rg::rig::ColBridleAngleB})
            QVERIFY(f.point(column) == tvx::Value(std::string("N/A")));
    }

    void deleteAndClearTheList()
    {
        Fixture f;
        TFormRigging& w = f.open();
        // On an empty list the delete-row button only says so.
        f.click("Rig_ClearLine");
        QCOMPARE(f.prompts.askedTexts(), QStringList{QStringLiteral("List already empty")});
        f.click("Rig_Add");
        f.click("Rig_Add");
        QLineEdit* name = f.get<QLineEdit>(QStringLiteral("EditReportName"));
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Hall"));
        // Deleting the first row moves the report name to the new first row.
        w.pointTable().first();
        f.get<QAction>(QStringLiteral("DeleteCurrentRow1"))->trigger();
        QCOMPARE(w.pointTable().totalCount(), std::size_t(1));
        QCOMPARE(tvx::rigging::reportNameOf(w.pointTable()), std::string("Hall"));
        QVERIFY(w.modified());
        // Deleting the last row empties the list. An empty list counts as unmodified, and the
        // point editor is disabled with no row.
        f.click("Rig_ClearLine");
        QCOMPARE(w.pointTable().totalCount(), std::size_t(0));
        QVERIFY(!w.modified());
        QVERIFY(!f.get<QLineEdit>(QStringLiteral("DBEditPoint"))->isEnabled());

        // Clear asks first; Cancel changes nothing.
        f.click("Rig_Add");
        f.prompts.clear();
        // Cancel leaves both the row and the report name in place, while Ok empties both.
        f.prompts.queueAnswer(Prompts::Answer::Cancel);
        f.click("Rig_ClearList");
        QCOMPARE(f.prompts.askedTexts(), QStringList{QStringLiteral("Are you sure you want to clear the list?")});
        QCOMPARE(w.pointTable().totalCount(), std::size_t(1));
        QCOMPARE(name->text(), QStringLiteral("Hall"));
        f.prompts.queueAnswer(Prompts::Answer::Ok);
        f.click("Rig_ClearList");
        QCOMPARE(w.pointTable().totalCount(), std::size_t(0));
        QVERIFY(name->text().isEmpty());
        QVERIFY(!w.modified());
    }

    void pointReportHasItsColumnsAndRules()
    {
        Fixture f;
        // The toolbar pictures are copied before the window opens.
        for (const char* picture : {"Save.bmp", "Open.bmp", "Print.bmp", "grphpie.bmp", "ClearList.bmp",
                                    "DeleteLine.bmp", "ARROWLeft.BMP", "ARROWRight.BMP", "Add.bmp"})
            f.copyShippedResource(picture);
        TFormRigging& w = f.open();
        f.setup().set(tvx::setup::UserName, std::string("Crew Chief"));
        f.click("RadioBridleLength");
        f.click("Rig_ClearValue");
        for (int i = 0; i < 30; ++i) {
            // Ax1 runs 1 to 19 and then 1 to 11, and every four rows share one truss description:
            // rows 1 to 4 are Truss 1.
            f.type("Rig_Edit_Ax1", QString::number(1 + i % 19));
            f.click("Rig_Add");
            QLineEdit* point = f.get<QLineEdit>(QStringLiteral("DBEditPoint"));
            point->selectAll();
            QTest::keyClicks(point, QStringLiteral("DS %1").arg(i + 1));
            QTest::keyClicks(f.get<QLineEdit>(QStringLiteral("DBEditDescription")), QStringLiteral("Truss %1").arg(i / 4 + 1));
        }
        QLineEdit* name = f.get<QLineEdit>(QStringLiteral("EditReportName"));
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Arena tour"));
        f.shot(QStringLiteral("rigging-list"));

        TFormRiggingPrint1 print(*f.context, w.pointTable(), name->text());
        QCOMPARE(print.report().orientation(), PageOrientation::Landscape);
        const LaidOutReport laid = layoutReport(print.report());
        // Thirty rows need at least two pages.
        QVERIFY(laid.pages.size() >= 2);
        const LaidOutPage& page = laid.pages.front();
        QVERIFY(page.hasText(QStringLiteral("Rigging Point Report")));
        QVERIFY(page.hasText(QStringLiteral("Arena tour")));
        QVERIFY(page.hasText(QStringLiteral("DS 1")));
        QVERIFY(page.hasText(QStringLiteral("Truss 1")));
        const QStringList texts = page.texts();
        // At least one text ends with the degree sign, so printed angles keep it.
        QVERIFY(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.endsWith(QChar(0xB0)); }));
        std::vector<const LaidOutItem*> heads;
        for (const LaidOutItem& item : page.items)
            if (item.band == BandKind::ColumnHeader && item.kind == LaidOutItem::Kind::Text)
                heads.push_back(&item);
        // Sorting the header texts by their left edge gives the columns in printed order.
        std::sort(heads.begin(), heads.end(),
                  [](const LaidOutItem* a, const LaidOutItem* b) { return a->rect.left() < b->rect.left(); });
        QStringList titles;
        for (const LaidOutItem* item : heads)
            titles << item->text;
        QCOMPARE(titles, (QStringList{"No", "Point Name", "Ay", "By", "Ax", "Ax1", "Bx1", "LgA", "LgB", "Stg", "Tm",
                                      "H1", "H2", "Br", "BrA", "BrB", "LA", "LAx", "LAy", "LB", "LBx", "LBy", "L"}));
        // Rules after No, Point Name, H2 and BrB, in the header and on every record.
        QStringList rules;
        // Each rule is named RuleName plus the 0-based index, in the titles above, of the column
        // it follows: No is 0, Point Name 1, H2 12 and BrB 15.
        for (const LaidOutItem& item : page.items)
            if (item.kind == LaidOutItem::Kind::Line && item.name.startsWith(ColumnReport::RuleName) &&
                item.band == BandKind::ColumnHeader)
                rules << item.name.mid(ColumnReport::RuleName.size());
        QCOMPARE(rules, (QStringList{"0", "1", "12", "15"}));
        QCOMPARE(page.textsNamed(RiggingReportFrame::SafetyLabel), QStringList{RiggingReportFrame::SafetyText});
        QCOMPARE(page.textsNamed(ReportFrames::FooterTextLabel),
                 QStringList{QStringLiteral("This report was produce by the Trovanex Voze for Crew Chief")});
        const double right = laid.pageWidth - laid.margin;
        // No item may reach past the right margin by more than one unit.
        for (const LaidOutItem& item : page.items)
            QVERIFY2(item.rect.normalized().right() <= right + 1, qPrintable(item.text));

        const QString dir = qEnvironmentVariable("TVX_SHOT_DIR");
        if (!dir.isEmpty())
            ReportDocument(laid).exportPdf(dir + QStringLiteral("/rigging-points.pdf"));
    }

    void menusAndThePreview()
    {
        Fixture f;
        TFormRigging& w = f.open();
        const struct {
            const char* name;
            QKeySequence keys;
        } items[] = {
            {"Open1", QKeySequence(Qt::CTRL | Qt::Key_O)},
            {"Save1", QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"Export1", QKeySequence(Qt::CTRL | Qt::Key_E)},
            {"PrintList1", QKeySequence(Qt::CTRL | Qt::Key_P)},
            {"Close1", QKeySequence(Qt::CTRL | Qt::Key_F12)},
            {"ClearCurrentValue1", QKeySequence(Qt::CTRL | Qt::Key_D)},
            {"DeleteCurrentRow1", QKeySequence(Qt::CTRL | Qt::Key_Delete)},
            {"ClearList1", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Delete)},
        };
        // Every menu action must exist under its object name and carry its shortcut.
        for (const auto& item : items) {
            auto* a = f.get<QAction>(QLatin1String(item.name));
            QVERIFY2(a, item.name);
            QCOMPARE(a->shortcut(), item.keys);
        }
        // The formulas menu item is hidden.
        QVERIFY(!f.get<QAction>(QStringLiteral("PrintFormulas1"))->isVisible());

        f.type("Rig_Edit_Ax", QStringLiteral("12"));
        // Clear current value puts Ax back to 20 after 12 was typed.
        f.get<QAction>(QStringLiteral("ClearCurrentValue1"))->trigger();
        QCOMPARE(f.text("Rig_Edit_Ax"), QStringLiteral("20"));

        QStringList texts;
        // The chart action runs its preview in a blocking loop. This zero timer, queued before the
        // trigger, fires inside that loop, records the first page's texts and closes the preview
        // so that trigger() returns.
        QTimer::singleShot(0, &w, [&]() {
            auto* preview = w.findChild<ReportPreviewWindow*>();
            QVERIFY(preview);
            texts = preview->document().laidOut()->pages.front().texts();
            preview->close();
        });
        f.get<QAction>(QStringLiteral("PrintReferenceChart1"))->trigger();
        QVERIFY(texts.contains(QStringLiteral("Rigging Reference Chart")));
    }
};

QTEST_MAIN(TFormRiggingTest)
#include "TFormRiggingTest.moc"
