#include "dmx/TFormDMXPrintList.h"

#include "dmx/DmxListSchema.h"
#include "reports/ReportFrames.h"
#include "shell/AppContext.h"

#include <QStringList>

#include <vector>

using namespace tvx::dmx::dmxl;

namespace {

constexpr double kRowHeight = ReportUnits::pt(13);
constexpr double kHeaderHeight = ReportUnits::pt(26);
constexpr double kPad = ReportUnits::pt(2);

struct PrintColumn {
    QString title; // one or two lines
    double widthMm;
    QString field;
    Qt::Alignment alignment;
};

std::vector<tvx::Field> printedFields()
{
    std::vector<tvx::Field> fields = tvx::dmx::dmxListFields();
    fields.push_back(tvx::Field::text(TFormDMXPrintList::CheckField.toStdString(), 20));
    return fields;
}

} // namespace

TFormDMXPrintList::TFormDMXPrintList(AppContext& context, const tvx::RecordTable& list,
                                     const tvx::dmx::PatchCheck& check, const QString& description)
    : printed_(printedFields(), std::string(tvx::dmx::kDmxTableName)), report_(Title)
{
    // The rows in the list's current order, each with its mark.
    {
        tvx::BulkUpdate bulk(printed_);
        for (std::size_t r = 0; r < list.recordCount(); ++r) {
            const tvx::Record& row = list.recordAt(r);
            tvx::Record copy = printed_.newRecord();
            for (std::size_t f = 0; f < row.values.size() && f < copy.values.size(); ++f)
                copy.values[f] = row.values[f];
            const std::string mark = tvx::dmx::rowCheckText(check.of(row.id));
            if (!mark.empty())
                copy.values[ColumnCount] = mark;
            printed_.appendRecord(std::move(copy));
        }
    }

    report_.setOrientation(PageOrientation::Landscape);
    report_.setMargins(PageMargins::Narrow);
    ReportFrames::ListFrameOptions options;
    options.secondLine = description;
    options.titleInFooter = false;
    ReportFrames::addListFrame(report_, Heading, options);

    const auto f = [](const char* name) { return QString::fromLatin1(name); };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const std::vector<PrintColumn> columns = {
        {QStringLiteral("ID"), 16, f(FixtureId), left},
        {QStringLiteral("Chn."), 12, f(Channel), right},
        {QStringLiteral("Fixture Name"), 48, f(FixtureName), left},
        {QStringLiteral("Manufacturer"), 34, f(Manufacturer), left},
        {QStringLiteral("Ch per\nFixture"), 14, f(ChannelPerFixture), right},
        {QStringLiteral("Virtual\nAddress"), 16, f(VirtualAddress), right},
        {QStringLiteral("Port"), 10, f(Port), right},
        {QStringLiteral("Fixture\nAddress"), 15, f(FixtureAddress), right},
        {QStringLiteral("Address\nRange"), 24, f(AddressRange), centre},
        {QStringLiteral("Dip-Switch\nOffset"), 18, f(AddressMinusOne), centre},
        {QStringLiteral("Dip-Switch settings"), 48, f(DipSwitchSetting), left},
        {QStringLiteral("Patch\nCheck"), 24, CheckField, left},
    };

    const double width = report_.contentWidth();
    double requested = 0;
    for (const PrintColumn& c : columns)
        requested += ReportUnits::mm(c.widthMm);
    const double scale = width / requested;

    const ReportFont headFont = ReportFont::arial(9).withBold().withColor(reportNavy());
    const ReportFont lineFont = ReportFont::arial(9);
    const ReportFont markFont = ReportFont::arial(9).withBold().withColor(QColor(0xC0, 0, 0));

    ReportBand& head = report_.addBand(BandKind::ColumnHeader, kHeaderHeight);
    head.add(ReportElement::frame(QRectF(0, 0, width, kHeaderHeight - kPad), 0, Qt::transparent,
                                  QColor(0xE4, 0xE8, 0xF2)));
    ReportBand& detail = report_.addBand(BandKind::Detail, kRowHeight, &printed_);
    double x = 0;
    for (const PrintColumn& c : columns) {
        const double w = ReportUnits::mm(c.widthMm) * scale;
        // One or two title lines, the last one sitting on the rule.
        const QStringList lines = c.title.split(QLatin1Char('\n'));
        const double lineHeight = (kHeaderHeight - kPad) / 2;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const double top = lineHeight * double(2 - lines.size() + i);
            head.add(ReportElement::label(QRectF(x + kPad, top, w - 2 * kPad, lineHeight), lines.at(i), headFont,
                                          c.alignment));
        }
        detail.add(ReportElement::field(QRectF(x + kPad, 0, w - 2 * kPad, kRowHeight), c.field,
                                        c.field == CheckField ? markFont : lineFont, c.alignment));
        x += w;
    }
    head.add(ReportElement::hLine(0, kHeaderHeight - kPad, width, ReportUnits::pt(0.75), reportNavy()));

    report_.setStartPage([&context](ReportDefinition& r, int) {
        ReportFrames::setFooterText(r, context.setup(), ReportFrames::FooterKind::Maker);
    });
}
