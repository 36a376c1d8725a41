/*
 * Builds the column list and page layout for an electrical load report, in a single-phase or
 * three-phase variant. Each column pairs a heading, width, source field and alignment with its
 * matching footer total. The three-phase variant narrows the shared columns to make room for its
 * four extra conductor columns.
 */
#include "electrical/LoadReportColumns.h"

#include "electrical/LoadListSchema.h"

namespace elecl = tvx::electrical::elecl;

namespace LoadReport {

std::vector<ColumnReport::Column> columns(const tvx::electrical::LoadFooter& totals, bool threePhase)
{
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    const auto f = [](const char* name) { return QString::fromLatin1(name); };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // Widths in millimetres as asked for; the report fits them to the page.
    const double number = threePhase ? 9 : 10;
    const double name = threePhase ? 57 : 84;
    const double current = threePhase ? 14 : 20;
    std::vector<ColumnReport::Column> out = {
        {{QStringLiteral("No")}, number, QString(), right, q(totals.deviceName)},
        {{QStringLiteral("Device Name")}, name, f(elecl::DeviceName), left, QString()},
        {{QStringLiteral("Watts")}, threePhase ? 22.0 : 26.0, f(elecl::Watts), right, q(totals.watts)},
        {{QStringLiteral("Voltage")}, threePhase ? 19.0 : 22.0, f(elecl::Voltage), right, q(totals.voltage)},
        {{QStringLiteral("Amps")}, threePhase ? 18.0 : 22.0, f(elecl::Amperage), right, q(totals.amperage)},
        {{QStringLiteral("Pf")}, threePhase ? 13.0 : 14.0, f(elecl::PowerFactor), right, QString()},
        {{QStringLiteral("Phase Used")}, threePhase ? 21.0 : 20.0, f(elecl::UsedPhase), Qt::AlignCenter,
         q(totals.usedPhase)},
        {{QStringLiteral("X")}, current, f(elecl::AmpX), right, q(totals.ampX)},
        {{QStringLiteral("Y")}, current, f(elecl::AmpY), right, q(totals.ampY)},
    };
    if (threePhase) {
        out.push_back({{QStringLiteral("Z")}, current, f(elecl::AmpZ), right, q(totals.ampZ)});
        out.push_back({{QStringLiteral("X-N")}, current, f(elecl::AmpXN), right, q(totals.ampXN)});
        out.push_back({{QStringLiteral("Y-N")}, current, f(elecl::AmpYN), right, q(totals.ampYN)});
        out.push_back({{QStringLiteral("Z-N")}, current, f(elecl::AmpZN), right, q(totals.ampZN)});
    }
    // N is added after the optional three-phase columns, so it stays last in both variants.
    out.push_back({{QStringLiteral("N")}, current, f(elecl::AmpN), right, q(totals.ampN)});
    return out;
}

ColumnReport::Layout layout(const tvx::electrical::LoadFooter& totals, const QString& description, bool threePhase)
{
    ColumnReport::Layout l;
    l.heading = QStringLiteral("Electrical Load Report");
    l.secondLine = description;
    l.titleInFooter = false;
    // Only three-phase reports get a second totals line, with one label for each of X, Y and Z.
    if (threePhase)
        l.secondTotals = {QString::fromStdString(totals.labelX), QString::fromStdString(totals.labelY),
                          QString::fromStdString(totals.labelZ)};
    return l;
}

} // namespace LoadReport
