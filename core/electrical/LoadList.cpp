/*
 * Keeps a list of electrical devices in a record table for a single-phase or three-phase system
 * and works out their currents. `calculateDevice` is installed as the table's calculator. It
 * corrects each device's used-phase connection to fit its voltage, computes its amperage and puts
 * that current on per-line columns. `computeTotals` sums those columns in fixed point and combines
 * the sums into line and neutral currents by phasor geometry, and `footerTexts` formats the
 * result. `LoadList` holds the system, the phase-phase voltage and the derived phase-neutral
 * voltage. `applyVoltage` and `setSystem` change these and rewrite every record's voltage, and
 * `addDevice` appends copies of a catalogue device.
 */
#include "electrical/LoadList.h"

#include "catalogue/CatalogueSchemas.h"
#include "common/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_map>
#include <utility>

namespace tvx::electrical {

using namespace elecl;

namespace {

// Only double and int32 values carry a number. Empty and text values count as 0, so cleared
// current columns add nothing to the totals.
double number(const Value& value)
{
    if (const auto* d = std::get_if<double>(&value))
        return *d;
    if (const auto* i = std::get_if<std::int32_t>(&value))
        return *i;
    return 0.0;
}

std::string_view text(const Value& value)
{
    if (const auto* s = std::get_if<std::string>(&value))
        return *s;
    return {};
}

// A quotient that is 0 instead of an arithmetic fault.
double quotient(double dividend, double divisor)
{
    if (divisor == 0.0)
        return 0.0;
    const double q = dividend / divisor;
    return std::isfinite(q) ? q : 0.0;
}

bool isOneOf(std::string_view value, std::initializer_list<std::string_view> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

// Sums are kept in ten-thousandths, as a fixed-point currency would: every
// value is taken to four decimals (half to even) before it is added.
class FixedSum {
public:
    void add(const Value& value)
    {
        // Zero and non-finite values are skipped.
        const double v = number(value);
        if (v == 0.0 || !std::isfinite(v))
            return;
        constexpr double limit = 9.0e14; // stays well inside 64 bits
        // The value is scaled to ten-thousandths and rounded half to even, so 1.23456 becomes
        // 12346, which reads back as 1.2346. The clamp keeps the cast to int64 defined for huge
        // inputs.
        const double scaled = std::clamp(bankersRound(v * 10000.0), -limit, limit);
        sum_ += static_cast<std::int64_t>(scaled);
    }
    double value() const { return static_cast<double>(sum_) / 10000.0; }

private:
    std::int64_t sum_ = 0;
};

// Magnitude of the difference of two delta branch phasors 120 degrees apart.
double deltaPart(double branch, double previous, double c, double s)
{
    // Gives |branch - previous x (cos 120° + i sin 120°)|. Two equal 10 A branches give re = 15
    // and im = 8.66, so the result is sqrt(300) = 17.32, which is 10 x sqrt(3).
    const double re = branch - c * previous;
    const double im = s * previous;
    // With no previous branch current, the branch is the line current as it stands.
    if (im == 0.0)
        return branch;
    return std::sqrt(re * re + im * im);
}

std::string integerText(int value)
{
    return std::to_string(value);
}

} // namespace

bool isNeutralConnection(std::string_view connection)
{
    // Any connection text ending in "-N" counts as phase-neutral.
    return connection.ends_with("-N");
}

int defaultPhasePhaseVoltage(PowerSystem system)
{
    return system == PowerSystem::ThreePhase ? 208 : 240;
}

int phaseNeutralVoltage(PowerSystem system, int voltage)
{
    // Three-phase 208 V gives 208 / sqrt(3) = 120.09, rounded to 120. Single-phase 240 V gives 240
    // / 2 = 120.
    const double divisor = system == PowerSystem::ThreePhase ? std::numbers::sqrt3 : 2.0;
    return static_cast<int>(bankersRound(static_cast<double>(voltage) / divisor));
}

ListVoltage parsePhasePhaseVoltage(PowerSystem system, std::string_view text)
{
    ListVoltage v;
    const auto parsed = parseInt(text);
    // A voltage is rejected if its neutral voltage rounds back to itself. In three-phase, 1 gives
    // 1 / 1.73 = 0.58, which rounds to 1, so the fallback is used. On success the typed text is
    // kept as the text to show.
    if (parsed && *parsed > 0 && phaseNeutralVoltage(system, *parsed) != *parsed) {
        v.voltage = *parsed;
        v.text = std::string(text);
    } else {
        v.voltage = kFallbackVoltage;
        v.fallback = true;
        v.text = std::string(kFallbackVoltageText);
    }
    v.neutral = phaseNeutralVoltage(system, v.voltage);
    return v;
}

void calculateDevice(Record& record, PowerSystem system, int voltage, int voltageNeutral)
{
    const double watts = number(record[ColWatts]);
    const double vd = number(record[ColVoltage]);
    double pf = number(record[ColPowerFactor]);
    // A missing power factor of 0 is treated as 1.
    if (pf == 0.0)
        pf = 1.0;
    const double v = voltage;
    const double vpn = voltageNeutral;

    const std::string_view was = text(record[ColUsedPhase]);
    std::string_view now = was;
    // Single-phase: a device at the full voltage is always connected X-Y. Any other voltage keeps
    // X-N or Y-N and is forced to X-N otherwise.
    if (system == PowerSystem::SinglePhase) {
        if (vd != v && now != phase::XN && now != phase::YN)
            now = phase::XN;
        if (vd == v)
            now = phase::XY;
    } else {
        // Three-phase: a full-voltage device on a neutral connection moves to X-Y, and a
        // phase-neutral-voltage device on a phase-phase or X-Y-Z connection moves to X-N. Every
        // other pair is kept, so a full-voltage X-Y-Z device stays balanced.
        if (vd == v && isOneOf(now, {phase::XN, phase::YN, phase::ZN}))
            now = phase::XY;
        if (vd == vpn && isOneOf(now, {phase::XY, phase::YZ, phase::ZX, phase::XYZ}))
            now = phase::XN;
    }
    // The field is written only when the connection changes.
    if (now != was)
        record[ColUsedPhase] = std::string(now);

    // A balanced three-phase device: W / (sqrt(3) Vd pf) on each line, which
    // is what the delta combination of three equal branches of W / (3 Vd pf) gives.
    const bool balanced = system == PowerSystem::ThreePhase && now == phase::XYZ;
    // Balanced: 3000 W at 208 V and pf 1 gives 3000 / (1.732 x 208) = 8.33 A. Otherwise W / Vd /
    // pf: 1200 W at 120 V and pf 0.8 gives 12.5 A. A zero voltage gives 0 A.
    const double amps = balanced ? quotient(watts, std::numbers::sqrt3 * vd * pf) : quotient(quotient(watts, vd), pf);
    record[ColAmperage] = amps;

    // This clears every column from `ColAmpX` through `ColAmpN` by index, so those columns must be
    // contiguous. A device on an unmatched connection keeps none of them.
    for (std::size_t c = ColAmpX; c <= ColAmpN; ++c)
        record[c] = std::monostate{};
    auto set = [&](std::initializer_list<std::size_t> columns, double value) {
        for (const std::size_t c : columns)
            record[c] = value;
    };
    if (system == PowerSystem::SinglePhase) {
        if (now == phase::XY)
            set({ColAmpX, ColAmpY}, amps);
        else if (now == phase::XN)
            set({ColAmpX, ColAmpN}, amps);
        else if (now == phase::YN)
            set({ColAmpY, ColAmpN}, amps);
        return;
    }
    // A phase-neutral device loads its own branch column and N. A phase-phase device puts its
    // whole current on one delta branch (X-Y on X, Y-Z on Y, Z-X on Z).
    if (now == phase::XN)
        set({ColAmpXN, ColAmpN}, amps);
    else if (now == phase::YN)
        set({ColAmpYN, ColAmpN}, amps);
    else if (now == phase::ZN)
        set({ColAmpZN, ColAmpN}, amps);
    else if (now == phase::XY)
        set({ColAmpX}, amps);
    else if (now == phase::YZ)
        set({ColAmpY}, amps);
    else if (now == phase::ZX)
        set({ColAmpZ}, amps);
    else if (balanced)
        set({ColAmpX, ColAmpY, ColAmpZ}, quotient(watts, 3.0 * vd * pf));
}

LoadTotals computeTotals(const RecordTable& table, PowerSystem system)
{
    FixedSum watts, amperage, x, y, z, xn, yn, zn;
    // `ColAmpN` is never summed; the neutral is derived from the phase columns below.
    for (const Record& r : table.physicalRecords()) {
        watts.add(r[ColWatts]);
        amperage.add(r[ColAmperage]);
        x.add(r[ColAmpX]);
        y.add(r[ColAmpY]);
        z.add(r[ColAmpZ]);
        xn.add(r[ColAmpXN]);
        yn.add(r[ColAmpYN]);
        zn.add(r[ColAmpZN]);
    }
    LoadTotals t;
    t.deviceCount = table.totalCount();
    t.watts = watts.value();
    t.amperage = amperage.value();
    t.ampX = x.value();
    t.ampY = y.value();
    t.ampZ = z.value();
    t.ampXN = xn.value();
    t.ampYN = yn.value();
    t.ampZN = zn.value();

    if (system == PowerSystem::SinglePhase) {
        t.lineX = t.ampX;
        t.lineY = t.ampY;
        // The neutral carries the imbalance: 20 A on X and 15 A on Y leave 5 A.
        t.neutral = std::fabs(t.ampX - t.ampY);
        return t;
    }
    const double angle = 120.0 * std::numbers::pi / 180.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // Each line is the delta combination of its own branch with the one before it in the order
    // Z-X, X-Y, Y-Z, plus its phase-neutral loads added as a plain sum.
    t.lineX = deltaPart(t.ampX, t.ampZ, c, s) + t.ampXN;
    t.lineY = deltaPart(t.ampY, t.ampX, c, s) + t.ampYN;
    t.lineZ = deltaPart(t.ampZ, t.ampY, c, s) + t.ampZN;
    // Phase-phase devices return their current through the other line, not
    // the neutral: only the phase-neutral currents add up on it.
    const double sixth = std::numbers::pi / 6.0;
    // The phase-neutral currents sit at 0°, 120° and 240°. With 10 A on each, a = 10 - 5 - 5 = 0
    // and b = 0, so the neutral carries 0 A. With 10 A on X alone, it carries 10 A.
    const double a = t.ampXN + t.ampYN * std::cos(4.0 * sixth) + t.ampZN * std::cos(8.0 * sixth);
    const double b = t.ampYN * std::sin(4.0 * sixth) + t.ampZN * std::sin(8.0 * sixth);
    t.neutral = std::sqrt(a * a + b * b);
    return t;
}

LoadFooter footerTexts(const LoadTotals& t, PowerSystem system, int voltage, int voltageNeutral,
                       std::string_view sep)
{
    const bool three = system == PowerSystem::ThreePhase;
    auto amps = [sep](double value) { return formatMask(value, "#.# A", sep); };
    LoadFooter f;
    f.deviceName = "Qty of Device: " + std::to_string(t.deviceCount);
    f.watts = formatMask(t.watts, "#.# W", sep);
    // The neutral voltage comes first, as in "120/208V".
    f.voltage = integerText(voltageNeutral) + "/" + integerText(voltage) + "V";
    f.amperage = amps(t.amperage);
    f.usedPhase = three ? "3-Ph" : "1-Ph";
    f.ampX = amps(t.ampX);
    f.ampY = amps(t.ampY);
    f.ampN = formatMask(t.neutral, "0.# A", sep);
    f.labelX = formatMask(t.lineX, "Total Amps X: 0.# A", sep);
    f.labelY = formatMask(t.lineY, "Total Amps Y: 0.# A", sep);
    // The Z and phase-neutral texts are filled only for three-phase and stay default otherwise.
    if (three) {
        f.ampZ = amps(t.ampZ);
        f.ampXN = amps(t.ampXN);
        f.ampYN = amps(t.ampYN);
        f.ampZN = amps(t.ampZN);
        f.labelZ = formatMask(t.lineZ, "Total Amps Z: 0.# A", sep);
    }
    return f;
}

std::optional<CatalogueDevice> currentFixture(const RecordTable& fixtures)
{
    // With no current catalogue record, there is no device.
    if (!fixtures.hasCurrent())
        return std::nullopt;
    const Record& r = fixtures.currentRecord();
    auto at = [&](const char* name) -> const Value& { return r.values.at(fixtures.requireIndex(name)); };
    CatalogueDevice d;
    d.name = std::string(text(at(catalogue::fixture::FixtureName)));
    d.watts = number(at(catalogue::fixture::Watts));
    d.powerFactor = number(at(catalogue::fixture::PowerFactor));
    return d;
}

int addMultipleCount(std::string_view text)
{
    const auto n = parseInt(text);
    // Text that is not a number means one device. Any other count is clamped to the allowed range.
    return n ? std::clamp(*n, kAddMultipleMin, kAddMultipleMax) : 1;
}

// ---------------------------------------------------------------- LoadList

LoadList::LoadList(PowerSystem system, int voltage)
    : table_(loadListFields(), std::string(kLoadListTableName)),
      system_(system),
      voltage_(parsePhasePhaseVoltage(system, std::to_string(voltage)).voltage),
      neutral_(phaseNeutralVoltage(system, voltage_))
{
    // The calculator reads `system_`, `voltage_` and `neutral_` when it runs, so later changes
    // apply to every recalculation. It does nothing unless `calculating_` is set.
    table_.setCalculator([this](Record& record) {
        if (calculating_)
            calculateDevice(record, system_, voltage_, neutral_);
    });
}

std::string LoadList::applyVoltage(std::string_view text, bool storeOnFirstRecord, const LoadProgress& progress)
{
    // Text that is not accepted puts the fallback voltage in place, and its fallback text is what
    // the caller gets back to show.
    const ListVoltage v = parsePhasePhaseVoltage(system_, text);
    voltage_ = v.voltage;
    neutral_ = v.neutral;
    if (storeOnFirstRecord)
        setFirstRecordValue(table_, ColVoltagePhasePhase, static_cast<double>(voltage_), false);
    // Every record's device voltage then follows the new phase-phase and neutral values.
    revisitVoltages(progress);
    return v.text;
}

std::string LoadList::setSystem(PowerSystem system, std::string_view voltageText, const LoadProgress& progress)
{
    // The system must be set before the voltage is parsed, because the neutral depends on it: 208
    // gives 120 in three-phase, and 240 gives 120 in single-phase.
    system_ = system;
    return applyVoltage(voltageText, false, progress);
}

void LoadList::revisitVoltages(const LoadProgress& progress)
{
    // The current record is restored after the edit pass. An id of 0 leaves the position as the
    // pass left it.
    const RecordId current = table_.currentId();
    const double v = voltage_;
    const double vpn = neutral_;
    editRecords(
        table_, recordOrder(table_),
        [v, vpn](RecordTable& t) {
            const bool neutral = isNeutralConnection(text(t.currentRecord()[ColUsedPhase]));
            // Devices on a neutral connection get the phase-neutral voltage. All other devices get
            // the phase-phase voltage.
            t.setField(ColVoltage, neutral ? vpn : v);
            return true;
        },
        {}, progress);
    if (current != 0)
        table_.moveToId(current);
}

LoadList::AddResult LoadList::addDevice(const CatalogueDevice& device, std::string_view workingVoltage, int count,
                                        const LoadProgress& progress)
{
    const auto volts = parseFloat(workingVoltage);
    // Without a numeric working voltage, nothing is added.
    if (!volts || !std::isfinite(*volts))
        return AddResult::NeedsWorkingVoltage;
    Record r = table_.newRecord();
    r[ColDeviceName] = device.name;
    // Non-positive watts are stored as 0. A non-positive power factor becomes 1, and any other is
    // capped at `PowerFactorMax`.
    r[ColWatts] = device.watts > 0 ? device.watts : 0.0;
    r[ColPowerFactor] = device.powerFactor > 0 ? std::min(device.powerFactor, PowerFactorMax) : 1.0;
    r[ColVoltage] = *volts;
    // A device at the neutral voltage starts on X-N and any other on X-Y; `calculateDevice` may
    // still change this.
    r[ColUsedPhase] = std::string(*volts == static_cast<double>(neutral_) ? phase::XN : phase::XY);

    // Any pending edit is posted before records are appended.
    if (table_.state() != TableState::Browse)
        table_.post();
    const int n = std::clamp(count, kAddMultipleMin, kAddMultipleMax);
    // A single device moves `r` into the table. Several devices are copies of `r`, appended under
    // `BulkUpdate`, and progress is reported as (1, n) through (n, n).
    if (n == 1) {
        table_.appendRecord(std::move(r));
        if (progress)
            progress(1, 1);
        return AddResult::Added;
    }
    BulkUpdate bulk(table_);
    for (int i = 0; i < n; ++i) {
        table_.appendRecord(r);
        if (progress)
            progress(static_cast<std::size_t>(i) + 1, static_cast<std::size_t>(n));
    }
    return AddResult::Added;
}

LoadFooter LoadList::footer(std::string_view decimalSeparator) const
{
    return footerTexts(totals(), system_, voltage_, neutral_, decimalSeparator);
}

std::array<std::string, 2> LoadList::workingVoltageItems() const
{
    // The phase-phase voltage comes first, as in {"208", "120"}.
    return {integerText(voltage_), integerText(neutral_)};
}

std::array<std::string, 2> LoadList::voltageCommandCaptions() const
{
    return {"Change Voltage for " + integerText(voltage_) + " volt",
            "Change Voltage for " + integerText(neutral_) + " volt"};
}

void LoadList::setDescription(std::string_view description)
{
    setFirstRecordValue(table_, ColReportName, std::string(description), true);
}

void LoadList::storeHeader(std::string_view description)
{
    if (table_.state() != TableState::Browse)
        table_.post();
    // An empty table stores nothing.
    if (!table_.first())
        return;
    // One post for both values: a list sorted by either keeps the same record.
    table_.edit();
    table_.setField(ColReportName, std::string(description));
    table_.setField(ColVoltagePhasePhase, static_cast<double>(voltage_));
    table_.post();
    table_.first();
}

} // namespace tvx::electrical
