/*
 * Checks RecordTableModel, the Qt item model over a RecordTable, against a two-record table built
 * by lamps(). The tests cover display through each field's format and the model's locale, sorting
 * that reorders the table itself, edits that either post or are refused with a message, and table
 * changes that reach views without a model reset. Where a QAbstractItemModelTester is created, it
 * watches the model for breaks of Qt's model rules throughout the test.
 */
#include "table/RecordTableModel.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QtTest>

using namespace tvx;

namespace {

// Builds fields Name, Lumens with a ' lm' format, pf limited to 0..1, and Channels; the records
// are Fresnel (12.345, channel 1) and Area (0.0, channel 3), both with pf 0.9, with values given
// in field order.
std::unique_ptr<RecordTable> lamps()
{
    auto t = std::make_unique<RecordTable>(std::vector<Field>{
        Field::text("Name", 20), Field::floating("Lumens").withFormat("#.##' lm'"),
        Field::floating("pf").withRange(0, 1), Field::integer("Channels").withFormat("0")});
    for (auto [name, lumens, ch] : {std::tuple{"Fresnel", 12.345, 1}, std::tuple{"Area", 0.0, 3}}) {
        Record r = t->newRecord();
        r.values = {std::string(name), lumens, 0.9, std::int32_t(ch)};
        t->appendRecord(r);
    }
    return t;
}

} // namespace

class RecordTableModelTest : public QObject {
    Q_OBJECT
private slots:
    void showsDisplayFormatsInTheUsersLocale()
    {
        auto t = lamps();
        RecordTableModel model(t.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Lumens"));
        // The two-place mask rounds 12.345 to 12.35 and appends the quoted suffix.
        QCOMPARE(model.displayText(0, 1), QStringLiteral("12.35 lm"));
        QCOMPARE(model.displayText(1, 1), QStringLiteral(" lm")); // a mask without a required digit
        QCOMPARE(model.displayText(1, 3), QStringLiteral("3"));
        model.setLocale(QLocale(QLocale::German));
        // Only the locale changed, so the decimal separator becomes a comma.
        QCOMPARE(model.displayText(0, 1), QStringLiteral("12,35 lm"));
    }

    void titleClickSortsTheTableItself()
    {
        auto t = lamps();
        RecordTableModel model(t.get());
        // Sorting through the model sorts the table and records the sort field there, so Area
        // comes before Fresnel.
        model.sort(0, Qt::AscendingOrder);
        QCOMPARE(model.displayText(0, 0), QStringLiteral("Area"));
        QCOMPARE(t->sortField(), std::optional<std::size_t>(0));
        model.sort(0, Qt::DescendingOrder);
        QCOMPARE(model.displayText(0, 0), QStringLiteral("Fresnel"));
    }

    void editsPostAndRefusalsAreReported()
    {
        auto t = lamps();
        RecordTableModel model(t.get());
        // Editing is enabled before any setData call is attempted.
        model.setEditable(true);
        QSignalSpy refused(&model, &RecordTableModel::editRefused);
        QVERIFY(model.setData(model.index(1, 1), QStringLiteral("250")));
        QCOMPARE(model.displayText(1, 1), QStringLiteral("250 lm"));
        // 1.5 lies outside pf's 0..1 range, so the edit is refused and editRefused carries the
        // message.
        QVERIFY(!model.setData(model.index(1, 2), QStringLiteral("1.5")));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.first().first().toString(),
                 QStringLiteral("1.5 is not a valid value for field 'pf'. The allowed range is 0 to 1"));
        QVERIFY(!model.setData(model.index(1, 3), QStringLiteral("two")));
        // After both refusals the table is back in Browse and the old pf value of 0.9 stays.
        QCOMPARE(t->state(), TableState::Browse);
        QCOMPARE(model.displayText(1, 2), QStringLiteral("0.9"));
    }

    // Posts, appends and deletes reach views as single-row changes, so a
    // view's selection survives them; a sorted table moves the posted row.
    void singleRecordChangesKeepTheSelection()
    {
        auto t = lamps();
        t->setSort(0); // Area, Fresnel
        RecordTableModel model(t.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QItemSelectionModel selection(&model);
        const auto select = [&](int row) {
            selection.select(model.index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        };
        select(0);
        select(1);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

        // Row order after setSort(0) is Area, Fresnel; renaming Area to Zoom moves it behind
        // Fresnel, and both selected rows stay selected.
        t->moveTo(0);
        t->edit();
        t->setField(std::size_t(0), std::string("Zoom")); // moves to the end
        t->post();
        QCOMPARE(model.displayText(1, 0), QStringLiteral("Zoom"));
        QCOMPARE(selection.selectedRows().size(), 2);

        Record r = t->newRecord();
        r.values = {std::string("Beam"), 1.0, 0.5, std::int32_t(1)};
        // Beam sorts to row 0, pushing the selected rows down to 1 and 2; the new row itself is
        // not selected.
        t->appendRecord(r);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.displayText(0, 0), QStringLiteral("Beam"));
        QCOMPARE(selection.selectedRows().size(), 2);
        QVERIFY(!selection.isRowSelected(0, {}));

        t->moveTo(1);
        // Row 1 is Fresnel, so deleting it leaves Beam and Zoom with only Zoom selected, and no
        // reset was emitted at any step.
        t->deleteCurrent();
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(selection.selectedRows().size(), 1);
        QCOMPARE(resets.count(), 0);
    }
};

QTEST_MAIN(RecordTableModelTest)
#include "RecordTableModelTest.moc"
