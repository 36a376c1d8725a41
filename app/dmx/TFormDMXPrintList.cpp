/*
 * Builds a printable copy of the DMX address list with one extra text column for each row's
 * patch-check mark, then describes the report's columns and page layout over that copy. The copy
 * is filled first, inside a bulk update, and only then handed to ColumnReport::build with the
 * column list, so the report reads a complete table.
 */
#include "dmx/TFormDMXPrintList.h"

#include "dmx/DmxListSchema.h"
#include "reports/ColumnReport.h"
#include "shell/AppContext.h"

#include <vector>

using namespace tvx::dmx::dmxl;

namespace {

std::vector<tvx::Field> printedFields()
{
    // The list's own fields come first, so list values copy across by index; the mark field is
    // appended after them.
    std::vector<tvx::Field> fields = tvx::dmx::dmxListFields();
    fields.push_back(tvx::Field::text(TFormDMXPrintList::CheckField.toStdString(), 20));
    return fields;
}

} // namespace

// printed_ is declared before report_, so the table exists before the report is built from it.
TFormDMXPrintList::TFormDMXPrintList(AppContext& context, const tvx::RecordTable& list,
                                     const tvx::dmx::PatchCheck& check, const QString& description)
    : printed_(printedFields(), std::string(tvx::dmx::kDmxTableName)), report_(Title)
{
    // The rows in the list's current order, each with its mark.
    {
        // The braces end the bulk update before the report reads printed_.
        tvx::BulkUpdate bulk(printed_);
        for (std::size_t r = 0; r < list.recordCount(); ++r) {
            const tvx::Record& row = list.recordAt(r);
            tvx::Record copy = printed_.newRecord();
            // Copies only as many fields as both records have, so neither record is indexed past
            // its end.
            for (std::size_t f = 0; f < row.values.size() && f < copy.values.size(); ++f)
                copy.values[f] = row.values[f];
            const std::string mark = tvx::dmx::rowCheckText(check.of(row.id));
            // Rows with no mark keep the new record's default in the mark field.
            if (!mark.empty())
                copy.values[ColumnCount] = mark;
            printed_.appendRecord(std::move(copy));
        }
    }

    const auto f = [](const char* name) { return QString::fromLatin1(name); };
    // Builds a one- or two-line column heading; t("Ch per", "Fixture") gives two lines.
    const auto t = [](const char* a, const char* b = nullptr) {
        QStringList lines{QString::fromLatin1(a)};
        if (b != nullptr)
            lines << QString::fromLatin1(b);
        return lines;
    };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    std::vector<ColumnReport::Column> columns = {
        {t("ID"), 16, f(FixtureId), left, {}},
        {t("Chn."), 12, f(Channel), right, {}},
        {t("Fixture Name"), 48, f(FixtureName), left, {}},
        {t("Manufacturer"), 34, f(Manufacturer), left, {}},
        {t("Ch per", "Fixture"), 14, f(ChannelPerFixture), right, {}},
        {t("Virtual", "Address"), 16, f(VirtualAddress), right, {}},
        {t("Port"), 10, f(Port), right, {}},
        {t("Fixture", "Address"), 15, f(FixtureAddress), right, {}},
        {t("Address", "Range"), 24, f(AddressRange), centre, {}},
        {t("Dip-Switch", "Offset"), 18, f(AddressMinusOne), centre, {}},
        {t("Dip-Switch settings"), 48, f(DipSwitchSetting), left, {}},
        {t("Patch", "Check"), 26, CheckField, left, {}},
    };
    ColumnReport::Layout layout;
    layout.heading = Heading;
    layout.secondLine = description;
    layout.titleInFooter = false;
    layout.firstTotalSpansTwo = false;
    layout.footerKind = ReportFrames::FooterKind::Maker;
    // The mark column's field also serves as the layout's warning field.
    layout.warningField = CheckField;
    ColumnReport::build(report_, context, printed_, columns, layout);
}
