/*
 * Turns the text fields of a phase-load calculator into currents and shares for a split-phase or
 * three-phase supply. Loads are read in kVA and converted to branch currents, which are combined
 * into line and neutral currents and compared with the maximum current and capacity, each result
 * given as a number and a display text. Every arithmetic step passes through checked or quotient,
 * so a zero divisor, overflow or NaN gives 0 for that value alone. Helpers derive maximum amps
 * from a capacity, spread a device count over the branches, and read the text of a warning file.
 */
#include "electrical/PhaseLoad.h"

#include "common/Cp1252.h"
#include "common/NumberText.h"
#include "common/RtfText.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace tvx::electrical {

namespace {

constexpr double kSqrt3 = std::numbers::sqrt3;

// A field read as a number: empty or not a number reads as 0.
double fieldValue(std::string_view text, std::string_view sep)
{
    // An infinite parse result also reads as 0.
    const auto v = parseFloat(text, sep);
    return v && std::isfinite(*v) ? *v : 0.0;
}

// Arithmetic faults (zero divisor, overflow, NaN) set a value to 0; every
// value is computed on its own so one fault does not stop the others.
double checked(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

double quotient(double numerator, double divisor)
{
    // A zero divisor gives 0 instead of infinity.
    return divisor == 0.0 ? 0.0 : checked(numerator / divisor);
}

Shown shown(double v, std::string_view sep)
{
    return Shown{v, displayValue(v, sep)};
}

// A share of `divisor`, in percent; not available when the divisor is zero.
Share share(double numerator, double divisor, std::string_view sep)
{
    Share s;
    // A non-finite divisor is treated like zero: the share keeps its default level and shows the
    // not-available text.
    if (divisor == 0.0 || !std::isfinite(divisor)) {
        s.text = std::string(kNotAvailable);
        return s;
    }
    s.percent = checked(numerator * 100.0 / divisor);
    s.available = true;
    s.level = classifyShare(s.percent);
    s.text = displayValue(s.percent, sep) + "%";
    return s;
}

// Free share of the capacity: shows 100 - used, coloured by the used share.
Share freeShare(double total, double capacity, std::string_view sep)
{
    Share s = share(total, capacity, sep);
    // Only the text changes: total 40 of capacity 50 is 80% used, shown as "20%" but with the
    // level of 80%, which is High.
    if (s.available)
        s.text = displayValue(checked(100.0 - s.percent), sep) + "%";
    return s;
}

// Magnitude of the difference of two branch phasors 120 degrees apart.
double deltaPart(double own, double previous, double c, double s)
{
    // With c = cos 120° = -0.5 and s = sin 120°, own = 10 and previous = 10 give re = 15 and im =
    // -8.66, so the magnitude is sqrt(225 + 75) = 17.32, which is 10·sqrt(3); a previous branch of
    // 0 makes im 0 and returns own unchanged.
    const double re = own - c * previous;
    const double im = -s * previous;
    if (im == 0.0)
        return own;
    return checked(std::sqrt(re * re + im * im));
}

int deviceCount(std::string_view text)
{
    const auto n = parseInt(text);
    // A non-integer, zero or negative count counts as 0 devices.
    return n && *n > 0 ? *n : 0;
}

std::optional<long long> selectedVoltage(std::string_view text)
{
    const auto v = parseInt(text);
    if (!v)
        return std::nullopt;
    return *v;
}

bool matches(std::optional<long long> selected, double voltage)
{
    // The voltage is rounded before comparison, so a working voltage of 120 matches a Vpn of 208 /
    // sqrt(3) ≈ 120.09.
    const double rounded = bankersRound(voltage);
    return selected && std::isfinite(rounded) && static_cast<double>(*selected) == rounded;
}

std::string kvaText(double watts, std::string_view sep)
{
    // Watts are divided by 1000 to give kVA.
    return inputText(checked(watts / 1000.0), sep);
}

// ---- warning files ----------------------------------------------------------

bool isUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        if (c < 0x80)
            extra = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            extra = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            extra = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            extra = 3;
        else
            return false;
        // A lead byte whose continuation bytes would run past the end rejects the text.
        if (i + extra >= s.size() && extra > 0)
            return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        // Only lead bytes 0x00–0x7F, 0xC2–0xF4 are accepted, each followed by its count of
        // 10xxxxxx continuation bytes.
        i += extra + 1;
    }
    return true;
}

std::string normalizedLineBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both a lone CR and a CR LF pair become one LF.
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string withoutTrailingBreaks(std::string text)
{
    // Trailing newlines, spaces and tabs are removed.
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}

} // namespace

ShareLevel classifyShare(double percent)
{
    // Below 80% is Low, 80% up to below 99% is High, and 99% or more is Over.
    if (percent < 80.0)
        return ShareLevel::Low;
    if (percent < 99.0)
        return ShareLevel::High;
    return ShareLevel::Over;
}

std::string displayValue(double value, std::string_view decimalSeparator)
{
    return formatFixed(checked(value), 3, 1, decimalSeparator);
}

std::string inputText(double value, std::string_view decimalSeparator)
{
    return formatGeneral(checked(value), 15, 0, decimalSeparator);
}

