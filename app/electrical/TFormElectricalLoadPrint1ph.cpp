#include "electrical/TFormElectricalLoadPrint1ph.h"

#include "reports/ColumnReport.h"

namespace elecl = tvx::electrical::elecl;

TFormElectricalLoadPrint1ph::TFormElectricalLoadPrint1ph(AppContext& context, tvx::RecordTable& table,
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
        {{QStringLiteral("No")}, 10, QString(), right, q(totals.deviceName)},
        {{QStringLiteral("Device Name")}, 84, f(elecl::DeviceName), left, QString()},
        {{QStringLiteral("Watts")}, 26, f(elecl::Watts), right, q(totals.watts)},
        {{QStringLiteral("Voltage")}, 22, f(elecl::Voltage), right, q(totals.voltage)},
        {{QStringLiteral("Amps")}, 22, f(elecl::Amperage), right, q(totals.amperage)},
        {{QStringLiteral("Pf")}, 14, f(elecl::PowerFactor), right, QString()},
        {{QStringLiteral("Phase Used")}, 20, f(elecl::UsedPhase), centre, q(totals.usedPhase)},
        {{QStringLiteral("X")}, 20, f(elecl::AmpX), right, q(totals.ampX)},
        {{QStringLiteral("Y")}, 20, f(elecl::AmpY), right, q(totals.ampY)},
        {{QStringLiteral("N")}, 20, f(elecl::AmpN), right, q(totals.ampN)},
    };
    ColumnReport::Layout layout;
    layout.heading = QStringLiteral("Electrical Load Report");
    layout.secondLine = description;
    layout.titleInFooter = false;
    ColumnReport::build(report_, context, table, columns, layout);
}
