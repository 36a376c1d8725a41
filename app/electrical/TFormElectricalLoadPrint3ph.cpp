#include "electrical/TFormElectricalLoadPrint3ph.h"

#include "reports/ColumnReport.h"

namespace elecl = tvx::electrical::elecl;

TFormElectricalLoadPrint3ph::TFormElectricalLoadPrint3ph(AppContext& context, tvx::RecordTable& table,
                                                         const tvx::electrical::LoadFooter& totals,
                                                         const QString& description)
    : report_(Title)
{
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    const auto f = [](const char* name) { return QString::fromLatin1(name); };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const std::vector<ColumnReport::Column> columns = {
        {{QStringLiteral("No")}, 9, QString(), right, q(totals.deviceName)},
        {{QStringLiteral("Device Name")}, 57, f(elecl::DeviceName), left, QString()},
        {{QStringLiteral("Watts")}, 22, f(elecl::Watts), right, q(totals.watts)},
        {{QStringLiteral("Voltage")}, 19, f(elecl::Voltage), right, q(totals.voltage)},
        {{QStringLiteral("Amps")}, 18, f(elecl::Amperage), right, q(totals.amperage)},
        {{QStringLiteral("Pf")}, 13, f(elecl::PowerFactor), right, QString()},
        {{QStringLiteral("Phase Used")}, 21, f(elecl::UsedPhase), centre, q(totals.usedPhase)},
        {{QStringLiteral("X")}, 14, f(elecl::AmpX), right, q(totals.ampX)},
        {{QStringLiteral("Y")}, 14, f(elecl::AmpY), right, q(totals.ampY)},
        {{QStringLiteral("Z")}, 14, f(elecl::AmpZ), right, q(totals.ampZ)},
        {{QStringLiteral("X-N")}, 14, f(elecl::AmpXN), right, q(totals.ampXN)},
        {{QStringLiteral("Y-N")}, 14, f(elecl::AmpYN), right, q(totals.ampYN)},
        {{QStringLiteral("Z-N")}, 14, f(elecl::AmpZN), right, q(totals.ampZN)},
        {{QStringLiteral("N")}, 14, f(elecl::AmpN), right, q(totals.ampN)},
    };
    ColumnReport::Layout layout;
    layout.heading = QStringLiteral("Electrical Load Report");
    layout.secondLine = description;
    layout.titleInFooter = false;
    layout.secondTotals = {q(totals.labelX), q(totals.labelY), q(totals.labelZ)};
    ColumnReport::build(report_, context, table, columns, layout);
}