SinglePhaseResult calculateSinglePhase(const SinglePhaseInput& in)
{
    const std::string_view sep = in.decimalSeparator;
    SinglePhaseResult r;
    const auto parsed = parseFloat(in.voltage, sep);
    // An unparsable voltage keeps the previous voltage rather than a fixed default.
    const double v = parsed && std::isfinite(*parsed) ? *parsed : in.previousVoltage;
    const double imax = fieldValue(in.maxAmps, sep);
    const double sxn = fieldValue(in.loadXN, sep);
    const double syn = fieldValue(in.loadYN, sep);
    const double sxy = fieldValue(in.loadXY, sep);

    r.voltage = v;
    // Split phase: Vpn is half of V, so 240 gives 120.
    const double vpn = checked(v / 2.0);
    // Capacity in kVA: 240 V at 100 A gives 24 kVA.
    const double smax = checked(v * imax / 1000.0);
    const double total = checked(sxn + syn + sxy);
    // kVA times 1000 gives VA; 12 kVA on X-N at 120 V draws 100 A.
    const double ixn = quotient(sxn * 1000.0, vpn);
    const double iyn = quotient(syn * 1000.0, vpn);
    const double ixy = quotient(sxy * 1000.0, v);
    // Each leg carries its own phase-neutral current plus the whole X-Y current.
    const double ix = checked(ixn + ixy);
    const double iy = checked(iyn + ixy);
    // The neutral carries only the imbalance of the two phase-neutral currents: 100 A and 60 A
    // give 40 A.
    const double in_ = checked(std::fabs(iyn - ixn));

    r.voltageNeutral = shown(vpn, sep);
    r.maxKva = shown(smax, sep);
    r.totalKva = shown(total, sep);
    r.ampsXN = shown(ixn, sep);
    r.ampsYN = shown(iyn, sep);
    r.ampsXY = shown(ixy, sep);
    r.ampsX = shown(ix, sep);
    r.ampsY = shown(iy, sep);
    r.ampsN = shown(in_, sep);
    // Each share is relative to the maximum current, so a maximum of 0 shows every share as not
    // available.
    r.percentX = share(ix, imax, sep);
    r.percentY = share(iy, imax, sep);
    r.percentN = share(in_, imax, sep);
    r.percentAvailableKva = freeShare(total, smax, sep);
    return r;
}

ThreePhaseResult calculateThreePhase(const ThreePhaseInput& in)
{
    const std::string_view sep = in.decimalSeparator;
    ThreePhaseResult r;
    const auto parsed = parseFloat(in.voltage, sep);
    // Unlike split phase, an unparsable voltage falls back to the fixed three-phase default.
    const double v = parsed && std::isfinite(*parsed) ? *parsed : kDefaultThreePhaseVoltage;
    const double imax = fieldValue(in.maxAmps, sep);
    const double sxy = fieldValue(in.loadXY, sep);
    const double syz = fieldValue(in.loadYZ, sep);
    const double szx = fieldValue(in.loadZX, sep);
    const double sxn = fieldValue(in.loadXN, sep);
    const double syn = fieldValue(in.loadYN, sep);
    const double szn = fieldValue(in.loadZN, sep);

    r.voltage = v;
    // 208 V gives a Vpn of about 120.09.
    const double vpn = checked(v / kSqrt3);
    const double angle = 120.0 * std::numbers::pi / 180.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // Capacity is sqrt(3)·V·Imax: 208 V at 100 A gives about 36.03 kVA.
    const double smax = checked(v * imax * kSqrt3 / 1000.0);
    const double total = checked((sxy + syz + szx) + (sxn + syn + szn));

    const double ixy = quotient(sxy * 1000.0, v);
    const double iyz = quotient(syz * 1000.0, v);
    const double izx = quotient(szx * 1000.0, v);
    const double ixn = quotient(sxn * 1000.0, vpn);
    const double iyn = quotient(syn * 1000.0, vpn);
    const double izn = quotient(szn * 1000.0, vpn);

    // Each line carries the difference of its two delta branches plus its
    // phase-neutral branch (added arithmetically, the worst case).
    const double ix = checked(deltaPart(ixy, izx, c, s) + ixn);
    const double iy = checked(deltaPart(iyz, ixy, c, s) + iyn);
    const double iz = checked(deltaPart(izx, iyz, c, s) + izn);

    // Only the phase-neutral branches load the neutral: their phasor sum.
    const double sixth = std::numbers::pi / 6.0;
    // The X, Y and Z neutral currents sit at 0°, 120° and 240° (4 and 8 sixths of pi); equal
    // currents cancel to about 0, while 10 A on X-N alone gives 10 A.
    const double a = ixn + iyn * std::cos(4.0 * sixth) + izn * std::cos(8.0 * sixth);
    const double b = iyn * std::sin(4.0 * sixth) + izn * std::sin(8.0 * sixth);
    const double ineutral = checked(std::sqrt(a * a + b * b));

    r.voltageNeutral = shown(vpn, sep);
    r.maxKva = shown(smax, sep);
    r.totalKva = shown(total, sep);
    r.ampsXY = shown(ixy, sep);
    r.ampsYZ = shown(iyz, sep);
    r.ampsZX = shown(izx, sep);
    r.ampsXN = shown(ixn, sep);
    r.ampsYN = shown(iyn, sep);
    r.ampsZN = shown(izn, sep);
    r.ampsX = shown(ix, sep);
    r.ampsY = shown(iy, sep);
    r.ampsZ = shown(iz, sep);
    r.ampsN = shown(ineutral, sep);
    r.percentX = share(ix, imax, sep);
    r.percentY = share(iy, imax, sep);
    r.percentZ = share(iz, imax, sep);
    r.percentN = share(ineutral, imax, sep);
    r.percentAvailableKva = freeShare(total, smax, sep);
    return r;
}

