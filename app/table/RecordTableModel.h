#pragma once

#include "table/FieldText.h"
#include "table/RecordTable.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QLocale>

#include <vector>

// A Qt table model over a record table: one row per visible record in the
// table's order, one column per chosen field, values shown with the field's
// display format in the user's locale (tvx::fieldDisplayText). Clicking a
// column title sorts the table itself, so the order holds for every view and
// for the next save.
//
// The model follows the table's change notifications one record at a time
// (rows changed, inserted, removed or moved), so views keep their selection
// when a record is posted; a table reset resets the model.
class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // columns: field indexes to show, in this order; empty shows every field.
    explicit RecordTableModel(tvx::RecordTable* table, std::vector<std::size_t> columns = {},
                              QObject* parent = nullptr);

    tvx::RecordTable* table() const { return table_; }
    void setTable(tvx::RecordTable* table, std::vector<std::size_t> columns = {});
    std::size_t fieldOfColumn(int column) const { return columns_.at(std::size_t(column)); }
    void setEditable(bool editable) { editable_ = editable; }
    void setLocale(const QLocale& locale);

    // A column title other than the field's label ("" restores the label).
    void setColumnTitle(int column, const QString& title);

    // The text a cell shows.
    QString displayText(int row, int column) const;

    // The record shown in a row (0 when there is none), and the row of a record (-1: not shown).
    tvx::RecordId idAt(int row) const;
    int rowOfId(tvx::RecordId id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    // An edit was refused (a number that does not read, a value out of range).
    void editRefused(const QString& message);

private:
    void subscribe();
    void follow(const tvx::TableChange& change);
    void rebuildIds();
    const tvx::Record* recordOfRow(int row) const;
    tvx::TextSeparators separators() const;

    tvx::RecordTable* table_ = nullptr;
    std::vector<std::size_t> columns_;
    // The record of each row as the views last saw it.
    std::vector<tvx::RecordId> ids_;
    QHash<int, QString> titles_;
    tvx::Subscription subscription_;
    QLocale locale_;
    bool editable_ = false;
};