Shown singlePhaseMaxAmps(std::string_view capacityKva, double voltage, std::string_view decimalSeparator)
{
    const double kva = fieldValue(capacityKva, decimalSeparator);
    // 24 kVA at 240 V gives 100 A.
    const double amps = quotient(kva * 1000.0, voltage);
    return Shown{amps, inputText(amps, decimalSeparator)};
}

Shown threePhaseMaxAmps(std::string_view capacityKva, double voltage, std::string_view decimalSeparator)
{
    const double kva = fieldValue(capacityKva, decimalSeparator);
    // Three phase divides by sqrt(3)·V: 36 kVA at 208 V gives about 99.9 A.
    const double amps = quotient(kva * 1000.0, checked(voltage * kSqrt3));
    return Shown{amps, inputText(amps, decimalSeparator)};
}

std::array<std::string, 2> workingVoltageItems(double voltage, double voltageNeutral)
{
    // Both voltages are shown as rounded integers, so 120.09 becomes "120".
    return {formatFixed(checked(bankersRound(voltage)), 18, 0), formatFixed(checked(bankersRound(voltageNeutral)), 18, 0)};
}

SinglePhaseApply applySinglePhase(const ApplyInput& in)
{
    SinglePhaseApply out;
    // Without a selected voltage no load is filled in; the caller is told a selection is needed.
    if (in.selectedVoltage.empty()) {
        out.needsSelection = true;
        return out;
    }
    const std::string_view sep = in.decimalSeparator;
    const double n = deviceCount(in.deviceCount);
    const double w = fieldValue(in.wattsPerDevice, sep);
    const auto selected = selectedVoltage(in.selectedVoltage);
    // A selection equal to V puts every device on X-Y: 5 devices of 100 W give 0.5 kVA.
    if (matches(selected, in.voltage))
        out.loadXY = kvaText(n * w, sep);
    // At Vpn the devices are split between X-N and Y-N with an odd one going to X: 5 devices of
    // 100 W give 0.3 kVA and 0.2 kVA.
    if (matches(selected, in.voltageNeutral)) {
        const int count = deviceCount(in.deviceCount);
        const double half = count / 2;
        const double odd = count % 2;
        out.loadXN = kvaText(half * w + odd * w, sep);
        out.loadYN = kvaText(half * w, sep);
    }
    return out;
}

ThreePhaseApply applyThreePhase(const ApplyInput& in)
{
    ThreePhaseApply out;
    if (in.selectedVoltage.empty()) {
        out.needsSelection = true;
        return out;
    }
    const std::string_view sep = in.decimalSeparator;
    const int count = deviceCount(in.deviceCount);
    const double w = fieldValue(in.wattsPerDevice, sep);
    // Integer division spreads the count evenly and the remainder goes to the first branch, then
    // the second: 7 devices of 100 W give 300, 200 and 200 W.
    const double q = count / 3;
    const int r = count % 3;
    const double first = q * w + (r >= 1 ? w : 0.0);
    const double second = q * w + (r == 2 ? w : 0.0);
    const double third = q * w;
    const auto selected = selectedVoltage(in.selectedVoltage);
    // The same three-way split fills the phase-phase branches at V or the phase-neutral branches
    // at Vpn.
    if (matches(selected, in.voltage)) {
        out.loadXY = kvaText(first, sep);
        out.loadYZ = kvaText(second, sep);
        out.loadZX = kvaText(third, sep);
    }
    if (matches(selected, in.voltageNeutral)) {
        out.loadXN = kvaText(first, sep);
        out.loadYN = kvaText(second, sep);
        out.loadZN = kvaText(third, sep);
    }
    return out;
}

std::string warningFileText(std::string_view bytes)
{
    // The byte order mark is removed first so a marked RTF file is still recognised by its "{\rtf"
    // start.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3); // UTF-8 byte order mark
    if (bytes.substr(0, 5) == "{\\rtf")
        return withoutTrailingBreaks(normalizedLineBreaks(rtfPlainText(bytes)));
    // Bytes that are not valid UTF-8 are read as Windows-1252 and converted.
    const std::string text = isUtf8(bytes) ? std::string(bytes) : cp1252ToUtf8(bytes);
    return withoutTrailingBreaks(normalizedLineBreaks(text));
}

} // namespace tvx::electrical
